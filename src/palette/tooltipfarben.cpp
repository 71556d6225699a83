/*
 * Sets the tooltip palette once at construction and then watches the application object through an
 * event filter, setting it again when the application's palette changes.
 */
#include "palette/tooltipfarben.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

#include "palette/aussehen.h"

namespace palette {

Tooltipfarben::Tooltipfarben(QObject* eltern) : QObject(eltern) {
    setzen();
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void Tooltipfarben::setzen() {
    // Starting from the current tooltip palette keeps the roles that are not set below.
    QPalette p = QToolTip::palette();
    p.setColor(QPalette::ToolTipBase, farbe(Marke::karte));
    p.setColor(QPalette::ToolTipText, farbe(Marke::tinte));
    // The tip's outline is drawn in the window text's colour, faintly.
    p.setColor(QPalette::Window, farbe(Marke::karte));
    p.setColor(QPalette::WindowText, farbe(Marke::tinte));
    QToolTip::setPalette(p);
}

bool Tooltipfarben::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A filter on the application sees the events of other objects too, so the receiver is
    // compared as well.
    if (ereignis->type() == QEvent::ApplicationPaletteChange && objekt == QCoreApplication::instance()) setzen();
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace palette
