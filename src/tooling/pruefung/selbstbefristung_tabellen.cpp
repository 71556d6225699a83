/*
 * Keeps hand-written lists of laws with the reason for each entry and offers them in two forms.
 * The accessors turn a list into a map from law key to reason on their first call; the lookups
 * fold the keys of such a map into a set once and then test the folded key of the law in question.
 * `aufgehobenLautBeleg` has no folded lookup: the self-expiry finding compares its keys as they
 * stand. A new entry therefore needs only a row in the right array and a matching array size.
 */
#include "tooling/pruefung/selbstbefristung_tabellen.h"

#include <array>
#include <set>

#include "library/falten.h"
#include "tooling/pruefung/quellschluessel.h"

namespace tooling::Bestandspruefung {

namespace {

// Holds views, not copies: the texts are string literals or the namespace-level `ltgoBeleg`, which
// outlive the arrays' use. A temporary string must not be put here.
struct Eintrag {
    std::string_view quelle;
    std::string_view gesetz;
    std::string_view text;
};

// The 2023 rules of procedure vanished from the portal when the 2026 version replaced them.
const std::string ltgoBeleg =
    "Abgelöst durch die Neufassung der Geschäftsordnung des Landtages des Saarlandes (LTGO SL 2026, im Bestand); "
    "aus dem Landesportal " +
    std::string(saarlandPortal) + " entfernt; vgl. § 64 LTGO SL 2026";

// Consulted for the norm wording and for the status formulas, but not for repeal notes: a listed
// law with a dated repeal note is still reported. The size must equal the number of rows, since a
// missing row would be filled with an empty entry and produce a key of U+0001 alone, while a
// surplus row does not compile.
const std::array<Eintrag, 8> wortlautAusnahmenEintraege{{
    {"lsn", "Haushaltsbegleitgesetz 2017/2018 – HBG 2017/2018",
     "Enddaten nur in Änderungsbefehlen für andere Verordnungen (Art. 11 u. a.)"},
    {"", "EinigVtrVbg",
     "„Die Verordnung tritt am 31. Dezember 1990 außer Kraft“ steht in einer Maßgabe der Anlage und meint die "
     "übergeleitete Verordnung, nicht die Vereinbarung"},
    {"lni", "NEKHG",
     "§ 13 ändert das Modellkommunen-Gesetz; das „außer Kraft“ am 31.12.2011 steht im geänderten Text und gehört "
     "diesem Gesetz, nicht dem NEKHG"},
    {"lsh", "APO AV-LG 2/1", "Fußnote: gilt abweichend von § 16 Abs. 1 unbefristet (§ 127a LBG)"},
    {"lsh", "VwWirtLAPO SH", "Fußnote: gilt abweichend von § 39 Abs. 1 unbefristet (§ 127a LBG)"},
    {"lsh", "APOmBd", "Fußnote: gilt abweichend von § 42 unbefristet (§ 127a LBG)"},
    {"", "PreisG",
     "§ 16 nennt den 31.12.1948; die Frist ist durch spaetere Verlaengerungsgesetze ueberholt, der Text wurde nicht "
     "angepasst"},
    {"", "EinigVtr",
     "„Es tritt am 31. Dezember 1995 außer Kraft“ steht in einer Maßgabe der Anlage II und meint die übergeleitete "
     "Vorschrift, nicht den Vertrag"},
}};

// Consulted wherever a repeal note is judged, both in the finding and in `aufgehobenLautVermerk`.
// It does not shield a law from an end named in its own wording or in a status formula; that takes
// a row in `wortlautAusnahmenEintraege`.
const std::array<Eintrag, 3> geltenTrotzEintraege{{
    {"lbe", "ZABB", "Der ablösende Staatsvertrag vom 16.09.2025 ist im Portal noch künftig"},
    {"lrp", "HSchulAnAbkAUT/NLDG RP",
     "Aufgehoben nur, soweit es das Abkommen mit Österreich betrifft (§ 2 Nr. 2 HSchAnerkAbkHUNG RP 2006); der "
     "niederländische Teil gilt"},
    {"lmv", "KVVG",
     "Nach dem Aufhebungsvermerk (Kirchengesetz 2016) noch 2020 staatlich geändert; Aufhebung für das staatliche Recht "
     "nicht belegt"},
}};

// These keys are compared unfolded, so source code and law must be spelled exactly as in `normen`,
// including case, spaces and umlauts; a differing spelling simply never matches. The last row
// views `ltgoBeleg`, which has to stay defined above this array: objects at namespace level are
// initialised in the order of their definition, and the view must be taken from a finished string.
const std::array<Eintrag, 10> aufgehobenLautBelegEintraege{{
    {"lhb", "BremWoBeGPersV", "§ 12 Satz 2 BremWoBeGPersVO vom 5.3.2025 (Brem.GBl. S. 62), in Kraft 1.4.2025"},
    {"lhb", "ArbGMiVerpflVZustBek BR", "§ 2 Nr. 3 BetrSichVZustBek BR 2015 (Bekanntmachung vom 19.11.1968)"},
    {"lhb", "EichörtZustBek BR", "§ 3 Abs. 2 Nr. 2 EichRZustBek BR, außer Kraft am 1.3.2015"},
    {"lhh", "DiplV HA", "§ 131 Abs. 3 Nr. 1 HmbHG: außer Kraft am 30.9.2005 (Verordnung vom 24.9.1991)"},
    {"lhh", "EvFHSozPädDiplV HA", "§ 131 Abs. 3 Nr. 2 HmbHG: außer Kraft am 30.9.2005 (Verordnung vom 24.9.1991)"},
    {"lsh", "NDRVtr1992G SH",
     "NDR-Staatsvertrag 1991 aufgehoben durch § 52 Abs. 3 NDR-Staatsvertrag 2021 (im Bestand: NDRVtr SH 2021)"},
    {"lsh", "HSüderNatSchGV SH",
     "§ 11 Abs. 3 Nr. 4 NPG: die Landesverordnung über das Naturschutzgebiet „Hallig Süderoog“ vom 28. Juli 1977 tritt "
     "mit dem Inkrafttreten des NPG außer Kraft"},
    {"lsh", "FGHHGemSenErStVtrG SH",
     "Art. 7 Abs. 2 FGGemSenVtr 2025, in Kraft am 29.8.2025 (Bekanntmachung vom 3.9.2025, GVOBl. 2025 Nr. 138)"},
    {"lsn", "GlüStV",
     "§ 35 Abs. 2 GlüStV 2011 (außer Kraft am 30.6.2021), abgelöst durch GlüStV 2021 (SächsGVBl. 2021 S. 367; im "
     "Bestand: Glücksspielstaatsvertrag 2021 – GlüStV 2021, /vorschrift/12482 leitet auf /vorschrift/19073 weiter)"},
    {"lsl", "LTGO SL 2023", ltgoBeleg},
}};

// The passes of the self-expiry finding do not consult this list, so an entry here does not
// silence a law there; it only makes `geprueftAbgelaufen` answer yes. Names are compared whole,
// never by their beginning: "PBefKostenV" and "PBefKostenV NRW" are two laws with two rows, as are
// the two names on cost rates per person kilometre that differ only in the ending "-0".
const std::array<Eintrag, 40> belegteSelbstbefristungenEintraege{{
    {"lnw", "BeamtDiszZustVO MP", "§ 4 Abs. 2: „tritt mit Ablauf des 31. Dezember 2015 außer Kraft“"},
    {"lnw", "VERORDNUNG-UEBER-DIE-FOERMLICHE-VERPFLICHTUNG-NICHTBEAMTETER-0",
     "§ 2: „tritt mit Ablauf des 30. November 2008 außer Kraft“"},
    {"lbb", "BbgStSichG", "§ 10: „… am 31. Dezember 2022 außer Kraft“ (Sondervermögen)"},
    {"lbb", "VERORDNUNGEN-212812", "§ 3: Ende 30.06.2015 laut eigenem Wortlaut"},
    {"lbb", "VERORDNUNGEN-212562", "§ 2: Ende 31.12.2015 laut eigenem Wortlaut (Zensus)"},
    {"lbb", "ZensV", "§ 4: Ende 31.12.2015 laut eigenem Wortlaut (Zensus 2011)"},
    {"lmv", "JMinLFöInstÜV MV", "§ 2: Ende 31.12.2022 laut eigenem Wortlaut"},
    {"lrp", "SozWoV RP", "§ 2: Ende 31.07.1999 laut eigenem Wortlaut"},
    {"lnw", "ERVVO VG/FG", "§ 6: Ende 31.12.2010 laut eigenem Wortlaut"},
    {"lnw", "GESETZ-ZUR-UMSETZUNG-DES-SOFORTZUSCHLAGES-FUER-KINDER-NACH-SS-145-DES",
     "§ 2: Ende 31.12.2025 laut eigenem Wortlaut; keine Änderung seit 2022"},
    {"lnw", "VERORDNUNG-UEBER-DEN-ERWERB-DER-FACHGEBUNDENEN-HOCHSCHULREIFE",
     "§ 7: Ende 30.09.2010 laut eigenem Wortlaut"},
    {"lnw", "VERORDNUNG-UEBER-DIE-TEILNAHME-DES-LANDES-NORDRHEIN-WESTFALEN-DER",
     "§ 3: Ende 31.12.2010 laut eigenem Wortlaut"},
    {"lnw", "VERORDNUNG-ZUR-ELEKTRONISCHEN-DURCHFUEHRUNG-VON-VERFAHREN-NACH-DER",
     "§ 10: Ende 31.12.2025 laut eigenem Wortlaut; zuletzt geändert 2020"},
    {"lnw", "VERORDNUNG-ZUR-REGELUNG-DER-QUALIFIKATION-DER-LEHRKRAEFTE-ZUR",
     "§ 3: Ende 31.12.2025 laut eigenem Wortlaut; keine Änderung seit 2021"},
    {"lsh", "OddsetStVtrG SH", "§ 5: Staatsvertrag „tritt mit Ablauf des 31. Dezember 2007 außer Kraft“"},
    {"lsh", "StatZusArbStVtrG SH", "§ 10: Staatsvertrag „tritt mit Ablauf des 31. Dezember 2007 außer Kraft“"},
    {"lth", "BBiG§43/HwO§36V TH", "§ 2: Ende 31.07.2011 laut eigenem Wortlaut"},
    {"lth", "OddsetGemStVtrG TH", "§ 5: Staatsvertrag „tritt mit Ablauf des 31. Dezember 2007 außer Kraft“"},
    {"lnw", "AEKostenV", "Ende 31.12.2010 laut eigenem Wortlaut; seit 2006 unverändert (Änderungshistorie)"},
    {"lnw", "GESETZ-ZUR-ANPASSUNG-DER-ALIMENTATION-KINDERREICHER-FAMILIEN-FUER-DIE-JAHRE",
     "Ende 31.12.2025 laut eigenem Wortlaut; seit 2021 unverändert (Änderungshistorie)"},
    {"lnw", "PBefKostenV NRW", "Ende 31.12.2010 laut eigenem Wortlaut; seit 2006 unverändert (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-UEBER-BEWIRTSCHAFTUNGSBEZIRKE-FUER-ROTWILD-SIKAWILD",
     "Ende 31.12.2010 laut eigenem Wortlaut; zuletzt geändert 2009 (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-UEBER-DEN-VERTRETER-DES-OEFFENTLICHEN-INTERESSES",
     "Ende 31.12.2010 laut eigenem Wortlaut; zuletzt geändert 2008 (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-UEBER-DIE-BESTIMMUNG-DER-RECHNUNGSPRUEFUNGSSTELLE-FUER",
     "Ende 31.12.2010 laut eigenem Wortlaut; zuletzt geändert 2008 (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-UEBER-DIE-FESTLEGUNG-DER-KOSTENSAETZE-JE-PERSONEN-KILOMETER-NACH",
     "Ende 31.12.2009 laut eigenem Wortlaut; zuletzt geändert 2005 (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-UEBER-DIE-FESTLEGUNG-DER-KOSTENSAETZE-JE-PERSONEN-KILOMETER-NACH-0",
     "Ende 31.12.2009 laut eigenem Wortlaut; zuletzt geändert 2005 (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-UEBER-DIE-TILGUNG-UNEINBRINGLICHER-GELDSTRAFEN-DURCH",
     "Ende 31.12.2010 laut eigenem Wortlaut; seit 2005 unverändert (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-UEBER-DIE-ZUSTAENDIGKEITEN-NACH-DEM-GESETZ-ZUR-GEWAEHRUNG",
     "Ende 31.12.2010 laut eigenem Wortlaut; zuletzt geändert 2005 (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-ZUR-BESTIMMUNG-DER-GEBIETE-MIT-KUENDIGUNGSSPERRFRIST-BEI",
     "Ende 31.12.2006 laut eigenem Wortlaut; zuletzt geändert 2006 (Änderungshistorie)"},
    {"lnw", "VERORDNUNG-ZUR-REGELUNG-VON-ZUSTAENDIGKEITEN-FUER",
     "Ende 30.06.2014 laut eigenem Wortlaut; zuletzt geändert 2009 (Änderungshistorie)"},
    {"lnw", "VermGebO NRW", "Ende 31.12.2010 laut eigenem Wortlaut; zuletzt geändert 2009 (Änderungshistorie)"},
    {"lnw", "ÖbVermIngKO NRW", "Ende 31.12.2010 laut eigenem Wortlaut; zuletzt geändert 2009 (Änderungshistorie)"},
    {"lnw", "ÜPVO-ÖbVermIng", "Ende 30.09.2010 laut eigenem Wortlaut; zuletzt geändert März 2010 (Änderungshistorie)"},
    {"lnw", "KSpVO", "Ende 31.12.2006 laut eigenem Wortlaut; zuletzt geändert 2006 (Änderungshistorie)"},
    {"lnw", "PBefKostenV", "Ende 31.12.2009 laut eigenem Wortlaut; zuletzt geändert 2005 (Änderungshistorie)"},
    {"lbe", "BesÜV BE 2", "§ 14: „tritt mit Ablauf des 31. Dezember 2009 außer Kraft“"},
    {"lbe", "WohnlageZVO", "§ 3: „tritt mit Ablauf des 22. Februar 2025 außer Kraft“"},
    {"lhh", "EinglHiMPauschDV HA", "§ 8: „tritt am 1. Juli 2005 außer Kraft“ (Modellvorhaben)"},
    {"lmv", "HwKBeitrEinzVO M-V", "§ 5: „Sie tritt am 31. Dezember 2019 außer Kraft“"},
    {"lsh", "SozWesenPrO SH 2003",
     "§ 31: „tritt am 31. Dezember 2009 außer Kraft“; der Standvermerk „Ressortbezeichnungen ersetzt“ (LVO vom "
     "27.10.2023) ist eine Sammelanpassung, keine Verlaengerung"},
}};

// The array size is deduced, so one template serves lists of every length.
template <std::size_t N>
std::map<std::string, std::string> tabelle(const std::array<Eintrag, N>& eintraege) {
    std::map<std::string, std::string> karte;
    // Copies the views into strings the map owns. The row "lnw", "KSpVO" gets the key "lnw",
    // U+0001, "KSpVO"; "PreisG" with its empty source code gets U+0001, "PreisG". `emplace` keeps
    // the first of two rows with the same key and drops the later one without notice, so a changed
    // reason belongs in the existing row.
    for (const auto& e : eintraege) karte.emplace(quellschluessel(e.quelle, e.gesetz), std::string(e.text));
    return karte;
}

// Drops the reasons and folds each key as a whole, source code and separator included. Keys that
// fold to the same text become one entry, which does no harm because only membership is asked.
std::set<std::string> gefaltet(const std::map<std::string, std::string>& tabelle) {
    std::set<std::string> schluessel;
    for (const auto& eintrag : tabelle) schluessel.insert(library::falten(eintrag.first));
    return schluessel;
}

// Must build and fold the key just as `gefaltet` does, joining first and folding afterwards; if
// one side changed alone, the lookups would miss their laws and the exceptions would stop working
// without an error.
bool enthaelt(const std::set<std::string>& gefalteteSchluessel, const std::string& quelle, const std::string& gesetz) {
    return gefalteteSchluessel.count(library::falten(quellschluessel(quelle, gesetz))) > 0;
}

}  // namespace

// The map is built on the first call, which C++ guarantees to happen once even with several
// threads, and lives until the program ends, so callers may keep the reference.
const std::map<std::string, std::string>& wortlautAusnahmen() {
    static const auto karte = tabelle(wortlautAusnahmenEintraege);
    return karte;
}

// Adding a row here makes both users of `giltTrotzAufhebungsvermerk` disregard every repeal note
// of that law, later ones included, because the table knows no dates.
const std::map<std::string, std::string>& geltenTrotzAufhebungsvermerk() {
    static const auto karte = tabelle(geltenTrotzEintraege);
    return karte;
}

// Read by `ausBelegen`, which looks only at the keys. The law is reported without a date even
// where the reason names one, since that text is not parsed.
const std::map<std::string, std::string>& aufgehobenLautBeleg() {
    static const auto karte = tabelle(aufgehobenLautBelegEintraege);
    return karte;
}

// Source of the folded set in `geprueftAbgelaufen`; the end dates stand only in the reasons and
// are not compared with today.
const std::map<std::string, std::string>& belegteSelbstbefristungen() {
    static const auto karte = tabelle(belegteSelbstbefristungenEintraege);
    return karte;
}

// The folded set is made on the first call and kept, so later calls fold just the key asked for.
// Federal law is asked for with an empty `quelle`.
bool istWortlautAusnahme(const std::string& quelle, const std::string& gesetz) {
    static const auto schluessel = gefaltet(wortlautAusnahmen());
    return enthaelt(schluessel, quelle, gesetz);
}

// Answers for the law as a whole, without looking at the note or its date; callers check those
// themselves.
bool giltTrotzAufhebungsvermerk(const std::string& quelle, const std::string& gesetz) {
    static const auto schluessel = gefaltet(geltenTrotzAufhebungsvermerk());
    return enthaelt(schluessel, quelle, gesetz);
}

// Says that a listed law was checked, not that its end has passed as of some day: no date goes in.
bool geprueftAbgelaufen(const std::string& quelle, const std::string& gesetz) {
    static const auto schluessel = gefaltet(belegteSelbstbefristungen());
    return enthaelt(schluessel, quelle, gesetz);
}

}  // namespace tooling::Bestandspruefung
