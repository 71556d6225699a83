// The guide's demonstrations: the spring and phase animation they move with, their still states
// with reduced motion, the key cap's looks and the program symbol's fallback.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "app/einfuehrung/federkurve.h"
#include "app/einfuehrung/freigabe_miniatur.h"
#include "app/einfuehrung/phasenlauf.h"
#include "app/einfuehrung/miniaturzeichnung.h"
#include "app/einfuehrung/programm_symbol.h"
#include "app/einfuehrung/wahltaste_kappe.h"
#include "app/einfuehrung/was_miniatur.h"
#include "palette/marke.h"
#include "palette/aussehen.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/geduld.h"

namespace einfuehrung {
namespace {

using namespace std::chrono_literals;

// Pixels clearly of the accent red in `bereich`.
int miniaturRotePunkte(const QImage& bild, const QRect& bereich) {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Red must lead both other channels by more than 60, which keeps out grey, black and
            // white: (200, 100, 90) counts, (200, 150, 90) doesn't. Mostly transparent pixels drop
            // out through the alpha test.
            if (c.alpha() > 128 && c.red() > c.green() + 60 && c.red() > c.blue() + 60) ++n;
        }
    return n;
}

// Tolerates a difference of at most 2 in each channel, alpha included, so rounding while blending
// doesn't fail a colour check.
bool miniaturAehnlich(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 3 && std::abs(a.green() - b.green()) < 3 && std::abs(a.blue() - b.blue()) < 3 &&
           std::abs(a.alpha() - b.alpha()) < 3;
}

TEST(Miniaturen, SpringsStartAtRestSettleOnTheirGoalAndOvershootOnlyWhenUnderdamped) {
    // Both springs are template arguments of federKurve below, so they have to be constant
    // expressions. The second value separates the cases: 0.85 must swing past the goal, 1.0 must
    // not.
    constexpr Feder lupe{0.35, 0.85};
    constexpr Feder kritisch{0.4, 1.0};
    const struct {
        const char* was;
        QEasingCurve kurve;
        Feder feder;
        bool schwingt;
    } faelle[] = {
        {"ring spring", federKurve<lupe>(), lupe, true},
        {"critically damped", federKurve<kritisch>(), kritisch, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // The curve has to hit both ends exactly, while the raw spring below only has to come
        // within 0.001 of its goal by the end of its duration.
        EXPECT_DOUBLE_EQ(f.kurve.valueForProgress(0), 0);
        EXPECT_DOUBLE_EQ(f.kurve.valueForProgress(1), 1);
        EXPECT_NEAR(federAuslenkung(f.feder, federDauer(f.feder)), 1, 0.001);
        // Settled means settled: nothing later leaves the band either.
        EXPECT_NEAR(federAuslenkung(f.feder, federDauer(f.feder) * 1.5), 1, 0.001);
        double hoechster = 0;
        for (int i = 0; i <= 1000; ++i) hoechster = std::max(hoechster, f.kurve.valueForProgress(i / 1000.0));
        // The margin of 0.0005 keeps rounding near 1 from counting as overshoot. Comparing with
        // the flag tests both directions: the underdamped curve must exceed it, the critical one
        // must not.
        EXPECT_EQ(hoechster > 1.0005, f.schwingt) << hoechster;
    }
    EXPECT_GT(federDauer(lupe), 0.3);
    EXPECT_LT(federDauer(lupe), 1.0);
}

TEST(Miniaturen, PhasesRunInOrderAndStartOverAfterTheLast) {
    // The last phase lasts 0, so the run must also announce a phase that takes no time and go on
    // from it.
    Phasenlauf lauf({{QEasingCurve(QEasingCurve::Linear), 5},
                     {QEasingCurve(QEasingCurve::OutQuad), 5},
                     {QEasingCurve(QEasingCurve::Linear), 0}});
    std::vector<int> betreten;
    // Connected before starten(), so that the entry into phase 0 is recorded too.
    QObject::connect(&lauf, &Phasenlauf::phaseBetreten, [&](int p) { betreten.push_back(p); });
    lauf.starten();
    EXPECT_TRUE(testhilfe::wartenBis([&] { return betreten.size() >= 5; }));
    lauf.anhalten();
    // More phases may begin before the wait notices the fifth, so the surplus is cut. If the wait
    // ran out early, resize pads with zeros instead: 0, 1, 2 becomes 0, 1, 2, 0, 0 and still fails
    // the comparison.
    betreten.resize(5);
    EXPECT_EQ(betreten, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_FALSE(lauf.laeuft());
}

TEST(Miniaturen, LookupSceneStandsStillInItsResultWithReducedMotionAndPlaysOtherwise) {
    WasMiniatur still(true);
    still.show();
    EXPECT_EQ(still.size(), QSize(440, 152));
    EXPECT_FALSE(still.bewegt());
    // Gives an animation that shouldn't be running time to move something before the state is
    // read.
    QTest::qWait(60);
    const auto d = still.darstellung();
    EXPECT_EQ(still.phase(), WasMiniatur::Phase::ergebnis);
    EXPECT_DOUBLE_EQ(d.toenung, 1);
    EXPECT_DOUBLE_EQ(d.ring, 1);
    EXPECT_DOUBLE_EQ(d.ringSkala, 1);
    EXPECT_DOUBLE_EQ(d.karte, 1);
    EXPECT_DOUBLE_EQ(d.karteSkala, 1);
    const QImage ergebnis = still.grab().toImage();
    testhilfe::bildSpeichern(ergebnis, "was_miniatur_ergebnis.png");

    WasMiniatur spiel(false);
    spiel.show();
    EXPECT_TRUE(spiel.bewegt());
    // Read straight after show(), without a wait in between, so the scene is still at its
    // beginning and ring and card are at 0.
    EXPECT_EQ(spiel.phase(), WasMiniatur::Phase::lesen);
    EXPECT_DOUBLE_EQ(spiel.darstellung().ring, 0);
    EXPECT_DOUBLE_EQ(spiel.darstellung().karte, 0);
    const QImage lesen = spiel.grab().toImage();
    testhilfe::bildSpeichern(lesen, "was_miniatur_lesen.png");
    // The ring and tint on the sentence's line, the card below it, show only in the result.
    const QRect zeile(0, 0, 440, 50);
    EXPECT_GT(miniaturRotePunkte(ergebnis, zeile), 40);
    EXPECT_EQ(miniaturRotePunkte(lesen, zeile), 0);
    const QRect karte(68, 80, 340, 40);
    EXPECT_NE(ergebnis.copy(karte), lesen.copy(karte));

    // The ring closes on the citation by itself, and stays while the card comes.
    EXPECT_TRUE(testhilfe::wartenBis([&] { return spiel.phase() == WasMiniatur::Phase::ergebnis; }));
    EXPECT_GT(spiel.darstellung().ring, 0.99);
    EXPECT_GT(spiel.darstellung().toenung, 0.99);
    spiel.setReduceMotion(true);
    EXPECT_FALSE(spiel.bewegt());
    spiel.hide();
}

TEST(Miniaturen, PermissionRowCyclesOnlyWithoutPermissionAndMarksASuccessfulTest) {
    const struct {
        const char* was;
        bool freigegeben;
        bool gelungen;
        bool reduceMotion;
        bool bewegt;
        double schalter;
    } faelle[] = {
        {"granted", true, false, false, false, 1},
        {"granted and tested", true, true, false, false, 1},
        {"granted, reduced motion", true, false, true, false, 1},
        {"missing, reduced motion", false, false, true, false, 0},
        {"missing", false, false, false, true, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        FreigabeMiniatur m(f.freigegeben, f.gelungen, f.reduceMotion);
        m.show();
        // Of the five cases only missing permission with motion allowed may animate; a granted
        // permission or reduced motion each suffices to stop it. The switch is read before a flip
        // can begin, so that case still expects 0.
        EXPECT_EQ(m.bewegt(), f.bewegt);
        EXPECT_EQ(m.hakenSichtbar(), f.gelungen);
        EXPECT_DOUBLE_EQ(m.schalter(), f.schalter);
        EXPECT_EQ(m.width(), 390);
    }

    // The switch that came on holds on; granting while it flips stops it, on.
    FreigabeMiniatur m(false, false, false);
    m.show();
    EXPECT_TRUE(testhilfe::wartenBis([&] { return m.phase() == FreigabeMiniatur::Phase::halten; }));
    EXPECT_GT(m.schalter(), 0.99);
    m.setFreigegeben(true);
    EXPECT_FALSE(m.bewegt());
    EXPECT_DOUBLE_EQ(m.schalter(), 1);
    m.setGelungen(true);
    const QImage bild = m.grab().toImage();
    testhilfe::bildSpeichern(bild, "freigabe_miniatur_gelungen.png");
    // The switch's trailing half is green under the knob's shadow-free edge, and so is the check mark.
    const QColor gruen = systemgruen();
    const int mitte = m.height() - 16 - 23;
    int gruenePunkte = 0;
    for (int x = 250; x < 390; ++x) gruenePunkte += miniaturAehnlich(bild.pixelColor(x, mitte), gruen) ? 1 : 0;
    EXPECT_GT(gruenePunkte, 8);
    m.hide();

    FreigabeMiniatur aus(false, false, true);
    testhilfe::bildSpeichern(aus, "freigabe_miniatur_aus.png");
}

TEST(Miniaturen, KeyCapShowsHeldReleasedAndDoneStates) {
    using palette::farbe;
    namespace Marke = palette::Marke;
    // While the key is held, the accent border wins over the green of a finished lookup. Reduced
    // motion removes only the movement: scale 1 and offset 0, but the border keeps its 2.2.
    const struct {
        const char* was;
        bool gedrueckt;
        bool geschafft;
        bool reduceMotion;
        QColor rand;
        double breite;
        double skala;
        double versatz;
        const char* wert;
    } faelle[] = {
        {"released", false, false, false, farbe(Marke::kontur), 1.2, 1, 0, "losgelassen"},
        {"released after a lookup", false, true, false, systemgruen(), 1.2, 1, 0, "losgelassen"},
        {"held", true, false, false, farbe(Marke::akzent), 2.2, 0.95, 2, "gedrückt"},
        {"held after a lookup", true, true, false, farbe(Marke::akzent), 2.2, 0.95, 2, "gedrückt"},
        {"held, reduced motion", true, false, true, farbe(Marke::akzent), 2.2, 1, 0, "gedrückt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        WahltasteKappe k(f.gedrueckt, f.geschafft, f.reduceMotion);
        const auto a = k.aussehen();
        EXPECT_TRUE(miniaturAehnlich(a.rand, f.rand)) << a.rand.name(QColor::HexArgb).toStdString();
        EXPECT_DOUBLE_EQ(a.randBreite, f.breite);
        EXPECT_DOUBLE_EQ(a.skala, f.skala);
        EXPECT_DOUBLE_EQ(a.versatz, f.versatz);
        EXPECT_EQ(k.accessibleName(), QStringLiteral("Alt-Taste"));
        EXPECT_EQ(k.accessibleDescription(), QString::fromUtf8(f.wert));
    }

    // The cap is lettered as a keyboard's: its sign in the upper half, its name in the lower one.
    {
        WahltasteKappe k(false, false, true);
        const QImage bild = k.grab().toImage();
        const int grund = qGray(farbe(Marke::karte).rgb());
        // Counts pixels whose grey differs from the card's by more than 80. The inset of 16 is in
        // widget units and is scaled to image pixels: for a widget 100 wide grabbed at 200, it
        // becomes 32.
        const auto beschriftet = [&](int von, int bis) {
            int n = 0;
            // Inside the cap (12 pt off the widget's edge), clear of its border.
            for (int y = von; y < bis; ++y)
                for (int x = 16 * bild.width() / k.width(); x < bild.width() - 16 * bild.width() / k.width(); ++x)
                    n += std::abs(qGray(bild.pixel(x, y)) - grund) > 80;
            return n;
        };
        const int mitte = bild.height() / 2;
        EXPECT_GT(beschriftet(16 * bild.height() / k.height(), mitte), 5);
        EXPECT_GT(beschriftet(mitte, bild.height() - 16 * bild.height() / k.height()), 5);
    }

    // Holding animates the cap down and releasing brings it back; with reduced motion it jumps.
    WahltasteKappe k(false, true, false);
    k.setGedrueckt(true);
    EXPECT_TRUE(k.bewegt());
    // The final offset is exact only once the animation has ended, so each change is waited out
    // before it is checked.
    EXPECT_TRUE(testhilfe::wartenBis([&] { return !k.bewegt(); }));
    EXPECT_DOUBLE_EQ(k.aussehen().versatz, 2);
    testhilfe::bildSpeichern(k, "wahltaste_gedrueckt.png");
    k.setGedrueckt(false);
    EXPECT_TRUE(testhilfe::wartenBis([&] { return !k.bewegt(); }));
    EXPECT_DOUBLE_EQ(k.aussehen().versatz, 0);
    // geschafft was set from the start, so releasing returns the border to green and not to the
    // outline colour.
    EXPECT_TRUE(miniaturAehnlich(k.aussehen().rand, systemgruen()));
    testhilfe::bildSpeichern(k, "wahltaste_geschafft.png");

    WahltasteKappe ruhig(false, false, true);
    ruhig.setGedrueckt(true);
    EXPECT_FALSE(ruhig.bewegt());
    EXPECT_TRUE(miniaturAehnlich(ruhig.aussehen().rand, farbe(Marke::akzent)));
}

TEST(Miniaturen, ProgramSymbolFallsBackToTheMagnifierWithoutAnIcon) {
    // The window icon belongs to the whole application, so an icon left by another test would make
    // the fallback impossible to reach; the test stops here in that case.
    ASSERT_TRUE(QApplication::windowIcon().isNull());
    const QImage ersatz = programmSymbol(34, QSize(60, 60)).toImage();
    EXPECT_EQ(ersatz.size(), QSize(60, 60));
    // The symbol of 34 sits centred in 60: (60 - 34) / 2 = 13 is the left and top edge of the
    // searched square, and rows 0 to 9 above it must stay free of red.
    EXPECT_GT(miniaturRotePunkte(ersatz, QRect(13, 13, 34, 34)), 20);
    EXPECT_EQ(miniaturRotePunkte(ersatz, QRect(0, 0, 60, 10)), 0);
    testhilfe::bildSpeichern(ersatz, "programmsymbol_ersatz.png");

    QPixmap blau(64, 64);
    blau.fill(Qt::blue);
    QApplication::setWindowIcon(QIcon(blau));
    const QImage icon = programmSymbol(18, QSize(28, 28)).toImage();
    // Taken back right after drawing, so that later tests find no icon again.
    QApplication::setWindowIcon(QIcon());
    EXPECT_EQ(icon.size(), QSize(28, 28));
    // Unlike the fallback, the icon isn't inset: centring 18 in 28 would leave a margin of 5, yet
    // the pixels one in from two opposite corners must be blue.
    EXPECT_EQ(icon.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(icon.pixelColor(26, 26), QColor(Qt::blue));
}

}  // namespace
}  // namespace einfuehrung
