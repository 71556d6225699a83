#include "library/gesetzesregister.h"

#include "basis/sqlite.h"
#include "basis/text.h"
#include "library/falten.h"
#include "library/lesehilfen.h"
#include "library/quellen_gruppe.h"

#include <algorithm>
#include <map>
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
        // One pass over the rows, grouped here rather than by SQLite: per law and source the
        // greatest long name (byte order, as SQLite's max()) and the number of rows. SQLite's own
        // GROUP BY sorts all rows, and its plan walks the (gesetz, paragraph) index with a table
        // lookup per row; this read costs one scan, which it needs anyway for `quelle`.
        SQLite::Statement abfrage(db, "SELECT gesetz, quelle, gesetz_lang FROM normen");
        std::map<std::pair<std::string, std::string>, Gesetz> gruppen;
        Gesetz* letzte = nullptr;
        while (abfrage.executeStep()) {
            const SQLite::Column gesetz = abfrage.getColumn(0);
            const SQLite::Column quelle = abfrage.getColumn(1);
            if (!gesetz.isText() || !quelle.isText()) continue;
            const std::string_view g(gesetz.getText(), static_cast<std::size_t>(gesetz.getBytes()));
            const std::string_view q(quelle.getText(), static_cast<std::size_t>(quelle.getBytes()));
            // The rows of one law usually lie together, so most rows skip the map.
            if (!letzte || letzte->gesetz != g || letzte->quelle != q) {
                auto [eintrag, neu] = gruppen.try_emplace({std::string(g), std::string(q)});
                if (neu) {
                    eintrag->second.gesetz = g;
                    eintrag->second.quelle = q;
                }
                letzte = &eintrag->second;
            }
            ++letzte->anzahlNormen;
            const SQLite::Column lang = abfrage.getColumn(2);
            if (lang.isText()) {
                const std::string_view l(lang.getText(), static_cast<std::size_t>(lang.getBytes()));
                if (l > letzte->gesetzLang) letzte->gesetzLang = l;
            }
        }
        const std::set<std::string> mitGliederung = gesetzeMitGliederung(db);
        std::vector<Gesetz> gesetze;
        gesetze.reserve(gruppen.size());
        for (auto& [schluessel, g] : gruppen) {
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
    // The law whose abbreviation is the search text comes first; the partition keeps the order
    // within both parts and asks for each law's upper case only once.
    std::stable_sort(kandidaten.begin(), kandidaten.end(), mehrNormenOderKleineresKuerzel);
    const std::string genau = schluesselFuer(text);
    std::stable_partition(kandidaten.begin(), kandidaten.end(),
                          [&](const Gesetz& g) { return basis::gross(g.gesetz) == genau; });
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
