#pragma once
// A small library built row by row for the tests of the library's readers: a fresh file with the
// real schema (through GesetzImporter) in a temporary folder, and one call per kind of row.

#include "library/gesetz_importer.h"
#include "library/kuerzel.h"
#include "temporaerer_ordner.h"
#include "zitat/norm_reference.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

class Testbibliothek {
public:
    // Rows are written one statement at a time; without waiting for the disk each time.
    Testbibliothek() : importer_(pfad()) { db().exec("PRAGMA synchronous = OFF"); }

    std::string pfad() const { return ordner_.datei("normen.sqlite3"); }
    library::GesetzImporter& importer() { return importer_; }
    SQLite::Database& db() { return importer_.db(); }

    // A norm filed under the law key of its abbreviation, as the build tooling stores it.
    Testbibliothek& norm(const std::string& gesetz, const std::string& paragraph, const std::string& inhalt,
                         const std::string& quelle = "", const std::string& titel = "",
                         const std::string& gesetzLang = "") {
        return zeile("INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?)",
                     gesetz, gesetzLang, paragraph, titel, inhalt, library::kuerzelNormalisieren(gesetz), quelle);
    }

    Testbibliothek& alias(const std::string& alias, const std::string& gesetz, const std::string& quelle = "") {
        return zeile("INSERT INTO gesetz_alias (alias, gesetz, quelle) VALUES (?, ?, ?)", alias, gesetz, quelle);
    }

    Testbibliothek& stand(const std::string& gesetz, const std::string& quelle, const std::string& typ,
                          const std::string& kommentar) {
        return zeile("INSERT INTO gesetz_stand (gesetz, quelle, typ, kommentar) VALUES (?, ?, ?, ?)", gesetz, quelle,
                     typ, kommentar);
    }

    Testbibliothek& fussnote(const std::string& gesetz, const std::string& quelle, const std::string& paragraph,
                             const std::string& text) {
        return zeile("INSERT INTO norm_fussnote (gesetz, quelle, paragraph, text) VALUES (?, ?, ?, ?)", gesetz,
                     quelle, paragraph, text);
    }

    Testbibliothek& gliederung(const std::string& gesetz, const std::string& quelle, std::int64_t reihenfolge,
                               const std::string& art, const std::string& bezeichnung, const std::string& paragraph,
                               const std::string& titel = "", std::int64_t stufe = 0, const std::string& bez = "") {
        return zeile("INSERT INTO gliederung (gesetz, quelle, reihenfolge, stufe, art, bez, titel, bezeichnung,"
                     " paragraph) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     gesetz, quelle, reihenfolge, stufe, art, bez, titel, bezeichnung, paragraph);
    }

private:
    template <typename... Werte>
    Testbibliothek& zeile(const char* sql, const Werte&... werte) {
        SQLite::Statement einfuegen(db(), sql);
        int i = 1;
        (einfuegen.bind(i++, werte), ...);
        einfuegen.exec();
        return *this;
    }

    TemporaererOrdner ordner_;
    library::GesetzImporter importer_;
};

// A citation of a paragraph (or, with `artikel`, an article) of a law.
inline zitat::NormReference zitiert(const std::string& gesetz, const std::string& paragraph, bool artikel = false) {
    zitat::NormReference ref;
    ref.gesetz = gesetz;
    ref.paragraph = paragraph;
    ref.isArtikel = artikel;
    return ref;
}

// Records the statements that stepped through a table in a full scan while it lives: SQLite counts
// those steps per statement. Reads that should go through an index must leave `scans` empty.
class VollscanZaehler {
public:
    explicit VollscanZaehler(SQLite::Database& db) : db_(db) {
        sqlite3_trace_v2(db_.getHandle(), SQLITE_TRACE_PROFILE, &VollscanZaehler::profil, this);
    }
    ~VollscanZaehler() { sqlite3_trace_v2(db_.getHandle(), 0, nullptr, nullptr); }

    std::vector<std::string> scans;
    int anweisungen = 0;

private:
    static int profil(unsigned, void* kontext, void* anweisung, void*) {
        auto* selbst = static_cast<VollscanZaehler*>(kontext);
        auto* stmt = static_cast<sqlite3_stmt*>(anweisung);
        ++selbst->anweisungen;
        if (sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) > 0) selbst->scans.push_back(sqlite3_sql(stmt));
        return 0;
    }
    SQLite::Database& db_;
};
