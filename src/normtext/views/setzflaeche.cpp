/*
 * Connects Qt's widget geometry to the typesetting layouts. A `Setzflaeche` hands its children to
 * `messen` and `anordnen` as `Kind` callbacks; size hints and height for width come from the
 * first, the children's frames from the second. A resize or a layout request from a child places
 * them again. Fractional measures become whole pixels only on the way to Qt.
 */
#include "normtext/views/setzflaeche.h"

#include <cmath>

#include <QEvent>

namespace normtext::views {

Kind Setzbar::alsKind() const {
    // The callbacks hold `this`, so a `Kind` must not outlive the object it measures.
    return Kind{[this](std::optional<double> b) { return setzgroesse(b); },
                [this](std::optional<double> b) { return ersteGrundlinie(b); }, [this] { return mindestbreite(); }};
}

int Setzbar::pixelhoehe(int breite) const {
    return static_cast<int>(std::ceil(setzgroesse(breite).hoehe));
}

QSize Setzbar::pixelgroesse() const {
    const Groesse g = setzgroesse(std::nullopt);
    return QSize(static_cast<int>(std::ceil(g.breite)), static_cast<int>(std::ceil(g.hoehe)));
}

QRect pixelrahmen(const Rechteck& r) {
    const int links = static_cast<int>(std::floor(r.x));
    const int oben = static_cast<int>(std::floor(r.y));
    // The right edge is rounded, not the width: from 10.4 to 20.2 gives left 10 and width 11,
    // while the width 9.8 rounded up to 10 would end at 20 and cut something off.
    const int rechts = static_cast<int>(std::ceil(r.rechts()));
    const int unten = static_cast<int>(std::ceil(r.unten()));
    return QRect(links, oben, rechts - links, unten - oben);
}

Setzflaeche::Setzflaeche(QWidget* eltern) : QWidget(eltern) {
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

void Setzflaeche::kinderEntfernen() {
    for (const auto& [widget, setzbar] : kinder_) {
        // The widgets live on until the event loop deletes them, but hidden, detached and no
        // longer in `kinder_` they are neither measured nor placed.
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    }
    kinder_.clear();
}

std::vector<Kind> Setzflaeche::kinder() const {
    std::vector<Kind> out;
    out.reserve(kinder_.size());
    for (const auto& [widget, setzbar] : kinder_) out.push_back(setzbar->alsKind());
    return out;
}

Groesse Setzflaeche::setzgroesse(std::optional<double> breite) const {
    return messen(kinder(), breite);
}

double Setzflaeche::ersteGrundlinie(std::optional<double> breite) const {
    if (kinder_.empty()) return 0;
    const auto k = kinder();
    // Without a width the children are placed at their natural one. The frame has height 0, so the
    // position of the first child must not depend on the frame's height.
    const auto plaetze = anordnen(k, {0, 0, breite.value_or(messen(k, std::nullopt).breite), 0});
    if (plaetze.empty()) return 0;
    return plaetze.front().rahmen.y + k.front().grundlinie(plaetze.front().vorschlag);
}

int Setzflaeche::heightForWidth(int breite) const {
    return pixelhoehe(breite);
}

QSize Setzflaeche::sizeHint() const {
    return pixelgroesse();
}

QSize Setzflaeche::minimumSizeHint() const {
    return QSize(0, 0);
}

bool Setzflaeche::event(QEvent* ereignis) {
    // A child changed its size (new font, new text): place again and tell the parent.
    if (ereignis->type() == QEvent::LayoutRequest) {
        // Needed even if the parent leaves the size as it is, because then no resize event follows
        // to place the children.
        neuAnordnen();
        updateGeometry();
        return true;
    }
    return QWidget::event(ereignis);
}

void Setzflaeche::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    neuAnordnen();
}

void Setzflaeche::neuAnordnen() {
    const auto plaetze = anordnen(kinder(), {0, 0, static_cast<double>(width()), static_cast<double>(height())});
    // Frames belong to children by index; children beyond the end of the layout's answer keep
    // their old geometry.
    for (std::size_t i = 0; i < plaetze.size() && i < kinder_.size(); ++i)
        kinder_[i].first->setGeometry(pixelrahmen(plaetze[i].rahmen));
}

}  // namespace normtext::views
