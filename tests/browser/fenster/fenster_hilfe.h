#pragma once
// What the tests of the law browser's views share: a model over the small library of the model's
// tests and pictures of widgets written beside the test program.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "browser/fenster/aussehen.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/gesetzes_model_hilfe.h"
#include "testhilfe/bildschirmfoto.h"

namespace browser::fenster::test {

using browser::test::kleineBibliothek;
using browser::test::ModellUmgebung;

// Paints the widget at its size (shown offscreen) and writes the PNG; returns its path.
inline QString bildSchreiben(QWidget& widget, const QString& name) {
    widget.show();
    QCoreApplication::processEvents();
    QImage bild(widget.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(farbe(panel::Marke::fensterGrund));
    QPainter maler(&bild);
    widget.render(&maler);
    maler.end();
    return testhilfe::bildSpeichern(bild, "bild_" + name + ".png");
}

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
