#include "plattform/x11/qt_bildschirmaufnahme.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <cstdlib>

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
    const QRect ganz = ausschnitt.toAlignedRect();
    const QPixmap pixmap = screen->grabWindow(0, ganz.x(), ganz.y(), ganz.width(), ganz.height());
    if (pixmap.isNull()) return {QImage(), "der X-Server lieferte kein Bild"};
    QImage bild = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    if (bild.size() != pixel) bild = bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    bild.setDevicePixelRatio(1.0);
    return {bild, {}};
}

void QtBildschirmaufnahme::abgleichen() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = app ? app->connection() : nullptr;
    if (!c) return;
    // A request with a reply flushes what Qt queued before it (the unmaps) and comes back only
    // after the server has handled all of it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace plattform
