#include "scanner/views/bericht_fenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "bericht_beispiel.h"
#include "plattform/fake/fake_desktop.h"
#include "scanner/views/bericht_ansicht.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/eigener_stil.h"
#include "testhilfe/farbschema.h"
#include "testhilfe/geduld.h"

namespace scanner {
namespace {

QPushButton* knopf(QWidget& fenster, const QString& text) {
    for (auto* k : fenster.findChildren<QPushButton*>())
        if (k->text() == text) return k;
    return nullptr;
}

bool zeigtText(QWidget& fenster, const QString& text) {
    QApplication::processEvents();  // the row is laid out anew
    for (auto* l : fenster.findChildren<QLabel*>())
        if (l->isVisible() && l->text() == text) return true;
    return false;
}

// The report folder on a line of its own, whole where it fits, else shortened in its middle (its
// start and its end, the report's time, stay), with the whole path in its tool tip.
bool zeigtOrdner(QWidget& fenster, const std::filesystem::path& ordner) {
    QApplication::processEvents();
    const QString ganz = QStringLiteral("Gespeichert in ") + QString::fromStdString(ordner.string());
    for (auto* l : fenster.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->toolTip() != QString::fromStdString(ordner.string())) continue;
        if (l->fontMetrics().horizontalAdvance(ganz) <= l->contentsRect().width()) return l->text() == ganz;
        const auto teile = l->text().split(QChar(0x2026));
        return teile.size() == 2 && ganz.startsWith(teile[0]) && ganz.endsWith(teile[1]) &&
               teile[1].endsWith(QString::fromStdString(ordner.filename().string()));
    }
    return false;
}

// No button of the window shows less than its whole title.
bool knoepfeGanz(QWidget& fenster) {
    QApplication::processEvents();
    for (auto* k : fenster.findChildren<QPushButton*>())
        if (k->isVisible() && k->width() < k->sizeHint().width()) return false;
    return true;
}

class BerichtFensterTest : public ::testing::Test {
protected:
    std::unique_ptr<BerichtFenster> fenster(Fehlerbericht bericht = beispiel::bericht()) {
        auto f = std::make_unique<BerichtFenster>(std::move(bericht), BerichtWirkungen::von(prozesse, desktop),
                                                  "berichte@beispiel.test");
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get(), testhilfe::geduldMs));
        return f;
    }

    beispiel::Zustandsordner zustand;
    plattform::FakeProzessstarter prozesse;
    plattform::FakeDesktopOeffner desktop;
};

TEST_F(BerichtFensterTest, ReturnSendsAndTheHandOffClosesTheWindow) {
    auto f = fenster();
    EXPECT_EQ(f->windowTitle(), "Fehlfunktion melden");
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QTest::keyClick(f.get(), Qt::Key_Return);
    ASSERT_EQ(prozesse.aufrufe.size(), 1u);
    EXPECT_EQ(prozesse.aufrufe[0].programm, "xdg-email");
    EXPECT_FALSE(f->isVisible());
}

TEST_F(BerichtFensterTest, EscCloses) {
    auto f = fenster();
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(prozesse.aufrufe.empty());

    auto zweites = fenster();
    knopf(*zweites, "Schließen")->click();
    EXPECT_FALSE(zweites->isVisible());
}

TEST_F(BerichtFensterTest, TheContentFillsTheWindowTheFieldToWriteInIsMarkedAndQtsOwnStyleStaysOut) {
    auto f = fenster();
    QApplication::processEvents();
    const auto texte = f->findChildren<QPlainTextEdit*>();
    ASSERT_EQ(texte.size(), 2);
    QPlainTextEdit* beschreibung = texte[0]->isReadOnly() ? texte[1] : texte[0];
    QPlainTextEdit* bericht = texte[0]->isReadOnly() ? texte[0] : texte[1];
    // No empty band between the report text and the buttons.
    const int luecke = f->ansicht().sendenKnopf()->mapTo(f.get(), QPoint()).y() -
                       bericht->mapTo(f.get(), QPoint(0, bericht->height())).y();
    EXPECT_LE(luecke, 40);
    // The description says what belongs in it and has an edge of its own.
    EXPECT_FALSE(beschreibung->placeholderText().isEmpty());
    const QImage feld = f->grab(QRect(beschreibung->mapTo(f.get(), QPoint()), beschreibung->size())).toImage();
    const QColor rand = feld.pixelColor(feld.width() / 2, 0);
    const QColor innen = feld.pixelColor(feld.width() / 2, feld.height() / 2);
    EXPECT_GE(std::abs(qGray(rand.rgb()) - qGray(innen.rgb())), 20) << rand.name().toStdString() << " "
                                                                     << innen.name().toStdString();
    EXPECT_EQ(testhilfe::fremderStil(*f), std::vector<std::string>{});
}

TEST_F(BerichtFensterTest, TypingFollowsInTheReportTextAndSavingChangesTheButtonRow) {
    auto f = fenster();
    const auto texte = f->findChildren<QPlainTextEdit*>();
    ASSERT_EQ(texte.size(), 2);
    QPlainTextEdit* beschreibung = texte[0]->isReadOnly() ? texte[1] : texte[0];
    QPlainTextEdit* bericht = texte[0]->isReadOnly() ? texte[0] : texte[1];
    EXPECT_TRUE(bericht->toPlainText().contains("(nichts angegeben)"));
    EXPECT_TRUE(
        zeigtText(*f,
                  "Der Bericht enthält den aufgenommenen Ausschnitt, den daraus gelesenen Text und die erkannten "
                  "Zitate. Er wird lokal gespeichert. „Per E-Mail senden …“ legt ihn als neue E-Mail an "
                  "berichte@beispiel.test in dein E-Mail-Programm – abgeschickt wird erst, wenn du selbst "
                  "sendest."));
    beschreibung->setFocus();
    QTest::keyClicks(beschreibung, "Falsches Gesetz");
    // Return in the description is a line break, not the send button.
    QTest::keyClick(beschreibung, Qt::Key_Return);
    QTest::keyClicks(beschreibung, "zweite Zeile");
    EXPECT_TRUE(prozesse.aufrufe.empty());
    EXPECT_TRUE(bericht->toPlainText().contains("Was ist falsch\n--------------\nFalsches Gesetz\nzweite Zeile\n"));

    ASSERT_TRUE(knopf(*f, "Bericht speichern"));
    EXPECT_FALSE(knopf(*f, "Im Dateimanager zeigen")->isVisible());
    knopf(*f, "Bericht speichern")->click();
    EXPECT_TRUE(knopf(*f, "Erneut speichern"));
    EXPECT_FALSE(knopf(*f, "Bericht speichern"));
    ASSERT_TRUE(knopf(*f, "Im Dateimanager zeigen")->isVisible());
    testhilfe::bildSpeichern(*f, "bericht_fenster_gespeichert.png");
    // Where the line has the room, the whole path; narrowed to its least, still the folder's end.
    const QSize vorher = f->size();
    const auto ordner = zustand.berichte() / "2026-03-03 14-05-09";
    f->resize(1000, f->height());
    EXPECT_TRUE(testhilfe::wartenBis([&] { return zeigtOrdner(*f, ordner); }));
    f->resize(f->minimumSizeHint().width(), f->height());
    // The layout follows the new width in a pass of its own.
    EXPECT_TRUE(testhilfe::wartenBis([&] { return zeigtOrdner(*f, ordner) && knoepfeGanz(*f); }));
    testhilfe::bildSpeichern(*f, "bericht_fenster_schmal.png");
    f->resize(vorher);
    knopf(*f, "Im Dateimanager zeigen")->click();
    EXPECT_EQ(desktop.geoeffneteOrdner, std::vector<std::filesystem::path>{zustand.berichte() / "2026-03-03 14-05-09"});

    // No file manager took the folder: the row says so and where the report lies.
    desktop.keinProgramm = true;
    knopf(*f, "Im Dateimanager zeigen")->click();
    EXPECT_TRUE(zeigtText(
        *f, QString::fromStdString("Kein Dateimanager gefunden. Der Bericht liegt in " + ordner.string() + ".")));
    testhilfe::bildSpeichern(*f, "bericht_fenster_ohne_dateimanager.png");
    desktop.keinProgramm = false;
    knopf(*f, "Erneut speichern")->click();
    ASSERT_TRUE(knopf(*f, "Im Dateimanager zeigen")->isVisible());

    // A failed hand-off: the message in the row replaces the folder, the window stays.
    prozesse.exitCode = 3;
    desktop.linkGelingt = false;
    knopf(*f, "Per E-Mail senden …")->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(zeigtText(*f, "Kein E-Mail-Programm gefunden. Bitte den Ordner an berichte@beispiel.test schicken."));
    EXPECT_FALSE(knopf(*f, "Im Dateimanager zeigen")->isVisible());

    testhilfe::bildSpeichern(*f, "bericht_fenster.png");
}

// A clipboard lookup's report has no captured image to show and says what it holds instead.
TEST_F(BerichtFensterTest, AClipboardReportShowsNoImageAndSaysItHoldsTheClipboardsText) {
    for (const bool dunkel : {false, true}) {
        testhilfe::Farbschema schema(dunkel);
        auto f = fenster(beispiel::berichtAusZwischenablage());
        EXPECT_FALSE(zeigtText(*f, "Aufgenommener Ausschnitt"));
        EXPECT_TRUE(zeigtText(*f,
                              "Der Bericht enthält den Text aus der Zwischenablage und die darin erkannten Zitate. "
                              "Er wird lokal gespeichert. „Per E-Mail senden …“ legt ihn als neue E-Mail an "
                              "berichte@beispiel.test in dein E-Mail-Programm – abgeschickt wird erst, wenn du "
                              "selbst sendest."));
        const auto texte = f->findChildren<QPlainTextEdit*>();
        ASSERT_EQ(texte.size(), 2);
        QPlainTextEdit* beschreibung = texte[0]->isReadOnly() ? texte[1] : texte[0];
        QPlainTextEdit* bericht = texte[0]->isReadOnly() ? texte[0] : texte[1];
        EXPECT_TRUE(bericht->toPlainText().contains("Was in der Zwischenablage stand"));
        // The room the image leaves goes to the report text, not into gaps around the description.
        QLabel* beschriftung = nullptr;
        for (auto* l : f->findChildren<QLabel*>())
            if (l->text() == "Beschreibung") beschriftung = l;
        ASSERT_NE(beschriftung, nullptr);
        EXPECT_LE(beschreibung->mapTo(f.get(), QPoint()).y() - beschriftung->mapTo(f.get(), QPoint()).y(),
                  beschriftung->sizeHint().height() + 8);
        EXPECT_TRUE(knoepfeGanz(*f));
        testhilfe::bildSpeichern(
            *f, dunkel ? "bericht_fenster_zwischenablage_dunkel.png" : "bericht_fenster_zwischenablage_hell.png");
    }
}

}  // namespace
}  // namespace scanner
