// The library search of the law directory: laws by abbreviation or long name, words in the norms
// of one law, and the excerpt that shows a hit in its wording.
#include "library/gesetzesverzeichnis.h"

#include "basis/sqlite.h"
#include "basis/text.h"
#include "library/falten.h"
#include "library/lesehilfen.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace library::Gesetzesverzeichnis {

namespace {

// Search texts come from the user: their "%" and "_" must match literally, hence the escape.
std::string suchmuster(std::string_view text) {
    std::string muster(1, '%');
    muster += basis::likeMaskieren(falten(text));
    muster += '%';
    return muster;
}

const std::string& gesetzeSuchenSql() {
    static const std::string sql =
        "SELECT n.gesetz, n.quelle,\n"
        "       (SELECT x.gesetz_lang FROM normen x\n"
        "         WHERE x.gesetz = n.gesetz AND x.quelle = n.quelle\n"
        "         GROUP BY x.gesetz_lang ORDER BY count(*) DESC LIMIT 1) AS lang,\n"
        "       count(*) AS anzahl,\n"
        "       EXISTS(SELECT 1 FROM gliederung g\n"
        "               WHERE g.gesetz = n.gesetz AND g.quelle = n.quelle) AS hat\n"
        "  FROM normen n\n"
        " WHERE " +
        faltenSQL("n.gesetz") + " LIKE ? ESCAPE '\\' OR " + faltenSQL("n.gesetz_lang") +
        " LIKE ? ESCAPE '\\'\n"
        " GROUP BY n.gesetz, n.quelle\n"
        " ORDER BY CASE WHEN " +
        faltenSQL("n.gesetz") + " = ? THEN 0 ELSE 1 END, anzahl DESC, n.gesetz\n LIMIT ?";
    return sql;
}

// The outline designation of each hit is read afterwards for the returned hits only: as a
// subquery of this statement it would scan the law's outline once for every matching norm,
// before the limit applies.
const std::string& normenSuchenSql() {
    static const std::string sql =
        "SELECT n.paragraph, n.titel, n.inhalt,\n"
        "       CASE WHEN " +
        faltenSQL("n.titel") +
        " LIKE ? ESCAPE '\\' THEN 0 ELSE 1 END AS rang\n"
        "  FROM normen n\n"
        " WHERE n.gesetz = ? AND n.quelle = ?\n"
        "   AND (" +
        faltenSQL("n.titel") + " LIKE ? ESCAPE '\\' OR " + faltenSQL("n.inhalt") +
        " LIKE ? ESCAPE '\\')\n"
        " ORDER BY rang, n.id\n"
        " LIMIT ?";
    return sql;
}

// For the given paragraphs the designation of their first "norm" entry in the law's outline
// (in outline order); paragraphs without one stay empty.
void bezeichnungenEintragen(SQLite::Database& db, const std::string& gesetz, std::string_view quelle,
                            std::vector<Treffer>& treffer) {
    std::map<std::string, std::optional<std::string>> bezeichnungen;
    for (const Treffer& t : treffer) bezeichnungen.try_emplace(t.paragraph);
    std::size_t offen = bezeichnungen.size();
    SQLite::Statement abfrage(db,
                              "SELECT paragraph, bezeichnung FROM gliederung"
                              " WHERE gesetz = ? AND quelle = ? AND art = 'norm' ORDER BY reihenfolge");
    abfrage.bind(1, gesetz);
    abfrage.bind(2, std::string(quelle));
    while (offen > 0 && abfrage.executeStep()) {
        auto eintrag = bezeichnungen.find(lesen::textOderLeer(abfrage.getColumn(0)));
        if (eintrag == bezeichnungen.end() || eintrag->second) continue;
        eintrag->second = lesen::textOderLeer(abfrage.getColumn(1));
        --offen;
    }
    for (Treffer& t : treffer) t.bezeichnung = bezeichnungen[t.paragraph].value_or("");
}

std::int64_t alsSqlLimit(std::size_t limit) {
    constexpr auto groesstes = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(limit, groesstes));
}

// A folded text with, for every byte, the source character it came from; folding turns one
// character into up to several ("ß" → "ss"), so positions in the folded text are no positions
// in the wording.
struct GefalteterText {
    std::string text;
    std::vector<std::size_t> quelleJeByte;
    std::vector<bool> zeichenAnfang;  // true where a folded character begins, plus the end
};

bool istAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Lower case without the process locale, which a desktop program takes from the user's
// environment (a Turkish locale would not lower "I" to "i").
char asciiKlein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

GefalteterText gefaltetJeZeichen(const std::vector<std::string>& zeichen) {
    GefalteterText ergebnis;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        const std::string& z = zeichen[i];
        // Most characters of a wording are ASCII, whose folded form is their lower case.
        const std::string teil =
            z.size() == 1 && istAscii(z) ? std::string(1, asciiKlein(z[0])) : falten(z);
        // A folded umlaut or ß is two ASCII characters; any other folded character stays one.
        const bool jedesByteEinZeichen = istAscii(teil);
        for (std::size_t b = 0; b < teil.size(); ++b) {
            ergebnis.text += teil[b];
            ergebnis.zeichenAnfang.push_back(b == 0 || jedesByteEinZeichen);
            ergebnis.quelleJeByte.push_back(i);
        }
    }
    ergebnis.zeichenAnfang.push_back(true);
    return ergebnis;
}

}  // namespace

std::vector<Gesetz> gesetzeSuchen(SQLite::Database& db, std::string_view text, std::size_t limit) {
    return lesen::oderLeer(std::vector<Gesetz>{}, [&] {
        SQLite::Statement abfrage(db, gesetzeSuchenSql());
        const std::string muster = suchmuster(text);
        abfrage.bind(1, muster);
        abfrage.bind(2, muster);
        abfrage.bind(3, falten(text));
        abfrage.bind(4, alsSqlLimit(limit));
        std::vector<Gesetz> gesetze;
        while (abfrage.executeStep()) {
            Gesetz gesetz;
            gesetz.gesetz = lesen::textOderLeer(abfrage.getColumn(0));
            gesetz.quelle = lesen::textOderLeer(abfrage.getColumn(1));
            gesetz.gesetzLang = lesen::textOderLeer(abfrage.getColumn(2));
            gesetz.anzahlNormen = basis::zahlOderNichts(abfrage.getColumn(3)).value_or(0);
            gesetz.hatInhaltsverzeichnis = basis::zahlOderNichts(abfrage.getColumn(4)).value_or(0) != 0;
            gesetze.push_back(std::move(gesetz));
        }
        return gesetze;
    });
}

std::vector<Treffer> normenSuchen(SQLite::Database& db, std::string_view gesetz, std::string_view quelle,
                                  std::string_view text, std::size_t limit) {
    return lesen::oderLeer(std::vector<Treffer>{}, [&] {
        SQLite::Statement abfrage(db, normenSuchenSql());
        const std::string muster = suchmuster(text);
        const std::string name = gespeicherterName(db, gesetz, quelle);
        abfrage.bind(1, muster);
        abfrage.bind(2, name);
        abfrage.bind(3, std::string(quelle));
        abfrage.bind(4, muster);
        abfrage.bind(5, muster);
        abfrage.bind(6, alsSqlLimit(limit));
        std::vector<Treffer> treffer;
        while (abfrage.executeStep()) {
            Treffer t;
            t.paragraph = lesen::textOderLeer(abfrage.getColumn(0));
            t.titel = lesen::textOderLeer(abfrage.getColumn(1));
            t.auszug = auszug(lesen::textOderLeer(abfrage.getColumn(2)), text, auszugRadius).value_or("");
            treffer.push_back(std::move(t));
        }
        if (!treffer.empty()) bezeichnungenEintragen(db, name, quelle, treffer);
        return treffer;
    });
}

std::optional<Gesetz> gesetzFinden(SQLite::Database& db, std::string_view kuerzel,
                                   std::optional<std::string_view> quelle) {
    const std::string gesucht = falten(kuerzel);
    std::optional<Gesetz> ersterGleicher;
    for (Gesetz& gesetz : gesetzeSuchen(db, kuerzel, 40)) {
        if (falten(gesetz.gesetz) != gesucht) continue;
        if (!quelle || gesetz.quelle == *quelle) return std::move(gesetz);
        if (!ersterGleicher) ersterGleicher = std::move(gesetz);
    }
    return ersterGleicher;
}

std::optional<std::string> auszug(std::string_view inhalt, std::string_view suchtext, std::size_t radius) {
    const std::vector<std::string> zeichen = basis::zeichenListe(inhalt);
    const std::string gesucht = falten(suchtext);
    if (zeichen.empty() || gesucht.empty()) return std::nullopt;

    const GefalteterText gefaltet = gefaltetJeZeichen(zeichen);
    // The first occurrence that begins and ends on whole folded characters.
    std::size_t fund = gefaltet.text.find(gesucht);
    while (fund != std::string::npos &&
           !(gefaltet.zeichenAnfang[fund] && gefaltet.zeichenAnfang[fund + gesucht.size()])) {
        fund = gefaltet.text.find(gesucht, fund + 1);
    }
    if (fund == std::string::npos) return std::nullopt;

    const std::size_t a = gefaltet.quelleJeByte[fund];
    const std::size_t b = gefaltet.quelleJeByte[fund + gesucht.size() - 1];
    const std::size_t n = zeichen.size();
    const std::size_t von = a > radius ? a - radius : 0;
    const std::size_t bis = std::min(b + radius, n);

    std::string ausschnitt;
    if (a >= radius + 1) ausschnitt += "…";
    for (std::size_t i = von; i < bis; ++i) ausschnitt += zeichen[i];
    if (b + radius < n) ausschnitt += "…";
    for (char& c : ausschnitt) {
        if (c == '\n') c = ' ';
    }
    return std::string(lesen::blankTabTrimmen(ausschnitt));
}

}  // namespace library::Gesetzesverzeichnis
