#pragma once
// Where the law browser window and the result panel go when both are on one screen and overlap:
// side by side with a gap, the panel kept where it is as far as possible; with too little room the
// panel goes to a side edge, and with less still the two are stacked, the panel at the bottom.
// Frames are in points with the origin at the bottom left and y growing upwards; nothing here
// touches a window.

#include <QRectF>
#include <optional>
#include <utility>

namespace browser::fenster {

struct Fensterpaar {
    QRectF fenster;
    QRectF panel;
    bool operator==(const Fensterpaar&) const = default;
};

// Nothing when no arrangement keeps the window at least 640 × 500 inside the visible frame.
std::optional<Fensterpaar> fensterpaarRahmen(const QRectF& fenster, const QRectF& panel, const QRectF& sichtbar);

}  // namespace browser::fenster
