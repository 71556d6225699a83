#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "browser/fenster/fundstellen_liste.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/gesetz_kopf.h"
#include "browser/fenster/lesebereich.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/werkzeugleiste.h"
#include "browser/fenster/start_hinweis_leiste.h"
#include "fenster_hilfe.h"
#include "testhilfe/geduld.h"

namespace browser::fenster::test {
namespace {

using GesetzesansichtTest = KleineBibliothek;

TEST_F(GesetzesansichtTest, UnterNeunhundertPunktenSchmalAbNeunhundertBreit) {
    Gesetzesansicht ansicht(*m, {});
    ansicht.show();
    ansicht.resize(899, 600);
    EXPECT_TRUE(ansicht.schmal());
    EXPECT_TRUE(ansicht.seitenleistenTafel()->isHidden());
    ansicht.resize(900, 600);
    EXPECT_FALSE(ansicht.schmal());
    EXPECT_FALSE(ansicht.seitenleistenTafel()->isHidden());
    QCoreApplication::processEvents();
    EXPECT_EQ(ansicht.seitenleistenTafel()->width(), 340);
    EXPECT_EQ(ansicht.minimumSize(), QSize(640, 500));
}

TEST_F(GesetzesansichtTest, DerStarthinweisGehtMitVerstandenUndKommtBeimNaechstenLaufNichtWieder) {
    {
        Gesetzesansicht ansicht(*m, {.infobereich = true});
        ansicht.show();
        ASSERT_NE(ansicht.startHinweis(), nullptr);
        EXPECT_TRUE(ansicht.startHinweis()->text().contains("bleibt im Infobereich bereit"));
        ansicht.startHinweis()->verstanden()->click();
        EXPECT_EQ(ansicht.startHinweis(), nullptr);
        EXPECT_FALSE(m->startHinweis());
    }
    auto naechstes = u.modell(b.pfad());
    Gesetzesansicht ansicht(*naechstes, {});
    EXPECT_EQ(ansicht.startHinweis(), nullptr);
}

TEST_F(GesetzesansichtTest, OhneInfobereichNenntDerHinweisDenNeuenStart) {
    Gesetzesansicht ansicht(*m, {.infobereich = false});
    ASSERT_NE(ansicht.startHinweis(), nullptr);
    EXPECT_EQ(ansicht.startHinweis()->text(),
              "Sie können dieses Fenster jederzeit schließen – Tessaluma läuft im Hintergrund weiter. Alt-Taste "
              "halten öffnet die Lupe, ein erneuter Start von Tessaluma bringt dieses Fenster zurück.");
}

TEST_F(GesetzesansichtTest, EinAusstehendesZielKommtNachDerPauseWieder) {
    // The reading pane takes every target at once; here the one set before the window existed.
    const auto ansehen = [&](bool vorDerPauseVerborgen) {
        auto modell = u.modell(b.pfad());
        modell->oeffneGesetz("BGB", "", "823");
        const auto ziel = modell->ziel();
        EXPECT_TRUE(ziel);
        std::vector<std::optional<long long>> ziele;
        QObject::connect(modell.get(), &GesetzesModel::zielChanged, [&] { ziele.push_back(modell->ziel()); });
        Gesetzesansicht ansicht(*modell, {});
        QElapsedTimer uhr;
        uhr.start();
        ansicht.show();
        EXPECT_EQ(modell->ziel(), std::nullopt);
        if (vorDerPauseVerborgen) {
            ansicht.hide();
        } else {
            EXPECT_TRUE(testhilfe::wartenBis([&] { return ziele.size() == 3; }));
            EXPECT_GE(uhr.elapsed(), 145);
        }
        EXPECT_EQ(ziele, (std::vector<std::optional<long long>>{std::nullopt, ziel, std::nullopt}));
        EXPECT_EQ(modell->ziel(), std::nullopt);
        EXPECT_NE(ansicht.dokument()->zeile(*ziel), nullptr);
    };
    ansehen(false);
    ansehen(true);
}

// The narrow table of contents floats over the window as the palette's card: rounded, edged with
// the hairline, with a shadow, and wholly inside the window.
TEST_F(GesetzesansichtTest, DieBlaseIstEineRundeKarteImFenster) {
    m->oeffneGesetz("BGB", "");
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        const Systemfarben system(dunkel);
        Gesetzesansicht ansicht(*m, {});
        ansicht.resize(700, 650);
        ansicht.show();
        ASSERT_TRUE(ansicht.schmal());
        const QImage zu = bildVon(ansicht);
        ansicht.setVerzeichnisOffen(true);
        QWidget* blase = ansicht.verzeichnisblase();
        ASSERT_TRUE(blase->isVisible());
        // Through the screen: a popover of its own would be no child of the view.
        const QRect r(blase->mapToGlobal(QPoint(0, 0)) - ansicht.mapToGlobal(QPoint(0, 0)), blase->size());
        EXPECT_TRUE(ansicht.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const QImage offen = bildVon(ansicht);
        testhilfe::bildSpeichern(offen, dunkel ? "ansicht_700_blase_dunkel.png" : "ansicht_700_blase_hell.png");

        const auto abstand = [](const QColor& a, const QColor& b) {
            return std::max(
                {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        };
        const QColor karte = farbe(palette::Marke::karte);
        const int mitte = r.center().y();
        // Between the edge and the panel inside: the card (its grain is faint), also where the
        // toolbar lies below it.
        EXPECT_LE(abstand(offen.pixelColor(r.left() + 6, mitte), karte), 10);
        EXPECT_LE(abstand(offen.pixelColor(r.right() - 6, r.top() + 6), karte), 10);
        // The hairline along the edge is darker than the card in light, lighter in dark.
        const QColor rand = offen.pixelColor(r.left(), mitte);
        EXPECT_GE(abstand(rand, karte), 6);
        // The corner is rounded off: what lies behind shows there.
        EXPECT_GE(abstand(offen.pixelColor(r.left(), r.top()), karte), 6);
        // Below the card its shadow darkens what lay there.
        const QPoint unten(r.center().x(), r.bottom() + 4);
        EXPECT_LT(offen.pixelColor(unten).lightness(), zu.pixelColor(unten).lightness());
        ansicht.setVerzeichnisOffen(false);
    }
}

// The law header during a word search, then the narrow arrangement: the header's chevron and the
// sidebar show the same list at every step, and "Inhalt" opens the outline.
TEST_F(GesetzesansichtTest, KopfUndSeitenleisteZeigenImmerDasselbe) {
    m->oeffneGesetz("BGB", "");
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(1200, 700);
    ansicht.show();
    auto* leiste = ansicht.seitenleiste();
    const auto einig = [&](Seitenleiste::Modus modus) {
        EXPECT_EQ(leiste->modus(), modus);
        EXPECT_EQ(ansicht.kopf()->chevronOben(), modus == Seitenleiste::Modus::verlauf);
    };
    m->setSuchtext("Schaden");
    einig(Seitenleiste::Modus::suche);
    ansicht.kopf()->click();
    einig(Seitenleiste::Modus::verlauf);
    for (const bool dunkel : {false, true}) {
        const Systemfarben system(dunkel);
        Gesetzesansicht bild(*m, {});
        bild.resize(1200, 700);
        bildSchreiben(bild, dunkel ? "verlauf_ueber_der_suche_dunkel" : "verlauf_ueber_der_suche");
    }
    ansicht.kopf()->click();
    einig(Seitenleiste::Modus::suche);
    ansicht.kopf()->click();
    ansicht.sucheAufheben();
    einig(Seitenleiste::Modus::verlauf);

    // Narrow, the list goes with its popover, whichever way that closes.
    ansicht.resize(700, 600);
    ASSERT_TRUE(ansicht.schmal());
    einig(Seitenleiste::Modus::inhalt);
    ansicht.kopf()->click();
    EXPECT_TRUE(ansicht.verzeichnisOffen());
    einig(Seitenleiste::Modus::verlauf);
    QTest::keyClick(ansicht.verzeichnisblase(), Qt::Key_Escape);
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !ansicht.verzeichnisOffen(); }));
    einig(Seitenleiste::Modus::inhalt);
    ansicht.werkzeugleiste()->verzeichnisKnopf()->click();
    EXPECT_TRUE(ansicht.verzeichnisOffen());
    einig(Seitenleiste::Modus::inhalt);
    EXPECT_EQ(leiste->titel()->text(), "Inhalt");
    bildSchreiben(ansicht, "schmal_inhalt_nach_verlauf");
}

TEST_F(GesetzesansichtTest, DieBlaseSchliesstBeiAnderemGesetzOderAndererSichtbarerNorm) {
    m->oeffneGesetz("BGB", "");
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(700, 600);
    ansicht.show();
    ASSERT_TRUE(ansicht.schmal());
    ansicht.setVerzeichnisOffen(true);
    EXPECT_TRUE(ansicht.verzeichnisblase()->isVisible());
    EXPECT_EQ(ansicht.seitenleistenTafel()->parentWidget(), ansicht.verzeichnisblase());
    m->oeffneGesetz("ZPO", "");
    EXPECT_FALSE(ansicht.verzeichnisOffen());
    EXPECT_FALSE(ansicht.verzeichnisblase()->isVisible());

    m->oeffneGesetz("BGB", "");
    ansicht.setVerzeichnisOffen(true);
    m->setSichtbar(m->eintragZuParagraph("823")->reihenfolge);
    EXPECT_FALSE(ansicht.verzeichnisOffen());

    // Wide again, the panel is back in the main row.
    ansicht.resize(1000, 600);
    EXPECT_EQ(ansicht.seitenleistenTafel()->parentWidget(), &ansicht);
    EXPECT_FALSE(ansicht.seitenleistenTafel()->isHidden());
}

TEST_F(GesetzesansichtTest, DieTrefferkarteKommtUndGehtMitDenTreffern) {
    Gesetzesansicht ansicht(*m, {});
    ansicht.show();
    EXPECT_TRUE(ansicht.fundstellenKarte()->isHidden());
    m->setZitatText("823 BGB");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->fundstellen().empty(); }));
    EXPECT_FALSE(ansicht.fundstellenKarte()->isHidden());
    m->fundstellenVerwerfen();
    EXPECT_TRUE(ansicht.fundstellenKarte()->isHidden());
}

}  // namespace
}  // namespace browser::fenster::test
