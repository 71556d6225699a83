#include "library/bibliothek_stand.h"

#include "basis/ganzzahl.h"
#include "basis/sqlite.h"
#include "basis/text.h"
#include "library/bibliothek_meta.h"
#include "library/rechtskreis.h"

namespace library {
namespace {

constexpr char versionSchluessel[] = "bibliothek_version";
constexpr char gebautSchluessel[] = "bibliothek_gebaut";
constexpr char normenSchluessel[] = "bibliothek_normen";
constexpr std::string_view quellenVorsilbe = "quelle_";
// Federal law has the empty source code, which cannot stand in a key on its own.
constexpr std::string_view bundImSchluessel = "bund";

}  // namespace

std::optional<basis::Zeitpunkt> internetZeitLesen(std::string_view text) {
    // "2025-03-03T10:00:00" fills positions 0 to 18, so a fraction of a second would begin with a
    // dot at 19. The size test comes first to keep the index in range.
    if (text.size() > 19 && text[19] == '.') return std::nullopt;
    return basis::iso8601Lesen(text);
}

std::optional<BibliothekStand> BibliothekStand::laden(const std::filesystem::path& pfad) {
    const auto db = basis::oeffneLesend(pfad);
    if (!db || !BibliothekMeta::tabelleVorhanden(*db)) return std::nullopt;
    const auto paare = BibliothekMeta::alle(*db);
    const auto version = paare.find(versionSchluessel);
    // The version is what marks a stored state; without it the other keys are not looked at.
    if (version == paare.end()) return std::nullopt;

    BibliothekStand stand;
    stand.version = version->second;
    if (const auto gebaut = paare.find(gebautSchluessel); gebaut != paare.end())
        stand.gebaut = internetZeitLesen(gebaut->second).value_or(basis::Zeitpunkt{});
    if (const auto normen = paare.find(normenSchluessel); normen != paare.end())
        stand.normen = basis::ganzzahlLesen(normen->second).value_or(0);
    for (const auto& [schluessel, wert] : paare) {
        if (!schluessel.starts_with(quellenVorsilbe)) continue;
        std::string code = schluessel.substr(quellenVorsilbe.size());
        // Turns the key back into the code: "quelle_bund" leaves "bund", which becomes the empty
        // code again. schreiben does the reverse, and both have to change together.
        if (code == bundImSchluessel) code.clear();
        // A count that is not a number leaves the source out of the map, whereas an unreadable
        // total above becomes 0.
        if (const auto anzahl = basis::ganzzahlLesen(wert)) stand.quellen[code] = *anzahl;
    }
    return stand;
}

void BibliothekStand::schreiben(SQLite::Database& db) const {
    // Must come first, since setzen fails without the table; an existing table keeps its rows.
    BibliothekMeta::tabelleAnlegen(db);
    BibliothekMeta::setzen(db, versionSchluessel, version);
    BibliothekMeta::setzen(db, gebautSchluessel, basis::iso8601(gebaut));
    BibliothekMeta::setzen(db, normenSchluessel, std::to_string(normen));
    for (const auto& [code, anzahl] : quellen) {
        const std::string_view name = code.empty() ? bundImSchluessel : std::string_view(code);
        BibliothekMeta::setzen(db, std::string(quellenVorsilbe) + std::string(name), std::to_string(anzahl));
    }
}

void BibliothekStand::schreiben(const std::filesystem::path& pfad) const {
    // Starts no transaction around the writes; a caller who needs them all or none can use the
    // other overload on a connection with a transaction.
    const auto db = basis::oeffneSchreibend(pfad);
    schreiben(*db);
}

BibliothekStand::Zaehlung BibliothekStand::zaehlen(const std::filesystem::path& pfad) {
    const auto db = basis::oeffne(pfad, basis::Zugriff::lesen);
    Zaehlung z;
    z.normen = db->execAndGet("SELECT COUNT(*) FROM normen").getInt64();
    SQLite::Statement abfrage(*db, "SELECT quelle, COUNT(*) FROM normen GROUP BY quelle");
    while (abfrage.executeStep()) {
        const auto quelle = abfrage.getColumn(0);
        const auto anzahl = abfrage.getColumn(1);
        // A source that is not text, such as NULL, is counted under the empty code, the one used
        // for federal law.
        z.quellen[quelle.isText() ? quelle.getString() : std::string()] = anzahl.isInteger() ? anzahl.getInt64() : 0;
    }
    return z;
}

std::string BibliothekStand::monat() const {
    return basis::deutschFormatiert(gebaut, "LLLL yyyy");
}

std::string BibliothekStand::quellenName(std::string_view code) {
    if (code.empty()) return "Bundesrecht";
    const auto& namen = landNamen();
    // The map's transparent comparison lets the string_view be looked up without building a string
    // first.
    if (const auto it = namen.find(code); it != namen.end()) return it->second;
    return basis::gross(code);
}

const std::map<std::string, std::string, std::less<>>& BibliothekStand::landNamen() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ guarantees that concurrent first calls build it just once.
    static const auto namen = [] {
        std::map<std::string, std::string, std::less<>> karte;
        for (const Rechtskreis& land : Rechtskreis::laender()) karte.emplace(land.code(), land.name());
        return karte;
    }();
    return namen;
}

}  // namespace library
