#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>
#include <memory>

#include "panel/fenster/norm_overlay_panel.h"
#include "palette/schatten.h"
#include "panel/views/festhalte_knopf.h"
#include "panel/views/kopf_knopf.h"
#include "plattform/arbeitsplatz/arbeitsplatz.h"
#include "plattform/bildschirmpunkte.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "plattform/xtest/zugestellt.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/farbschema.h"
#include "testhilfe/x11_bildschirm.h"
#include "testhilfe/geduld.h"

namespace panel {

namespace Marke = palette::Marke;
namespace {

using namespace std::chrono_literals;
using testhilfe::warten;
using testhilfe::zugestellt;

// Content of a known height.
class Inhalt : public QLabel {
public:
    Inhalt()
        : QLabel(QString::fromUtf8(
              "§ 823 BGB Schadensersatzpflicht\n\n(1) Wer vorsätzlich oder fahrlässig das Leben, den Körper, die "
              "Gesundheit, die Freiheit, das Eigentum oder ein sonstiges Recht eines anderen widerrechtlich "
              "verletzt, ist dem anderen zum Ersatz des daraus entstehenden Schadens verpflichtet.")) {
        setWordWrap(true);
        setMargin(28);
        setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return hoehe; }
    int hoehe = 300;
};

// Whether the window manager has framed and mapped the window, so that the pointer finds it.
bool vomFenstermanagerEingerahmt(testhilfe::XTestEingabe& eingabe, const QWidget& fenster) {
    auto* c = eingabe.verbindung();
    const auto id = static_cast<xcb_window_t>(fenster.winId());
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> baum(
        xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr), &std::free);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> art(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
    return baum && baum->parent != baum->root && art && art->map_state == XCB_MAP_STATE_VIEWABLE;
}

class NormOverlayPanelX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        inhalt = new Inhalt;
        panel.setInhalt(inhalt);
        panel.schliessen = [this] { ++geschlossen; };
        // The pointer starts in a corner, off every window the tests show.
        eingabe.zeigerBewegen(5, testhilfe::x11Bildschirm.height() - 5);
        testfenster.setWindowTitle("Testfenster");
        auto* anordnung = new QVBoxLayout(&testfenster);
        anordnung->addWidget(feld);
        testfenster.setGeometry(20, 20, 300, 100);
        testfenster.show();
        testfenster.activateWindow();
        feld->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&testfenster, testhilfe::geduldMs));
        // The window manager keeps a new window from the focus while the user has just typed or
        // clicked elsewhere, as the test before did; then a click gives it the focus, as it would
        // to a user.
        ASSERT_TRUE(warten([&] {
            zugestellt(eingabe);
            if (QApplication::activeWindow() == &testfenster) return true;
            klicken(feld->mapToGlobal(feld->rect().center()));
            return QApplication::activeWindow() == &testfenster;
        }));
        eingabe.zeigerBewegen(5, testhilfe::x11Bildschirm.height() - 5);
    }

    // Shown where asked and on the screen: the window manager has framed and mapped it, so that
    // the pointer finds it there.
    bool angezeigtBei(const QRect& soll) {
        return warten([&] { return panel.isVisible() && panel.geometry() == soll && eingerahmt(); });
    }

    bool eingerahmt() { return vomFenstermanagerEingerahmt(eingabe, panel); }

    // The panel's place as the X server has it now, whoever moved it.
    QPoint ortAufDemSchirm() {
        auto* c = eingabe.verbindung();
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> ort(
            xcb_translate_coordinates_reply(
                c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(panel.winId()), eingabe.wurzel(), 0, 0),
                nullptr),
            &std::free);
        return ort ? QPoint(ort->dst_x, ort->dst_y) : QPoint();
    }

    // Drags with the left button from `von` over the middle to `nach`, as a hand does, and lets go
    // once the panel follows the pointer on the screen: a window manager takes a drag over when
    // its request reaches it, and would go on moving the panel after a release that came first.
    void ziehen(QPoint von, QPoint nach) {
        eingabe.zeigerBewegen(von.x(), von.y());
        zugestellt(eingabe);
        eingabe.knopf(1, true);
        zugestellt(eingabe);
        const QPoint mitte = (von + nach) / 2;
        eingabe.zeigerBewegen(mitte.x(), mitte.y());
        zugestellt(eingabe);
        const QPoint vorher = ortAufDemSchirm();
        int schritt = 0;
        EXPECT_TRUE(warten([&] {
            eingabe.zeigerBewegen(nach.x(), nach.y() + ++schritt % 2);
            return ortAufDemSchirm() != vorher;
        })) << "the panel does not follow the pointer";
        eingabe.zeigerBewegen(nach.x(), nach.y());
        zugestellt(eingabe);
        eingabe.knopf(1, false);
        zugestellt(eingabe);
    }

    // Whether the panel has come from `start` along the drag `weg`, and not beyond it: it follows
    // the pointer from the drag's first motion on.
    bool gezogen(QPoint start, QPoint weg) {
        return warten([&] {
            const QPoint d = panel.pos() - start;
            const auto entlang = [](int schritt, int ganz) {
                return ganz == 0 ? schritt == 0 : (schritt * ganz > 0 && std::abs(schritt) <= std::abs(ganz));
            };
            return entlang(d.x(), weg.x()) && entlang(d.y(), weg.y());
        });
    }

    void klicken(QPoint p) {
        eingabe.zeigerBewegen(p.x(), p.y());
        eingabe.knopf(1, true);
        eingabe.knopf(1, false);
        zugestellt(eingabe);
    }

    testhilfe::XTestEingabe eingabe;
    NormOverlayPanel panel;
    Inhalt* inhalt = nullptr;
    QWidget testfenster;
    QLineEdit* feld = new QLineEdit(&testfenster);
    int geschlossen = 0;
};

TEST_F(NormOverlayPanelX11Test, ShowsBesideThePointerWithoutTakingTheFocus) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(), testhilfe::x11Bildschirm))
        << "run under xvfb-run with the screen scripts/test gives";
    panel.zeigen(QPointF(600, 400));
    EXPECT_TRUE(angezeigtBei(QRect(740, 490, 500, 300))) << panel.geometry().x() << "," << panel.geometry().y();
    EXPECT_FALSE(panel.contentModel().festgehalten());
    EXPECT_FALSE(panel.contentModel().needsScroll());

    // Neither showing nor a click on it takes the focus from the window the user works in.
    klicken(panel.geometry().center());
    EXPECT_EQ(QApplication::activeWindow(), &testfenster);
    EXPECT_TRUE(feld->hasFocus());
    EXPECT_FALSE(panel.contentModel().festgehalten());
    EXPECT_TRUE(warten([&] { return panel.mouseIsInside(); }));

    // As the X server shows it, with the rounded mask over the root window's background.
    testhilfe::bildschirmSpeichern("norm_overlay_panel.png", panel.geometry().adjusted(-10, -10, 10, 10));
}

TEST_F(NormOverlayPanelX11Test, ACodeMoveDoesNotPinAGripDragDoesAndMovesThePanel) {
    panel.zeigen(QPointF(600, 400));
    ASSERT_TRUE(angezeigtBei(QRect(740, 490, 500, 300)));
    panel.setztSelbst = true;
    panel.move(700, 450);
    panel.setztSelbst = false;
    EXPECT_TRUE(warten([&] { return ortAufDemSchirm() == QPoint(700, 450); }));
    zugestellt(eingabe);
    EXPECT_FALSE(panel.contentModel().festgehalten());
    // A re-fit moves it by code as well.
    inhalt->hoehe = 400;
    panel.hoeheAnpassen();
    EXPECT_TRUE(warten([&] { return panel.geometry() == QRect(700, 450, 500, 400); }));
    zugestellt(eingabe);
    EXPECT_FALSE(panel.contentModel().festgehalten());
    // Places reported late, a pixel off or anywhere else, are no drag while the pointer is off the panel.
    for (const QPoint ort : {QPoint(701, 449), QPoint(702, 450), QPoint(0, 0), QPoint(700, 450)}) {
        panel.move(ort);
        zugestellt(eingabe);
        EXPECT_FALSE(panel.contentModel().festgehalten()) << ort.x() << "," << ort.y();
    }

    const QPoint griff = panel.griff()->mapToGlobal(panel.griff()->rect().center());
    ziehen(griff, griff + QPoint(60, 40));
    EXPECT_TRUE(panel.contentModel().festgehalten());
    EXPECT_TRUE(gezogen(QPoint(700, 450), QPoint(60, 40))) << panel.pos().x() << "," << panel.pos().y();
}

TEST_F(NormOverlayPanelX11Test, ABackgroundDragPinsToo) {
    panel.zeigen(QPointF(600, 400));
    ASSERT_TRUE(angezeigtBei(QRect(740, 490, 500, 300)));
    ziehen(QPoint(900, 700), QPoint(850, 650));
    EXPECT_TRUE(panel.contentModel().festgehalten());
    EXPECT_TRUE(gezogen(QPoint(740, 490), QPoint(-50, -50))) << panel.pos().x() << "," << panel.pos().y();
}

// A drag the window manager makes with its own grab (Alt and the left button under openbox) never
// reaches the panel as a press: it is the user's all the same.
TEST_F(NormOverlayPanelX11Test, AWindowManagerDragThatTheUserStartsPins) {
    panel.zeigen(QPointF(600, 400));
    ASSERT_TRUE(angezeigtBei(QRect(740, 490, 500, 300)));
    eingabe.halten(XK_Alt_L, true);
    ziehen(QPoint(900, 700), QPoint(850, 650));
    eingabe.halten(XK_Alt_L, false);
    EXPECT_TRUE(gezogen(QPoint(740, 490), QPoint(-50, -50))) << panel.pos().x() << "," << panel.pos().y();
    EXPECT_TRUE(panel.contentModel().festgehalten());
}

// The window manager takes each newly shown panel into a frame of its own and reports the frame's
// corner and its own placement late; none of that is the user's.
TEST_F(NormOverlayPanelX11Test, FreshPanelsStayUnpinnedWhileTheWindowManagerTakesThemIn) {
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Looked up where the pointer is, as the magnifier and the clipboard lookup do.
        const QPoint zeiger(300 + 40 * i, 200 + 20 * i);
        eingabe.zeigerBewegen(zeiger.x(), zeiger.y());
        panel.zeigen(zeiger);
        ASSERT_TRUE(angezeigtBei(QRect(zeiger + QPoint(140, 90), QSize(500, inhalt->hoehe))));
        // The content grows once it is built, and the panel follows by itself.
        inhalt->hoehe = 300 + 10 * (i % 3);
        panel.hoeheAnpassen();
        zugestellt(eingabe);
        EXPECT_FALSE(panel.contentModel().festgehalten());
        if (i == 6) {
            // A drag pins; the next panel starts unpinned however the drag ended.
            const QPoint griff = panel.griff()->mapToGlobal(panel.griff()->rect().center());
            ziehen(griff, griff + QPoint(30, 20));
            EXPECT_TRUE(warten([&] { return panel.contentModel().festgehalten(); }));
        }
        // Closed as Esc closes it.
        panel.contentModel().setFestgehalten(false);
        panel.hide();
        ASSERT_TRUE(warten([&] { return !eingerahmt(); }));
    }
}

TEST_F(NormOverlayPanelX11Test, ShowingWhilePinnedMovesItAndKeepsItPinned) {
    panel.zeigen(QPointF(600, 400));
    ASSERT_TRUE(angezeigtBei(QRect(740, 490, 500, 300)));
    panel.contentModel().festhalten()();
    ASSERT_TRUE(panel.contentModel().festgehalten());
    panel.zeigen(QPointF(100, 100));
    EXPECT_TRUE(angezeigtBei(QRect(240, 190, 500, 300)));
    zugestellt(eingabe);
    EXPECT_TRUE(panel.contentModel().festgehalten());
}

TEST_F(NormOverlayPanelX11Test, TheCloseButtonAndEscWhilePinnedClose) {
    panel.zeigen(QPointF(600, 400));
    ASSERT_TRUE(angezeigtBei(QRect(740, 490, 500, 300)));
    klicken(panel.schliessKnopf()->mapToGlobal(panel.schliessKnopf()->rect().center()));
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(QApplication::activeWindow(), &testfenster);

    // Unpinned, Esc stays with the focused window.
    eingabe.tippen({XK_Escape});
    zugestellt(eingabe);
    EXPECT_EQ(geschlossen, 1);

    // Pinned, a click gives the panel the focus, and Esc closes it.
    panel.contentModel().setFestgehalten(true);
    klicken(QPoint(900, 700));
    ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == &panel; }));
    EXPECT_EQ(panel.geometry(), QRect(740, 490, 500, 300));
    eingabe.tippen({XK_Escape});
    EXPECT_TRUE(warten([&] { return geschlossen == 2; }));
}

TEST(NormOverlayPanelMitRahmenX11, ShowsTheFramedContentMeasuredByItsMeasuringCopy) {
    NormOverlayPanel panel;
    panel.contentModel().setMessage(std::string("Keine Norm erkannt"));
    panel.contentModel().setHinweis(std::string("Die Lupe über eine Fundstelle wie § 823 BGB halten."));
    panel.zeigen(QPointF(600, 400));
    ASSERT_TRUE(warten([&] { return panel.isVisible() && panel.width() == 500; }));
    EXPECT_GT(panel.height(), 100);
    EXPECT_LT(panel.height(), 400);
    EXPECT_EQ(panel.pos(), QPoint(740, 490));
    ASSERT_TRUE(warten([&] { return panel.findChild<QWidget*>("message") != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, testhilfe::geduldMs));
    QGuiApplication::sync();
    testhilfe::bildschirmSpeichern("norm_overlay_panel_rahmen.png", panel.geometry().adjusted(-10, -10, 10, 10));
}

// The panel is never the active window, and its buttons explain themselves all the same when
// the pointer rests on them.
TEST(NormOverlayPanelMitRahmenX11, ItsButtonsShowTheirTooltipsOnHover) {
    testhilfe::XTestEingabe eingabe;
    eingabe.zeigerBewegen(5, testhilfe::x11Bildschirm.height() - 5);
    NormOverlayPanel panel;
    auto& m = panel.contentModel();
    m.setMessage(std::string("Keine Norm erkannt"));
    m.setWiederholen([] {});
    m.setFesthalten([] {});
    m.setMelden([] {});
    panel.zeigen(QPointF(600, 400));
    ASSERT_TRUE(warten([&] { return panel.isVisible() && panel.findChild<views::MeldeKnopf*>() != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, testhilfe::geduldMs));
    // Where the pointer finds it: framed, and placed as the window manager's last word has it.
    ASSERT_TRUE(warten([&] { return vomFenstermanagerEingerahmt(eingabe, panel); }));
    zugestellt(eingabe);

    const auto knopf = [&](const char* name) -> QWidget* {
        const QString n = QString::fromUtf8(name);
        if (n == "schliessen") return panel.schliessKnopf();
        if (n == "festhalten") return panel.findChild<views::FesthalteKnopf*>();
        if (n == "melden") return panel.findChild<views::MeldeKnopf*>()->knopf();
        for (auto* k : panel.findChildren<views::KopfKnopf*>())
            if (k->accessibleName() == n) return k;
        return nullptr;
    };
    for (const char* name : {"schliessen", "festhalten", "melden", "Erneut versuchen"}) {
        SCOPED_TRACE(name);
        QWidget* w = knopf(name);
        ASSERT_TRUE(w);
        ASSERT_FALSE(w->toolTip().isEmpty());
        const QPoint mitte = w->mapToGlobal(w->rect().center());
        // Into the button as a hand comes, then resting there.
        eingabe.zeigerBewegen(mitte.x() - 3, mitte.y());
        eingabe.zeigerBewegen(mitte.x(), mitte.y());
        EXPECT_TRUE(warten([&] { return QToolTip::isVisible() && QToolTip::text() == w->toolTip(); }))
            << QToolTip::text().toStdString();
        if (std::string(name) == "schliessen") {
            QGuiApplication::sync();
            testhilfe::bildschirmSpeichern("norm_overlay_panel_tooltip.png", panel.geometry().adjusted(-10, -40, 200, 10));
        }
        eingabe.zeigerBewegen(5, testhilfe::x11Bildschirm.height() - 5);
        EXPECT_TRUE(warten([] { return !QToolTip::isVisible(); }));
    }
}

TEST_F(NormOverlayPanelX11Test, OpeningAnEntryOrFollowingALinkPins) {
    NormEntry eintrag;
    std::string geoeffnet, gefolgt;
    panel.oeffneImGesetz = [&](const NormEntry&, const std::string& quelle) { geoeffnet = quelle; };
    panel.festhaltenUndOeffnen(eintrag, "lby");
    EXPECT_TRUE(panel.contentModel().festgehalten());
    EXPECT_EQ(geoeffnet, "lby");
    panel.contentModel().setFestgehalten(false);
    panel.festhaltenUndFolgen("tessaluma-verweis://x", eintrag, "");
    EXPECT_TRUE(panel.contentModel().festgehalten());
}

// Where a compositor blends the panel with the page, a shadow keeps its edge visible on white:
// the window reaches beyond the paper by the shadow's width, while placement and re-fitting
// still deal in the paper's own frame.
TEST(NormOverlayPanelMitSchattenX11, TheWindowCarriesTheShadowAroundThePaper) {
    NormOverlayPanel panel({}, true);
    auto* inhalt = new Inhalt;
    panel.setInhalt(inhalt);
    panel.zeigen(QPointF(600, 400));
    const int rand = 16;
    ASSERT_TRUE(warten([&] { return panel.isVisible() && panel.geometry() == QRect(740, 490, 500, 300).adjusted(-rand, -rand, rand, rand); }))
        << panel.geometry().x() << "," << panel.geometry().y() << " " << panel.width() << "×" << panel.height();
    inhalt->hoehe = 400;
    panel.hoeheAnpassen();
    EXPECT_TRUE(warten([&] { return panel.geometry() == QRect(740, 490, 500, 400).adjusted(-rand, -rand, rand, rand); }));
    EXPECT_EQ(panel.griff()->geometry().topLeft(), QPoint(rand, rand));

    const QImage bild = panel.grab().toImage();
    testhilfe::bildSpeichern(bild, "norm_overlay_panel_schatten.png");
    EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0) << "the window's corner lies outside the shadow";
    const int schatten = qAlpha(bild.pixel(bild.width() / 2, bild.height() - rand + 2));
    EXPECT_GT(schatten, 0) << "below the paper's edge";
    EXPECT_GT(qAlpha(bild.pixel(bild.width() / 2, bild.height() / 2)), schatten) << "the paper itself";
}

// A compositor blends the panel with the page behind it but blurs nothing there: over a page
// with white and black parts, the paper hides the page entirely, in light and dark alike, and
// its shadow still lies around it on the page.
TEST(NormOverlayPanelMitSchattenX11, OverAPageThePaperHidesWhatLiesBehindIt) {
    struct Fall {
        palette::Erscheinung erscheinung;
        Marke::Ton gelesen;
    };
    for (const Fall& fall : {Fall{palette::Erscheinung::hell, {1, 1, 1}}, Fall{palette::Erscheinung::dunkel, {0.1, 0.1, 0.1}}}) {
        const bool hell = fall.erscheinung == palette::Erscheinung::hell;
        SCOPED_TRACE(hell ? "hell" : "dunkel");
        testhilfe::Compositor compositor;
        testhilfe::Farbschema schema(!hell);
        // White where the paper's left part lies, black like ink where its right part lies.
        QWidget seite;
        seite.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        seite.setStyleSheet("background: white");
        seite.setGeometry(600, 400, 800, 600);
        auto* tinte = new QWidget(&seite);
        tinte->setStyleSheet("background: black");
        tinte->setGeometry(400, 0, 400, 600);
        seite.show();
        // Below every window the window manager stacks, as the page of another program lies.
        seite.lower();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite, testhilfe::geduldMs));

        NormOverlayPanel panel({}, true);
        panel.contentModel().setMessage(std::string("Keine Norm erkannt"));
        // What the magnifier sampled there.
        panel.deckkraftAnpassen(fall.gelesen);
        panel.zeigen(QPointF(600, 400));
        ASSERT_TRUE(warten([&] { return panel.isVisible() && panel.findChild<QWidget*>("message") != nullptr; }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, testhilfe::geduldMs));
        const int rand = palette::schattenBreite;
        const QRect papier = panel.geometry().adjusted(rand, rand, -rand, -rand);
        ASSERT_LT(papier.left(), 1000);
        ASSERT_GT(papier.right(), 1000);

        // In the paper's empty bottom margin, once over white and once over black; and on the
        // white page just below the paper, where the shadow lies.
        const int y = papier.bottom() - 8;
        const QPoint ueberWeiss(papier.left() + 100, y), ueberSchwarz(papier.right() - 100, y);
        const QPoint schatten(papier.left() + 100, papier.bottom() + 3);
        int durch = 255, seitenschatten = 255;
        EXPECT_TRUE(warten([&] {
            const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            durch = std::abs(qGreen(schirm.pixel(ueberWeiss)) - qGreen(schirm.pixel(ueberSchwarz)));
            seitenschatten = qGreen(schirm.pixel(schatten));
            return durch <= 1 && seitenschatten < 255;
        })) << "the paper lets " << durch << "/255 of the page through; beside it the white page shows "
                << seitenschatten;
        testhilfe::bildschirmSpeichern(hell ? "norm_overlay_panel_compositor.png"
                                            : "norm_overlay_panel_compositor_dunkel.png",
                                       panel.geometry().adjusted(-10, -10, 10, 10));
    }
}

// A page behind every window, in one colour, as a user's white or dark document lies below the panel.
class Seite : public QWidget {
public:
    explicit Seite(const QColor& farbe) {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setStyleSheet(QString("background: %1").arg(farbe.name()));
        setGeometry(QRect(QPoint(), testhilfe::x11Bildschirm));
        show();
        lower();
    }
};

// Whether the page of `seitenwert` around the panel keeps its colour, as far as the panel's own
// faint shadow lets it: inside the window's top and bottom edges, where that shadow is faint, and
// just above and beside the window, where a compositor's shadow reaches out. The compositor's box
// took a white page to 125-168 and a dark one of 30 to 15; the panel's own faint shadow darkens
// it a few levels, more so while a busy machine is still painting it. `dunkelste` gets the
// darkest level seen.
bool ohneFremdenSchatten(const QWidget& panel, int seitenwert, int& dunkelste) {
    const QRect g = panel.geometry();
    const QPoint stellen[] = {{g.center().x(), g.top() + 2},    {g.center().x(), g.bottom() - 2},
                              {g.center().x(), g.top() - 6},    {g.right() + 6, g.center().y()},
                              {g.center().x(), g.bottom() + 6}, {g.right() - 2, g.center().y()}};
    return warten([&] {
        const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        dunkelste = seitenwert;
        for (const QPoint& p : stellen) dunkelste = std::min(dunkelste, qGreen(schirm.pixel(p)));
        return dunkelste >= seitenwert * 0.8;
    });
}

struct SeitenFall {
    bool dunkel;
    QColor seite;
};
const SeitenFall seitenFaelle[] = {{false, Qt::white}, {true, QColor(30, 30, 30)}};

// The desktop of a case: a compositor that draws shadows of its own, the colour scheme and the page.
struct Schattenbuehne {
    explicit Schattenbuehne(const SeitenFall& fall) : compositor(true), schema(fall.dunkel), seite(fall.seite) {}
    testhilfe::Compositor compositor;
    testhilfe::Farbschema schema;
    Seite seite;
};

// A compositor that draws shadows of its own leaves no dark box in the transparent margin around
// the paper, not even on the panel's first appearance (the try-out in the guide), light and dark.
TEST(NormOverlayPanelMitSchattenX11, TheCompositorsOwnShadowLeavesNoBoxAroundTheFirstPanel) {
    for (const SeitenFall& fall : seitenFaelle) {
        SCOPED_TRACE(fall.dunkel ? "dunkel" : "hell");
        Schattenbuehne buehne(fall);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&buehne.seite, testhilfe::geduldMs));

        // The compositor does not make its shadow at every first appearance: several panels.
        for (int nummer = 0; nummer < 3; ++nummer) {
            NormOverlayPanel panel({}, true);
            panel.contentModel().setMessage(std::string("Keine Norm erkannt"));
            panel.zeigen(QPointF(600 + 40 * nummer, 400));
            ASSERT_TRUE(warten([&] { return panel.isVisible() && panel.findChild<QWidget*>("message") != nullptr; }));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, testhilfe::geduldMs));

            int dunkelste = 0;
            const bool frei = ohneFremdenSchatten(panel, fall.seite.green(), dunkelste);
            testhilfe::bildschirmSpeichern(fall.dunkel ? "norm_overlay_panel_fremder_schatten_dunkel.png"
                                                       : "norm_overlay_panel_fremder_schatten.png",
                                           panel.geometry().adjusted(-40, -40, 40, 40));
            EXPECT_TRUE(frei) << "panel " << nummer << ": the page of " << fall.seite.green() << " darkens to "
                              << dunkelste << " around it";
        }
    }
}

// Nor once the shown panel changes its size: taller for longer content, and wider and taller once
// pinned and floating, as where the law browser is put beside it.
TEST(NormOverlayPanelMitSchattenX11, TheCompositorsOwnShadowLeavesNoBoxAfterASizeChange) {
    for (const SeitenFall& fall : seitenFaelle) {
        SCOPED_TRACE(fall.dunkel ? "dunkel" : "hell");
        Schattenbuehne buehne(fall);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&buehne.seite, testhilfe::geduldMs));

        NormOverlayPanel panel({}, true);
        auto* inhalt = new Inhalt;
        panel.setInhalt(inhalt);
        panel.zeigen(QPointF(600, 400));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, testhilfe::geduldMs));
        int dunkelste = 0;
        ASSERT_TRUE(ohneFremdenSchatten(panel, fall.seite.green(), dunkelste)) << "first appearance: " << dunkelste;

        const QRect primaer = QGuiApplication::primaryScreen()->geometry();
        const std::function<void()> aenderungen[] = {
            [&] {
                inhalt->hoehe = 360;
                panel.hoeheAnpassen();
            },
            [&] {
                panel.contentModel().setFestgehalten(true);
                panel.setSchwebend(true);
                const QRect papier = panel.geometry().adjusted(16, 16, -16, -16);
                panel.rahmenSetzen(plattform::nachPunkten(QRectF(papier.adjusted(0, 0, 32, 32)), primaer));
            },
        };
        int nummer = 0;
        for (const auto& aendern : aenderungen) {
            SCOPED_TRACE(nummer);
            const QSize vorher = panel.size();
            aendern();
            ASSERT_TRUE(warten([&] { return panel.size() != vorher; }));
            const bool frei = ohneFremdenSchatten(panel, fall.seite.green(), dunkelste);
            testhilfe::bildschirmSpeichern(
                QString("norm_overlay_panel_fremder_schatten_%1%2.png").arg(nummer).arg(fall.dunkel ? "_dunkel" : ""),
                panel.geometry().adjusted(-40, -40, 40, 40));
            EXPECT_TRUE(frei) << "the page of " << fall.seite.green() << " darkens to " << dunkelste << " around it";
            ++nummer;
        }
    }
}

}  // namespace
}  // namespace panel
