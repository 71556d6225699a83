#include "library/gesetzesregister.h"

#include "basis/sqlite.h"
#include "basis/text.h"
#include "library/falten.h"
#include "library/lesehilfen.h"
#include "library/quellen_gruppe.h"

#include <algorithm>
#include <set>
#include <utility>

namespace library {

namespace {

std::string schluesselFuer(std::string_view kuerzel) { return basis::gross(lesen::blankTabTrimmen(kuerzel)); }

// The keys "quelle|gesetz" of the laws that have a stored outline; empty when the outline cannot
// be read, which only leaves every law without a table of contents.
std::set<std::string> gesetzeMitGliederung(SQLite::Database& db) {
    return lesen::oderLeer(std::set<std::string>{}, [&] {
        SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz, quelle FROM gliederung");
        std::set<std::string> schluessel;
        while (abfrage.executeStep()) {
            const SQLite::Column gesetz = abfrage.getColumn(0);
            const SQLite::Column quelle = abfrage.getColumn(1);
            if (gesetz.isText() && quelle.isText()) schluessel.insert(quelle.getString() + "|" + gesetz.getString());
        }
        return schluessel;
    });
}

bool mehrNormenOderKleineresKuerzel(const Gesetzesregister::Gesetz& a, const Gesetzesregister::Gesetz& b) {
    if (a.anzahlNormen != b.anzahlNormen) return a.anzahlNormen > b.anzahlNormen;
    return a.gesetz < b.gesetz;  // UTF-8 byte order is code point order
}

template <typename Liste>
Liste ersteN(Liste liste, std::size_t n) {
    if (liste.size() > n) liste.resize(n);
    return liste;
}

}  // namespace

std::vector<Gesetzesregister::Gesetz> Gesetzesregister::gesetzeLesen(SQLite::Database& db) {
    return lesen::oderLeer(std::vector<Gesetz>{}, [&] {
        SQLite::Statement abfrage(db,
                                  "SELECT n.gesetz, n.quelle, max(n.gesetz_lang) AS lang, count(*) AS anzahl\n"
                                  "  FROM normen n\n"
                                  " GROUP BY n.gesetz, n.quelle\n"
                                  " ORDER BY n.gesetz");
        const std::set<std::string> mitGliederung = gesetzeMitGliederung(db);
        std::vector<Gesetz> gesetze;
        while (abfrage.executeStep()) {
            const SQLite::Column gesetz = abfrage.getColumn(0);
            const SQLite::Column quelle = abfrage.getColumn(1);
            if (!gesetz.isText() || !quelle.isText()) continue;
            Gesetz g;
            g.gesetz = gesetz.getString();
            g.quelle = quelle.getString();
            g.gesetzLang = lesen::textOderLeer(abfrage.getColumn(2));
            g.anzahlNormen = basis::zahlOderNichts(abfrage.getColumn(3)).value_or(0);
            g.hatInhaltsverzeichnis = mitGliederung.contains(g.id());
            gesetze.push_back(std::move(g));
        }
        return gesetze;
    });
}

Gesetzesregister::Gesetzesregister(std::vector<Gesetz> gesetze) : alle_(std::move(gesetze)) {
    kuerzelKlein_.reserve(alle_.size());
    titelKlein_.reserve(alle_.size());
    for (const Gesetz& g : alle_) {
        nachKuerzel_[basis::gross(g.gesetz)].push_back(g);
        kuerzelKlein_.push_back(falten(g.gesetz));
        titelKlein_.push_back(falten(g.gesetzLang));
    }
    nachGroesse_ = alle_;
    std::stable_sort(nachGroesse_.begin(), nachGroesse_.end(), mehrNormenOderKleineresKuerzel);
}

std::vector<Gesetzesregister::Gesetz> Gesetzesregister::suchen(std::string_view text, std::size_t limit) const {
    const std::string gefaltet = falten(text);
    const std::string_view q = lesen::blankTabTrimmen(gefaltet);
    if (q.empty()) return ersteN(nachGroesse_, limit);

    std::vector<Gesetz> kandidaten;
    for (std::size_t i = 0; i < alle_.size(); ++i) {
        if (kuerzelKlein_[i].find(q) != std::string::npos || titelKlein_[i].find(q) != std::string::npos) {
            kandidaten.push_back(alle_[i]);
        }
    }
    const std::string genau = schluesselFuer(text);
    const auto istGenau = [&](const Gesetz& g) { return basis::gross(g.gesetz) == genau; };
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [&](const Gesetz& a, const Gesetz& b) {
        const bool aGenau = istGenau(a);
        const bool bGenau = istGenau(b);
        if (aGenau != bGenau) return aGenau;
        return mehrNormenOderKleineresKuerzel(a, b);
    });
    return ersteN(std::move(kandidaten), limit);
}

std::optional<Gesetzesregister::Gesetz> Gesetzesregister::gesetz(std::string_view kuerzel,
                                                                  std::optional<std::string_view> quelle) const {
    const auto eintrag = nachKuerzel_.find(schluesselFuer(kuerzel));
    if (eintrag == nachKuerzel_.end() || eintrag->second.empty()) return std::nullopt;
    const std::vector<Gesetz>& kandidaten = eintrag->second;
    if (quelle) {
        for (const Gesetz& g : kandidaten) {
            if (g.quelle == *quelle) return g;
        }
    }
    // Of several with the same count, the first one wins.
    const Gesetz* groesstes = &kandidaten.front();
    for (const Gesetz& g : kandidaten) {
        if (g.anzahlNormen > groesstes->anzahlNormen) groesstes = &g;
    }
    return *groesstes;
}

std::vector<Gesetzesregister::Gesetz> Gesetzesregister::gesetze(std::string_view kuerzel) const {
    const auto eintrag = nachKuerzel_.find(schluesselFuer(kuerzel));
    if (eintrag == nachKuerzel_.end()) return {};
    std::vector<Gesetz> liste = eintrag->second;
    std::stable_sort(liste.begin(), liste.end(), [](const Gesetz& a, const Gesetz& b) {
        const int gruppeA = quellenGruppe(a.quelle).gruppe;
        const int gruppeB = quellenGruppe(b.quelle).gruppe;
        if (gruppeA != gruppeB) return gruppeA < gruppeB;
        return a.anzahlNormen > b.anzahlNormen;
    });
    return liste;
}

}  // namespace library
