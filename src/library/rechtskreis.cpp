/*
 * Keeps one fixed table with a row per jurisdiction and answers the questions about a jurisdiction
 * from it. A `Rechtskreis` holds no more than its case number, which is the row index, so the
 * accessors hand out references into the table instead of copies. The two lists are built once, at
 * first use, and both lookups walk the full list and return at the first hit.
 */
#include "library/rechtskreis.h"

#include "basis/text.h"

#include <algorithm>
#include <array>

namespace library {
namespace {

struct Angaben {
    std::string code;
    std::string name;
    std::string kurzname;
    std::vector<std::string> zusaetze;
    std::string portal;
};

// In the order of `Rechtskreis::Fall`. No suffix belongs to two jurisdictions.
const std::array<Angaben, 19>& tabelle() {
    // The place of a row must equal the value of its case: `bayern` is 4, so its row is the fifth.
    // A row put in elsewhere would shift the names and codes of all cases after it.
    static const std::array<Angaben, 19> angaben{{
        {"", "Bund", "Bund", {}, "www.gesetze-im-internet.de"},
        {"eu", "Europäische Union", "EU", {}, "eur-lex.europa.eu"},
        {"coe", "Europarat", "Europarat", {}, "www.coe.int"},
        {"lbw", "Baden-Württemberg", "BW", {"BW"}, "www.landesrecht-bw.de"},
        {"lby", "Bayern", "Bayern", {}, "www.gesetze-bayern.de"},
        {"lbe", "Berlin", "Berlin", {"BE", "Bln"}, "gesetze.berlin.de"},
        {"lbb", "Brandenburg", "Brandenburg", {}, "bravors.brandenburg.de"},
        {"lhb", "Bremen", "Bremen", {"BR"}, "www.transparenz.bremen.de"},
        {"lhh", "Hamburg", "Hamburg", {"HA"}, "www.landesrecht-hamburg.de"},
        {"lhe", "Hessen", "Hessen", {"HE"}, "www.rv.hessenrecht.hessen.de"},
        {"lmv", "Mecklenburg-Vorpommern", "M-V", {"M-V", "MV"}, "www.landesrecht-mv.de"},
        {"lni", "Niedersachsen", "Nds.", {}, "voris.wolterskluwer-online.de"},
        {"lnw", "Nordrhein-Westfalen", "NRW", {"NRW", "NW"}, "recht.nrw.de"},
        {"lrp", "Rheinland-Pfalz", "RP", {"RP"}, "landesrecht.rlp.de"},
        {"lsl", "Saarland", "Saarland", {"SL"}, "recht.saarland.de"},
        {"lsn", "Sachsen", "Sachsen", {}, "www.revosax.sachsen.de"},
        {"lsa", "Sachsen-Anhalt", "Sachsen-Anhalt", {"LSA", "ST"}, "www.landesrecht.sachsen-anhalt.de"},
        {"lsh", "Schleswig-Holstein", "S-H", {"SH"}, "www.gesetze-rechtsprechung.sh.juris.de"},
        {"lth", "Thüringen", "Thüringen", {"TH"}, "landesrecht.thueringen.de"},
    }};
    return angaben;
}

const Angaben& angabenVon(Rechtskreis r) { return tabelle()[r.fall()]; }

}  // namespace

const std::string& Rechtskreis::code() const { return angabenVon(*this).code; }
const std::string& Rechtskreis::name() const { return angabenVon(*this).name; }
const std::string& Rechtskreis::kurzname() const { return angabenVon(*this).kurzname; }
const std::vector<std::string>& Rechtskreis::kuerzelZusaetze() const { return angabenVon(*this).zusaetze; }
const std::string& Rechtskreis::portal() const { return angabenVon(*this).portal; }

const std::vector<Rechtskreis>& Rechtskreis::alle() {
    static const std::vector<Rechtskreis> faelle = [] {
        std::vector<Rechtskreis> v;
        // Row numbers become cases by a plain cast, so table and enumeration must have the same
        // length.
        for (std::size_t i = 0; i < tabelle().size(); ++i) v.emplace_back(static_cast<Fall>(i));
        return v;
    }();
    return faelle;
}

const std::vector<Rechtskreis>& Rechtskreis::laender() {
    static const std::vector<Rechtskreis> faelle = [] {
        std::vector<Rechtskreis> v;
        for (Rechtskreis r : alle()) {
            if (r != bund && !r.istUeberstaatlich()) v.push_back(r);
        }
        // Compares bytes: "Sachsen" precedes "Sachsen-Anhalt" as its prefix, and the umlauts do no
        // harm because no two names first differ at one.
        std::stable_sort(v.begin(), v.end(), [](Rechtskreis a, Rechtskreis b) { return a.name() < b.name(); });
        return v;
    }();
    return faelle;
}

std::optional<Rechtskreis> Rechtskreis::ausCode(std::string_view code) {
    for (Rechtskreis r : alle()) {
        if (r.code() == code) return r;
    }
    return std::nullopt;
}

// Splits at the last blank and compares the suffix exactly, case included. "PolG BE" gives the
// base "PolG" and the row of Berlin, and the names become "PolG" and "PolG Bln"; the cited
// spelling itself is not among them. A blank at the very end leaves an empty suffix, which no row
// lists, so nothing is found.
std::optional<Rechtskreis::KuerzelZusatz> Rechtskreis::ausKuerzelZusatz(std::string_view kuerzel) {
    const auto blank = kuerzel.rfind(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view zusatz = kuerzel.substr(blank + 1);
    const std::string grundname = basis::trimmen(kuerzel.substr(0, blank));
    // A suffix with nothing before it, as in " NRW", names no law.
    if (grundname.empty()) return std::nullopt;
    for (Rechtskreis r : alle()) {
        const auto& zusaetze = r.kuerzelZusaetze();
        if (std::find(zusaetze.begin(), zusaetze.end(), zusatz) == zusaetze.end()) continue;
        KuerzelZusatz ergebnis{r, {grundname}};
        for (const auto& anderer : zusaetze) {
            if (anderer != zusatz) ergebnis.namen.push_back(grundname + " " + anderer);
        }
        return ergebnis;
    }
    return std::nullopt;
}

}  // namespace library
