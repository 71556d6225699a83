// Where the titled windows open under a window manager: centred, frame and all, on the screen that
// holds the pointer, whatever corner the window manager would have chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "app/app_delegate.h"
#include "app/einfuehrung/einfuehrung_fenster.h"
#include "app/einstellungen/einstellungen_fenster.h"
#include "app/ende_zu_ende/x11_fenstersuche.h"
#include "app/ueber_dialog.h"
#include "app_x11_hilfe.h"
#include "palette/fensterplatz.h"
#include "scanner/views/bericht_fenster.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/x11_bildschirm.h"

namespace app {
namespace {

using testhilfe::warten;

class Fensterplatz : public ::testing::Test, protected X11Schreibtisch {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(), testhilfe::x11Bildschirm));
        vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true);
        // Away from the middle, where a window manager that places under the pointer would put it.
        eingabe.zeigerBewegen(300, 200);
        eingabe.abgleichen();
        delegat = std::make_unique<AppDelegate>(umgebung({"--anmeldeobjekt"}));
        delegat->starten();
    }
    void TearDown() override {
        delegat->scanner()->stoppen();
        delegat->scanner()->panelVerbergen();
    }

    // The frame of the window as another client sees it, once the window manager framed it and it
    // stands still where `amZiel` wants it; if it never gets there, where it stood last. A loaded
    // machine may show the window manager's own place for a while before the program's.
    std::optional<QRect> rahmen(QWidget& fenster, const std::function<bool(const QRect&)>& amZiel) {
        ende_zu_ende::X11Fenstersuche suche(eingabe.verbindung());
        const auto id = static_cast<xcb_window_t>(fenster.winId());
        std::optional<QRect> letzter;
        int gleich = 0;
        warten([&] {
            std::optional<QRect> jetzt;
            for (const auto& f : suche.fensterVon(QCoreApplication::applicationPid()))
                if (f.id == id && f.aussen != f.rahmen) jetzt = f.aussen;
            gleich = jetzt && jetzt == letzter ? gleich + 1 : 0;
            letzter = jetzt;
            return gleich >= 5 && amZiel(*jetzt);
        });
        return letzter;
    }
};

TEST_F(Fensterplatz, EachTitledWindowOpensWithItsFrameCentredOnTheScreen) {
    std::unique_ptr<scanner::BerichtFenster> bericht;
    const struct {
        const char* name;
        const char* bild;
        std::function<QWidget*()> oeffnen;
    } faelle[] = {
        {"Einstellungen", "fensterplatz_einstellungen.png",
         [&]() -> QWidget* {
             delegat->oeffneEinstellungen();
             return delegat->fenster().einstellungenFenster();
         }},
        {"Kurzanleitung", "fensterplatz_kurzanleitung.png",
         [&]() -> QWidget* {
             delegat->zeigeEinfuehrung();
             return delegat->fenster().einfuehrungsfenster();
         }},
        {"Über Tessaluma", "fensterplatz_ueber.png",
         [&]() -> QWidget* {
             delegat->zeigeUeber();
             return delegat->fenster().ueberDialog();
         }},
        {"Fehlfunktion melden", "fensterplatz_bericht.png",
         [&]() -> QWidget* {
             scanner::Fehlerbericht b;
             b.aufnahme = QImage(400, 60, QImage::Format_RGB32);
             b.aufnahme.fill(Qt::white);
             bericht = std::make_unique<scanner::BerichtFenster>(std::move(b));
             bericht->show();
             return bericht.get();
         }},
    };
    const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QWidget* fenster = fall.oeffnen();
        ASSERT_TRUE(fenster);
        const auto r = rahmen(*fenster, [&](const QRect& aussen) {
            return std::abs(aussen.center().x() - mitte.x()) <= 1 && std::abs(aussen.center().y() - mitte.y()) <= 1;
        });
        ASSERT_TRUE(r) << "kein Rahmen des Fenstermanagers";
        testhilfe::bildschirmSpeichern(QString::fromUtf8(fall.bild));
        // Integer halves of odd sizes: a pixel either way.
        EXPECT_LE(std::abs(r->center().x() - mitte.x()), 1) << r->x() << "," << r->y() << " " << r->width() << "×"
                                                            << r->height();
        EXPECT_LE(std::abs(r->center().y() - mitte.y()), 1) << r->x() << "," << r->y() << " " << r->width() << "×"
                                                            << r->height();
        fenster->close();
    }
}

TEST_F(Fensterplatz, AWindowTallerThanTheScreenKeepsItsTitleBarOnIt) {
    QWidget hoch;
    hoch.setWindowTitle(QStringLiteral("Hoch"));
    hoch.resize(500, testhilfe::x11Bildschirm.height() + 200);
    palette::mittigOeffnen(hoch);
    hoch.show();
    const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
    const auto r = rahmen(hoch, [&](const QRect& aussen) {
        return aussen.top() == flaeche.top() && std::abs(aussen.center().x() - flaeche.center().x()) <= 1;
    });
    ASSERT_TRUE(r) << "kein Rahmen des Fenstermanagers";
    EXPECT_EQ(r->top(), flaeche.top());
    EXPECT_LE(std::abs(r->center().x() - flaeche.center().x()), 1);
}

}  // namespace
}  // namespace app
