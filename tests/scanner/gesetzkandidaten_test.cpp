/*
 * Checks how laws are ranked for a citation that names no law, and which of them count as holding
 * the cited paragraph. kandidatenListe puts the library's laws in trying order, and
 * kandidatenTreffer takes that list and returns one citation for each law that fits. The fixtures
 * fill a small Testbibliothek with just the norms, aliases and outlines a case needs, while the
 * last test uses the real library. kandidatenTrefferEinzeln serves as the yardstick: both searches
 * must return equal lists.
 */
#include "scanner/gesetzkandidaten.h"

#include "basis/vorgaben.h"
#include "citations/norm_parser.h"
#include "scanner/normaufloesung.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/testbibliothek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scanner {
namespace {

using library::GesetzImporter;

std::vector<std::string> kurznamen(const std::vector<Gesetzkandidat>& liste) {
    std::vector<std::string> namen;
    for (const auto& k : liste) namen.push_back(k.kurz);
    return namen;
}

std::vector<std::string> gesetze(const std::vector<zitat::NormReference>& treffer) {
    std::vector<std::string> namen;
    for (const auto& t : treffer) namen.push_back(t.gesetz);
    return namen;
}

// The tests rank the laws of the same importer they search afterwards, so list and library always
// match.
std::vector<Gesetzkandidat> rangliste(GesetzImporter& importer) {
    return kandidatenListe(importer.gesetzeMitAnzahl());
}

// A citation whose law is only a guess. An empty name means there is no guess at all; a given name
// is tried before the ranked laws.
zitat::NormReference vermutet(const std::string& gesetz, const std::string& paragraph) {
    auto ref = testhilfe::zitiert(gesetz, paragraph);
    ref.gesetzVermutet = true;
    return ref;
}

TEST(KandidatenListe, ImportantLawsFirstInTheirOrderThenTheRestInLibraryOrder) {
    // AAB is put behind ZooG on purpose: the laws outside the important ones must keep this order
    // and not be sorted by name.
    const std::vector<GesetzImporter::GesetzMitAnzahl> gesetze{
        {"AAÄ", "", 1},   {"StGB", "", 1}, {"ZooG", "", 1},  {"BGB", "", 1},
        {"DSGVO", "", 1}, {"Bgb", "", 1},  {"Rom I", "", 1}, {"AAB", "", 1},
    };
    const auto liste = kandidatenListe(gesetze);
    // "Bgb" folds like BGB and shares its rank; the library's order breaks the tie.
    EXPECT_EQ(kurznamen(liste),
              (std::vector<std::string>{"DSGVO", "Rom I", "BGB", "Bgb", "StGB", "AAÄ", "ZooG", "AAB"}));
    EXPECT_EQ(liste.front().gefaltet, "dsgvo");
    // Index 5 is AAÄ: folding lowers the case and writes ä as ae.
    EXPECT_EQ(liste[5].gefaltet, "aaae");
}

// Eight laws with a § 12, stored in alphabetical order; three of them outside the list of
// important laws.
class AchtGesetze : public ::testing::Test {
protected:
    // All eight laws hold the same paragraph with the same text, so only the ranking and the limit
    // decide which ones are returned.
    AchtGesetze() {
        for (const char* gesetz : {"AO", "BGB", "GVG", "GmbHG", "HGB", "StGB", "XAG", "ZPO"}) {
            bibliothek.norm({.gesetz = gesetz, .paragraph = "12", .inhalt = "Text"});
        }
    }
    testhilfe::Testbibliothek bibliothek;
};

// Eight laws fit and six are returned, so GVG and XAG drop out. With the guess "xag", XAG moves to
// the front under its stored spelling and pushes out GmbHG, which was the sixth.
TEST_F(AchtGesetze, AtMostSixHitsInTryingOrderTheGuessedLawFirst) {
    auto& importer = bibliothek.importer();
    EXPECT_EQ(gesetze(kandidatenTreffer(importer, vermutet("", "12"), rangliste(importer))),
              (std::vector<std::string>{"BGB", "StGB", "ZPO", "HGB", "AO", "GmbHG"}));
    EXPECT_EQ(gesetze(kandidatenTreffer(importer, vermutet("xag", "12"), rangliste(importer))),
              (std::vector<std::string>{"XAG", "BGB", "StGB", "ZPO", "HGB", "AO"}));

    // The lookup built on top must show the same six in the same order, with labels made from
    // paragraph and law.
    basis::SpeicherVorgaben vorgaben;
    const auto eintraege = Normaufloesung(&importer, bibliothek.pfad(), vorgaben)
                               .kandidatenNachschlagen(vermutet("", "12"), rangliste(importer))
                               .eintraege;
    ASSERT_EQ(eintraege.size(), 6u);
    EXPECT_EQ(eintraege.front().label, "§ 12 BGB");
    EXPECT_EQ(eintraege.back().label, "§ 12 GmbHG");
}

TEST_F(AchtGesetze, HitsKeepEveryOtherPartOfTheCitation) {
    auto ref = vermutet("", "12");
    // The stored text is the single word "Text" and has no second Absatz, yet BGB is a hit: the
    // search asks only for the paragraph and passes the finer parts on.
    ref.absatz = "2";
    ref.satz = "1";
    auto& importer = bibliothek.importer();
    const auto treffer = kandidatenTreffer(importer, ref, rangliste(importer));
    ASSERT_FALSE(treffer.empty());
    EXPECT_EQ(treffer.front(), ref.abgewandelt("BGB"));
}

TEST_F(AchtGesetze, AnOutlineNamingOnlyTheOtherKindOfDesignationIsNoHit) {
    // BGB still has its norm 12, but its outline now calls it "Art. 12" while the citation means a
    // §. BGB would otherwise come first, so StGB in front shows that it was dropped.
    bibliothek.gliederung({.gesetz = "BGB", .art = "norm", .bezeichnung = "Art. 12", .paragraph = "12"});
    auto& importer = bibliothek.importer();
    EXPECT_EQ(gesetze(kandidatenTreffer(importer, vermutet("", "12"), rangliste(importer))).front(), "StGB");
}

// Laws whose § 12 the full lookup reaches under another name: an alias, an alias with a year,
// a stored "Art. 12" for a cited 12, an empty § 12 whose wording stands under "Art. 1 § 12".
class Umwege : public ::testing::Test {
protected:
    // XYZ and QRS store only a § 1; they lead to a § 12 because their aliases point to ABC. BGB
    // holds only § 13 and is the law that must not turn up for 12.
    Umwege() {
        bibliothek.norm({.gesetz = "ABC", .paragraph = "12", .inhalt = "(1) Text"})
            .norm({.gesetz = "XYZ", .paragraph = "1", .inhalt = "Text"})
            .alias({.alias = "xyz", .gesetz = "ABC"})
            .norm({.gesetz = "QRS", .paragraph = "1", .inhalt = "Text"})
            .alias({.alias = "qrs 2019", .gesetz = "ABC"})
            .norm({.gesetz = "EUV", .paragraph = "Art. 12", .inhalt = "Text", .quelle = "eu"})
            .norm({.gesetz = "MantelG", .paragraph = "12", .inhalt = ""})
            .norm({.gesetz = "MantelG", .paragraph = "Art. 1 § 12", .inhalt = "Wortlaut"})
            .norm({.gesetz = "BGB", .paragraph = "13", .inhalt = "Text"});
    }

    // The quick search must find exactly what one full lookup per law finds.
    std::vector<std::string> trefferWieEinzeln() {
        auto& importer = bibliothek.importer();
        const auto liste = rangliste(importer);
        // Besides 12 in both designations, this covers a paragraph only BGB has, one that XYZ and
        // QRS hold themselves, and one found nowhere.
        for (const char* paragraph : {"12", "Art. 12", "13", "1", "9999"}) {
            SCOPED_TRACE(paragraph);
            const auto ref = vermutet("", paragraph);
            EXPECT_EQ(kandidatenTreffer(importer, ref, liste), kandidatenTrefferEinzeln(importer, ref, liste));
        }
        // Equal results alone would also pass if both searches were wrong in the same way, so the
        // names for § 12 are handed back to be compared with a fixed list.
        return gesetze(kandidatenTreffer(importer, vermutet("", "12"), liste));
    }

    testhilfe::Testbibliothek bibliothek;
};

TEST_F(Umwege, TheQuickSearchFindsWhatOneFullLookupPerLawFinds) {
    EXPECT_EQ(trefferWieEinzeln(), (std::vector<std::string>{"EUV", "ABC", "MantelG", "QRS", "XYZ"}));
}

TEST_F(Umwege, AFailedReadOfTheAliasesLeavesTheDecisionToTheFullLookup) {
    // Without the table, XYZ and QRS can no longer be traced to ABC and disappear from the result.
    // The other three do not depend on an alias and must stay, and both searches still have to
    // agree.
    bibliothek.db().exec("DROP TABLE gesetz_alias");
    EXPECT_EQ(trefferWieEinzeln(), (std::vector<std::string>{"EUV", "ABC", "MantelG"}));
}

TEST(KandidatenTreffer, RealLibrary) {
    GesetzImporter importer(testhilfe::echteBibliothek(), GesetzImporter::Oeffnen::nurVorhanden);
    const auto liste = rangliste(importer);
    // The citation comes from the parser here, to show that a text naming no law really yields the
    // guessed kind the search expects.
    const auto siehe = citations::NormParser::parse("siehe § 12");
    ASSERT_EQ(siehe.size(), 1u);
    ASSERT_TRUE(siehe.front().gesetzVermutet);
    const auto treffer = kandidatenTreffer(importer, siehe.front(), liste);
    // GG's Art. 12 is no hit: its outline designates an article.
    ASSERT_GE(treffer.size(), 3u);
    const auto namen = gesetze(treffer);
    // Only the first three names are fixed, so laws further down the list may change with the
    // library. The size check above keeps the iterators within the list.
    EXPECT_EQ(std::vector<std::string>(namen.begin(), namen.begin() + 3),
              (std::vector<std::string>{"BGB", "StGB", "GmbHG"}));
    for (const char* paragraph : {"12", "1", "823", "5a", "9999"}) {
        SCOPED_TRACE(paragraph);
        const auto ref = vermutet("", paragraph);
        EXPECT_EQ(kandidatenTreffer(importer, ref, liste), kandidatenTrefferEinzeln(importer, ref, liste));
    }
}

}  // namespace
}  // namespace scanner
