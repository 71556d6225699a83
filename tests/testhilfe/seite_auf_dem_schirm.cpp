/*
 * Puts a rendered page on the X screen in a bare window and reads it back through the real screen
 * capture. The constructor shows the window only when the screen's density matches, then polls
 * until the picture has settled. Later calls take fresh captures, so they see the page only while
 * the object lives and nothing covers it.
 */
#include "testhilfe/seite_auf_dem_schirm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <variant>

#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"
#include "testhilfe/geduld.h"

namespace testhilfe {

namespace {

class Seitenfenster : public QWidget {
public:
    explicit Seitenfenster(const GesetzteZeilen& seite)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint), seite(seite) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(static_cast<int>(std::lround(seite.bild.width() / seite.dichte)),
                     static_cast<int>(std::lround(seite.bild.height() / seite.dichte)));
        move(0, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        malen(maler, seite);
    }

private:
    // Refers to the copy that Schirmseite holds; that member is declared before the window and so
    // outlives it.
    const GesetzteZeilen& seite;
};

// The screen's picture of the page's rectangle.
QImage schirmbild(const GesetzteZeilen& seite) {
    plattform::x11::X11Bildschirmaufnahme aufnahme;
    const auto bildschirme = aufnahme.bildschirme();
    if (bildschirme.empty()) return {};
    aufnahme.abgleichen();
    const QRectF ganz(0, 0, seite.bild.width() / seite.dichte, seite.bild.height() / seite.dichte);
    return aufnahme.aufnehmen(bildschirme.front(), ganz, seite.bild.size()).bild.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Schirmseite::Schirmseite(const GesetzteZeilen& seite) : seite_(seite) {
    // On another density no window is made and gezeigt_ stays false.
    if (std::abs(QGuiApplication::primaryScreen()->devicePixelRatio() - seite.dichte) > 1e-6) return;
    fenster_ = std::make_unique<Seitenfenster>(seite_);
    fenster_->show();
    // Until the screen shows what the page's own picture shows, and two reads agree: the server may
    // still be copying the window's last strokes.
    QImage vorher;
    gezeigt_ = wartenBis([&] {
        QImage bild = schirmbild(seite_);
        // The top right pixel stands in for a comparison with the whole page picture. The first
        // pass cannot succeed, because vorher is still null.
        const bool fertig = !bild.isNull() && bild == vorher && bild.pixel(bild.width() - 1, 0) == seite_.bild.pixel(seite_.bild.width() - 1, 0);
        vorher = std::move(bild);
        return fertig;
    });
}

// Defined here because deleting the window needs the complete QWidget, which the header only
// declares.
Schirmseite::~Schirmseite() = default;

GesetzteZeilen Schirmseite::abbild() const {
    GesetzteZeilen seite = seite_;
    seite.bild = gezeigt_ ? schirmbild(seite_) : QImage();
    if (!seite.bild.isNull()) vermessen(seite);
    return seite;
}

std::string Schirmseite::lesen(const QRect& lupe, scanner::Texterkenner& erkenner) const {
    plattform::x11::X11Bildschirmaufnahme aufnahme;
    const auto bildschirme = aufnahme.bildschirme();
    if (bildschirme.empty()) return {};
    // The lens in y-up points of the primary screen, whose top left corner the page's is.
    const double hoehe = bildschirme.front().rahmen.height();
    // On a screen 1080 points high at density 1, a lens at y 100 with height 136 starts at 1080 -
    // 236 = 844.
    const QRectF punkte(lupe.x() / seite_.dichte, hoehe - (lupe.y() + lupe.height()) / seite_.dichte,
                        lupe.width() / seite_.dichte, lupe.height() / seite_.dichte);
    const auto ergebnis = scanner::ScreenTextReader::lesen(punkte, aufnahme, erkenner);
    if (const auto* reading = std::get_if<scanner::Reading>(&ergebnis)) return reading->text;
    return {};
}

GesetzteZeilen aufDemSchirm(const GesetzteZeilen& seite) {
    return Schirmseite(seite).abbild();
}

}  // namespace testhilfe
