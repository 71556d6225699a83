/*
 * Checks a navigation history of reading places that keeps one list for going back and one for
 * going forward. Remembering a place appends it to the back list and empties the forward list. A
 * step in either direction takes the newest place from one list and puts the current place, if
 * there is one, on the other. The caller passes in that current place, so it has to hand the
 * result of one step to the next.
 */
#include "browser/stellenverlauf.h"

#include <gtest/gtest.h>

#include <string>

namespace browser {
namespace {

// The source comes last although it is the second field, so callers can leave it out. Without a
// paragraph the place stands for the whole law.
Lesestelle stelle(const std::string& gesetz, std::optional<std::string> paragraph = std::nullopt,
                  const std::string& quelle = "") {
    return {gesetz, quelle, std::move(paragraph)};
}

TEST(Lesestelle, GleichNurWennAlleDreiFelderGleich) {
    struct Fall {
        Lesestelle a, b;
        bool gleich;
    };
    const Fall faelle[] = {
        {stelle("BGB", "823"), stelle("BGB", "823"), true},
        {stelle("BGB"), stelle("BGB"), true},
        {stelle("BGB"), stelle("BGB", ""), false},  // a paragraph, even an empty one, is not the whole law
        {stelle("BGB", "823"), stelle("BGB", "826"), false},
        {stelle("BayBO", "5", "lby"), stelle("BayBO", "5", ""), false},
        {stelle("BGB", "5"), stelle("ZPO", "5"), false},
    };
    for (const auto& f : faelle) EXPECT_EQ(f.a == f.b, f.gleich) << f.a.gesetz << " / " << f.b.gesetz;
}

TEST(Stellenverlauf, HaeltHoechstensHundertStellenUndVergisstDieAeltesten) {
    Stellenverlauf v;
    // The 101st entry pushes out the oldest one, so the list runs from 2 to 101.
    for (int i = 1; i <= 101; ++i) v.merken(stelle("BGB", std::to_string(i)));
    ASSERT_EQ(v.zurueckStellen().size(), 100u);
    EXPECT_EQ(v.zurueckStellen().front(), stelle("BGB", "2"));
    EXPECT_EQ(v.zurueckStellen().back(), stelle("BGB", "101"));
}

TEST(Stellenverlauf, DieObersteStelleNochmalsFuegtNichtsHinzuLeertAberVorwaerts) {
    Stellenverlauf v;
    v.merken(stelle("BGB", "1"));
    v.merken(stelle("BGB", "2"));
    // Sets up a forward entry: this step takes 2 off the back list and stores 3 forward, leaving 1
    // on top.
    ASSERT_TRUE(v.zurueck(stelle("BGB", "3")));
    ASSERT_EQ(v.vorwaertsStellen().size(), 1u);

    v.merken(stelle("BGB", "1"));  // what is now on top
    EXPECT_EQ(v.zurueckStellen(), std::vector{stelle("BGB", "1")});
    EXPECT_TRUE(v.vorwaertsStellen().empty());
}

TEST(Stellenverlauf, ZurueckUeberspringtEineObersteStelleGleichDerAktuellen) {
    Stellenverlauf v;
    v.merken(stelle("BGB", "1"));
    v.merken(stelle("ZPO", "5"));
    // ZPO 5 is both on top and current, so going there would change nothing. It is dropped and BGB
    // 1 becomes the target.
    auto ziel = v.zurueck(stelle("ZPO", "5"));
    EXPECT_EQ(ziel, stelle("BGB", "1"));
    EXPECT_TRUE(v.zurueckStellen().empty());
    EXPECT_EQ(v.vorwaertsStellen(), std::vector{stelle("ZPO", "5")});
}

TEST(Stellenverlauf, ZurueckDannVorwaertsKehrtZurVerlassenenStelleZurueck) {
    Stellenverlauf v;
    v.merken(stelle("BGB", "823"));
    auto zurueck = v.zurueck(stelle("ZPO", "253"));
    ASSERT_EQ(zurueck, stelle("BGB", "823"));
    // The place reached by going back is now the current one, so it returns to the back list.
    auto vor = v.vorwaerts(*zurueck);
    EXPECT_EQ(vor, stelle("ZPO", "253"));
    EXPECT_EQ(v.zurueckStellen(), std::vector{stelle("BGB", "823")});
    EXPECT_TRUE(v.vorwaertsStellen().empty());
}

TEST(Stellenverlauf, ZweimalZurueckUndNeueStelleLeertVorwaerts) {
    Stellenverlauf v;
    v.merken(stelle("BGB", "1"));
    v.merken(stelle("BGB", "2"));
    auto a = v.zurueck(stelle("BGB", "3"));
    // The optional result goes straight in as the current place. The first step stored 3 and
    // returned 2; this one stores 2 and returns 1.
    auto b = v.zurueck(a);
    EXPECT_EQ(b, stelle("BGB", "1"));
    // The newest entry is at the end. The extra parentheses keep the macro from splitting its
    // arguments at the comma inside the braces.
    EXPECT_EQ(v.vorwaertsStellen(), (std::vector{stelle("BGB", "3"), stelle("BGB", "2")}));
    v.merken(stelle("GG", "1"));
    EXPECT_TRUE(v.vorwaertsStellen().empty());
    EXPECT_EQ(v.zurueckStellen(), std::vector{stelle("GG", "1")});
}

TEST(Stellenverlauf, OhneAndereStelleGeschiehtNichtsAusserDemVerwerfenGleicher) {
    Stellenverlauf v;
    EXPECT_FALSE(v.zurueck(stelle("BGB", "1")));
    EXPECT_FALSE(v.vorwaerts(std::nullopt));

    v.merken(stelle("BGB", "1"));
    EXPECT_FALSE(v.zurueck(stelle("BGB", "1")));
    EXPECT_TRUE(v.zurueckStellen().empty());    // the equal entry is gone
    EXPECT_TRUE(v.vorwaertsStellen().empty());  // and the current place was not moved over
}

TEST(Stellenverlauf, OhneAktuelleStelleNimmtZurueckDieObersteUndMerktNichts) {
    Stellenverlauf v;
    v.merken(stelle("BGB", "1"));
    EXPECT_EQ(v.zurueck(std::nullopt), stelle("BGB", "1"));
    EXPECT_TRUE(v.vorwaertsStellen().empty());
}

TEST(Stellenverlauf, VorwaertsLaesstDieUebrigenVorwaertsStellenStehen) {
    Stellenverlauf v;
    v.merken(stelle("BGB", "1"));
    v.merken(stelle("BGB", "2"));
    auto a = v.zurueck(stelle("BGB", "3"));
    auto b = v.zurueck(a);
    // Forward holds 3 and 2 here, so 2 is taken from the end and 3 remains.
    auto c = v.vorwaerts(b);
    EXPECT_EQ(c, stelle("BGB", "2"));
    EXPECT_EQ(v.vorwaertsStellen(), std::vector{stelle("BGB", "3")});
    EXPECT_EQ(v.zurueckStellen(), std::vector{stelle("BGB", "1")});
}

}  // namespace
}  // namespace browser
