#include "scanner/gesetzkandidaten.h"

#include "basis/text.h"
#include "library/falten.h"
#include "library/kuerzel.h"
#include "library/lesehilfen.h"
#include "library/rechtskreis.h"
#include "scanner/wichtige_gesetze.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace scanner {

namespace {

// Every law of the ranked list once, those named like the guessed law first.
std::vector<const Gesetzkandidat*> versuchsreihenfolge(const zitat::NormReference& ref,
                                                       const std::vector<Gesetzkandidat>& rangliste) {
    const std::string g = library::falten(ref.gesetz);
    std::vector<const Gesetzkandidat*> reihenfolge;
    reihenfolge.reserve(rangliste.size());
    for (const Gesetzkandidat& k : rangliste) {
        if (k.gefaltet == g) reihenfolge.push_back(&k);
    }
    for (const Gesetzkandidat& k : rangliste) {
        if (k.gefaltet != g) reihenfolge.push_back(&k);
    }
    return reihenfolge;
}

bool istTreffer(library::GesetzImporter& importer, const zitat::NormReference& versuch) {
    return importer.normNachschlagen(versuch).has_value() && importer.bezeichnungsartPasst(versuch);
}

// Walks the laws in trying order; `vielleicht` may pass over a law only where the full lookup
// could not find the norm in it.
template <typename Vielleicht>
std::vector<zitat::NormReference> durchgehen(library::GesetzImporter& importer, const zitat::NormReference& ref,
                                             const std::vector<Gesetzkandidat>& rangliste, Vielleicht&& vielleicht) {
    std::vector<zitat::NormReference> treffer;
    for (const Gesetzkandidat* kandidat : versuchsreihenfolge(ref, rangliste)) {
        if (treffer.size() >= hoechstensKandidaten) break;
        if (!vielleicht(kandidat->kurz)) continue;
        zitat::NormReference versuch = ref.abgewandelt(kandidat->kurz);
        if (istTreffer(importer, versuch)) treffer.push_back(std::move(versuch));
    }
    return treffer;
}

// What one read of the library tells about every law at once, so that the walk asks the full
// lookup only about laws that may hold the norm. The full lookup finds a norm only under a law
// key that has a norm of this designation, reached through the law's own key, a variant of its
// name that text recognition may have misread (I, l, |), an alias, or its Land suffix; a law
// offering none of these roads to such a key is no hit. A failed read passes every law on.
class Vorauswahl {
public:
    Vorauswahl(SQLite::Database& db, const std::string& paragraph) {
        schluessel_ = library::lesen::oderLeer(
            std::optional<std::set<std::string>>{},
            [&]() -> std::optional<std::set<std::string>> { return schluesselMitNorm(db, paragraph); });
        aliase_ = library::lesen::oderLeer(std::optional<std::set<std::string>>{},
                                           [&]() -> std::optional<std::set<std::string>> { return alleAliase(db); });
    }

    bool vielleicht(const std::string& kurz) const {
        if (!schluessel_) return true;
        if (schluessel_->empty()) return false;
        if (schluessel_->contains(library::kuerzelNormalisieren(kurz))) return true;
        if (kurz.find_first_of("Il|") != std::string::npos) return true;
        if (library::Rechtskreis::ausKuerzelZusatz(kurz)) return true;
        return aliasMoeglich(kurz);
    }

private:
    // Designations the lookup may try for the cited one: as cited, with and without "Art. ", and
    // without "Artikel ". More than it tries, never fewer.
    static std::set<std::string> schluesselMitNorm(SQLite::Database& db, const std::string& paragraph) {
        std::vector<std::string> formen{paragraph, "Art. " + paragraph, paragraph, paragraph};
        if (paragraph.starts_with("Art. ")) formen[2] = paragraph.substr(5);
        if (paragraph.starts_with("Artikel ")) formen[3] = paragraph.substr(8);
        SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz_norm FROM normen WHERE paragraph IN (?, ?, ?, ?)");
        for (int i = 0; i < 4; ++i) abfrage.bind(i + 1, formen[static_cast<std::size_t>(i)]);
        std::set<std::string> schluessel;
        while (abfrage.executeStep()) schluessel.insert(library::lesen::textOderLeer(abfrage.getColumn(0)));
        return schluessel;
    }

    static std::set<std::string> alleAliase(SQLite::Database& db) {
        SQLite::Statement abfrage(db, "SELECT DISTINCT alias FROM gesetz_alias");
        std::set<std::string> aliase;
        while (abfrage.executeStep()) aliase.insert(library::lesen::textOderLeer(abfrage.getColumn(0)));
        return aliase;
    }

    // An alias equal to the folded or upper-cased name, or one of them followed by a blank and
    // more (the lookup also accepts an alias stored with a year).
    bool aliasMoeglich(const std::string& kurz) const {
        if (!aliase_) return true;
        for (const std::string& name : {library::falten(kurz), basis::gross(kurz)}) {
            if (aliase_->contains(name)) return true;
            const std::string mitBlank = name + " ";
            const auto danach = aliase_->lower_bound(mitBlank);
            if (danach != aliase_->end() && danach->starts_with(mitBlank)) return true;
        }
        return false;
    }

    std::optional<std::set<std::string>> schluessel_;
    std::optional<std::set<std::string>> aliase_;
};

}  // namespace

std::vector<Gesetzkandidat> kandidatenListe(const std::vector<library::GesetzImporter::GesetzMitAnzahl>& gesetze) {
    std::map<std::string, std::size_t> rang;
    const auto& wichtige = WichtigeGesetze::gefaltet();
    for (std::size_t i = 0; i < wichtige.size(); ++i) rang.try_emplace(wichtige[i], i);

    struct Eintrag {
        std::size_t rang;
        std::size_t stelle;
        Gesetzkandidat kandidat;
    };
    std::vector<Eintrag> eintraege;
    eintraege.reserve(gesetze.size());
    for (std::size_t i = 0; i < gesetze.size(); ++i) {
        std::string gefaltet = library::falten(gesetze[i].gesetz);
        const auto r = rang.find(gefaltet);
        eintraege.push_back({r == rang.end() ? rang.size() : r->second, i, {gesetze[i].gesetz, std::move(gefaltet)}});
    }
    std::ranges::sort(eintraege, [](const Eintrag& a, const Eintrag& b) {
        return std::tie(a.rang, a.stelle) < std::tie(b.rang, b.stelle);
    });
    std::vector<Gesetzkandidat> liste;
    liste.reserve(eintraege.size());
    for (Eintrag& e : eintraege) liste.push_back(std::move(e.kandidat));
    return liste;
}

std::vector<zitat::NormReference> kandidatenTreffer(library::GesetzImporter& importer, const zitat::NormReference& ref,
                                                    const std::vector<Gesetzkandidat>& rangliste) {
    const Vorauswahl vorauswahl(importer.db(), ref.paragraph);
    return durchgehen(importer, ref, rangliste, [&](const std::string& kurz) { return vorauswahl.vielleicht(kurz); });
}

std::vector<zitat::NormReference> kandidatenTrefferEinzeln(library::GesetzImporter& importer,
                                                           const zitat::NormReference& ref,
                                                           const std::vector<Gesetzkandidat>& rangliste) {
    return durchgehen(importer, ref, rangliste, [](const std::string&) { return true; });
}

}  // namespace scanner
