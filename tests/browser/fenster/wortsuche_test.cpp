/*
 * Follows the word search from key press to display. Keys go into the search field, the model
 * searches after a pause or at once on Return, and the sidebar's title, its rows and the reading
 * pane follow the model's hits. Hits move the pane to the first of them, while an empty result, a
 * cleared search or an unreadable library leaves it where it was. Tests on the pause itself use
 * the model's default timings; the rest run with those of the fixture.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/wortsuch_feld.h"
#include "fenster_hilfe.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/verdorbene_datei.h"
#include "testhilfe/geduld.h"
#include "testhilfe/hintergrund.h"

namespace browser::fenster::test {
namespace {

class Wortsuche : public AnsichtUeberKleinerBibliothek {
protected:
    // The base comes first, because ansicht and m are used right after it. Opening BGB at
    // paragraph 1 gives the tests a known starting place.
    void SetUp() override {
        AnsichtUeberKleinerBibliothek::SetUp();
        feld = ansicht->wortsuchFeld();
        m->oeffneGesetz("BGB", "", "1");
    }

    // Borrowed from ansicht; the fixture does not delete it.
    Wortsuchfeld* feld = nullptr;
};

TEST_F(Wortsuche, AufhebenKnopfNurBeiTextUndLeerzeichenAendernNichts) {
    EXPECT_EQ(feld->eingabe()->placeholderText(), "Wortsuche im Text");
    // As designed, or wider where the font needs it for the placeholder.
    EXPECT_GE(feld->eingabe()->width(), 104);
    EXPECT_EQ(feld->aufheben()->toolTip(), "Wortsuche aufheben");
    // Blanks alone do not count as a search, but blanks around a letter do not hinder one: " v "
    // shows the button, three spaces do not.
    const struct {
        const char* text;
        bool knopf;
    } faelle[] = {{"", false}, {"   ", false}, {"v", true}, {" v ", true},};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // keyClicks() adds to what the field holds, so text left from the previous case would
        // change this one.
        feld->eingabe()->clear();
        QTest::keyClicks(feld->eingabe(), f.text);
        EXPECT_EQ(feld->aufheben()->isVisible(), f.knopf);
        EXPECT_EQ(ansicht->seitenleiste()->modus() == fenster::Seitenleiste::Modus::suche, f.knopf);
    }
    feld->eingabe()->clear();
    QTest::keyClicks(feld->eingabe(), "   ");
    // Past the search's pause, and the searches it started answered.
    ASSERT_TRUE(testhilfe::fristAbwarten(2 * browser::test::kurzeFristen().suche));
    // The order matters: the pause has to pass first, so that a search it starts is already under
    // way when the background work is awaited.
    testhilfe::hintergrundAbwarten();
    EXPECT_TRUE(m->treffer().empty());
}

TEST_F(Wortsuche, TippenSuchtEinmalNachDerPauseUndReturnSofortAuchBeiGleichenTreffern) {
    // The real pause, so that keystrokes come faster than it.
    auto modell = u.modell(b.pfad(), GesetzesModel::Fristen{});
    Gesetzesansicht echt(*modell, {});
    echt.show();
    modell->oeffneGesetz("BGB", "", "1");
    int suchen = 0;
    // Connected before the first key, so that a search set off too early, between two letters, is
    // counted as well.
    QObject::connect(modell.get(), &GesetzesModel::trefferChanged, [&] { ++suchen; });
    QTest::keyClicks(echt.wortsuchFeld()->eingabe(), "verpflichtet");
    // Twelve letters have been typed and no search has run, because each key starts the pause
    // afresh.
    EXPECT_EQ(suchen, 0);
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !modell->treffer().empty(); }));
    // Past a second pause, and any search it started answered.
    ASSERT_TRUE(testhilfe::fristAbwarten(2 * GesetzesModel::Fristen{}.suche));
    testhilfe::hintergrundAbwarten();
    EXPECT_EQ(suchen, 1);
    // Copied, because the search started by Return below may replace the hit list it is read from.
    const auto erster = modell->treffer().front().paragraph;
    EXPECT_EQ(modell->sichtbarerParagraph(), erster);
    EXPECT_EQ(echt.seitenleiste()->titel()->text(), QStringLiteral("Wortsuche \u00B7 2"));

    // Scrolled away: Return jumps back to the first hit at once, though the hits are the same.
    modell->setSichtbar(modell->eintragZuParagraph("1")->reihenfolge);
    QTest::keyClick(echt.wortsuchFeld()->eingabe(), Qt::Key_Return);
    EXPECT_EQ(modell->sichtbarerParagraph(), erster);
}

TEST_F(Wortsuche, OhneTrefferBleibtDerLesebereichStehen) {
    const auto vorher = m->sichtbar();
    QTest::keyClicks(feld->eingabe(), "Xylophon");
    // Return searches without the pause, so the title can be read on the next line without
    // waiting.
    QTest::keyClick(feld->eingabe(), Qt::Key_Return);
    EXPECT_EQ(ansicht->seitenleiste()->titel()->text(), "Wortsuche: kein Treffer");
    EXPECT_TRUE(ansicht->seitenleiste()->zeilen().empty());
    EXPECT_EQ(m->sichtbar(), vorher);
}

TEST_F(Wortsuche, AufhebenUndInhaltsverzeichnisLeerenTextUndTrefferDerLesebereichBleibt) {
    // Both ways out of a search have to leave the same state, so they run through the same checks.
    const std::vector<std::pair<const char*, std::function<void()>>> wege{
        {"Aufheben", [&] { feld->aufheben()->click(); }},
        {"Inhaltsverzeichnis", [&] { qobject_cast<QPushButton*>(ansicht->seitenleiste()->kopfRechts())->click(); }},
    };
    for (const auto& [name, aufheben] : wege) {
        SCOPED_TRACE(name);
        QTest::keyClicks(feld->eingabe(), "verpflichtet");
        QTest::keyClick(feld->eingabe(), Qt::Key_Return);
        ASSERT_FALSE(m->treffer().empty());
        // Taken after the search has jumped to its first hit: clearing must stay there and not
        // return to where the reader was before.
        const auto stelle = m->sichtbar();
        aufheben();
        EXPECT_TRUE(feld->eingabe()->text().isEmpty());
        EXPECT_TRUE(m->suchtext().empty());
        EXPECT_TRUE(m->treffer().empty());
        EXPECT_FALSE(feld->aufheben()->isVisible());
        EXPECT_EQ(ansicht->seitenleiste()->modus(), fenster::Seitenleiste::Modus::inhalt);
        EXPECT_EQ(m->sichtbar(), stelle);
    }
}

TEST_F(Wortsuche, SonderzeichenGebenTrefferOderKeinenNieEinenFehler) {
    const auto vorher = m->sichtbar();
    // The string with a null byte is given its length of 3; built from the literal alone it would
    // end after the first letter.
    for (const auto& text : std::vector<std::string>{"\"", "\"\"verpflichtet", "%", "_", "*", "verpfl*", "NEAR(", "NEAR(Leben Ersatz)",
                                   "\x01\x02", std::string("a\0b", 3), std::string(10000, 'x'), "' OR 1=1 --"}) {
        // Shortened for the failure message, as one of the inputs is 10,000 characters long.
        SCOPED_TRACE(text.substr(0, 16));
        m->setSuchtext(text);
        m->sucheAusfuehren();
        const auto titel = ansicht->seitenleiste()->titel()->text();
        // Either title will do, since the point is that the search ends in an ordinary result. The
        // pane is compared only without hits, because a hit may move it.
        EXPECT_TRUE(titel == "Wortsuche: kein Treffer" || titel.startsWith(QStringLiteral("Wortsuche \u00B7 ")));
        if (m->treffer().empty()) {
            EXPECT_EQ(m->sichtbar(), vorher);
        }
        ansicht->sucheAufheben();
    }
}

TEST_F(Wortsuche, EineBibliothekDieMittenInDerSucheVersagtLaesstTrefferUndLesebereichStehen) {
    QTest::keyClicks(feld->eingabe(), "verpflichtet");
    QTest::keyClick(feld->eingabe(), Qt::Key_Return);
    ASSERT_EQ(m->treffer().size(), 2u);
    // A copy to compare with: the model's own list is what the failing searches below could
    // change.
    const auto treffer = m->treffer();
    // The pane settled where the jump to the first hit left it.
    QTest::qWait(100);
    const auto stelle = m->sichtbar();
    // From here until wiederherstellen() the library file cannot be read. The first search has to
    // come before it, or there would be no hits to keep.
    testhilfe::VerdorbeneDatei verdorben(b.pfad());

    // The failure is reached both directly by Return and through the pause. The second way adds an
    // "e" to the text, so the term really is a new one.
    const std::vector<std::pair<const char*, std::function<void()>>> wege{
        {"Return", [&] { QTest::keyClick(feld->eingabe(), Qt::Key_Return); }},
        {"nach der Pause", [&] {
             QTest::keyClicks(feld->eingabe(), "e");
             ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->suchAufgabe().isActive(); }));
             QTest::qWait(100);
         }},
    };
    for (const auto& [name, suchen] : wege) {
        SCOPED_TRACE(name);
        suchen();
        // A failed search must not look like one without hits: list, place, title and rows stay
        // those of the last search that worked.
        EXPECT_EQ(m->treffer(), treffer);
        EXPECT_EQ(m->sichtbar(), stelle);
        EXPECT_EQ(ansicht->seitenleiste()->titel()->text(), QStringLiteral("Wortsuche \u00B7 2"));
        EXPECT_EQ(ansicht->seitenleiste()->zeilen().size(), 2u);
    }

    // Readable again, a term without hits says so.
    verdorben.wiederherstellen();
    // The field still holds "verpflichtete" from the second way, so the new term needs an empty
    // field.
    feld->eingabe()->clear();
    QTest::keyClicks(feld->eingabe(), "Xylophon");
    QTest::keyClick(feld->eingabe(), Qt::Key_Return);
    EXPECT_EQ(ansicht->seitenleiste()->titel()->text(), "Wortsuche: kein Treffer");
}

TEST(WortsucheBGB, SchadenListetTrefferUndZeigtDenErsten) {
    ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek(), GesetzesModel::Fristen{});
    m->setStartHinweis(false);
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(1200, 800);
    ansicht.show();
    m->oeffneGesetz("BGB", "");
    QTest::keyClicks(ansicht.wortsuchFeld()->eingabe(), "Schaden");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->treffer().empty(); }));
    // Taken from the model instead of a fixed number, so the test does not depend on how often the
    // word occurs in the real library's text.
    const auto anzahl = m->treffer().size();
    EXPECT_EQ(ansicht.seitenleiste()->titel()->text(), QStringLiteral("Wortsuche \u00B7 %1").arg(anzahl));
    EXPECT_EQ(ansicht.seitenleiste()->zeilen().size(), anzahl);
    EXPECT_EQ(m->sichtbarerParagraph(), m->treffer().front().paragraph);
    testhilfe::bildSpeichern(ansicht, "wortsuche_bgb_schaden.png");
}

}  // namespace
}  // namespace browser::fenster::test
