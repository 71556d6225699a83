// The program's own icon: compiled into the program, drawn in the palette's colours at every size a
// desktop asks for, and shown by the windows that show the window icon.
#include "app/programmsymbol.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>

#include "app/einfuehrung/programm_symbol.h"
#include "app/ueber_dialog.h"
#include "palette/marke.h"
#include "testhilfe/bildschirmfoto.h"

namespace app {
namespace {

bool nahe(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

// How many opaque pixels of the picture are close to the colour.
int punkte(const QImage& bild, const QColor& farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.alpha() > 200 && nahe(c, farbe)) ++n;
        }
    return n;
}

QColor hellAufgeloest(const palette::Marke::Farbe& farbe) {
    return farbe.aufloesen(palette::Erscheinung::hell);
}

// The window icon set for one test, and taken away again: other tests draw the stand-in without it.
class MitProgrammsymbol : public ::testing::Test {
protected:
    MitProgrammsymbol() { QApplication::setWindowIcon(programmsymbol()); }
    ~MitProgrammsymbol() override { QApplication::setWindowIcon(QIcon()); }
};

TEST(Programmsymbol, EverySizeShowsTheRedMagnifierOnTheCardWithClearCorners) {
    const QIcon symbol = programmsymbol();
    ASSERT_FALSE(symbol.isNull()) << "the icon is not compiled into the program";
    const int groessen[] = {16, 24, 32, 48, 64, 128};
    // All sizes side by side, on a light and on a dark desktop, four times enlarged.
    QImage bogen(4 * (128 + 8) * 6, 4 * 2 * (128 + 8), QImage::Format_ARGB32_Premultiplied);
    bogen.fill(QColor(246, 245, 244));
    QPainter maler(&bogen);
    maler.fillRect(0, bogen.height() / 2, bogen.width(), bogen.height() / 2, QColor(36, 36, 36));
    int x = 0;
    for (const int groesse : groessen) {
        SCOPED_TRACE(groesse);
        const QImage bild = symbol.pixmap(QSize(groesse, groesse), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(bild.size(), QSize(groesse, groesse));
        testhilfe::bildSpeichern(bild, QStringLiteral("programmsymbol_%1.png").arg(groesse));
        for (const QPoint ecke : {QPoint(0, 0), QPoint(groesse - 1, 0), QPoint(0, groesse - 1)})
            EXPECT_EQ(bild.pixelColor(ecke).alpha(), 0) << ecke.x() << "," << ecke.y();
        // The lens ring in the accent, the handle in the deep red, both on the card.
        const int flaeche = groesse * groesse;
        EXPECT_GT(punkte(bild, hellAufgeloest(palette::Marke::akzent)), flaeche / 30);
        EXPECT_GT(punkte(bild, hellAufgeloest(palette::Marke::akzentTief)), 0);
        EXPECT_GT(punkte(bild, hellAufgeloest(palette::Marke::karte)), flaeche / 6);
        for (const int reihe : {0, 1}) {
            maler.drawImage(QRect(x, reihe * bogen.height() / 2 + 16, 4 * groesse, 4 * groesse), bild);
        }
        x += 4 * (128 + 8);
    }
    maler.end();
    testhilfe::bildSpeichern(bogen, QStringLiteral("programmsymbol_groessen.png"));
}

TEST_F(MitProgrammsymbol, TheAboutDialogAndTheGuideShowIt) {
    UeberDialog ueber;
    const QLabel* bild = nullptr;
    for (const QLabel* l : ueber.findChildren<QLabel*>())
        if (!l->pixmap().isNull()) bild = l;
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->pixmap().toImage(), programmsymbol().pixmap(64, 64).toImage());
    ueber.show();
    testhilfe::bildSpeichern(ueber, QStringLiteral("ueber_mit_programmsymbol.png"));

    const QImage fuehrung = einfuehrung::programmSymbol(34, QSize(60, 60)).toImage();
    testhilfe::bildSpeichern(fuehrung, QStringLiteral("einfuehrung_programmsymbol.png"));
    EXPECT_GT(punkte(fuehrung.convertToFormat(QImage::Format_ARGB32), hellAufgeloest(palette::Marke::akzent)), 60 * 60 / 30);
    EXPECT_EQ(fuehrung.pixelColor(0, 0).alpha(), 0);
}

}  // namespace
}  // namespace app
