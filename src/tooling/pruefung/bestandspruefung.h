#pragma once
// The consistency check of a finished library before it is packed: the database, its numbers
// against the manifest, the packed file, duplicates, sentence-number proofs, aliases, laws about
// to be dropped, laws past their own end and a few well-known wordings. It only reads, and never
// fails: every problem becomes a finding.

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tooling/pruefung/befund.h"

namespace tooling::Bestandspruefung {

// A norm whose stored wording must contain `enthaelt`.
struct Stichprobe {
    std::string quelle;  // empty for federal law
    std::string gesetz;
    std::string paragraph;
    std::string enthaelt;
};

// BGB 823, 1 and 195, GG 1, ARBGG 1, EGOVG LSA 1 and GRCh 1.
const std::vector<Stichprobe>& stichproben();

// The findings in the order the checks ran.
struct Ergebnis {
    std::vector<Befund> befunde;

    // True also without findings.
    bool istInOrdnung() const;
    std::vector<Befund> fehler() const;
};

// Checks the library at `bestand`; with `manifest`, its numbers against the manifest, and with
// `paket` as well, that file's size and checksum.
Ergebnis pruefe(const std::filesystem::path& bestand, const std::optional<std::filesystem::path>& paket,
                const std::optional<std::filesystem::path>& manifest, const std::vector<Stichprobe>& stichproben);

// The samples whose law the library holds (in the sample's source, compared folded).
std::vector<Stichprobe> vorhandeneStichproben(const std::filesystem::path& bestand,
                                              const std::vector<Stichprobe>& stichproben);

// "Stichprobe BGB § 823": the sample's norm is stored and its wording contains the words.
Befund stichprobePruefen(SQLite::Database& db, const Stichprobe& probe);
// "Auffangnamen": every alias leads to a stored law.
Befund auffangnamenPruefen(SQLite::Database& db);
// "Vorgemerkt": the laws that the last run missed and the next will drop; always in order.
Befund vorgemerktePruefen(SQLite::Database& db);

}  // namespace tooling::Bestandspruefung
