/*
 * Tests the button that stands for a norm's amendment notes: the texts it offers to tooltip and
 * screen reader, its colour under the pointer, and the list it opens. Hover is simulated with
 * events sent straight to the widget, and the colour is read from a rendered image.
 */
#include "normtext/views/aenderungsnachweise_ansicht.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>

using normtext::views::AenderungsnachweiseAnsicht;

namespace {

// The reddest pixel of the button: the symbol's colour where it is drawn fully.
QColor symbolfarbe(QWidget& w) {
    QImage bild = w.grab().toImage();
    QColor beste = bild.pixelColor(0, 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            QColor c = bild.pixelColor(x, y);
            // Red minus green keeps neutral pixels near 0, so paper and grey edges lose to the
            // coloured symbol.
            if (c.red() - c.green() > beste.red() - beste.green()) beste = c;
        }
    return beste;
}

void betreten(QWidget& w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)));
    // sendEvent delivers before it returns, so the hover state can be checked on the next line.
    QApplication::sendEvent(&w, &e);
}

void verlassen(QWidget& w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
}

TEST(AenderungsnachweiseAnsicht, NamesItsNotesInTooltipAndAccessibility) {
    AenderungsnachweiseAnsicht eine({"Geändert durch Art. 1 G v. 1.1.2020"});
    EXPECT_EQ(eine.accessibleName(), "Änderungsnachweis");
    AenderungsnachweiseAnsicht zwei({"Erste\nZeile", "Zweite"});
    EXPECT_EQ(zwei.accessibleName(), "2 Änderungsnachweise");
    // The tooltip keeps line breaks and separates notes by a blank line; the description below
    // flattens both to spaces.
    EXPECT_EQ(zwei.toolTip(), "Erste\nZeile\n\nZweite");
    EXPECT_EQ(zwei.accessibleDescription(), "Erste\nZeile Zweite");
    EXPECT_GE(zwei.sizeHint().width(), 6);
}

TEST(AenderungsnachweiseAnsicht, TurnsRedWhileThePointerIsOverIt) {
    AenderungsnachweiseAnsicht knopf({"Notiz"});
    knopf.resize(knopf.sizeHint());
    knopf.show();
    const QColor ruhig = symbolfarbe(knopf);
    betreten(knopf);
    EXPECT_TRUE(knopf.darueber());
    const QColor rot = symbolfarbe(knopf);
    verlassen(knopf);
    EXPECT_FALSE(knopf.darueber());
    // note colour 0.36/0.33/0.30 at rest, deep accent red 0.43/0.07/0.10 under the pointer
    EXPECT_LT(ruhig.red() - ruhig.green(), 20);
    // In 8-bit values the accent gives about 110 - 18 = 92 and the resting colour 92 - 84 = 8,
    // well clear of both limits.
    EXPECT_GT(rot.red() - rot.green(), 60);
}

TEST(AenderungsnachweiseAnsicht, AClickOpensTheListAndASecondClosesIt) {
    AenderungsnachweiseAnsicht knopf({"Erste Notiz\nmit zweiter Zeile", "Zweite Notiz"});
    knopf.resize(knopf.sizeHint());
    knopf.show();
    EXPECT_FALSE(knopf.popoverOffen());

    knopf.click();
    ASSERT_TRUE(knopf.popoverOffen());
    ASSERT_TRUE(knopf.liste());
    QStringList texte;
    for (auto* label : knopf.liste()->findChildren<QLabel*>()) texte << label->text();
    EXPECT_EQ(texte, (QStringList{"2 Änderungsnachweise", "Erste Notiz\nmit zweiter Zeile", "Zweite Notiz"}));
    EXPECT_LE(knopf.liste()->width(), 360);

    knopf.click();
    EXPECT_FALSE(knopf.popoverOffen());

    // Closing the list from outside (Esc, a click elsewhere) also ends the open state.
    knopf.click();
    // Asks for the list again after reopening instead of reusing a pointer from the first opening.
    ASSERT_TRUE(knopf.liste());
    knopf.liste()->close();
    EXPECT_FALSE(knopf.popoverOffen());
}

}  // namespace
