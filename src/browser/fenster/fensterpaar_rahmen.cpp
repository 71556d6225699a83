/*
 * Tries arrangements in order of how much they disturb and returns the first that fits: both
 * frames as they are, the window beside the panel, the panel moved to a side edge, and the two
 * stacked. All of them stay inside the visible frame less a margin. The panel keeps its size
 * throughout, while the window is raised to the minimum size or cut to the room there is.
 */
#include "browser/fenster/fensterpaar_rahmen.h"

#include <algorithm>

namespace browser::fenster {

namespace {

constexpr double rand = 8;
constexpr double mindestBreite = 640;
constexpr double mindestHoehe = 500;
constexpr double abstand = 12;

// In y-up frames x()/y() are the minimum corner; QRectF's own top/bottom names would mislead.
double minX(const QRectF& r) { return r.x(); }
double minY(const QRectF& r) { return r.y(); }
double maxX(const QRectF& r) { return r.x() + r.width(); }
double maxY(const QRectF& r) { return r.y() + r.height(); }
double midX(const QRectF& r) { return r.x() + r.width() / 2; }

// Edges may touch: a frame lying exactly on the area's border is inside it.
bool enthaelt(const QRectF& aussen, const QRectF& innen) {
    return minX(innen) >= minX(aussen) && minY(innen) >= minY(aussen) && maxX(innen) <= maxX(aussen) &&
           maxY(innen) <= maxY(aussen);
}

// Frames that only share an edge do not overlap.
bool ueberlappen(const QRectF& a, const QRectF& b) {
    return minX(a) < maxX(b) && minX(b) < maxX(a) && minY(a) < maxY(b) && minY(b) < maxY(a);
}

}  // namespace

std::optional<Fensterpaar> fensterpaarRahmen(const QRectF& w, const QRectF& p, const QRectF& sichtbar) {
    const QRectF a = sichtbar.adjusted(rand, rand, -rand, -rand);
    // Past this check the area can hold the panel and a minimal window, each taken alone. The
    // clamping below relies on it: the upper bound of a position cannot fall below the lower one.
    if (a.width() < mindestBreite || a.height() < mindestHoehe || a.width() < p.width() || a.height() < p.height())
        return std::nullopt;
    if (enthaelt(a, w) && enthaelt(a, p) && !ueberlappen(w, p)) return Fensterpaar{w, p};

    const QRectF pc(std::min(maxX(a) - p.width(), std::max(minX(p), minX(a))),
                    std::min(maxY(a) - p.height(), std::max(minY(p), minY(a))), p.width(), p.height());

    const double hoehe = std::min(a.height(), std::max(w.height(), mindestHoehe));
    const double y = std::min(maxY(a) - hoehe, std::max(minY(w), minY(a)));

    // The room on each side after the gap, negative when the panel is close to that edge. With the
    // area from 8 to 1432 and a panel 300 wide at 1000, links is 980 and rechts 120, so a window
    // 900 wide goes to x = 1000 - 12 - 900 = 88.
    const double links = minX(pc) - abstand - minX(a);
    const double rechts = maxX(a) - maxX(pc) - abstand;
    const double platz = links <= rechts ? rechts : links;
    if (platz >= mindestBreite) {
        const double breite = std::min(platz, std::max(mindestBreite, w.width()));
        const double x = rechts >= links ? maxX(pc) + abstand : minX(pc) - abstand - breite;
        return Fensterpaar{QRectF(x, y, breite, hoehe), pc};
    }

    const double breite = std::min(a.width() - p.width() - abstand, std::max(mindestBreite, w.width()));
    if (breite >= mindestBreite) {
        double panelX = 0;
        double fensterX = 0;
        // The panel takes the edge nearer to it, and the right one when it is centred.
        if (midX(a) > midX(pc)) {
            panelX = minX(a);
            fensterX = minX(a) + p.width() + abstand;
        } else {
            panelX = maxX(a) - p.width();
            fensterX = panelX - abstand - breite;
        }
        return Fensterpaar{QRectF(fensterX, y, breite, hoehe), QRectF(panelX, minY(pc), p.width(), p.height())};
    }

    // Stacking needs the panel's height, the gap and 500 for the window; a taller window is cut to
    // frei. The panel keeps its clamped x and gives up only its height on the screen.
    const double frei = a.height() - p.height() - abstand;
    if (frei < mindestHoehe) return std::nullopt;
    return Fensterpaar{QRectF(minX(a), minY(a) + p.height() + abstand,
                              std::min(a.width(), std::max(mindestBreite, w.width())), std::min(frei, hoehe)),
                       QRectF(minX(pc), minY(a), p.width(), p.height())};
}

}  // namespace browser::fenster
