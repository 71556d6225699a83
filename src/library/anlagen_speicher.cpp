/*
 * Reads and writes attachment rows in an SQLite database, either over a connection it owns or over
 * one lent by the caller. Reading goes in two steps: anlagen lists the entries without their
 * bytes, and daten then fetches the bytes of one entry and checks them against its digest. Writing
 * validates the whole list before the first change and runs inside a savepoint, so an exception
 * undoes everything. ersetzen puts its own savepoint around the one in speichern, which joins the
 * deletion and the insertions into one step.
 */
#include "library/anlagen_speicher.h"

#include <array>
#include <exception>
#include <set>
#include <stdexcept>

#include "basis/sqlite.h"
#include "basis/uuid.h"
#include "library/anlagen_pruefung.h"
#include "library/digest_hex.h"
#include "library/schema.h"

namespace library {
namespace {

// Hands ownership to `halter` and returns the plain pointer to the same connection, so that db_
// can be used alike for owned and lent connections.
SQLite::Database* verbindungOeffnen(std::unique_ptr<SQLite::Database>& halter, const std::filesystem::path& pfad,
                                    bool nurLesend) {
    if (nurLesend) {
        halter = basis::oeffne(pfad, basis::Zugriff::lesen);
        // The table is not created on this path, since that would be a write; anlagen therefore
        // has to cope with a library that lacks it.
        halter->exec("PRAGMA query_only=ON");
    } else {
        halter = basis::oeffneSchreibend(pfad);
        halter->exec(AnlagenSpeicher::schema);
    }
    return halter.get();
}

std::string textSpalte(SQLite::Statement& abfrage, int nummer) {
    const auto spalte = abfrage.getColumn(nummer);
    // NULL in a text column is reported with the column's name instead of passing as an empty
    // string.
    if (spalte.isNull()) throw std::runtime_error(std::string("norm_anlage: ") + spalte.getName() + " ist leer");
    return spalte.getString();
}

// A savepoint under a fresh name. Outside a transaction it opens a deferred one; inside one it
// nests, so the store also works on a connection whose owner runs a transaction. Rolled back
// unless released.
class Sicherungspunkt {
public:
    explicit Sicherungspunkt(SQLite::Database& db)
        // A UUID has dashes and may begin with a digit: only quoted is it a valid name.
        : db_(db), name_("\"" + basis::neueUuid() + "\"") {
        db_.exec("SAVEPOINT " + name_);
    }
    ~Sicherungspunkt() {
        if (freigegeben_) return;
        // The destructor may run while another exception is unwinding the stack; a second one
        // leaving it would end the program.
        try {
            db_.exec("ROLLBACK TO SAVEPOINT " + name_);
            // ROLLBACK TO undoes the changes but leaves the savepoint open. Without the release,
            // the transaction it started would stay open on the connection.
            db_.exec("RELEASE SAVEPOINT " + name_);
        } catch (const std::exception&) {
            // The error that brought us here is the one the caller hears of.
        }
    }
    Sicherungspunkt(const Sicherungspunkt&) = delete;
    Sicherungspunkt& operator=(const Sicherungspunkt&) = delete;

    void freigeben() {
        db_.exec("RELEASE SAVEPOINT " + name_);
        // Set only after the release has succeeded: if that statement throws, for instance because
        // the commit fails, the destructor still rolls back.
        freigegeben_ = true;
    }

private:
    SQLite::Database& db_;
    std::string name_;
    bool freigegeben_ = false;
};

}  // namespace

const char* const AnlagenSpeicher::schema = normAnlageAnlegen;

// Relies on eigeneVerbindung_ being declared before db_: members are initialised in the order of
// declaration, and the holder has to exist when the helper assigns to it.
AnlagenSpeicher::AnlagenSpeicher(const std::filesystem::path& pfad, bool nurLesend)
    : db_(verbindungOeffnen(eigeneVerbindung_, pfad, nurLesend)), nurLesend_(nurLesend) {}

AnlagenSpeicher::AnlagenSpeicher(SQLite::Database& db, bool nurLesend) : db_(&db), nurLesend_(nurLesend) {}

std::vector<NormAnlage> AnlagenSpeicher::anlagen(const std::string& quelle, const std::string& gesetz,
                                                 const std::optional<std::string>& paragraph) {
    // Asks for the table first, because preparing the query below would throw if it were missing.
    const auto tabelle =
        db_->execAndGet("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='norm_anlage'");
    if (!tabelle.isInteger() || tabelle.getInt64() != 1) return {};

    std::string sql =
        "SELECT quelle,gesetz,paragraph,kennung,titel,mime,quell_url,sha256 FROM norm_anlage WHERE quelle=? AND "
        "gesetz=?";
    // This condition and the third bind below belong together: without the extra placeholder there
    // is no parameter 3 to bind.
    if (paragraph) sql += " AND paragraph=?";
    sql += " ORDER BY paragraph,kennung";
    SQLite::Statement abfrage(*db_, sql);
    abfrage.bind(1, quelle);
    abfrage.bind(2, gesetz);
    if (paragraph) abfrage.bind(3, *paragraph);

    std::vector<NormAnlage> liste;
    while (abfrage.executeStep()) {
        liste.push_back(NormAnlage{textSpalte(abfrage, 0), textSpalte(abfrage, 1), textSpalte(abfrage, 2),
                                   textSpalte(abfrage, 3), textSpalte(abfrage, 4), textSpalte(abfrage, 5),
                                   textSpalte(abfrage, 6), textSpalte(abfrage, 7)});
    }
    return liste;
}

std::string AnlagenSpeicher::daten(const NormAnlage& anlage) {
    SQLite::Statement abfrage(
        *db_, "SELECT daten FROM norm_anlage WHERE quelle=? AND gesetz=? AND paragraph=? AND kennung=?");
    abfrage.bind(1, anlage.quelle);
    abfrage.bind(2, anlage.gesetz);
    abfrage.bind(3, anlage.paragraph);
    abfrage.bind(4, anlage.kennung);
    // A row whose data is not a blob counts as not found, just like a missing row.
    if (!abfrage.executeStep() || !abfrage.getColumn(0).isBlob()) throw AnlagenFehler(AnlagenFehler::nichtGefunden);
    const auto spalte = abfrage.getColumn(0);
    // Copies the bytes, because SQLite's pointer is valid only until the statement is stepped,
    // reset or finalised.
    std::string bytes(static_cast<const char*>(spalte.getBlob()), static_cast<std::size_t>(spalte.getBytes()));
    // Compares with the digest the caller passed in, not with the one in the row. An entry listed
    // before its row was replaced by other bytes therefore fails here.
    if (sha256Hex(bytes) != anlage.sha256) throw AnlagenFehler(AnlagenFehler::pruefsumme);
    return bytes;
}

void AnlagenSpeicher::speichern(const std::vector<Eintrag>& eintraege) {
    if (eintraege.empty()) return;
    if (nurLesend_) throw AnlagenFehler(AnlagenFehler::nurLesend);
    std::set<std::array<std::string, 4>> schluessel;
    for (const auto& [anlage, bytes] : eintraege) {
        // insert reports false for a key already in the set. Two entries with one key are refused,
        // as the later would otherwise replace the earlier during the insertions.
        const bool doppelt = !schluessel.insert(anlage.id()).second;
        if (const auto fehler = anlagePruefen(anlage, bytes, doppelt)) throw AnlagenFehler(*fehler);
    }

    // Declared before the statement and so destroyed after it: on an exception the statement is
    // finalised first, then the savepoint rolls back.
    Sicherungspunkt punkt(*db_);
    SQLite::Statement einfuegen(*db_,
                                "INSERT OR REPLACE INTO norm_anlage "
                                "(quelle,gesetz,paragraph,kennung,titel,mime,quell_url,sha256,daten) "
                                "VALUES (?,?,?,?,?,?,?,?,?)");
    for (const auto& [a, bytes] : eintraege) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset; on the
        // first pass this changes nothing.
        einfuegen.reset();
        einfuegen.bind(1, a.quelle);
        einfuegen.bind(2, a.gesetz);
        einfuegen.bind(3, a.paragraph);
        einfuegen.bind(4, a.kennung);
        einfuegen.bind(5, a.titel);
        einfuegen.bind(6, a.mime);
        einfuegen.bind(7, a.quell_url);
        einfuegen.bind(8, a.sha256);
        einfuegen.bind(9, bytes.data(), static_cast<int>(bytes.size()));
        einfuegen.exec();
    }
    punkt.freigeben();
}

void AnlagenSpeicher::ersetzen(const std::string& quelle, const std::string& gesetz, const std::string& paragraph,
                               const std::vector<Eintrag>& eintraege) {
    // Needed here although speichern tests it too: that test comes after its early return for an
    // empty list, and the deletion below would run before it in any case.
    if (nurLesend_) throw AnlagenFehler(AnlagenFehler::nurLesend);
    // An entry of another norm would be written outside the set of rows deleted below, so the
    // whole call is refused before anything changes.
    for (const auto& [anlage, bytes] : eintraege) {
        if (anlage.quelle != quelle || anlage.gesetz != gesetz || anlage.paragraph != paragraph)
            throw AnlagenFehler(AnlagenFehler::ungueltigeAnlage);
    }
    Sicherungspunkt punkt(*db_);
    SQLite::Statement loeschen(*db_, "DELETE FROM norm_anlage WHERE quelle=? AND gesetz=? AND paragraph=?");
    loeschen.bind(1, quelle);
    loeschen.bind(2, gesetz);
    loeschen.bind(3, paragraph);
    loeschen.exec();
    // With an empty list this returns at once and the norm is left without attachments. If it
    // throws, for instance on a wrong digest, the outer savepoint brings the deleted rows back.
    speichern(eintraege);
    punkt.freigeben();
}

}  // namespace library
