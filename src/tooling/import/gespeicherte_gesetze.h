#pragma once
// What the library already holds for a law of one source, and changing it as a whole: the
// names under which the law is stored, where its aliases lead, and its texts as the store step
// received them. The removal itself is the importer's `gesetzEntfernen` (inside a write block)
// and `gesetzLoeschen` (all-or-nothing); the stored names are its `gespeicherteNamen`, and the
// alias lookup is its `aliasInQuelle`.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/fussnoten_eintrag.h"
#include "library/gesetz_importer.h"
#include "tooling/portal/parsed_norm.h"

namespace tooling {

// The first stored name of the same law (same law key, same folded form) in the database's
// order, or nothing.
std::optional<std::string> gespeicherterName(library::GesetzImporter& importer, const std::string& gesetz,
                                             const std::string& quelle);

// Makes the alias (stored folded) lead to the law `auf` as it is stored in the source, replacing
// an older row of the alias in its folded or upper-case form. Runs in the caller's transaction.
void setzeAlias(library::GesetzImporter& importer, const std::string& alias, const std::string& auf,
                const std::string& quelle);

// Points every alias at the name under which its law is stored now, in a transaction of its
// own; returns the number of alias rows changed. Aliases of laws that are not stored stay.
std::int64_t richteAliasZieleAus(library::GesetzImporter& importer);

// A stored law read back in the form the store step received it.
struct ImportPraefix {
    // By ascending id, sentence numbers taken out.
    std::vector<ParsedNorm> normen;
    // Status lines and footnotes in the database's order.
    std::vector<Standangabe> stand;
    std::vector<library::FussnotenEintrag> fussnoten;
    bool operator==(const ImportPraefix&) const = default;
};

// Throws SatznummernFehler (`doppelteFundstelle`), SatznummernBeleg::Fehler, the JSON reader's
// error or the database error.
ImportPraefix importPraefix(library::GesetzImporter& importer, const std::string& gesetz, const std::string& quelle);

// One row of `normen` (the statement stands on it) as the parsed norm it was stored from.
ParsedNorm parsedNormAusZeile(library::GesetzImporter& importer, const SQLite::Statement& zeile,
                              const std::string& gesetz, const std::string& quelle);

// A stored norm text with the sentence numbers that the store step inserted taken out again; the
// text itself when the location was never numbered. Throws SatznummernFehler
// (`doppelteFundstelle`) when the location has a proof but not exactly one norm row, and
// SatznummernBeleg::Fehler when the text is not the one the proof was made for.
std::string wortlautOhneSatznummern(library::GesetzImporter& importer, const std::string& text,
                                    const std::string& gesetz, const std::string& quelle, const std::string& paragraph);

}  // namespace tooling
