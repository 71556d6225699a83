/*
 * Lists the screens Qt knows and grabs a cut-out of one of them as an RGB32 image of exactly the
 * asked pixel size. The two methods are tied by the screen's position in Qt's list: `bildschirme`
 * hands it out as the number, and `aufnehmen` looks it up in a freshly read list. A failure comes
 * back as an empty image with a reason.
 */
#include "plattform/qt/qt_bildschirmaufnahme.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cmath>

#include "plattform/bildschirmpunkte.h"

namespace plattform {

namespace {

QRect primaerRahmen() {
    const QScreen* primaer = QGuiApplication::primaryScreen();
    return primaer ? primaer->geometry() : QRect();
}

}  // namespace

std::vector<Bildschirm> QtBildschirmaufnahme::bildschirme() const {
    std::vector<Bildschirm> liste;
    const QRect primaer = primaerRahmen();
    const auto screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens[i];
        // The list position is the display number: it is what the capture is handed back with.
        liste.push_back({nachPunkten(QRectF(screen->geometry()), primaer), screen->devicePixelRatio(),
                         static_cast<std::uint32_t>(i)});
    }
    return liste;
}

Aufnahme QtBildschirmaufnahme::aufnehmen(const Bildschirm& bildschirm, const QRectF& ausschnitt, QSize pixel) {
    const auto screens = QGuiApplication::screens();
    if (!bildschirm.nummer || *bildschirm.nummer >= static_cast<std::uint32_t>(screens.size())) {
        return {QImage(), "Bildschirm nicht mehr vorhanden"};
    }
    QScreen* screen = screens[static_cast<int>(*bildschirm.nummer)];
    // Rounded outwards to whole units so that no edge is lost: x 10.4 with width 5.2 ends at 15.6
    // and is grabbed from 10 to 16, six wide.
    const QRect ganz = ausschnitt.toAlignedRect();
    const QPixmap pixmap = screen->grabWindow(0, ganz.x(), ganz.y(), ganz.width(), ganz.height());
    if (pixmap.isNull()) return {QImage(), "der X-Server lieferte kein Bild"};
    QImage bild = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    if (bild.size() != pixel) bild = bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The grab may carry the screen's scale factor; with 1.0 the image's size counts plain pixels.
    bild.setDevicePixelRatio(1.0);
    return {bild, {}};
}

}  // namespace plattform
