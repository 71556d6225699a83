/*
 * Sets up the card as a frameless tool window around one FreigabetafelAnsicht, whose size it
 * adopts. Window flags and attributes together keep focus and mouse input away from it.
 */
#include "app/einfuehrung/freigabetafel.h"

#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>

#include "app/einfuehrung/freigabetafel_ansicht.h"

namespace einfuehrung {

Freigabetafel::Freigabetafel() : QWidget(nullptr), ansicht_(new FreigabetafelAnsicht(this)) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(ansicht_);
    // The size must be fixed before the mask is built, since rect() supplies its outline.
    setFixedSize(ansicht_->size());
    // Without a compositor the translucent corners come out black; the shape cuts them off.
    QPainterPath form;
    form.addRoundedRect(QRectF(rect()), 18, 18);
    setMask(QRegion(form.toFillPolygon().toPolygon()));
}

// winId() creates the native window if needed, so the number exists even before the first show.
std::uint64_t Freigabetafel::fensternummer() {
    return std::uint64_t(winId());
}

void Freigabetafel::zeigen() {
    if (!isVisible()) show();
}

}  // namespace einfuehrung
