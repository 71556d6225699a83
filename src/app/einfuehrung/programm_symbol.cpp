/*
 * Renders the program's icon into a pixmap of the requested size, with a drawn symbol as the
 * fallback.
 */
#include "app/einfuehrung/programm_symbol.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <cmath>

#include "palette/marke.h"
#include "palette/aussehen.h"

namespace einfuehrung {

QPixmap programmSymbol(double punkte, QSize rahmen) {
    const QIcon icon = QApplication::windowIcon();
    // QIcon may return a pixmap smaller than requested, so scaling enforces the exact size.
    if (!icon.isNull()) return icon.pixmap(rahmen).scaled(rahmen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPixmap zeichen = palette::symbol(QStringLiteral("text.magnifyingglass"),
                                                 palette::farbe(palette::Marke::akzent), int(std::lround(punkte)));
    QPixmap bild(rahmen);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    // Dividing by the pixel ratio gives the logical size needed for centring: 34 wide in 60 starts
    // at 13.
    const QSizeF gross = QSizeF(zeichen.size()) / zeichen.devicePixelRatio();
    maler.drawPixmap(QPointF((rahmen.width() - gross.width()) / 2, (rahmen.height() - gross.height()) / 2), zeichen);
    return bild;
}

}  // namespace einfuehrung
