/*
 * Tests the search for words in the open law, and the removal of a law's name from the text to
 * search for. A search runs either at once through sucheAusfuehren or, after sucheGeaendert, when
 * the typing pause is over and on a background thread. Hits move the highlight to the first one
 * and record the place the reader came from. Because a result can arrive late, two tests change
 * the law while a search is under way and expect its hits to be dropped.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "browser/gesetzes_model.h"
#include "browser/wort_entfernen.h"
#include "gesetzes_model_hilfe.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/hintergrund.h"
#include "testhilfe/geduld.h"

namespace browser {
namespace {

TEST(WortEntfernen, NurGanzeWoerterOhneRuecksichtAufGrossUndKlein) {
    struct Fall {
        const char* text;
        const char* wort;
        const char* ergebnis;
    };
    // Only the word itself is cut out; the spaces around it stay, so "BGB Kündigung BGB" becomes "
    // Kündigung " with a space at each end. An empty word removes nothing.
    const Fall faelle[] = {
        {"Kündigung bgb", "BGB", "Kündigung "},
        {"BGB Kündigung BGB", "BGB", " Kündigung "},
        // The word inside a longer one stays.
        {"Beflaggung GG", "GG", "Beflaggung "},
        {"GGVO Frist", "GG", "GGVO Frist"},
        {"Frist (ZPO)", "ZPO", "Frist ()"},
        {"Frist", "", "Frist"},
    };
    for (const auto& f : faelle) EXPECT_EQ(wortEntfernen(f.text, f.wort), f.ergebnis) << f.text;
}

using Wortsuche = test::KleinesModell;

TEST_F(Wortsuche, EineSucheNachDerPauseZeigtDenErstenTrefferUndMerktDieStelleEinmal) {
    m->oeffneGesetz("BGB", "", "1");
    QSignalSpy trefferSpy(m.get(), &GesetzesModel::trefferChanged);
    // All three inputs fall within one pause, since no events are processed between them. Only the
    // last text is searched for, hence the single signal below.
    for (const char* text : {"K", "Kü", "Kündigung"}) {
        m->setSuchtext(text);
        m->sucheGeaendert();
    }
    EXPECT_TRUE(m->suchAufgabe().isActive());
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->treffer().empty(); }));
    EXPECT_EQ(trefferSpy.count(), 1);
    EXPECT_EQ(m->treffer().front().paragraph, "622");
    EXPECT_EQ(m->markiert(), "622");
    EXPECT_EQ(m->zurueckStellen(), (std::vector<Lesestelle>{{"BGB", "", "1"}}));

    // A second search while hits are shown pushes nothing more.
    m->setSuchtext("Ersatz");
    m->sucheAusfuehren();
    EXPECT_EQ(m->treffer().front().paragraph, "823");
    EXPECT_EQ(m->zurueckStellen().size(), 1u);

    // Clearing empties the hits at once.
    m->setSuchtext("  ");
    m->sucheGeaendert();
    EXPECT_TRUE(m->treffer().empty());
    EXPECT_FALSE(m->suchAufgabe().isActive());
}

TEST_F(Wortsuche, EinGesetzwechselVerwirftDasSpaeteErgebnis) {
    m->oeffneGesetz("BGB", "");
    m->setSuchtext("Kündigung");
    m->sucheGeaendert();
    // The pause runs out and the search starts on the thread pool; then the reader switches.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->suchAufgabe().isActive(); }));
    m->oeffneGesetz("ZPO", "");
    // Without this wait, the empty list would only show that the search had not finished yet.
    testhilfe::hintergrundAbwarten();
    EXPECT_TRUE(m->treffer().empty());
    EXPECT_TRUE(m->suchtext().empty());
    EXPECT_EQ(m->gesetz(), "ZPO");
}

TEST_F(Wortsuche, ImWortlautSuchenOeffnetDasGenannteGesetzUndSuchtOhneSeinenNamen) {
    ASSERT_TRUE(test::registerAbwarten(*m));
    m->oeffneGesetz("ZPO", "", "12");
    // The word bgb names a law, in whatever case it is typed. It selects BGB and is cut from the
    // text, and the space left behind goes too, so "Kündigung" remains.
    m->setZitatText("Kündigung bgb");
    EXPECT_TRUE(m->zitatOhneParagraph());
    m->imWortlautSuchen();
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(m->suchtext(), "Kündigung");
    EXPECT_TRUE(m->zitatText().empty());
    ASSERT_FALSE(m->treffer().empty());
    EXPECT_EQ(m->treffer().front().paragraph, "622");
    // The place in ZPO is recorded before the switch, so the reader can return to § 12.
    EXPECT_EQ(m->zurueckStellen().front(), (Lesestelle{"ZPO", "", "12"}));
}

TEST_F(Wortsuche, EinTrefferInEinerLangenNormKlapptSieAuf) {
    // Each line has 38 bytes, so the loop stops after 527 lines with 20026 bytes. That makes the
    // norm a long one and gives it more than 500 lines, with the word to be found at the very end.
    std::string lang;
    while (lang.size() <= 20010) lang += "Eine sehr lange Vorschrift ohne Ende.\n";
    // Row 9 is the first one free after the outline of the small library. The norm is added before
    // BGB is opened, so the opening reads it with the others.
    b.norm({.gesetz = "BGB", .paragraph = "1000", .inhalt = lang + "Hier steht das Zauberwort.", .titel = "Lang"})
        .gliederung({.gesetz = "BGB", .reihenfolge = 9, .art = "norm", .bezeichnung = "§ 1000", .paragraph = "1000"});
    m->oeffneGesetz("BGB", "");
    ASSERT_TRUE(m->grosseNormen().contains("1000"));
    m->setSuchtext("Zauberwort");
    m->sucheAusfuehren();
    EXPECT_TRUE(m->aufgeklappteNormen().contains("1000"));
    EXPECT_EQ(m->markiert(), "1000");
    // The reading pane receives the long norm in sections, served from the cache the second time.
    const auto abschnitte = m->abschnitte("1000");
    EXPECT_GT(abschnitte.size(), 1u);
    EXPECT_EQ(m->abschnitte("1000"), abschnitte);
    EXPECT_GT(m->zeilenzahl("1000"), 500);
}

TEST(WortsucheEcht, KuendigungImBGBHoechstensSechzigTreffer) {
    test::ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek());
    m->oeffneGesetz("BGB", "");
    m->setSuchtext("Kündigung");
    m->sucheGeaendert();
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->treffer().empty(); }));
    EXPECT_EQ(m->treffer().size(), 60u);
    EXPECT_EQ(m->markiert(), m->treffer().front().paragraph);
    // The first search records the place the reader came from, here the start of the law, exactly
    // once.
    EXPECT_EQ(m->zurueckStellen().size(), 1u);

    // A search over the whole BGB is still running when the reader switches to StGB: its late
    // result is dropped.
    m->setSuchtext("Vertrag");
    m->sucheGeaendert();
    // An inactive timer means that the search has been handed over. Switching earlier would test
    // only a search that had not begun.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->suchAufgabe().isActive(); }));
    m->oeffneGesetz("StGB", "");
    testhilfe::hintergrundAbwarten();
    EXPECT_TRUE(m->treffer().empty());
}

}  // namespace
}  // namespace browser
