/*
 * Checks the state behind the overlay and how the user's choice of a Rechtskreis is remembered.
 * The model's setters fall into two groups: plain values signal only on a real change, while
 * entries, actions and chosen versions signal on every call. Expanding an entry or choosing a
 * version also runs the callback that lets the panel fit its height. The remembered choices live
 * in a separate settings store, as one map under a single key.
 */
#include "panel/norm_overlay_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "basis/vorgaben.h"
#include "library/rechtskreisvorrang.h"
#include "panel/rechtskreis_wahl.h"

namespace {

using panel::NormOverlayModel;

TEST(NormOverlayModel, FaengtMitDenAnfangswertenAn) {
    NormOverlayModel m;
    EXPECT_TRUE(m.entries().empty());
    EXPECT_FALSE(m.message());
    EXPECT_DOUBLE_EQ(m.grundDeckkraft(), 0.9);
    EXPECT_FALSE(m.festgehalten());
    EXPECT_FALSE(m.festhalten());
    EXPECT_TRUE(m.aufgeklappt().empty());
    // An entry without a stored choice shows its first version.
    EXPECT_EQ(m.gewaehlt("x"), 0);
}

TEST(NormOverlayModel, GleicheWerteMeldenNichtsListenUndAktionenImmer) {
    NormOverlayModel m;
    m.setMessage("Kein Text erkannt.");
    m.setFestgehalten(true);
    // The spies start after the first setters, so their counts cover only the repeated calls.
    QSignalSpy nachricht(&m, &NormOverlayModel::messageChanged);
    QSignalSpy fest(&m, &NormOverlayModel::festgehaltenChanged);
    QSignalSpy eintraege(&m, &NormOverlayModel::entriesChanged);
    QSignalSpy melden(&m, &NormOverlayModel::meldenChanged);
    QSignalSpy deckkraft(&m, &NormOverlayModel::grundDeckkraftChanged);

    m.setMessage("Kein Text erkannt.");
    m.setFestgehalten(true);
    // Equals the initial value, so even the first call stays silent.
    m.setGrundDeckkraft(0.9);
    EXPECT_EQ(nachricht.count(), 0);
    EXPECT_EQ(fest.count(), 0);
    EXPECT_EQ(deckkraft.count(), 0);

    m.setEntries({});
    m.setEntries({});
    // Setting an empty list over an empty one still counts, because entries are not compared with
    // the previous ones.
    m.setMelden({});
    EXPECT_EQ(eintraege.count(), 2);
    EXPECT_EQ(melden.count(), 1);

    m.setMessage(std::nullopt);
    m.setFestgehalten(false);
    EXPECT_EQ(nachricht.count(), 1);
    EXPECT_EQ(fest.count(), 1);
}

TEST(NormOverlayModel, UmklappenZweimalStelltWiederHerUndMeldetZweimalDieHoehe) {
    NormOverlayModel m;
    int hoehe = 0;
    m.setHoeheGeaendert([&] { ++hoehe; });
    QSignalSpy auf(&m, &NormOverlayModel::aufgeklapptChanged);
    m.eintragUmklappen("A");
    EXPECT_EQ(m.aufgeklappt(), std::set<std::string>{"A"});
    m.eintragUmklappen("A");
    EXPECT_TRUE(m.aufgeklappt().empty());
    EXPECT_EQ(auf.count(), 2);
    EXPECT_EQ(hoehe, 2);
}

TEST(NormOverlayModel, FassungWaehlenSpeichertUngeprueftUndMeldetAuchGleicheIndizes) {
    NormOverlayModel m;
    int hoehe = 0;
    m.setHoeheGeaendert([&] { ++hoehe; });
    QSignalSpy gewaehlt(&m, &NormOverlayModel::gewaehlteFassungChanged);
    // The model holds no entry "A" and does not check the index; panel::gezeigteFassung copes with
    // one out of range when the version is read.
    m.fassungWaehlen("A", 7);
    m.fassungWaehlen("A", 7);
    EXPECT_EQ(m.gewaehlt("A"), 7);
    EXPECT_EQ(gewaehlt.count(), 2);
    EXPECT_EQ(hoehe, 2);
    // Without a re-fit action the choice is still stored.
    m.setHoeheGeaendert({});
    // The callback is empty now and has to be tested before it is called.
    m.fassungWaehlen("B", -1);
    EXPECT_EQ(m.gewaehlt("B"), -1);
}

TEST(RechtskreisWahlMerken, EinEintragJeGesetzUndBundAlsLeererCode) {
    basis::SpeicherVorgaben v;
    const std::string schluessel = "TSRechtskreisWahl";
    v.setzen(schluessel, basis::Textkarte{{"POLG", "lnw"}});
    panel::rechtskreisWahlMerken(library::Rechtskreis::bayern, "bgb", v);
    panel::rechtskreisWahlMerken(library::Rechtskreis::bayern, "BGB", v);
    panel::rechtskreisWahlMerken(library::Rechtskreis::bund, "StGB", v);
    // The law's abbreviation is upper-cased as the key, so "bgb" and "BGB" share one entry, and
    // the POLG entry stored before survives the rewriting of the map.
    EXPECT_EQ(v.textkarte(schluessel), (basis::Textkarte{{"BGB", "lby"}, {"POLG", "lnw"}, {"STGB", ""}}));
    // Choosing bund is stored as an entry of its own; at() would throw if it were left out.
    EXPECT_EQ(library::Rechtskreisvorrang::gemerkteLaden(v).at("STGB"), "");
}

TEST(RechtskreisWahlMerken, LeeresKuerzelLaesstDieVorgabeUnberuehrt) {
    basis::SpeicherVorgaben v;
    panel::rechtskreisWahlMerken(library::Rechtskreis::bayern, "", v);
    EXPECT_FALSE(v.wert("TSRechtskreisWahl"));
    // A value of another type under the key shows that an empty abbreviation returns before
    // anything is written; otherwise a map would replace this text.
    v.setzen("TSRechtskreisWahl", std::string("kein Wörterbuch"));
    panel::rechtskreisWahlMerken(library::Rechtskreis::bayern, "", v);
    EXPECT_EQ(v.text("TSRechtskreisWahl"), "kein Wörterbuch");
}

}  // namespace
