/*
 * A button that measures and paints itself from one Aussehen. sizeHint and paintEvent share
 * symbolPixel, symbolAbstand and the padding, so a change to the geometry in one must be made in
 * the other. The setters ask for a new layout and a repaint; hovering changes the colour alone and
 * needs only the repaint.
 */
#include "palette/symbol_knopf.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "palette/aussehen.h"

namespace palette {

namespace {
constexpr int symbolAbstand = 4;
}

// The parameter has been moved from by the time the body runs, so the font is read from aussehen_.
SymbolKnopf::SymbolKnopf(QString symbol, QString titel, Aussehen aussehen, QWidget* eltern)
    : QAbstractButton(eltern), symbol_(std::move(symbol)), aussehen_(std::move(aussehen)) {
    setText(titel);
    setFont(aussehen_.schrift);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolKnopf::setzeSymbol(const QString& symbol, const QString& titel) {
    symbol_ = symbol;
    setText(titel);
    updateGeometry();
    update();
}

void SymbolKnopf::setzeAussehen(Aussehen aussehen) {
    aussehen_ = std::move(aussehen);
    setFont(aussehen_.schrift);
    updateGeometry();
    update();
}

QColor SymbolKnopf::titelfarbe() const {
    return farbe(darueber_ ? aussehen_.farbeDarueber : aussehen_.farbe);
}

// 0 means that there is no symbol, and callers then leave out the gap too. A font height of 20
// with factor 1 gives 20 * 0.9 = 18 pixels.
int SymbolKnopf::symbolPixel() const {
    return symbol_.isEmpty() ? 0 : qRound(QFontMetricsF(font()).height() * 0.9 * aussehen_.symbolFaktor);
}

QSize SymbolKnopf::sizeHint() const {
    const QFontMetricsF m(font());
    const QSizeF textgroesse = text().isEmpty() ? QSizeF() : m.size(0, text());
    const int sym = symbolPixel();
    // The gap counts only between a symbol and a title: 18 + 4 + 50.2 = 72.2, rounded up to 73
    // before the padding so that the text is not cut.
    const double breite = sym + (sym && !text().isEmpty() ? symbolAbstand : 0) + textgroesse.width();
    const double hoehe = std::max<double>(sym, textgroesse.height());
    const auto& p = aussehen_.polster;
    return QSize(qCeil(breite) + p.left() + p.right(), qCeil(hoehe) + p.top() + p.bottom());
}

void SymbolKnopf::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so that the outline one pixel wide covers whole pixels and stays
    // inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (aussehen_.kapsel) {
        QPainterPath kapsel;
        kapsel.addRoundedRect(r, r.height() / 2, r.height() / 2);
        maler.fillPath(kapsel, farbe(aussehen_.kapselFuellung.value_or(Marke::hauch)));
        if (aussehen_.kapselRand) maler.strokePath(kapsel, QPen(farbe(Marke::kontur), 1));
    }
    const QColor c = titelfarbe();
    const QRect innen = rect().marginsRemoved(aussehen_.polster);
    const int sym = symbolPixel();
    int x = innen.left();
    if (sym) {
        maler.drawPixmap(x, innen.top() + (innen.height() - sym) / 2, symbol(symbol_, c, sym));
        x += sym + symbolAbstand;
    }
    maler.setPen(c);
    maler.setFont(font());
    // QRect::right() is left + width - 1, hence the + 1: from 10 with width 50 it returns 59, and
    // 59 - 10 + 1 is 50 again.
    maler.drawText(QRect(x, innen.top(), innen.right() - x + 1, innen.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   text());
}

void SymbolKnopf::enterEvent(QEnterEvent* ereignis) {
    darueber_ = true;
    update();
    QAbstractButton::enterEvent(ereignis);
}

void SymbolKnopf::leaveEvent(QEvent* ereignis) {
    darueber_ = false;
    update();
    QAbstractButton::leaveEvent(ereignis);
}

}  // namespace palette
