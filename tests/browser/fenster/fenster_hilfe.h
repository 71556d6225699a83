#pragma once
// What the tests of the law browser's views share: a model over the small library of the model's
// tests and pictures of widgets written beside the test program.

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <map>

#include "browser/fenster/aussehen.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/gesetzes_model_hilfe.h"
#include "testhilfe/bildschirmfoto.h"

namespace browser::fenster::test {

using browser::test::kleineBibliothek;
using browser::test::ModellUmgebung;

// The widget as it paints itself at its size (shown offscreen), over the window's ground.
inline QImage bildVon(QWidget& widget) {
    widget.show();
    QCoreApplication::processEvents();
    QImage bild(widget.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(farbe(palette::Marke::fensterGrund));
    QPainter maler(&bild);
    widget.render(&maler);
    maler.end();
    return bild;
}

// Paints the widget at its size (shown offscreen) and writes the PNG; returns its path.
inline QString bildSchreiben(QWidget& widget, const QString& name) {
    return testhilfe::bildSpeichern(bildVon(widget), "bild_" + name + ".png");
}

// The colour most pixels of the area have: what the text there is drawn on.
inline QColor grundIn(const QImage& bild, const QRect& bereich) {
    std::map<QRgb, int> zahl;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) ++zahl[bild.pixel(x, y)];
    QRgb grund = 0;
    int meiste = -1;
    for (const auto& [farbe, n] : zahl)
        if (n > meiste) std::tie(grund, meiste) = std::pair{farbe, n};
    return QColor::fromRgb(grund);
}

// The ink of the text in the area: the pixel that differs most from the ground.
inline QColor tinteIn(const QImage& bild, const QRect& bereich) {
    const QColor grund = grundIn(bild, bereich);
    QColor tinte = grund;
    int weiteste = -1;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            const int weite = std::abs(c.red() - grund.red()) + std::abs(c.green() - grund.green()) +
                              std::abs(c.blue() - grund.blue());
            if (weite > weiteste) std::tie(tinte, weiteste) = std::pair{c, weite};
        }
    return tinte;
}

// Whether text in `tinte` on `grund` is drawn in `erwartet`: anti-aliased edges lie between the
// ground and the colour, so the ink must lie on that line, and at least most of the way along it.
inline ::testing::AssertionResult inFarbe(const QColor& tinte, const QColor& grund, const QColor& erwartet) {
    const double d[3] = {double(erwartet.red() - grund.red()), double(erwartet.green() - grund.green()),
                         double(erwartet.blue() - grund.blue())};
    const double t[3] = {double(tinte.red() - grund.red()), double(tinte.green() - grund.green()),
                         double(tinte.blue() - grund.blue())};
    const double laenge = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double anteil = laenge > 0 ? (t[0] * d[0] + t[1] * d[1] + t[2] * d[2]) / laenge : 0;
    double abweichung = 0;
    for (int i = 0; i < 3; ++i) abweichung = std::max(abweichung, std::abs(t[i] - anteil * d[i]));
    if (anteil >= 0.6 && abweichung <= 24) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ink " << tinte.name().toStdString() << " on " << grund.name().toStdString()
                                         << ", expected " << erwartet.name().toStdString() << " (share " << anteil
                                         << ", off by " << abweichung << ")";
}

// The desktop's colours for as long as it lives: light or dark, with a text colour for buttons and
// views that no colour of our palette resembles, so that text taking it instead of ours shows.
class Systemfarben {
public:
    explicit Systemfarben(bool dunkel) : vorher_(QApplication::palette()) {
        QPalette p = vorher_;
        p.setColor(QPalette::Window, dunkel ? QColor(30, 30, 30) : QColor(239, 239, 239));
        p.setColor(QPalette::Base, dunkel ? QColor(20, 20, 20) : QColor(255, 255, 255));
        for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(rolle, QColor(0, 200, 0));
        QApplication::setPalette(p);
    }
    ~Systemfarben() { QApplication::setPalette(vorher_); }
    Systemfarben(const Systemfarben&) = delete;
    Systemfarben& operator=(const Systemfarben&) = delete;

private:
    QPalette vorher_;
};

// A model over the small library with its register loaded, so that citations resolve.
class KleineBibliothek : public ::testing::Test {
protected:
    void SetUp() override {
        kleineBibliothek(b);
        m = u.modell(b.pfad());
        ASSERT_TRUE(browser::test::registerAbwarten(*m));
    }

    testhilfe::Testbibliothek b;
    ModellUmgebung u;
    std::unique_ptr<GesetzesModel> m;
};

// The root view over the small library, shown wide, without the start hint.
class AnsichtUeberKleinerBibliothek : public KleineBibliothek {
protected:
    void SetUp() override {
        KleineBibliothek::SetUp();
        m->setStartHinweis(false);
        ansicht = std::make_unique<Gesetzesansicht>(*m, Gesetzesansicht::Umgebung{});
        ansicht->resize(1200, 800);
        ansicht->show();
    }

    std::unique_ptr<Gesetzesansicht> ansicht;
};

}  // namespace browser::fenster::test
