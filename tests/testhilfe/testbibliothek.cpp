/*
 * Fills a library database row by row through prepared inserts and watches a connection for full
 * table scans. Each row method binds the fields of its struct in column order and returns the
 * object, so calls can be chained. The importer owns the connection and is declared after the
 * temporary folder, so it is destroyed before the folder is deleted. A scan counter must be gone
 * before the connection it watches.
 */
#include "testhilfe/testbibliothek.h"

#include <sqlite3.h>

#include "library/kuerzel.h"

namespace testhilfe {
namespace {

// Binds the values to the placeholders from 1 upwards; the comma fold runs left to right, so the
// first value meets the first question mark. The caller has to keep values and columns in the same
// order.
template <typename... Werte>
void einfuegen(SQLite::Database& db, const char* sql, const Werte&... werte) {
    SQLite::Statement anweisung(db, sql);
    int i = 1;
    (anweisung.bind(i++, werte), ...);
    anweisung.exec();
}

}  // namespace

// Rows are written one statement at a time; without waiting for the disk each time.
Testbibliothek::Testbibliothek() : ordner_(std::in_place), pfad_(ordner_->datei("normen.sqlite3")), importer_(pfad_) {
    db().exec("PRAGMA synchronous = OFF");
}

// ordner_ stays empty here, so the file remains after the object is gone.
Testbibliothek::Testbibliothek(const std::filesystem::path& pfad) : pfad_(pfad.string()), importer_(pfad_) {
    db().exec("PRAGMA synchronous = OFF");
}

// gesetz_norm is computed from the abbreviation, so a row cannot carry a key that disagrees with
// its gesetz.
Testbibliothek& Testbibliothek::norm(const NormZeile& z) {
    einfuegen(db(),
              "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle)"
              " VALUES (?, ?, ?, ?, ?, ?, ?)",
              z.gesetz, z.gesetzLang, z.paragraph, z.titel, z.inhalt, library::kuerzelNormalisieren(z.gesetz),
              z.quelle);
    return *this;
}

Testbibliothek& Testbibliothek::alias(const AliasZeile& z) {
    einfuegen(db(), "INSERT INTO gesetz_alias (alias, gesetz, quelle) VALUES (?, ?, ?)", z.alias, z.gesetz, z.quelle);
    return *this;
}

Testbibliothek& Testbibliothek::stand(const StandZeile& z) {
    einfuegen(db(), "INSERT INTO gesetz_stand (gesetz, quelle, typ, kommentar) VALUES (?, ?, ?, ?)", z.gesetz, z.quelle,
              z.typ, z.kommentar);
    return *this;
}

Testbibliothek& Testbibliothek::fussnote(const FussnotenZeile& z) {
    einfuegen(db(), "INSERT INTO norm_fussnote (gesetz, quelle, paragraph, text) VALUES (?, ?, ?, ?)", z.gesetz,
              z.quelle, z.paragraph, z.text);
    return *this;
}

Testbibliothek& Testbibliothek::gliederung(const GliederungsZeile& z) {
    einfuegen(db(),
              "INSERT INTO gliederung (gesetz, quelle, reihenfolge, stufe, art, bez, titel, bezeichnung, paragraph)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              z.gesetz, z.quelle, z.reihenfolge, z.stufe, z.art, z.bez, z.titel, z.bezeichnung, z.paragraph);
    return *this;
}

Testbibliothek& Testbibliothek::beleg(const BelegZeile& z) {
    einfuegen(db(),
              "INSERT INTO satzzaehlung_berechnet (gesetz, quelle, paragraph, absaetze, beleg) VALUES (?, ?, ?, ?, ?)",
              z.gesetz, z.quelle, z.paragraph, z.absaetze, z.beleg);
    return *this;
}

Testbibliothek& Testbibliothek::herkunft(const HerkunftZeile& z) {
    einfuegen(db(), "INSERT INTO gesetz_herkunft (gesetz, quelle, adresse) VALUES (?, ?, ?)", z.gesetz, z.quelle,
              z.adresse);
    return *this;
}

Testbibliothek& Testbibliothek::vorgemerkt(const VorgemerktZeile& z) {
    einfuegen(db(), "INSERT INTO gesetz_vorgemerkt (gesetz, quelle, seit) VALUES (?, ?, ?)", z.gesetz, z.quelle,
              z.seit);
    return *this;
}

zitat::NormReference zitiert(const std::string& gesetz, const std::string& paragraph, bool artikel) {
    zitat::NormReference ref;
    ref.gesetz = gesetz;
    ref.paragraph = paragraph;
    ref.isArtikel = artikel;
    return ref;
}

VollscanZaehler::VollscanZaehler(SQLite::Database& db) : db_(db) {
    // SQLite keeps one trace callback per connection, so a second counter on the same one would
    // replace the first.
    sqlite3_trace_v2(db_.getHandle(), SQLITE_TRACE_PROFILE, &VollscanZaehler::profil, this);
}

VollscanZaehler::~VollscanZaehler() {
    sqlite3_trace_v2(db_.getHandle(), 0, nullptr, nullptr);
}

int VollscanZaehler::profil(unsigned, void* kontext, void* anweisung, void*) {
    auto* selbst = static_cast<VollscanZaehler*>(kontext);
    auto* stmt = static_cast<sqlite3_stmt*>(anweisung);
    ++selbst->anweisungen;
    // The 0 leaves the step counter as it is, so a prepared statement run again after a full scan
    // is listed again.
    if (sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) > 0) selbst->scans.push_back(sqlite3_sql(stmt));
    return 0;
}

}  // namespace testhilfe
