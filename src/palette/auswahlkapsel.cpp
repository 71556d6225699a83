#include "palette/auswahlkapsel.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>

#include "palette/aussehen.h"

namespace palette {

namespace {
constexpr int innenLinks = 14;
constexpr int pfeilRaum = 30;
constexpr int pfeilPixel = 10;
constexpr int listenRadius = 10;
}  // namespace

Auswahlkapsel::Auswahlkapsel(QWidget* eltern) : QComboBox(eltern) {
    setCursor(Qt::PointingHandCursor);
    listeEinfaerben();
    // The list's window is rounded off wherever it opens and whatever size it takes.
    auto* fenster = qobject_cast<QFrame*>(view()->window());
    if (fenster) {
        fenster->setFrameShape(QFrame::NoFrame);
        fenster->installEventFilter(this);
    }
}

QSize Auswahlkapsel::sizeHint() const {
    const QFontMetrics m(font());
    int breite = 0;
    for (int i = 0; i < count(); ++i) breite = std::max(breite, m.horizontalAdvance(itemText(i)));
    return {innenLinks + breite + pfeilRaum, m.height() + 10};
}

void Auswahlkapsel::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    maler.setPen(QPen(farbe(Marke::kontur), 1));
    maler.setBrush(farbe(Marke::hauch));
    maler.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const QRect text = rect().adjusted(innenLinks, 0, -pfeilRaum, 0);
    maler.setPen(farbe(isEnabled() ? Marke::tinte : Marke::tinteLeise));
    maler.setFont(font());
    maler.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(currentText(), Qt::ElideRight, text.width()));
    const QPixmap pfeil = symbol(QStringLiteral("chevron.down"), farbe(Marke::tinteLeise), pfeilPixel);
    maler.drawPixmap(QPointF(width() - pfeilRaum / 2.0 - pfeilPixel / 2.0 - 4, (height() - pfeilPixel) / 2.0), pfeil);
}

void Auswahlkapsel::changeEvent(QEvent* ereignis) {
    QComboBox::changeEvent(ereignis);
    if (ereignis->type() == QEvent::PaletteChange) listeEinfaerben();
}

bool Auswahlkapsel::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A mask rather than a translucent window: without a compositor, the corners of one would be black.
    if (objekt == view()->window() && ereignis->type() == QEvent::Resize) {
        auto* fenster = static_cast<QWidget*>(objekt);
        QPainterPath rund;
        rund.addRoundedRect(QRectF(fenster->rect()), listenRadius, listenRadius);
        fenster->setMask(QRegion(rund.toFillPolygon().toPolygon()));
    }
    return QComboBox::eventFilter(objekt, ereignis);
}

void Auswahlkapsel::listeEinfaerben() {
    // The list opens as a window of its own: it gets the card and the ink, and the row under the
    // pointer the faint fill, not the desktop's highlight. Its edge follows the rounded window, and
    // the rows keep clear of the rounded corners.
    view()->setStyleSheet(QStringLiteral("QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
                                         " border-radius: %5px; padding: 4px;"
                                         " outline: none; selection-background-color: %4; selection-color: %2; }")
                              .arg(farbe(Marke::karte).name(QColor::HexArgb), farbe(Marke::tinte).name(QColor::HexArgb),
                                   farbe(Marke::kontur).name(QColor::HexArgb),
                                   farbe(Marke::hauch, 2.0).name(QColor::HexArgb))
                              .arg(listenRadius));
}

}  // namespace palette
