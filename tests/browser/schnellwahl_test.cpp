/*
 * Tests the counts behind the quick choice of laws. merken adds one to a pair of laws in both
 * directions, speichern writes the rows as JSON bytes under a key, and the constructor reads them
 * back. vorschlaege then offers first the laws often opened together with the current one, then
 * recently used ones. The limits of 12 partners in a row and 200 rows apply when a pair is
 * counted, not on loading.
 */
#include "browser/schnellwahl.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace browser {
namespace {

using Ziel = Schnellwahl::Ziel;
using Feld = Schnellwahl::Feld;

constexpr const char* schluessel = "TessalumaGemeinsamGeoeffnet";

// Ziel names the law first and its source second, whereas the stored key has the source in front:
// "lby|BayBO".
const Ziel bgb{"BGB", ""}, zpo{"ZPO", ""}, stgb{"StGB", ""}, baybo{"BayBO", "lby"}, gg{"GG", ""};

// Returns an empty text when the store has no bytes under the key.
std::string gespeichert(const basis::Benutzervorgaben& speicher) {
    auto daten = speicher.bytes(schluessel);
    return daten ? std::string(daten->begin(), daten->end()) : std::string();
}

// Stores the text as bytes, the type that Schnellwahl reads. The same text stored as a string is
// not accepted, as a later test shows.
void speichereText(basis::Benutzervorgaben& speicher, const std::string& text) {
    speicher.setzen(schluessel, basis::Bytes(text.begin(), text.end()));
}

// A store whose rows are given as JSON, as an earlier run would have left it.
Schnellwahl geladen(basis::SpeicherVorgaben& speicher, const nlohmann::json& json) {
    // The rows must be in the store before the object is made, because it reads them in its
    // constructor.
    speichereText(speicher, json.dump());
    return Schnellwahl(speicher, schluessel);
}

TEST(Schnellwahl, ZaehltJedesPaarInBeideRichtungenUndSpeichertKompaktesJson) {
    basis::SpeicherVorgaben speicher;
    Schnellwahl s(speicher, schluessel);
    // Saving after each count must not add anything: three rounds give 3, not more.
    for (int i = 0; i < 3; ++i) {
        s.merken(bgb, zpo);
        s.speichern();
    }
    // Names the BGB second this time. The count still appears in the row of the BGB too, so the
    // order of the arguments does not matter.
    s.merken(stgb, bgb);
    s.speichern();

    const std::string text = gespeichert(speicher);
    EXPECT_EQ(nlohmann::json::parse(text),
              nlohmann::json::parse(R"({"|BGB":{"|ZPO":3,"|StGB":1},"|ZPO":{"|BGB":3},"|StGB":{"|BGB":1}})"));
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos) << text;

    // The next launch reads the same counts back.
    EXPECT_EQ(Schnellwahl(speicher, schluessel).wechsel, s.wechsel);
}

TEST(Schnellwahl, EinGesetzMitSichSelbstWirdNichtGezaehlt) {
    basis::SpeicherVorgaben speicher;
    Schnellwahl s(speicher, schluessel);
    s.merken(bgb, Ziel{"BGB", ""});
    EXPECT_TRUE(s.wechsel.empty());
    s.merken(Ziel{"BayBO", "lby"}, Ziel{"BayBO", ""});  // same abbreviation, other source: two laws
    EXPECT_EQ(s.wechsel.size(), 2u);
}

TEST(Schnellwahl, ErstNachDemZweitenWechselGiltEinGesetzAlsGemeinsamGeoeffnet) {
    basis::SpeicherVorgaben speicher;
    Schnellwahl s(speicher, schluessel);
    s.merken(bgb, zpo);
    // One change is a count of 1, which is not enough. The BGB is offered only because it is in
    // the list of recent laws, and its flag is false; without that list nothing remains.
    EXPECT_EQ(s.vorschlaege(zpo, {bgb}, 6), (std::vector{Feld{bgb, false}}));
    EXPECT_EQ(s.vorschlaege(zpo, {}, 6), std::vector<Feld>{});

    // Counted the other way round, this raises the same pair to 2 in both rows, so each law now
    // suggests the other without a recent list.
    s.merken(zpo, bgb);
    EXPECT_EQ(s.vorschlaege(zpo, {bgb}, 6), (std::vector{Feld{bgb, true}}));
    EXPECT_EQ(s.vorschlaege(bgb, {}, 6), (std::vector{Feld{zpo, true}}));
}

TEST(Schnellwahl, EinDreizehnterPartnerVerdraengtDenSeltenstenAnderen) {
    nlohmann::json zeile;
    // Twelve partners fill the row: P7 with 2, the others with 5. When P13 comes in with 1 it is
    // exempt, which makes P7 the smallest of the rest and the one to go.
    for (int i = 1; i <= 12; ++i) zeile["|P" + std::to_string(i)] = i == 7 ? 2 : 5;
    basis::SpeicherVorgaben speicher;
    Schnellwahl s = geladen(speicher, {{"|BGB", zeile}});

    s.merken(bgb, Ziel{"P13", ""});  // the newcomer has the smallest count, 1, yet stays
    const auto& bgbZeile = s.wechsel.at("|BGB");
    EXPECT_EQ(bgbZeile.size(), 12u);
    EXPECT_FALSE(bgbZeile.contains("|P7"));
    EXPECT_EQ(bgbZeile.at("|P13"), 1);
    EXPECT_EQ(s.wechsel.at("|P13"), (std::map<std::string, std::int64_t>{{"|BGB", 1}}));
}

// 200 rows "|G0" … "|G199" with the totals 10 + i, so "|G0" has the smallest.
nlohmann::json zweihundertZeilen(int anzahl = 200) {
    nlohmann::json json;
    for (int i = 0; i < anzahl; ++i) json["|G" + std::to_string(i)] = {{"|X", 10 + i}};
    return json;
}

TEST(Schnellwahl, EineZweihundertersteZeileVerdraengtDieZeileMitDerKleinstenSummeAndererGesetze) {
    basis::SpeicherVorgaben speicher;
    Schnellwahl s = geladen(speicher, zweihundertZeilen());

    // G0 has the smallest total but is one of the two laws counted, so G1 goes instead.
    s.merken(Ziel{"G0", ""}, Ziel{"Neu", ""});
    // The new row makes 201, so one must go. Neu has a total of 1 and G0 now has 11, but both were
    // just counted and are spared. Among the others G1 is smallest with 11, before G2 with 12.
    EXPECT_EQ(s.wechsel.size(), 200u);
    EXPECT_TRUE(s.wechsel.contains("|G0"));
    EXPECT_TRUE(s.wechsel.contains("|Neu"));
    EXPECT_FALSE(s.wechsel.contains("|G1"));
    EXPECT_TRUE(s.wechsel.contains("|G2"));
}

TEST(Schnellwahl, MehrAlsZweihundertGeladeneZeilenSchrumpfenBeimNaechstenMerkenAufZweihundert) {
    basis::SpeicherVorgaben speicher;
    Schnellwahl s = geladen(speicher, zweihundertZeilen(250));
    EXPECT_EQ(s.wechsel.size(), 250u);  // loading alone trims nothing

    s.merken(Ziel{"G249", ""}, Ziel{"G248", ""});
    // Both laws already have rows, so 250 rows must lose 50 at once. The totals rise with the
    // number, which makes G0 to G49 the ones to go.
    EXPECT_EQ(s.wechsel.size(), 200u);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(s.wechsel.contains("|G" + std::to_string(i))) << i;
    EXPECT_TRUE(s.wechsel.contains("|G50"));
    // Whole rows go; a removed law may still stand as a partner elsewhere.
    s.merken(Ziel{"G249", ""}, Ziel{"G0", ""});
    EXPECT_TRUE(s.wechsel.at("|G249").contains("|G0"));
}

TEST(Schnellwahl, GespeicherteAnzahlenAmGroesstenWertLaufenNichtUeber) {
    constexpr auto groesste = std::numeric_limits<std::int64_t>::max();
    basis::SpeicherVorgaben speicher;
    // Together with the row for BGB this makes exactly 200, so the next new law already pushes a
    // row out.
    auto json = zweihundertZeilen(199);
    // Two counts at the largest value cannot be added in 64 bits. The total has to stop at the
    // limit, or BGB could rank below the small rows and be removed.
    json["|BGB"] = {{"|ZPO", groesste}, {"|GG", groesste}};
    Schnellwahl s = geladen(speicher, json);

    s.merken(bgb, zpo);                      // stays at the largest count
    s.merken(Ziel{"A", ""}, Ziel{"B", ""});  // 202 rows: BGB's total is summed, and it is the largest
    EXPECT_EQ(s.wechsel.at("|BGB").at("|ZPO"), groesste);
    // Counting BGB with ZPO adds a row for ZPO and removes G0 with its total of 10. A and B then
    // make 202, and the two smallest others go: ZPO with 1 and G1 with 11.
    EXPECT_EQ(s.wechsel.size(), 200u);
    EXPECT_TRUE(s.wechsel.contains("|BGB"));
    EXPECT_FALSE(s.wechsel.contains("|G0"));
    EXPECT_FALSE(s.wechsel.contains("|G1"));
    // Both partners stand at the largest count and no recent law is given, so the abbreviation
    // decides and GG comes before ZPO.
    EXPECT_EQ(s.vorschlaege(bgb, {}, 2), (std::vector<Feld>{{gg, true}, {zpo, true}}));
}

TEST(Schnellwahl, VorschlaegeOrdnenNachAnzahlDannZuletztGenutztDannKuerzel) {
    basis::SpeicherVorgaben speicher;
    Schnellwahl s = geladen(
        speicher,
        {{"|BGB", {{"|ZPO", 5}, {"|StGB", 3}, {"|GG", 3}, {"lby|BayBO", 3}, {"|AO", 3}, {"|HGB", 1}, {"|BGB", 9}}}});

    const auto felder = s.vorschlaege(bgb, {gg, Ziel{"HGB", ""}, zpo, Ziel{"UrhG", ""}, bgb}, 10);
    // Counts 3: GG is recent (rank 0); AO, BayBO and StGB are not and go by abbreviation. HGB (1)
    // and the open law itself are never offered as opened together; HGB comes back as recent.
    const std::vector<Feld> erwartet = {
        {zpo, true},
        {gg, true},
        {Ziel{"AO", ""}, true},
        {baybo, true},
        {stgb, true},
        {Ziel{"HGB", ""}, false},
        {Ziel{"UrhG", ""}, false},
    };
    EXPECT_EQ(felder, erwartet);
    // The limit is applied after sorting: ZPO with 5 and GG with 3 fill both places.
    EXPECT_EQ(s.vorschlaege(bgb, {gg, zpo}, 2), (std::vector<Feld>{{zpo, true}, {gg, true}}));
}

TEST(Schnellwahl, OhneOffenesGesetzNurDieErstenVerschiedenenZuletztGenutzten) {
    basis::SpeicherVorgaben speicher;
    Schnellwahl s = geladen(speicher, {{"|BGB", {{"|ZPO", 5}}}});
    const std::vector<Ziel> zuletzt = {bgb, zpo, bgb, stgb, baybo, gg};
    // With no open law the stored counts play no part, so the flag is false throughout. The second
    // BGB in the list is skipped and does not use up one of the three places.
    EXPECT_EQ(s.vorschlaege(std::nullopt, zuletzt, 3), (std::vector<Feld>{{bgb, false}, {zpo, false}, {stgb, false}}));
    // A limit of zero or below gives an empty list.
    EXPECT_TRUE(s.vorschlaege(bgb, zuletzt, 0).empty());
    EXPECT_TRUE(s.vorschlaege(bgb, zuletzt, -1).empty());
}

TEST(Schnellwahl, PartnerschluesselOhneGesetzWerdenUebergangen) {
    basis::SpeicherVorgaben speicher;
    // "ZPO" has no bar, and the next two keys have no law after it. Their count of 4 would place
    // them ahead of BayBO with 2 if they were read as laws.
    Schnellwahl s = geladen(speicher, {{"|BGB", {{"ZPO", 4}, {"lby|", 4}, {"|", 4}, {"lby|BayBO", 2}}}});
    EXPECT_EQ(s.vorschlaege(bgb, {}, 6), (std::vector{Feld{baybo, true}}));
}

TEST(Schnellwahl, SchluesselLesenTeiltAmErstenStrich) {
    struct Fall {
        const char* schluessel;
        std::optional<Ziel> ziel;
    };
    const Fall faelle[] = {
        {"|BGB", Ziel{"BGB", ""}},       {"lby|BayBO", Ziel{"BayBO", "lby"}},
        {"lnw|A|B", Ziel{"A|B", "lnw"}}, {"BGB", std::nullopt},
        {"lby|", std::nullopt},          {"", std::nullopt},
    };
    // Only the first bar separates, so "lnw|A|B" is the law "A|B" from lnw. A key without a bar or
    // without a law gives nullopt.
    for (const auto& f : faelle) EXPECT_EQ(zielAusSchluessel(f.schluessel), f.ziel) << f.schluessel;
    EXPECT_EQ(eintragsschluessel(bgb), "|BGB");
    EXPECT_EQ(eintragsschluessel(baybo), "lby|BayBO");
}

TEST(Schnellwahl, UnlesbarerGespeicherterWertGiltAlsLeererSpeicher) {
    const char* werte[] = {
        "[]",                                         // an array
        "kein json",                                  //
        R"({"|BGB":[1]})",                            // a row that is no object
        R"({"|BGB":{"|ZPO":"3"}})",                   // a count that is text
        R"({"|BGB":{"|ZPO":2.5}})",                   // or not whole
        R"({"|BGB":{"|ZPO":18446744073709551615}})",  // or too large
        "",
    };
    // Each value gets a store of its own. The constructor must cope with all of them without
    // throwing, and the object must be usable afterwards.
    for (const char* wert : werte) {
        basis::SpeicherVorgaben speicher;
        speichereText(speicher, wert);
        Schnellwahl s(speicher, schluessel);
        EXPECT_TRUE(s.wechsel.empty()) << wert;
        // The next save overwrites it.
        s.merken(bgb, zpo);
        s.speichern();
        EXPECT_EQ(nlohmann::json::parse(gespeichert(speicher)),
                  nlohmann::json::parse(R"({"|BGB":{"|ZPO":1},"|ZPO":{"|BGB":1}})"));
    }
    basis::SpeicherVorgaben andererTyp;
    // Valid JSON, but stored as a string and not as bytes, so the type alone makes it unreadable
    // here.
    andererTyp.setzen(schluessel, std::string(R"({"|BGB":{"|ZPO":3}})"));
    EXPECT_TRUE(Schnellwahl(andererTyp, schluessel).wechsel.empty());
}

TEST(Schnellwahl, WasSichNichtKodierenLaesstUeberschreibtDenGespeichertenWertNicht) {
    basis::SpeicherVorgaben speicher;
    Schnellwahl s(speicher, schluessel);
    s.merken(bgb, zpo);
    s.speichern();
    const std::string vorher = gespeichert(speicher);

    // The bytes 0xff and 0xfe never occur in UTF-8, so this name cannot be written as JSON.
    // speichern must give up before it touches the store, or the good counts saved above would be
    // lost.
    s.merken(bgb, Ziel{"\xff\xfe", ""});
    s.speichern();
    EXPECT_EQ(gespeichert(speicher), vorher);
    EXPECT_EQ(s.wechsel.at("|BGB").size(), 2u);  // the counts in memory stay
}

}  // namespace
}  // namespace browser
