// The alerts, tooltips and stock controls of the program as a user sees them on a desktop with a
// window manager and a compositor, light and dark: drawn with the palette, not by Qt's style.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>

#include "app/app_delegate.h"
#include "app/echte_umgebung.h"
#include "app/einstellungen/befehl_aufnehmer.h"
#include "app/einstellungen/einstellungen_fenster.h"
#include "app/programmfenster.h"
#include "app_x11_hilfe.h"
#include "browser/fenster/gesetzesfenster.h"
#include "browser/gesetzes_model.h"
#include "library/rechtskreis.h"
#include "palette/aussehen.h"
#include "palette/auswahlkapsel.h"
#include "palette/deckkraft.h"
#include "palette/tooltipfarben.h"
#include "plattform/arbeitsplatz/arbeitsplatz.h"
#include "scanner/views/bericht_fenster.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/farbschema.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/geduld.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using testhilfe::warten;
namespace Marke = palette::Marke;

QImage schirm() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

int abstand(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Clearly coloured pixels of a hue the palette never uses: the yellow of a warning triangle, the
// green of a check mark, the blue of the desktop's highlight.
int fremdeFarbtoene(const QImage& bild) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.hslSaturationF() < 0.4F || c.lightnessF() < 0.2F || c.lightnessF() > 0.9F) continue;
            const float ton = c.hslHueF() * 360;
            if (ton > 35 && ton < 260) ++anzahl;
        }
    return anzahl;
}

// A capsule leaves its corners to what lies around it; a square button or box fills them.
void rundeEcken(const QImage& bild, const QWidget& w, const char* name) {
    const QRect r(w.mapToGlobal(QPoint()), w.size());
    const QColor umher = bild.pixelColor(r.topLeft() + QPoint(-3, r.height() / 2));
    for (const QPoint& ecke : {r.topLeft() + QPoint(3, 3), r.bottomRight() - QPoint(3, 3)})
        EXPECT_LE(abstand(bild.pixelColor(ecke), umher), 8)
            << name << ": corner " << bild.pixelColor(ecke).name().toStdString() << " beside "
            << umher.name().toStdString();
}

// The alert for a link no program opened, and so every alert: the window's paper, no symbol,
// capsule buttons, and the address on one line, shortened in the middle.
TEST(PalettenlookX11, EveryAlertWearsThePaletteAndKeepsTheAddressOnOneLine) {
    testhilfe::TemporaererOrdner ordner;
    ::setenv("XDG_CONFIG_HOME", ordner.pfad().c_str(), 1);
    const std::string adresse = "https://www.gesetze-im-internet.de/bgb/__823.html?" + std::string(90, 'x') + "=1";
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        testhilfe::Compositor compositor;
        testhilfe::Farbschema schema(dunkel);
        EchteUmgebung echt({});
        const AppUmgebung umgebung = echt.umgebung();
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            // Whatever the checks find, the alert closes again.
            const auto schliessen = qScopeGuard([] {
                if (auto* offen = QApplication::activeModalWidget()) offen->close();
            });
            QWidget* alert = nullptr;
            const bool da = warten([&] {
                alert = QApplication::activeModalWidget();
                return alert && alert->windowHandle() && alert->windowHandle()->isExposed();
            });
            if (da) {
                gesehen = true;
                // Once the compositor shows the window's paper.
                const QPoint innen = alert->mapToGlobal(QPoint(6, 6));
                const QColor papier = palette::farbe(Marke::papier);
                QImage bild;
                EXPECT_TRUE(warten([&] {
                    bild = schirm();
                    return abstand(bild.pixelColor(innen), papier) <= 3;
                })) << "ground " << bild.pixelColor(innen).name().toStdString() << " for "
                        << papier.name().toStdString();
                const QRect rahmen(alert->mapToGlobal(QPoint()), alert->size());
                testhilfe::bildschirmSpeichern(dunkel ? "hinweis_dunkel.png" : "hinweis_hell.png",
                                               rahmen.adjusted(-20, -20, 20, 20));
                EXPECT_EQ(fremdeFarbtoene(bild.copy(rahmen)), 0);
                EXPECT_GE(alert->width(), 360);
                const auto knoepfe = alert->findChildren<QPushButton*>();
                EXPECT_EQ(knoepfe.size(), 1);
                for (auto* k : knoepfe) rundeEcken(bild, *k, "OK");
                QLabel* text = nullptr;
                for (auto* l : alert->findChildren<QLabel*>())
                    if (QString(l->text()).remove(QChar(0x2060)).contains("https://")) text = l;
                ASSERT_NE(text, nullptr);
                // The address shortened in the middle, laid out on one line of the text.
                QTextDocument satz;
                satz.setDefaultFont(text->font());
                satz.setDocumentMargin(0);
                satz.setHtml(text->text());
                satz.setTextWidth(text->contentsRect().width());
                // Where the address begins and ends in the laid-out text, word joiners and all.
                const QString angezeigt = satz.toPlainText();
                const auto beginn = angezeigt.indexOf('h', angezeigt.indexOf(QStringLiteral("hat")) + 3);
                ASSERT_GE(beginn, 3);
                const auto ende = angezeigt.indexOf(' ', beginn);
                const QString gezeigt = angezeigt.mid(beginn, ende - beginn);
                EXPECT_TRUE(QString(gezeigt).remove(QChar(0x2060)).startsWith("https://")) << gezeigt.toStdString();
                EXPECT_TRUE(gezeigt.contains(QChar(0x2026))) << gezeigt.toStdString();
                const QTextBlock block = satz.findBlock(int(beginn));
                const QTextLayout* zeilen = block.layout();
                const int erste = zeilen->lineForTextPosition(int(beginn) - block.position()).lineNumber();
                const int letzte = zeilen->lineForTextPosition(int(ende) - 1 - block.position()).lineNumber();
                EXPECT_EQ(erste, letzte) << "the address runs over lines " << erste << " to " << letzte;
            }
        });
        umgebung.hinweise.melden("Link nicht geöffnet", "Kein Browser hat " + adresse + " geöffnet.");
        EXPECT_TRUE(gesehen);
    }
}

// Tooltips on the card in the ink, light and dark, not on Qt's yellow.
TEST(PalettenlookX11, TooltipsWearThePalette) {
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        testhilfe::Compositor compositor;
        testhilfe::Farbschema schema(dunkel);
        palette::Tooltipfarben tooltipfarben;
        QWidget fenster;
        fenster.setGeometry(300, 300, 300, 200);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::geduldMs));
        fenster.activateWindow();
        QWidget* tipp = nullptr;
        // Shown again while it is not on the screen, as a pointer resting on a control does.
        ASSERT_TRUE(warten([&] {
            QToolTip::showText(fenster.mapToGlobal(QPoint(40, 40)), QStringLiteral("Ergebnisfenster verschieben"),
                               &fenster);
            for (auto* w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed())
                    tipp = w;
            return tipp != nullptr;
        }));
        const QColor karte = palette::farbe(Marke::karte);
        const QPoint innen = tipp->mapToGlobal(QPoint(3, tipp->height() / 2));
        QColor gesehen;
        EXPECT_TRUE(warten([&] {
            gesehen = schirm().pixelColor(innen);
            return abstand(gesehen, karte) <= 3;
        })) << "the tip's ground " << gesehen.name().toStdString() << " for " << karte.name().toStdString();
        testhilfe::bildschirmSpeichern(dunkel ? "tooltip_dunkel.png" : "tooltip_hell.png",
                                       QRect(tipp->mapToGlobal(QPoint()), tipp->size()).adjusted(-10, -10, 10, 10));
        QToolTip::hideText();
    }
}

// The contrast a text reaches on its ground: that of its strongest pixel, where the glyphs are
// drawn solid.
double staerksterKontrast(const QImage& bild, const QRect& bereich, const QColor& grund) {
    const auto ton = [](const QColor& c) { return Marke::Ton{c.redF(), c.greenF(), c.blueF()}; };
    double staerkste = 1;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            staerkste = std::max(staerkste, Marke::kontrastverhaeltnis(ton(bild.pixelColor(x, y)), ton(grund)));
    return staerkste;
}

// The report's description field says what belongs in it in a colour that reads on the field
// (4.5 : 1), light and dark.
TEST(PalettenlookX11, TheReportsPlaceholderReadsOnItsField) {
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        testhilfe::Compositor compositor(true);
        testhilfe::Farbschema schema(dunkel);
        scanner::Fehlerbericht bericht;
        bericht.zeitpunkt = std::chrono::system_clock::now();
        bericht.aufnahme = QImage(400, 60, QImage::Format_RGB32);
        bericht.aufnahme.fill(QColor(250, 248, 240));
        QPainter(&bericht.aufnahme).drawText(bericht.aufnahme.rect(), Qt::AlignCenter, QStringLiteral("§ 823 BGB"));
        scanner::BerichtFenster fenster(std::move(bericht));
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::geduldMs));
        QPlainTextEdit* feld = nullptr;
        for (auto* f : fenster.findChildren<QPlainTextEdit*>())
            if (!f->isReadOnly()) feld = f;
        ASSERT_NE(feld, nullptr);
        ASSERT_TRUE(feld->toPlainText().isEmpty());

        // The first line of the placeholder, right of where the caret blinks, on the field's empty
        // lower right.
        const QRect r(feld->mapToGlobal(QPoint()), feld->size());
        double kontrast = 1;
        const bool lesbar = warten([&] {
            const QImage bild = schirm().copy(r);
            kontrast = staerksterKontrast(bild, QRect(14, 4, r.width() / 2, 22),
                                          bild.pixelColor(r.width() - 12, r.height() - 10));
            return kontrast >= 4.5;
        });
        testhilfe::bildschirmSpeichern(dunkel ? "bericht_platzhalter_dunkel.png" : "bericht_platzhalter.png",
                                       fenster.frameGeometry());
        EXPECT_TRUE(lesbar) << "the placeholder reaches " << kontrast << " : 1";
    }
}

// The opened list of a capsule box (the settings' home Land) is a rounded card like the capsule,
// not Qt's square list: its corners leave what lies behind it, light and dark.
TEST(PalettenlookX11, TheOpenedListOfACapsuleBoxHasRoundCorners) {
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        testhilfe::Compositor compositor(true);
        testhilfe::Farbschema schema(dunkel);
        // Behind the list a colour the palette never uses.
        const QColor hinten(40, 160, 60);
        QWidget fenster;
        fenster.setStyleSheet(QString("QWidget#hinten { background: %1; }").arg(hinten.name()));
        fenster.setObjectName("hinten");
        fenster.setGeometry(500, 150, 600, 800);
        palette::Auswahlkapsel kapsel(&fenster);
        kapsel.addItem(QStringLiteral("Kein Land"));
        for (const auto& land : library::Rechtskreis::laender())
            kapsel.addItem(QString::fromStdString(land.name()));
        kapsel.setGeometry(200, 200, 190, kapsel.sizeHint().height());
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::geduldMs));
        kapsel.showPopup();
        QWidget* liste = kapsel.view()->window();
        ASSERT_TRUE(warten([&] { return liste->isVisible() && liste->windowHandle()->isExposed(); }));
        const QRect r(liste->mapToGlobal(QPoint()), liste->size());
        ASSERT_TRUE(QRect(fenster.mapToGlobal(QPoint()), fenster.size()).contains(r.adjusted(-4, -4, 4, 4)));

        // Each corner pixel as the pixel beside it outside the list: the colour behind, as far as a
        // compositor's own shadow darkens it there.
        int fern = 0;
        const bool rund = warten([&] {
            const QImage bild = schirm();
            fern = 0;
            for (const auto& [ecke, aussen] : {std::pair{r.topLeft() + QPoint(1, 1), QPoint(-3, 0)},
                                               std::pair{r.topRight() + QPoint(-1, 1), QPoint(3, 0)},
                                               std::pair{r.bottomLeft() + QPoint(1, -1), QPoint(-3, 0)},
                                               std::pair{r.bottomRight() - QPoint(1, 1), QPoint(3, 0)}})
                fern = std::max(fern, abstand(bild.pixelColor(ecke), bild.pixelColor(ecke + aussen)));
            // The card's colour between its edge and its rows.
            const QColor innen = bild.pixelColor(r.left() + 3, r.center().y());
            return fern <= 24 && abstand(innen, palette::farbe(Marke::karte)) <= 24;
        });
        testhilfe::bildschirmSpeichern(dunkel ? "auswahlkapsel_liste_dunkel.png" : "auswahlkapsel_liste.png",
                                       r.adjusted(-30, -30, 30, 30));
        EXPECT_TRUE(rund) << "a corner of the list is " << fern << " from what lies beside it";
        kapsel.hidePopup();
    }
}

using PalettenKnoepfeX11 = GesehenesProgrammX11;

// The settings' country box and the shortcut recorder's buttons, and the law window's hint card's
// "Verstanden", are capsules in the palette's colours, light and dark.
TEST_F(PalettenKnoepfeX11, TheControlsOfTheSettingsAndTheHintCardAreCapsules) {
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        testhilfe::Compositor compositor;
        testhilfe::Farbschema schema(dunkel);
        // The hint card shows until the law window has been opened once.
        vorgaben.setzen(browser::GesetzesModel::startHinweisSchluessel, false);
        delegat = std::make_unique<AppDelegate>(umgebung());
        delegat->starten();
        auto* gesetze = delegat->fenster().gesetzesfenster();
        ASSERT_NE(gesetze, nullptr);
        ASSERT_TRUE(warten([&] { return gesetze->isVisible() && gesetze->windowHandle()->isExposed(); }));
        QPushButton* verstanden = nullptr;
        for (auto* k : gesetze->findChildren<QPushButton*>())
            if (k->text() == QStringLiteral("Verstanden") && k->isVisible()) verstanden = k;
        ASSERT_NE(verstanden, nullptr);
        delegat->oeffneEinstellungen();
        auto* einstellungen = delegat->fenster().einstellungenFenster();
        ASSERT_TRUE(warten([&] { return einstellungen->isVisible() && einstellungen->windowHandle()->isExposed(); }));
        auto* land = einstellungen->findChild<QComboBox*>(QStringLiteral("heimatAuswahl"));
        ASSERT_NE(land, nullptr);
        const auto aufnehmer = einstellungen->findChildren<einstellungen::BefehlAufnehmer*>();
        ASSERT_FALSE(aufnehmer.empty());

        const auto pruefen = [&](QWidget& fenster, const std::vector<std::pair<QWidget*, const char*>>& teile) {
            fenster.raise();
            fenster.activateWindow();
            QImage bild;
            // Once the window stands in front with its controls painted.
            EXPECT_TRUE(warten([&] {
                bild = schirm();
                const QPoint mitte = teile.front().first->mapToGlobal(teile.front().first->rect().center());
                return QGuiApplication::topLevelAt(mitte) == fenster.windowHandle();
            }));
            testhilfe::bildschirmSpeichern(
                QString("%1_%2.png").arg(fenster.objectName().isEmpty() ? "fenster" : fenster.objectName(),
                                         dunkel ? "dunkel" : "hell"),
                fenster.frameGeometry());
            for (const auto& [w, name] : teile) rundeEcken(bild, *w, name);
        };
        einstellungen->setObjectName("einstellungen_knoepfe");
        std::vector<std::pair<QWidget*, const char*>> teile{{land, "Land"}};
        for (auto* a : aufnehmer) teile.emplace_back(a->knopf(), "Aufnehmer");
        pruefen(*einstellungen, teile);
        // The list of Länder opened, to be looked at.
        land->showPopup();
        QWidget* liste = land->view()->window();
        EXPECT_TRUE(warten([&] { return liste->isVisible() && liste->windowHandle()->isExposed(); }));
        testhilfe::bildschirmSpeichern(dunkel ? "einstellungen_laender_dunkel.png" : "einstellungen_laender_hell.png",
                                       einstellungen->frameGeometry().united(liste->geometry()));
        land->hidePopup();
        gesetze->setObjectName("gesetze_knoepfe");
        pruefen(*gesetze, {{verstanden, "Verstanden"}});
        delegat->scanner()->stoppen();
        delegat.reset();
    }
}

}  // namespace
}  // namespace app
