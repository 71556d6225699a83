#pragma once
// A small library built row by row for the tests of the library's readers: a fresh file with the
// real schema (through GesetzImporter) in a temporary folder, and one call per kind of row. Rows
// name their columns: `norm({.gesetz = "BGB", .paragraph = "823", .inhalt = "…"})`; what a row
// leaves out stays empty.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "library/gesetz_importer.h"
#include "testhilfe/temporaerer_ordner.h"
#include "zitat/norm_reference.h"

namespace testhilfe {

// A norm, filed under the law key of its abbreviation as the build tooling stores it.
struct NormZeile {
    std::string gesetz{};
    std::string paragraph{};
    std::string inhalt{};
    std::string quelle{};
    std::string titel{};
    std::string gesetzLang{};
};

struct AliasZeile {
    std::string alias{};
    std::string gesetz{};
    std::string quelle{};
};

struct StandZeile {
    std::string gesetz{};
    std::string quelle{};
    std::string typ{};
    std::string kommentar{};
};

struct FussnotenZeile {
    std::string gesetz{};
    std::string quelle{};
    std::string paragraph{};
    std::string text{};
};

struct GliederungsZeile {
    std::string gesetz{};
    std::string quelle{};
    std::int64_t reihenfolge = 0;
    std::int64_t stufe = 0;
    std::string art{};
    std::string bez{};
    std::string titel{};
    std::string bezeichnung{};
    std::string paragraph{};
};

// The proof row of a norm whose sentences the store step numbered.
struct BelegZeile {
    std::string gesetz{};
    std::string quelle{};
    std::string paragraph{};
    std::string absaetze{};
    std::string beleg{};
};

struct HerkunftZeile {
    std::string gesetz{};
    std::string quelle{};
    std::string adresse{};
};

struct VorgemerktZeile {
    std::string gesetz{};
    std::string quelle{};
    std::string seit{};
};

class Testbibliothek {
public:
    // In a temporary folder of its own.
    Testbibliothek();
    // At `pfad`, whose folder must exist: one source's file among others, as the build leaves them.
    explicit Testbibliothek(const std::filesystem::path& pfad);

    const std::string& pfad() const { return pfad_; }
    library::GesetzImporter& importer() { return importer_; }
    SQLite::Database& db() { return importer_.db(); }

    Testbibliothek& norm(const NormZeile& zeile);
    Testbibliothek& alias(const AliasZeile& zeile);
    Testbibliothek& stand(const StandZeile& zeile);
    Testbibliothek& fussnote(const FussnotenZeile& zeile);
    Testbibliothek& gliederung(const GliederungsZeile& zeile);
    Testbibliothek& beleg(const BelegZeile& zeile);
    Testbibliothek& herkunft(const HerkunftZeile& zeile);
    Testbibliothek& vorgemerkt(const VorgemerktZeile& zeile);

private:
    std::optional<TemporaererOrdner> ordner_;
    std::string pfad_;
    library::GesetzImporter importer_;
};

// A citation of a paragraph (or, with `artikel`, an article) of a law.
zitat::NormReference zitiert(const std::string& gesetz, const std::string& paragraph, bool artikel = false);

// Records the statements that stepped through a table in a full scan while it lives: SQLite counts
// those steps per statement. Reads that should go through an index must leave `scans` empty.
class VollscanZaehler {
public:
    explicit VollscanZaehler(SQLite::Database& db);
    ~VollscanZaehler();
    VollscanZaehler(const VollscanZaehler&) = delete;
    VollscanZaehler& operator=(const VollscanZaehler&) = delete;

    std::vector<std::string> scans;
    int anweisungen = 0;

private:
    static int profil(unsigned, void* kontext, void* anweisung, void*);
    SQLite::Database& db_;
};

}  // namespace testhilfe
