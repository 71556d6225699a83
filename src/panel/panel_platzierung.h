#pragma once
// Where the result panel goes: beside a point without covering the pointer, and how it re-fits
// its height while shown. All in points with y growing upwards; a rectangle's origin is its
// bottom left corner.

#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

namespace panel {

inline constexpr double panelBreite = 500;
inline constexpr double abstandX = 140;
inline constexpr double abstandY = 90;
inline constexpr double randabstand = 8;
inline constexpr double mindesthoehe = 60;

struct PanelRahmen {
    QRectF rahmen;
    bool needsScroll = false;
};

// The measured height raised to the next whole point, at least 60.
double natuerlicheHoehe(double gemessen);

// Whether the point lies in the frame: x in [minX, maxX), y in (minY, maxY].
bool punktInRahmen(QPointF punkt, const QRectF& rahmen);

// The index of the first screen frame that holds the point, else the main screen's (0), none
// without screens.
std::optional<std::size_t> bildschirmFuer(QPointF punkt, const std::vector<QRectF>& rahmen);

// Placement beside the point in the visible frame: at most 0.55 of its height, the first of four
// candidates (right below, right above, left below, left above) that stays clear of the pointer.
PanelRahmen panelPlatzieren(QPointF punkt, const QRectF& sichtbar, double natuerlich);

// The new frame for a changed content height: the top edge kept (within the margin), growing down
// until the bottom margin, at most the visible height − 16.
PanelRahmen panelNachpassen(const QRectF& aktuell, const QRectF& sichtbar, double natuerlich);

}  // namespace panel
