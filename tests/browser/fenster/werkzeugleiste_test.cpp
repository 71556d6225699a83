/*
 * Checks the toolbar of the law window, from the model's state to what the widgets show. The tests
 * act on the model or click a button, then read enabled state, opacity, texts, tooltips and the
 * number of rows. Width is the other input: chips drop out as room shrinks, and at 899 points the
 * bar takes its narrow form with a contents button. Chip targets come from stored preferences,
 * which have to be written before the model that reads them is built.
 */
#include "browser/fenster/werkzeugleiste.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/wortsuch_feld.h"
#include "browser/schnellwahl.h"
#include "fenster_hilfe.h"
#include "library/verlauf.h"
#include "testhilfe/geduld.h"

namespace browser::fenster::test {
namespace {

// Reads the opacity through the widget's graphics effect. graphicsEffect() returns null for a
// widget without one and the static_cast checks nothing, so call this only for widgets known to
// carry a QGraphicsOpacityEffect.
double deckkraft(const QWidget* w) {
    return static_cast<const QGraphicsOpacityEffect*>(w->graphicsEffect())->opacity();
}

// Adds a second, prepared model to the base fixture. Tests that need chips call mitZielen(); the
// others use m.
class Werkzeugleiste : public KleineBibliothek {
protected:
    // Seven recently used laws and ZPO switched to twice from BGB, stored before the model starts.
    std::unique_ptr<GesetzesModel> mitZielen() {
        // Written to the same preferences and under the model's own key, which is how the model
        // built below finds the pair.
        Schnellwahl gemeinsam(u.vorgaben, GesetzesModel::schnellwahlSchluessel);
        for (int i = 0; i < 2; ++i) gemeinsam.merken({"BGB", ""}, {"ZPO", ""});
        gemeinsam.speichern();
        library::Verlauf zuletzt(u.vorgaben, library::verlaufSchluessel, 10, 6, u.heute);
        // The entries share one date, so the order of adding decides which is newest: G7 comes
        // last and the chip test expects it first among the recent laws.
        for (int i = 1; i <= 7; ++i) zuletzt.hinzufuegen({"G" + std::to_string(i), "", "", "", "", "", u.heute});
        zuletzt.speichern();
        auto modell = u.modell(b.pfad());
        modell->setStartHinweis(false);
        // The stored pair leads from BGB to ZPO, so BGB has to be the open law for ZPO to be
        // offered as its companion.
        modell->oeffneGesetz("BGB", "");
        return modell;
    }
};

TEST_F(Werkzeugleiste, ZurueckUndVorwaertsGedimmtSolangeIhrStapelLeerIst) {
    Gesetzesansicht ansicht(*m, {});
    ansicht.show();
    auto* leiste = ansicht.werkzeugleiste();
    EXPECT_EQ(leiste->zurueckKnopf()->toolTip(), "Zurück zur vorigen Stelle (Strg+[ bzw. Strg+AltGr+8)");
    EXPECT_EQ(leiste->vorwaertsKnopf()->toolTip(), "Vorwärts (Strg+] bzw. Strg+AltGr+9)");
    // Ties the two signs together for both buttons: enabled goes with opacity 1.0, disabled with
    // 0.45. A button that is disabled but not dimmed, or the reverse, fails.
    const auto pruefen = [&](bool zurueck, bool vorwaerts) {
        EXPECT_EQ(leiste->zurueckKnopf()->isEnabled(), zurueck);
        EXPECT_DOUBLE_EQ(deckkraft(leiste->zurueckKnopf()), zurueck ? 1.0 : 0.45);
        EXPECT_EQ(leiste->vorwaertsKnopf()->isEnabled(), vorwaerts);
        EXPECT_DOUBLE_EQ(deckkraft(leiste->vorwaertsKnopf()), vorwaerts ? 1.0 : 0.45);
    };
    m->oeffneGesetz("BGB", "", "1");
    pruefen(false, false);
    // Records paragraph 1 before the jump; called after it, the recorded place would be 823. Going
    // back then moves the entry from one stack to the other, so the expected pair turns from
    // (true, false) to (false, true).
    m->merkeStelle();
    m->oeffneGesetz("BGB", "", "823");
    pruefen(true, false);
    leiste->zurueckKnopf()->click();
    EXPECT_EQ(m->sichtbarerParagraph(), "1");
    pruefen(false, true);
    leiste->vorwaertsKnopf()->click();
    EXPECT_EQ(m->sichtbarerParagraph(), "823");
}

TEST_F(Werkzeugleiste, ChipsFallenVonHintenWegWennDerPlatzSchrumpft) {
    auto modell = mitZielen();
    SchnellwahlLeiste chips(*modell);
    // Fetched once and used after each resize below, so the test relies on chips being hidden and
    // shown rather than rebuilt.
    const auto alle = chips.chips();
    // Eight targets are stored, seven recent laws and ZPO, but six chips appear. The law often
    // opened together with BGB stands before the recent ones.
    ASSERT_EQ(alle.size(), 6u);
    EXPECT_TRUE(alle[0]->gemeinsam());
    EXPECT_EQ(alle[0]->text(), "ZPO");
    EXPECT_EQ(alle[0]->toolTip(), QString::fromStdString(modell->schnellwahlHinweis(modell->schnellwahlFelder()[0])));
    EXPECT_TRUE(alle[0]->toolTip().endsWith("oft zusammen mit BGB geöffnet"));
    EXPECT_FALSE(alle[1]->gemeinsam());
    EXPECT_EQ(alle[1]->text(), "G7");

    // Each width exactly holding k chips shows k, one point less shows k - 1.
    int breite = 0;
    // The leading 0 makes the index equal the number of chips: genau[k] is the width that holds
    // exactly k of them.
    std::vector<int> genau{0};
    for (auto* chip : alle) {
        // The gap counts only from the second chip on. Chips of 50 and 60 points with a gap of 8
        // would give 50 and then 118.
        breite += (breite ? SchnellwahlLeiste::chipAbstand : 0) + chip->sizeHint().width();
        genau.push_back(breite);
    }
    chips.show();
    for (int k = 6; k >= 1; --k) {
        SCOPED_TRACE(k);
        chips.resize(genau[k], 30);
        EXPECT_EQ(chips.gezeigt(), k);
        chips.resize(genau[k] - 1, 30);
        EXPECT_EQ(chips.gezeigt(), k - 1);
        // Checks which chips are gone, not just how many: for k = 4 and one point too few, chips 0
        // to 2 stay and 3 to 5 are hidden.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(!alle[i]->isHidden(), i < k - 1);
    }
    // The last pass left no chip showing. click() works on a hidden button as long as it is
    // enabled, so no resize is needed first.
    alle[0]->click();
    EXPECT_EQ(modell->gesetz(), "ZPO");

    // A separate environment has its own preferences, without the pair and the history stored
    // above; only the library is shared. With no targets the bar asks for no width.
    ModellUmgebung leer;
    auto ohneZiele = leer.modell(b.pfad());
    SchnellwahlLeiste keine(*ohneZiele);
    EXPECT_TRUE(keine.chips().empty());
    EXPECT_EQ(keine.sizeHint().width(), 0);
}

TEST_F(Werkzeugleiste, DasFensterPasstDieChipsSeinerBreiteAn) {
    auto modell = mitZielen();
    Gesetzesansicht ansicht(*modell, {});
    ansicht.resize(1600, 700);
    ansicht.show();
    // Lets the pending resize and layout events run, since the chips are counted right afterwards.
    QCoreApplication::processEvents();
    auto* chips = ansicht.werkzeugleiste()->schnellwahlLeiste();
    EXPECT_EQ(chips->gezeigt(), 6);
    int vorher = 6;
    // Stops at 900, the last width before the narrow form tested below. On the way down the count
    // may stay or fall, but must not rise again.
    for (int breite = 1580; breite >= 900; breite -= 20) {
        ansicht.resize(breite, 700);
        QCoreApplication::processEvents();
        EXPECT_LE(chips->gezeigt(), vorher);
        vorher = chips->gezeigt();
    }
    // The loop alone would also pass if six chips stayed throughout; this shows that the width
    // really took effect.
    EXPECT_LT(vorher, 6);
    testhilfe::bildSpeichern(ansicht, "werkzeugleiste_900.png");
}

TEST_F(Werkzeugleiste, SchmaleFormMitImTextSuchenUndVerzeichnisTitel) {
    m->setStartHinweis(false);
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(899, 700);
    ansicht.show();
    m->oeffneGesetz("BGB", "", "1");
    auto* leiste = ansicht.werkzeugleiste();
    ASSERT_TRUE(leiste->schmal());
    EXPECT_EQ(leiste->reihen(), 2);
    EXPECT_TRUE(leiste->verzeichnisKnopf()->isVisible());
    EXPECT_EQ(leiste->verzeichnisKnopf()->text(), "Inhalt");
    EXPECT_EQ(leiste->verzeichnisKnopf()->toolTip(), "Inhaltsverzeichnis, Gesetzesauswahl oder Suchtreffer öffnen");
    // Title and symbol stand apart as in the header button: the widest blank run of columns
    // between the inked ones is the gap before the symbol.
    {
        auto* knopf = leiste->verzeichnisKnopf();
        QImage bild(knopf->size(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        // Without DrawWindowBackground the image stays transparent behind the button's content, so
        // alpha tells ink from blank. The threshold of 40 leaves out the faintest edges of
        // smoothed letters.
        knopf->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
        std::vector<int> tinte;
        // Each column is noted at most once, at its first inked pixel, so tinte is ascending and
        // free of duplicates.
        for (int x = 0; x < bild.width(); ++x)
            for (int y = 0; y < bild.height(); ++y)
                if (qAlpha(bild.pixel(x, y)) > 40) {
                    tinte.push_back(x);
                    break;
                }
        ASSERT_GE(tinte.size(), 2u);
        int luecke = 0;
        // Inked columns 30 and 39 in a row leave 39 - 30 - 1 = 8 blank columns between them, which
        // lies within the accepted 6 to 10.
        for (std::size_t i = 1; i < tinte.size(); ++i) luecke = std::max(luecke, tinte[i] - tinte[i - 1] - 1);
        EXPECT_GE(luecke, 6);
        EXPECT_LE(luecke, 10);
    }

    // The long word comes twice with other input between, so the button is seen to appear, go,
    // appear again and go.
    const struct {
        const char* text;
        bool suchen;
    } faelle[] = {{"Schadensersatz", true}, {"bg", false}, {"Schadensersatz", true}, {"", false}};
    // A fixed pause loses to a busy machine; the resolution ends when its pending timer has run.
    const auto aufgeloest = [&] { return testhilfe::wartenBis([&] { return !m->zitatAufgabe().isActive(); }); };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        m->setZitatText(f.text);
        ASSERT_TRUE(aufgeloest());
        EXPECT_EQ(leiste->imTextSuchen()->isVisible(), f.suchen);
        if (f.suchen) {
            EXPECT_EQ(leiste->reihen(), 3);
        }
        if (std::string(f.text) == "bg") {
            EXPECT_EQ(leiste->verzeichnisKnopf()->text(), QStringLiteral("Gesetze (%1)").arg(m->zitatVorschlaege().size()));
        }
    }
    EXPECT_EQ(leiste->imTextSuchen()->toolTip(), "Die Eingabe im Wortlaut des offenen Gesetzes suchen");
    m->setZitatText("Schadensersatz");
    ASSERT_TRUE(aufgeloest());
    testhilfe::bildSpeichern(ansicht, "ansicht_899_drei_reihen.png");
    // The click hands the citation text to the word search and empties the citation field; with
    // the button gone the third row goes too.
    leiste->imTextSuchen()->click();
    EXPECT_EQ(m->suchtext(), "Schadensersatz");
    EXPECT_TRUE(m->zitatText().empty());
    EXPECT_EQ(leiste->verzeichnisKnopf()->text(), QStringLiteral("Treffer (%1)").arg(m->treffer().size()));
    EXPECT_EQ(leiste->reihen(), 2);

    // No hits while laws are suggested: the hits still name the button.
    m->setSuchtext("Xylophon");
    m->sucheAusfuehren();
    m->setZitatText("bg");
    // Without waiting for real suggestions the next check would pass even if they did take over
    // the button's text.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->zitatVorschlaege().empty(); }));
    EXPECT_EQ(leiste->verzeichnisKnopf()->text(), "Treffer (0)");

    // Choosing in the popover closes it.
    ansicht.sucheAufheben();
    m->setZitatText({});
    // Runs the event loop briefly, so that work set off by emptying the field does not fall into
    // the search that follows.
    QTest::qWait(30);
    m->setSuchtext("verpflichtet");
    m->sucheAusfuehren();
    leiste->verzeichnisKnopf()->click();
    ASSERT_TRUE(ansicht.verzeichnisOffen());
    testhilfe::bildSpeichern(ansicht, "ansicht_899_treffer.png");
    testhilfe::bildSpeichern(*ansicht.verzeichnisblase(), "ansicht_899_verzeichnisblase.png");
    ASSERT_EQ(ansicht.seitenleiste()->zeilen().size(), 2u);
    // The sidebar lists hits at this point, so its second row is a button and the cast holds.
    static_cast<QAbstractButton*>(ansicht.seitenleiste()->zeilen()[1])->click();
    EXPECT_FALSE(ansicht.verzeichnisOffen());
}

}  // namespace
}  // namespace browser::fenster::test

namespace browser::fenster::test {
namespace {

// The placeholder is all the empty word-search field says; cut, it no longer says what the field is.
TEST_F(Werkzeugleiste, DerPlatzhalterDerWortsucheStehtGanzInJederBreite) {
    Gesetzesansicht ansicht(*m, {});
    m->setStartHinweis(false);
    m->oeffneGesetz("BGB", "");
    ansicht.show();
    auto* eingabe = ansicht.findChild<WortsuchEingabe*>();
    ASSERT_NE(eingabe, nullptr);
    // 900 and 899 lie on either side of the change to the narrow form; 640 checks well below it.
    for (const int breite : {1200, 900, 899, 640}) {
        SCOPED_TRACE(breite);
        ansicht.resize(breite, 700);
        QCoreApplication::processEvents();
        // Where the field sets its text: its contents less the text margins and its own two
        // pixels on either side.
        QStyleOptionFrame option;
        option.initFrom(eingabe);
        option.rect = eingabe->rect();
        option.lineWidth = 0;
        const QRect inhalt = eingabe->style()
                                 ->subElementRect(QStyle::SE_LineEditContents, &option, eingabe)
                                 .marginsRemoved(eingabe->textMargins())
                                 .adjusted(2, 0, -2, 0);
        const QString platzhalter = eingabe->placeholderText();
        // elidedText() returns its input unchanged when it fits, so equality means that nothing
        // was cut.
        EXPECT_EQ(eingabe->fontMetrics().elidedText(platzhalter, Qt::ElideRight, inhalt.width()), platzhalter);
        // A field that is wide enough could still be pushed past the window's edge; its lower
        // right corner has to lie inside.
        EXPECT_TRUE(ansicht.rect().contains(eingabe->mapTo(&ansicht, eingabe->rect().bottomRight())));
    }
    testhilfe::bildSpeichern(ansicht, "werkzeugleiste_640_wortsuche.png");
}

}  // namespace
}  // namespace browser::fenster::test
