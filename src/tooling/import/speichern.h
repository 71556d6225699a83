#pragma once
// Storing one parsed law in the library: its norms, the proof of every sentence number inserted
// into them, its outline, footnotes and status lines. A law is stored as a whole, replacing what
// the source holds for it under any of its stored names, or appended to what an earlier document
// of the same run wrote. On the way each text loses the outline heading left at its end, gets the
// text rules, and every paragraph that occurs once in the law gets its sentence numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "library/anlagen_speicher.h"
#include "library/fussnoten_eintrag.h"
#include "library/gesetz_importer.h"
#include "tooling/portal/parsed_norm.h"

namespace tooling {

// Stores the law under `gesetzKurz` (exactly as given) in the source, all-or-nothing inside the
// importer's write block; returns the number of norm rows written. `anhaengen` adds the norms to
// what an earlier document of the run wrote instead of replacing the law. `vorspann` holds the
// lines before the law's first norm where a source delivers them (none for federal documents).
// An empty name, or a whole law without norms and outline, writes nothing and returns 0. Throws
// SatznummernFehler, SatznummernBeleg::Fehler, the JSON reader's error or the database error;
// then nothing of the call remains.
std::int64_t store(library::GesetzImporter& importer, const std::vector<ParsedNorm>& normen,
                   const std::string& gesetzKurz, const std::string& quelle,
                   const std::vector<ParsedGliederung>& gliederung, bool anhaengen,
                   const std::vector<Standangabe>& stand, const std::vector<library::FussnotenEintrag>& fussnoten,
                   const std::vector<std::string>& vorspann = {});

// The body of `store`, for a caller that already runs inside a write block; counts the norm rows
// it writes into `geschrieben`.
void gesetzSpeichern(library::GesetzImporter& importer, const std::vector<ParsedNorm>& normen,
                     const std::string& gesetzKurz, const std::string& quelle,
                     const std::vector<ParsedGliederung>& gliederung, bool anhaengen,
                     const std::vector<Standangabe>& stand, const std::vector<library::FussnotenEintrag>& fussnoten,
                     const std::vector<std::string>& vorspann, std::int64_t& geschrieben);

// Numbers the sentences of one norm text and records the proof; returns the text to store.
// Throws SatznummernFehler (`belegFehlt`) when no proof fits the numbering.
std::string satznummernMitBeleg(library::GesetzImporter& importer, const std::string& text, const std::string& gesetz,
                                const std::string& quelle, const std::string& paragraph);

// Takes the inserted numbers out of the stored row of a paragraph that comes again, and deletes
// its proof. Throws SatznummernFehler (`doppelteFundstelle`) when the law holds not exactly one
// row of the paragraph, and the proof's errors.
void satznummernZuruecknehmen(library::GesetzImporter& importer, const std::string& gesetz, const std::string& quelle,
                              const std::string& paragraph);

// Writes outline entries with `reihenfolge` counting up from `erste`.
void gliederungSchreiben(library::GesetzImporter& importer, const std::vector<ParsedGliederung>& eintraege,
                         const std::string& gesetz, const std::string& quelle, std::int64_t erste = 0);

// Adds the status lines that the law does not have yet (empty kinds included), all-or-nothing.
void ergaenzeStand(library::GesetzImporter& importer, const std::vector<Standangabe>& stand, const std::string& gesetz,
                   const std::string& quelle);
// Its body, for a caller inside a write block.
void standangabenEinfuegen(library::GesetzImporter& importer, const std::vector<Standangabe>& stand,
                           const std::string& gesetz, const std::string& quelle);

// Stores attachments through a writable attachment store on the importer's connection.
void speichereAnlagen(library::GesetzImporter& importer, const std::vector<library::AnlagenSpeicher::Eintrag>& anlagen);

// Replaces the attachments of one norm, in a transaction of its own. Every attachment must belong
// to that norm; else AnlagenFehler (`ungueltigeAnlage`) before anything is written.
void ersetzeAnlagen(library::GesetzImporter& importer, const std::string& quelle, const std::string& gesetz,
                    const std::string& paragraph, const std::vector<library::AnlagenSpeicher::Eintrag>& durch);

}  // namespace tooling
