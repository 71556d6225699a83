#pragma once
// Brings the sentence numbers of a whole stored library in line with the numbering rules: each
// stored text is taken back to its unnumbered form with its proof, numbered afresh, and the text
// and the proof table are rewritten where the result differs. All or nothing.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "library/gesetz_importer.h"
#include "tooling/satznummern/satznummern.h"

namespace tooling {

struct SatznummernBericht {
    // Rewritten texts per source code ("" for federal law).
    std::map<std::string, std::int64_t> normenJeQuelle;
    // Numbered paragraphs and sentence numbers of the rewritten texts.
    std::int64_t absaetze = 0;
    std::int64_t nummern = 0;
    // Proof rows deleted because their norm no longer exists.
    std::int64_t verwaisteZeilen = 0;
    // Norm rows at which anything was written: the text, the proof or its removal.
    std::int64_t belegt = 0;

    std::int64_t normen() const;
    bool operator==(const SatznummernBericht&) const = default;
};

class SatznummernFehler : public std::runtime_error {
public:
    enum Fall {
        belegFehlt,          // no proof can be made for the location's new numbering
        doppelteFundstelle,  // the location has a proof and more than one norm row
    };

    SatznummernFehler(Fall fall, std::string gesetz, std::string quelle, std::string paragraph);

    Fall fall() const { return fall_; }
    const std::string& gesetz() const { return gesetz_; }
    const std::string& quelle() const { return quelle_; }
    const std::string& paragraph() const { return paragraph_; }
    bool operator==(const SatznummernFehler& andere) const;

private:
    Fall fall_;
    std::string gesetz_;
    std::string quelle_;
    std::string paragraph_;
};

// Text, gesetz, quelle, paragraph → the numbering of that text.
using Nummerierung =
    std::function<Satznummern::Ergebnis(std::string_view, std::string_view, std::string_view, std::string_view)>;

// Runs the pass with Satznummern::gesetzt in a deferred transaction of its own on the importer's
// connection, so it cannot be started inside an open transaction (SQLite's error). On any error
// the transaction is rolled back and the error passed on: SatznummernFehler,
// SatznummernBeleg::Fehler, the JSON reader's error or the database error.
SatznummernBericht wendeSatznummernAn(library::GesetzImporter& importer);

// The pass itself, for a caller that holds the transaction.
void satznummernAbgleichen(SQLite::Database& db, const Nummerierung& nummerieren, SatznummernBericht& bericht);

}  // namespace tooling
