#include "scanner/views/ordnername.h"

namespace scanner {

void Ordnername::setzen(const QString& text, const QString& pfad) {
    name_ = text;
    setToolTip(pfad);
    kuerzen();
}

QSize Ordnername::minimumSizeHint() const {
    const int lesbar = fontMetrics().horizontalAdvance(QStringLiteral("/home/…2026-03-03 14-05-09"));
    return {std::min(lesbar, sizeHint().width()), QLabel::minimumSizeHint().height()};
}

QSize Ordnername::sizeHint() const {
    return {fontMetrics().horizontalAdvance(name_) + 2, QLabel::sizeHint().height()};
}

void Ordnername::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    kuerzen();
}

void Ordnername::kuerzen() {
    // Shortening measures the text a fraction of a point wider than its advance: a path that fits
    // the line by its advance, as the size hint promises, would otherwise lose its middle.
    const int breite = contentsRect().width();
    const QFontMetrics masse = fontMetrics();
    setText(masse.horizontalAdvance(name_) <= breite ? name_ : masse.elidedText(name_, Qt::ElideMiddle, breite));
}

}  // namespace scanner
