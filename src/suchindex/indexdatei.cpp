#include "suchindex/indexdatei.h"

#include <sqlite3.h>

#include <system_error>

#include "basis/dateien.h"
#include "basis/sqlite.h"
#include "basis/text.h"
#include "basis/zeichenklasse.h"

namespace suchindex {

namespace {

void schemaAnlegen(SQLite::Database& db) {
    // Readers (the providers) go on while a page is written.
    db.exec("PRAGMA journal_mode = WAL");
    // unicode61 without diacritics, so that "burgerl" finds "Bürgerliches" as well.
    db.exec(
        "CREATE TABLE IF NOT EXISTS eintraege (nr INTEGER PRIMARY KEY, kennung TEXT NOT NULL, bereich TEXT NOT NULL,"
        " titel TEXT NOT NULL, beschreibung TEXT NOT NULL)");
    db.exec("CREATE INDEX IF NOT EXISTS eintraege_kennung ON eintraege (kennung)");
    // The words of title and description, kept beside the rows (so that an identifier is found by
    // its index); unicode61 without diacritics, so that "burgerl" finds "Bürgerliches" as well.
    db.exec(
        "CREATE VIRTUAL TABLE IF NOT EXISTS volltext USING fts5(titel, beschreibung, content = 'eintraege',"
        " content_rowid = 'nr', tokenize = 'unicode61 remove_diacritics 2')");
    db.exec("CREATE TABLE IF NOT EXISTS bestand (nr INTEGER PRIMARY KEY CHECK (nr = 1), schluessel TEXT NOT NULL)");
}

bool istBeschaedigt(const SQLite::Exception& e) {
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

void dateiEntfernen(const std::filesystem::path& pfad) {
    std::error_code ignoriert;
    for (const char* endung : {"", "-wal", "-shm"}) std::filesystem::remove(pfad.string() + endung, ignoriert);
}

std::unique_ptr<SQLite::Database> angelegt(const std::filesystem::path& pfad) {
    auto db = basis::oeffne(pfad, basis::Zugriff::anlegen);
    schemaAnlegen(*db);
    return db;
}

// Whether the full-text tokenizer makes a word of the term: a term without a letter or digit ("§",
// "–") would be an empty phrase, which matches no item, so that all terms together found nothing.
bool hatWortzeichen(const std::string& begriff) {
    for (const char32_t c : basis::zuUtf32(begriff)) {
        if (basis::istBuchstabe(c) || basis::istNumerisch(c)) return true;
    }
    return false;
}

// Statements that take effect together: a transaction of their own, or a part of the
// registration's when one is open.
class Schritt {
public:
    explicit Schritt(SQLite::Database& db) : db_(db) { db_.exec("SAVEPOINT schritt"); }
    ~Schritt() {
        if (fertig_) return;
        try {
            db_.exec("ROLLBACK TO schritt");
            db_.exec("RELEASE schritt");
        } catch (const SQLite::Exception&) {
            // The failure that got us here is the one to report.
        }
    }
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;
    void fertig() {
        db_.exec("RELEASE schritt");
        fertig_ = true;
    }

private:
    SQLite::Database& db_;
    bool fertig_ = false;
};

std::vector<Eintrag> eintraegeLesen(SQLite::Statement& abfrage) {
    std::vector<Eintrag> liste;
    while (abfrage.executeStep())
        liste.push_back(
            {abfrage.getColumn(0).getString(), abfrage.getColumn(1).getString(), abfrage.getColumn(2).getString()});
    return liste;
}

}  // namespace

std::filesystem::path Indexdatei::standardPfad() {
    return basis::datenOrdner() / "suchindex.sqlite3";
}

Indexdatei::Indexdatei(std::unique_ptr<SQLite::Database> db) : db_(std::move(db)) {}

std::unique_ptr<Indexdatei> Indexdatei::oeffnen(const std::filesystem::path& pfad, std::string* fehler) {
    if (pfad.empty()) {
        // SQLite would open a private temporary database for it.
        if (fehler) *fehler = "kein Pfad";
        return nullptr;
    }
    try {
        std::error_code ignoriert;
        if (pfad.has_parent_path()) std::filesystem::create_directories(pfad.parent_path(), ignoriert);
        try {
            return std::make_unique<Indexdatei>(angelegt(pfad));
        } catch (const SQLite::Exception& e) {
            if (!istBeschaedigt(e)) throw;
        }
        dateiEntfernen(pfad);
        return std::make_unique<Indexdatei>(angelegt(pfad));
    } catch (const std::exception& e) {
        if (fehler) *fehler = e.what();
        return nullptr;
    }
}

std::unique_ptr<Indexdatei> Indexdatei::lesend(const std::filesystem::path& pfad) {
    auto index = std::make_unique<Indexdatei>(basis::oeffne(pfad, basis::Zugriff::nachsehen));
    index->lesung_.emplace(*index->db_);
    return index;
}

Indexdatei::Neufassung::Neufassung(Indexdatei& index)
    : transaktion_(*index.db_, SQLite::TransactionBehavior::IMMEDIATE) {}

void Indexdatei::Neufassung::festschreiben() {
    transaktion_.commit();
}

std::optional<std::string> Indexdatei::stand() const {
    // A file the pass has only just created has no tables yet; it writes this one last.
    if (!db_->tableExists("bestand")) return std::nullopt;
    SQLite::Statement abfrage(*db_, "SELECT schluessel FROM bestand WHERE nr = 1");
    if (!abfrage.executeStep()) return std::nullopt;
    return abfrage.getColumn(0).getString();
}

void Indexdatei::standSetzen(const std::string& schluessel) {
    SQLite::Statement setzen(*db_, "INSERT OR REPLACE INTO bestand (nr, schluessel) VALUES (1, ?)");
    setzen.bind(1, schluessel);
    setzen.exec();
}

void Indexdatei::leeren() {
    Schritt schritt(*db_);
    db_->exec("DELETE FROM bestand");
    SQLite::Statement austragen(*db_,
                                "INSERT INTO volltext (volltext, rowid, titel, beschreibung)"
                                " SELECT 'delete', nr, titel, beschreibung FROM eintraege WHERE bereich = ?");
    austragen.bind(1, bereich);
    austragen.exec();
    SQLite::Statement loeschen(*db_, "DELETE FROM eintraege WHERE bereich = ?");
    loeschen.bind(1, bereich);
    loeschen.exec();
    schritt.fertig();
}

void Indexdatei::eintragen(const std::vector<Eintrag>& seite) {
    Schritt schritt(*db_);
    SQLite::Statement einfuegen(*db_,
                                "INSERT INTO eintraege (kennung, bereich, titel, beschreibung) VALUES (?, ?, ?, ?)");
    SQLite::Statement woerter(*db_, "INSERT INTO volltext (rowid, titel, beschreibung) VALUES (?, ?, ?)");
    for (const auto& e : seite) {
        einfuegen.bind(1, e.kennung);
        einfuegen.bind(2, bereich);
        einfuegen.bind(3, e.titel);
        einfuegen.bind(4, e.beschreibung);
        einfuegen.exec();
        einfuegen.reset();
        woerter.bind(1, db_->getLastInsertRowid());
        woerter.bind(2, e.titel);
        woerter.bind(3, e.beschreibung);
        woerter.exec();
        woerter.reset();
    }
    schritt.fertig();
}

std::size_t Indexdatei::anzahl() const {
    SQLite::Statement zaehlen(*db_, "SELECT count(*) FROM eintraege WHERE bereich = ?");
    zaehlen.bind(1, bereich);
    zaehlen.executeStep();
    return static_cast<std::size_t>(zaehlen.getColumn(0).getInt64());
}

std::string Indexdatei::suchausdruck(const std::vector<std::string>& begriffe) {
    std::string ausdruck;
    for (const auto& roh : begriffe) {
        const std::string begriff = basis::gueltigesUtf8(roh);
        if (!hatWortzeichen(begriff)) continue;
        if (!ausdruck.empty()) ausdruck += " AND ";
        // A quoted string is a phrase to the full-text parser, whatever it holds; "*" after the
        // closing quote makes its last word a prefix.
        ausdruck += '"';
        for (char c : begriff) {
            if (c == '"') ausdruck += '"';
            // The full-text parser takes a NUL for the end of the query.
            ausdruck += c == '\0' ? ' ' : c;
        }
        ausdruck += "\"*";
    }
    return ausdruck;
}

std::vector<Eintrag> Indexdatei::suchen(const std::vector<std::string>& begriffe) const {
    const std::string ausdruck = suchausdruck(begriffe);
    if (ausdruck.empty()) return {};
    SQLite::Statement abfrage(
        *db_,
        "SELECT e.kennung, e.titel, e.beschreibung FROM volltext JOIN eintraege e ON e.nr = volltext.rowid"
        " WHERE volltext MATCH ? AND e.bereich = ? ORDER BY volltext.rank, e.nr LIMIT ?");
    abfrage.bind(1, ausdruck);
    abfrage.bind(2, bereich);
    abfrage.bind(3, hoechstTreffer);
    return eintraegeLesen(abfrage);
}

std::vector<Eintrag> Indexdatei::nachKennungen(const std::vector<std::string>& kennungen) const {
    SQLite::Statement abfrage(*db_,
                              "SELECT kennung, titel, beschreibung FROM eintraege"
                              " WHERE kennung = ? AND bereich = ? ORDER BY nr LIMIT 1");
    std::vector<Eintrag> liste;
    for (const auto& kennung : kennungen) {
        abfrage.bind(1, kennung);
        abfrage.bind(2, bereich);
        auto gefunden = eintraegeLesen(abfrage);
        liste.insert(liste.end(), gefunden.begin(), gefunden.end());
        abfrage.reset();
    }
    return liste;
}

}  // namespace suchindex
