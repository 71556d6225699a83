/*
 * Computes the panel's rectangle from a point, a visible frame and a content height, without
 * keeping state. Since y grows upwards, QRectF's top() is a rectangle's lower edge here and
 * bottom() its upper one. Placing caps the height, then tests clamped candidates against a zone
 * around the pointer; re-fitting starts from the current frame instead.
 */
#include "panel/panel_platzierung.h"

#include <algorithm>
#include <cmath>

namespace panel {

namespace {

QRectF eingepasst(QPointF ursprung, double h, const QRectF& sichtbar) {
    // When the panel does not fit, the upper bound wins.
    const double x =
        std::min(sichtbar.right() - panelBreite - randabstand, std::max(ursprung.x(), sichtbar.left() + randabstand));
    const double y =
        std::min(sichtbar.bottom() - h - randabstand, std::max(ursprung.y(), sichtbar.top() + randabstand));
    return {x, y, panelBreite, h};
}

}  // namespace

double natuerlicheHoehe(double gemessen) {
    return std::max(mindesthoehe, std::ceil(gemessen));
}

bool punktInRahmen(QPointF p, const QRectF& r) {
    // QRectF's "top" and "bottom" are the smaller and larger y: here bottom and top edge.
    return p.x() >= r.left() && p.x() < r.right() && p.y() > r.top() && p.y() <= r.bottom();
}

std::optional<std::size_t> bildschirmFuer(QPointF punkt, const std::vector<QRectF>& rahmen) {
    for (std::size_t i = 0; i < rahmen.size(); ++i)
        if (punktInRahmen(punkt, rahmen[i])) return i;
    if (rahmen.empty()) return std::nullopt;
    return 0;
}

PanelRahmen panelPlatzieren(QPointF p, const QRectF& sichtbar, double natuerlich) {
    const double deckel = 0.55 * sichtbar.height();
    const double h = std::min(natuerlich, deckel);
    const double links = p.x() - panelBreite - abstandX;
    const QPointF kandidaten[] = {{p.x() + abstandX, p.y() - h - abstandY},
                                  {p.x() + abstandX, p.y() + abstandY},
                                  {links, p.y() - h - abstandY},
                                  {links, p.y() + abstandY}};
    // The zone spans 80 left to 140 right and 80 below to 100 above the point, so a right-hand
    // candidate shares only an edge with it unless the right margin pushes it left.
    const QRectF zeigerzone(p.x() - 80, p.y() - 80, 220, 180);
    // Stands when all four candidates overlap the zone, as on a small screen.
    PanelRahmen ergebnis{eingepasst(kandidaten[1], h, sichtbar), natuerlich > deckel};
    for (const auto& k : kandidaten) {
        const QRectF r = eingepasst(k, h, sichtbar);
        // Only an overlap with positive width and height counts; a shared edge does not.
        if (!r.intersects(zeigerzone)) {
            ergebnis.rahmen = r;
            break;
        }
    }
    return ergebnis;
}

PanelRahmen panelNachpassen(const QRectF& aktuell, const QRectF& sichtbar, double natuerlich) {
    const double deckel = sichtbar.height() - 16;
    const double h = std::min(natuerlich, deckel);
    // With a visible y of 0 to 1000, an upper edge at 700 and height 800, 700 - 800 = -100 is
    // raised to 8, so the panel reaches up to 808.
    const double oben = std::min(sichtbar.bottom() - randabstand, aktuell.bottom());
    const double y = std::max(oben - h, sichtbar.top() + randabstand);
    return {{aktuell.x(), y, panelBreite, h}, natuerlich > deckel};
}

}  // namespace panel
