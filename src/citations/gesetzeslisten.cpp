/*
 * Turns fixed word arrays into the hash tables that the law-name readers search. The first call of
 * the accessor runs the build, and later calls return the same object. The build also derives two
 * byte lengths, with which callers turn away words too long or too short to be a key before
 * looking them up. The tables differ in key form (upper case, folded or as written), and a lookup
 * must bring its word into that form first.
 */
#include "citations/gesetzeslisten.h"

#include "basis/text.h"
#include "citations/schreibweise.h"
#include "library/lange_gesetzesnamen.h"
#include "library/rechtskreis.h"

#include <algorithm>
#include <utility>

namespace citations::NormParser {
namespace {

using Paar = std::pair<std::string_view, std::string_view>;

// The spelling here is what a lookup returns; the build upper-cases only the key, so "gmbhg" finds
// "GmbHG".
constexpr std::string_view bekannteKuerzel[]{
    "BGB",   "EGBGB", "StGB",  "GG",     "ZPO",   "StPO",    "VwGO",     "VwVfG", "HGB",    "AktG", "GmbHG",
    "InsO",  "FamFG", "SGG",   "SGB",    "BauGB", "BauNVO",  "BDSG",     "DSGVO", "UrhG",   "MarkenG", "PatG",
    "ArbGG", "BetrVG", "KSchG", "TzBfG", "MuSchG", "AGG",    "BUrlG",    "OWiG",  "BtMG",   "WaffG", "StVG",
    "StVO",  "FeV",   "GewO",  "AEUV",   "EUV",   "EMRK",    "GRCh",     "BVerfGG", "GVG",  "RPflG", "ZVG",
    "GenG",  "UmwG",  "WpHG",  "VAG",    "KWG",   "ZAG",     "BImSchG",  "WHG",   "BNatSchG", "UVPG", "KrWG",
    "VVG",   "ProdHaftG", "UWG", "GWB",  "TMG",   "TTDSG",   "EStG",     "UStG",  "KStG",   "GewStG", "AO",
    "FGO",   "AufenthG", "AsylG", "StAG", "PolG", "BPolG",   "RStGB",
};

// These keys go into the table as they stand, so a new one must be written in upper case, with "ß"
// as "SS". bekanntesGesetz searches this table before the abbreviations, so an entry here wins:
// "RStGB" comes out as "StGB".
constexpr Paar gesetzAliase[]{
    {"RSTGB", "StGB"},
    {"RBGB", "BGB"},
    {"GRC", "GRCh"},
    {"EUGRC", "GRCh"},
    {"GRCH", "GRCh"},
    {"CHARTA", "GRCh"},
    {"DS-GVO", "DSGVO"},
    {"DSGVO", "DSGVO"},
    {"FLUGGASTRECHTE-VO", "Fluggastrechte-VO"},
    {"FLUGGASTRECHTEVO", "Fluggastrechte-VO"},
    {"VERBRAUCHERRECHTE-RL", "Verbraucherrechte-RL"},
    {"EUGH-ZUSATZ-VERFO", "EuGH-Zusatz-VerfO"},
    {"SCHUTZMASSNAHMEN-VO", "Schutzmaßnahmen-VO"},
    {"TIERARZNEIMITTEL-VO", "Tierarzneimittel-VO"},
    {"MARKTÜBERWACHUNGS-VO", "Marktüberwachungs-VO"},
    {"AKKREDITIERUNGS-VO", "Akkreditierungs-VO"},
    {"WEB-BARRIEREFREIHEITS-RL", "Web-Barrierefreiheits-RL"},
    {"VERHÄLTNISMÄSSIGKEITS-RL", "Verhältnismäßigkeits-RL"},
    {"PFLANZENGESUNDHEITS-VO", "Pflanzengesundheits-VO"},
    {"QUALITÄTSREGELUNGEN-VO", "Qualitätsregelungen-VO"},
    {"LUFTSICHERHEITS-VO", "Luftsicherheits-VO"},
};

// Inflected forms need no entry, because the lookup also tries a word without "es", "s" or "e":
// "Grundgesetzes" finds "grundgesetz".
constexpr Paar eigeneLangnamen[]{
    {"grundgesetz", "GG"},
    {"strafgesetzbuch", "StGB"},
    {"handelsgesetzbuch", "HGB"},
    {"strafprozessordnung", "StPO"},
    {"zivilprozessordnung", "ZPO"},
    {"insolvenzordnung", "InsO"},
    {"abgabenordnung", "AO"},
    {"baugesetzbuch", "BauGB"},
    {"sozialgesetzbuch", "SGB"},
    {"urheberrechtsgesetz", "UrhG"},
    {"aktiengesetz", "AktG"},
    {"verwaltungsgerichtsordnung", "VwGO"},
    {"verwaltungsverfahrensgesetz", "VwVfG"},
    {"fluggastrechteverordnung", "Fluggastrechte-VO"},
    {"verbraucherrechterichtlinie", "Verbraucherrechte-RL"},
    {"klauselrichtlinie", "Klausel-RL"},
};

// Capitalised words that often follow a citation or look like an abbreviation. Without its entry
// "BGH" would pass siehtAusWieGesetz, which accepts short words with more than one capital.
constexpr std::string_view stoppwoerter[]{
    "Var",    "Variante", "Fall",  "Faelle", "Alt",   "Alternative", "Hs",     "HS",    "Halbs",  "Halbsatz",
    "Satz",   "Saetze",   "Nr",    "Nummer", "Abs",   "Absatz",      "UAbs",   "Unterabsatz", "Buchst", "Buchstabe",
    "Lit",    "Ziff",     "Ziffer", "Rn",    "Rz",    "Fn",          "Anh",    "Anlage", "Anm",   "Der",
    "Die",    "Das",      "Ein",   "Eine",   "Einer", "Dieser",      "Diese",  "Dieses", "Ist",   "Hat",
    "Kann",   "Wird",     "Dem",   "Den",    "Des",   "Danach",      "Daher",  "Auf",   "Aus",    "Bei",
    "Mit",    "Von",      "Zum",   "Zur",    "Fuer",  "Für",         "Nach",   "Vor",   "Durch",  "Ohne",
    "Bis",    "Wie",      "Und",   "Oder",   "Sowie", "Vgl",         "Siehe",  "Ferner", "Zudem", "Somit",
    "Also",   "Damit",    "BGH",   "BVerfG", "BAG",   "BSG",         "BFH",    "OLG",   "LG",     "AG",
    "EuGH",   "NJW",      "NZA",   "BGHZ",   "BGHSt", "BVerfGE",     "JuS",    "JA",    "MDR",
};

// The keys must be spelled as bekanntesGesetz returns the law, because they are compared without
// any change of case: "Einführungsgesetz zum BGB" looks up "BGB" and gives "EGBGB".
constexpr Paar einfuehrungsgesetze[]{
    {"BGB", "EGBGB"}, {"StGB", "EGStGB"}, {"AO", "EGAO"},   {"InsO", "EGInsO"},
    {"HGB", "EGHGB"}, {"StPO", "EGStPO"}, {"GVG", "EGGVG"}, {"ZPO", "EGZPO"},
};

Gesetzeslisten aufbauen() {
    Gesetzeslisten listen;
    // Has to see each key of the abbreviation, alias and long-name tables: zuLang derives its
    // limit from this maximum, so a much longer key left out here could be rejected before its
    // lookup.
    auto merken = [&](std::string_view schluessel) {
        listen.laengsterSchluessel = std::max(listen.laengsterSchluessel, schluessel.size());
    };
    for (std::string_view kuerzel : bekannteKuerzel) {
        listen.bekannteKuerzel.emplace(basis::gross(kuerzel), kuerzel);
        merken(kuerzel);
    }
    for (auto [form, gesetz] : gesetzAliase) {
        listen.gesetzAliase.emplace(form, gesetz);
        merken(form);
    }
    auto langname = [&](std::string_view name, std::string_view gesetz) {
        std::string schluessel = falten(name);
        merken(schluessel);
        listen.langnamenTabelle.insert_or_assign(std::move(schluessel), std::string(gesetz));
    };
    // The order decides equal keys: insert_or_assign lets the later name replace the earlier one,
    // so the parser's own names come second.
    for (const auto& [name, gesetz] : library::langnamen()) langname(name, gesetz);
    for (auto [name, gesetz] : eigeneLangnamen) langname(name, gesetz);
    // Starts from the maximum, which no long name exceeds, so it can only shrink. Names with a
    // blank are passed over because they are looked up as two words; "grundgesetz" alone brings
    // the value down to 11 or less.
    listen.kuerzesterLangname = listen.laengsterSchluessel;
    for (const auto& [name, gesetz] : listen.langnamenTabelle) {
        if (name.find(' ') == std::string::npos) listen.kuerzesterLangname = std::min(listen.kuerzesterLangname, name.size());
    }
    for (std::string_view wort : stoppwoerter) {
        listen.stoppwoerter.emplace(wort);
        listen.stoppwoerterGross.emplace(basis::gross(wort));
    }
    listen.einfuehrungsgesetzWoerter = {"einführungsgesetz", "einführungsgesetzes", "einführungsgesetze"};
    for (auto [gesetz, einfuehrung] : einfuehrungsgesetze) listen.einfuehrungsgesetze.emplace(gesetz, einfuehrung);
    // Suffixes shared by several of these collapse into one entry, since the target is a set.
    for (library::Rechtskreis rechtskreis : library::Rechtskreis::alle()) {
        for (const std::string& zusatz : rechtskreis.kuerzelZusaetze()) listen.landesZusaetze.insert(zusatz);
    }
    return listen;
}

}  // namespace

const Gesetzeslisten& gesetzeslisten() {
    static const Gesetzeslisten listen = aufbauen();
    return listen;
}

}  // namespace citations::NormParser
