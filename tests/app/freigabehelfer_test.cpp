// The hint card below the settings window: where it goes, when it hides, how it follows the window.
#include "app/einfuehrung/freigabehelfer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include "app/einfuehrung/freigabetafel.h"
#include "plattform/bildschirmpunkte.h"
#include "plattform/fake/fake_fensterstapel.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/geduld.h"

namespace einfuehrung {
namespace {

using plattform::Stapelfenster;

// Windows are told apart by the process that owns them, so this number has to differ from the 77
// used for foreign windows and from the test's own process id.
constexpr std::int64_t helferEinstellungen = 4242;

// A 1920 × 1080 screen with a 27-point bar at the top, and a second screen to its right, in Qt's
// coordinates.
std::vector<Schirmflaeche> helferSchirme(bool zweiter = false) {
    // The whole screen comes first, then the part the bar leaves free: 27 + 1053 = 1080, so both
    // end at the same lower edge.
    std::vector<Schirmflaeche> s{{QRectF(0, 0, 1920, 1080), QRectF(0, 27, 1920, 1053)}};
    // 56 shorter than the first screen, so in points its lower edge lies at y = 1080 − 1024 = 56,
    // which the last row of the placement table relies on.
    if (zweiter) s.push_back({QRectF(1920, 0, 1280, 1024), QRectF(1920, 0, 1280, 1024)});
    return s;
}

// The card's origin in points for a settings window given in the window list's coordinates.
QPointF helferUrsprung(const QRect& fenster, bool zweiter = false) {
    // Window and screens are all flipped against the first screen's height: a window from y 100
    // with height 600 ends at 700 in Qt's terms, and its lower edge becomes 1080 − 700 = 380 in
    // points.
    const QRect primaer(0, 0, 1920, 1080);
    std::vector<Schirmflaeche> punkte;
    for (const auto& s : helferSchirme(zweiter))
        punkte.push_back({plattform::nachPunkten(s.rahmen, primaer), plattform::nachPunkten(s.sichtbar, primaer)});
    const auto u = tafelUrsprung(plattform::nachPunkten(QRectF(fenster), primaer), punkte, QSizeF(370, 120));
    // A missing origin turns into (-1, -1), which no row of the table expects, so it fails there
    // instead of passing unnoticed.
    return u.value_or(QPointF(-1, -1));
}

// The first row gives y = 380 − 8 − 120 = 252 and x = 800 − 370 / 2 = 615. In the second the lower
// edge is at 10, which would put the card at −118, so it moves up to 10 + 14 = 24. Sideways the
// card is kept 8 inside the chosen screen.
TEST(Freigabehelfer, PlacesTheCardBelowTheWindowOrOverItsLowerEdgeOnTheRightScreen) {
    EXPECT_EQ(helferSchirme().front().sichtbar, QRectF(0, 27, 1920, 1053));
    const struct {
        const char* was;
        QRect fenster;
        bool zweiter;
        QPointF ursprung;
    } faelle[] = {
        {"centred 8 below", {400, 100, 800, 600}, false, {615, 252}},
        {"no room below: 14 over the lower edge", {400, 900, 800, 170}, false, {615, 24}},
        {"left edge off the screen: 8 inside", {-200, 100, 400, 300}, false, {8, 552}},
        {"right edge off the screen: 8 inside", {1800, 100, 400, 300}, false, {1920 - 370 - 8, 552}},
        {"centre on the second screen", {1700, 100, 600, 400}, true, {1920 + 8, 452}},
        {"centre on no screen, more on the first", {1500, 900, 600, 400}, true, {1542, 0}},
        {"centre on no screen, more on the second", {1800, 900, 600, 400}, true, {1928, 56}},
    };
    // In the last two rows the centre lies at y = 1100, below both screens, so the larger overlap
    // decides: 420 × 180 on the first against 180 × 124 on the second, then 120 × 180 against 480
    // × 124. The window's lower edge is at 1080 − 1300 = −220, so the card is lifted to the
    // visible bottom of its screen, 0 or 56.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(helferUrsprung(f.fenster, f.zweiter), f.ursprung);
    }
    EXPECT_FALSE(tafelUrsprung(QRectF(0, 0, 100, 100), {}, QSizeF(370, 120)));
}

// The default frame has its horizontal centre at 800 and ends at 700, the numbers from which the
// expected card positions are worked out.
Stapelfenster helferEinstellungsfenster(QRect rahmen = {400, 100, 800, 600}) {
    return {.nummer = 10, .prozess = helferEinstellungen, .ebene = 0, .rahmen = rahmen, .deckkraft = 1.0};
}

// A helper over a fake window stack with the settings window alone on the 1920 × 1080 screen.
struct HelferAufbau {
    // Runs after both members exist, so the helper is built over a stack not yet filled; that is
    // fine because the tests set up what they need before they call starten() or nachfuehren().
    HelferAufbau() {
        stapel->einstellungen = helferEinstellungen;
        stapel->liste = std::vector<Stapelfenster>{helferEinstellungsfenster()};
    }
    // The card may not exist yet, hence the null check before its visibility is asked.
    bool gezeigt() const { return helfer.tafel() && helfer.tafel()->isVisible(); }

    // Has to stay declared before the helper, whose initialiser uses it; the structured bindings
    // in the tests also rely on this order of the two members.
    std::shared_ptr<plattform::FakeFensterstapel> stapel = std::make_shared<plattform::FakeFensterstapel>();
    Freigabehelfer helfer{stapel, [] { return helferSchirme(); }};
};

TEST(Freigabehelfer, ShowsTheCardAtOnceAndFollowsTheMovedWindowOnTheNextTick) {
    HelferAufbau a;
    auto& [stapel, helfer] = a;
    helfer.starten();
    ASSERT_TRUE(a.gezeigt());
    auto* tafel = helfer.tafel();
    // 8 below the window, centred under it (Qt's y grows downwards).
    EXPECT_EQ(tafel->pos(), QPoint(800 - tafel->width() / 2, 708));
    EXPECT_EQ(tafel->width(), 370);
    testhilfe::bildSpeichern(*tafel, "freigabetafel.png");

    // Only the fake's list changes and nachfuehren() is not called, so the card can get to 500 +
    // 400 = 900 across and 200 + 600 + 8 = 808 down only through the helper's own tick.
    stapel->liste->front().rahmen = {500, 200, 800, 600};
    EXPECT_TRUE(testhilfe::wartenBis([&] { return tafel->pos() == QPoint(900 - tafel->width() / 2, 808); }));
    EXPECT_TRUE(a.gezeigt());

    // Stopping hides it at once; a new start shows the same card without waiting for a tick.
    helfer.stoppen();
    EXPECT_FALSE(helfer.laeuft());
    EXPECT_FALSE(tafel->isVisible());
    helfer.starten();
    EXPECT_TRUE(helfer.laeuft());
    EXPECT_EQ(helfer.tafel(), tafel);
    EXPECT_TRUE(tafel->isVisible());
}

TEST(Freigabehelfer, CardNeverTakesFocusOrClicks) {
    HelferAufbau a;
    auto& helfer = a.helfer;
    helfer.starten();
    ASSERT_TRUE(a.gezeigt());
    const Qt::WindowFlags f = helfer.tafel()->windowFlags();
    // testFlag() wants all bits of a value set, so Qt::Tool, which is made of several bits, is
    // matched as the full window type.
    for (const auto flagge : {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus,
                              Qt::WindowTransparentForInput})
        EXPECT_TRUE(f.testFlag(flagge)) << flagge;
    EXPECT_TRUE(helfer.tafel()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(helfer.tafel()->isActiveWindow());
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
}

// Calls nachfuehren() directly and never starts the helper, so no tick can interfere between
// setting a list and checking it. One helper serves all rows, so a shown row after a hidden one
// also proves that the card comes back.
TEST(Freigabehelfer, HidesTheCardWhileTheSettingsWindowIsNotInFrontOrCovered) {
    HelferAufbau a;
    auto& [stapel, helfer] = a;
    const auto eigener = std::int64_t(QCoreApplication::applicationPid());
    const auto fremd = [](int ebene, QRect rahmen, std::optional<double> deckkraft = 1.0) {
        return Stapelfenster{.nummer = 20, .prozess = 77, .ebene = ebene, .rahmen = rahmen, .deckkraft = deckkraft};
    };
    // Lies wholly inside the settings window, which spans 400 to 1200 across and 100 to 700 down.
    const QRect darueber(600, 300, 200, 100);
    const struct {
        const char* was;
        std::vector<Stapelfenster> davor;
        bool gezeigt;
    } faelle[] = {
        {"free", {}, true},
        {"another program's floating window over it", {fremd(3, darueber)}, false},
        {"another program's alert over it", {fremd(19, darueber)}, false},
        {"another program's floating window beside it", {fremd(3, {1300, 100, 200, 100})}, true},
        {"a menu over it", {fremd(101, darueber)}, true},
        {"another program's ordinary window in front", {fremd(0, {0, 0, 200, 200})}, false},
        {"an invisible window in front", {fremd(0, darueber, 0.0)}, true},
        {"a window without opacity in front", {fremd(0, darueber, std::nullopt)}, false},
        {"a one-pixel window in front", {fremd(0, {0, 0, 1, 1})}, true},
        {"our own ordinary window in front", {{.nummer = 30, .prozess = eigener, .ebene = 0, .rahmen = darueber, .deckkraft = 1.0}}, true},
        {"our own floating window over it", {{.nummer = 30, .prozess = eigener, .ebene = 3, .rahmen = darueber, .deckkraft = 1.0}}, false},
        {"the settings program's own sheet over it",
         {{.nummer = 31, .prozess = helferEinstellungen, .ebene = 3, .rahmen = darueber, .deckkraft = 1.0}}, true},
    };
    // Position in the list is stacking order, front first, so the settings window goes in last. A
    // foreign window at level 0 hides the card even without touching the settings window, as {0,
    // 0, 200, 200} shows, while one at level 3 must overlap it. Missing opacity counts as visible.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<Stapelfenster> liste = f.davor;
        liste.push_back(helferEinstellungsfenster());
        stapel->liste = liste;
        helfer.nachfuehren();
        EXPECT_EQ(a.gezeigt(), f.gezeigt);
    }

    // The card itself, raised over the window's lower part, never counts.
    stapel->liste = std::vector<Stapelfenster>{helferEinstellungsfenster({400, 900, 800, 170})};
    // This window ends at 1070 on a screen of 1080, which leaves no room below, so the card has to
    // lie over the window itself.
    helfer.nachfuehren();
    ASSERT_TRUE(a.gezeigt());
    const QRect karte = helfer.tafel()->geometry();
    EXPECT_TRUE(karte.intersects(QRect(400, 900, 800, 170)));
    // By owner, level and overlap this entry equals the row of our own floating window, which
    // hides the card; only its window number marks it as the card. Counting it would make the card
    // hide itself.
    stapel->liste->insert(stapel->liste->begin(),
                          {.nummer = helfer.tafel()->fensternummer(), .prozess = eigener, .ebene = 3, .rahmen = karte,
                           .deckkraft = 1.0});
    helfer.nachfuehren();
    EXPECT_TRUE(a.gezeigt());

    // Without the settings program in front the windows are not even read; an unreadable list hides.
    stapel->einstellungen.reset();
    const int gelesen = stapel->gelesen;
    helfer.nachfuehren();
    EXPECT_FALSE(a.gezeigt());
    EXPECT_EQ(stapel->gelesen, gelesen);
    // With the program in front again, the unreadable list alone is what keeps the card, hidden by
    // the step before, from returning.
    stapel->einstellungen = helferEinstellungen;
    stapel->liste.reset();
    helfer.nachfuehren();
    EXPECT_FALSE(a.gezeigt());
}

TEST(Freigabehelfer, WithoutScreensTheCardStaysHidden) {
    auto stapel = std::make_shared<plattform::FakeFensterstapel>();
    stapel->einstellungen = helferEinstellungen;
    stapel->liste = std::vector<Stapelfenster>{{.nummer = 1, .prozess = helferEinstellungen, .ebene = 0, .rahmen = {0, 0, 300, 300}, .deckkraft = {}}};
    Freigabehelfer helfer(stapel, [] { return std::vector<Schirmflaeche>{}; });
    helfer.starten();
    // Either outcome is accepted: no card was ever made, or one exists and is not visible.
    EXPECT_TRUE(!helfer.tafel() || !helfer.tafel()->isVisible());
}

TEST(Freigabehelfer, OnADesktopWithoutASettingsProgramToFollowNothingTicks) {
    HelferAufbau a;
    auto& [stapel, helfer] = a;
    // Must be set before starten(), which decides then whether to run at all.
    stapel->mitEinstellungsprogramm = false;
    helfer.starten();
    EXPECT_FALSE(helfer.laeuft());
    EXPECT_FALSE(a.gezeigt());
    EXPECT_EQ(stapel->gelesen, 0) << "the windows are not even read";
}

}  // namespace
}  // namespace einfuehrung
