// Where a titled window opens when the window manager takes it in slowly: the window hears of
// its new place while its frame is still 1×1 and has no extents, and looks at its frame then, as
// an event or its re-check makes it do on a busy desktop. Qt reports the unfinished frame as
// margins that shrink the window to that 1×1; the window must still end up centred, frame and all.
#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "palette/fensterplatz.h"
#include "plattform/arbeitsplatz/stufenweiser_fenstermanager.h"
#include "testhilfe/geduld.h"
#include "testhilfe/x11_bildschirm.h"

namespace {

using testhilfe::StufenweiserFenstermanager;
using testhilfe::wartenBis;

// Tells when the window hears that it stands in the manager's unfinished frame.
class OrtZeuge : public QObject {
public:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Move &&
            static_cast<QMoveEvent*>(ereignis)->pos() ==
                QPoint(StufenweiserFenstermanager::links, StufenweiserFenstermanager::oben))
            imUnfertigenRahmen = true;
        return false;
    }
    bool imUnfertigenRahmen = false;
};

class Fensterplatz : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(), testhilfe::x11Bildschirm));
        fenster.setWindowTitle(QStringLiteral("Kurzanleitung"));
        fenster.setFixedSize(680, 640);
        palette::mittigOeffnen(fenster, palette::Mitte::jedesOeffnen);
    }

    // Shows the window and takes it in, the window looking at its frame before it is finished when
    // `vorzeitig`; then waits until the finished frame is centred, and gives where it stands last.
    QRect oeffnen(bool vorzeitig) {
        fenster.show();
        OrtZeuge zeuge;
        fenster.windowHandle()->installEventFilter(&zeuge);
        EXPECT_TRUE(wartenBis([&] {
            manager.abarbeiten();
            return manager.rahmenUnfertig();
        })) << "der Fenstermanager nimmt das Fenster nicht auf";
        if (vorzeitig) {
            EXPECT_TRUE(wartenBis([&] {
                manager.abarbeiten();
                return zeuge.imUnfertigenRahmen;
            })) << "das Fenster erfährt nicht von seinem unfertigen Rahmen";
        }
        fenster.windowHandle()->removeEventFilter(&zeuge);
        manager.rahmenFertigstellen();
        const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
        QRect zuletzt;
        wartenBis([&] {
            manager.abarbeiten();
            zuletzt = manager.rahmen().value_or(QRect());
            // Integer halves of odd sizes: a pixel either way.
            return std::abs(zuletzt.center().x() - mitte.x()) <= 1 && std::abs(zuletzt.center().y() - mitte.y()) <= 1;
        });
        return zuletzt;
    }

    void schliessen() {
        fenster.close();
        wartenBis([&] {
            manager.abarbeiten();
            return !manager.rahmen() && !manager.rahmenUnfertig();
        });
    }

    // Before the window, so that the window goes first.
    StufenweiserFenstermanager manager;
    QWidget fenster;
};

TEST_F(Fensterplatz, OpensCentredWhenItLooksAtItsFrameBeforeTheWindowManagerFinishedIt) {
    const struct {
        const char* name;
        int schonGeoeffnet;  // openings before, each with a frame taken in at once
    } faelle[] = {{"erstes Öffnen", 0}, {"wieder geöffnet", 1}};
    const QSize aussen = QSize(680, 640).grownBy(QMargins(StufenweiserFenstermanager::links, StufenweiserFenstermanager::oben,
                                                          StufenweiserFenstermanager::rechts, StufenweiserFenstermanager::unten));
    QRect erwartet(QPoint(), aussen);
    erwartet.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (int i = 0; i < fall.schonGeoeffnet; ++i) {
            const QRect r = oeffnen(false);
            EXPECT_EQ(r, erwartet) << r.x() << "," << r.y() << " " << r.width() << "×" << r.height();
            schliessen();
        }
        const QRect r = oeffnen(true);
        EXPECT_EQ(r, erwartet) << r.x() << "," << r.y() << " " << r.width() << "×" << r.height();
        schliessen();
    }
}

}  // namespace
