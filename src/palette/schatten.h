#pragma once
// The soft shadow around the floating panel where a compositor blends it with the page below:
// without it the paper's edge vanishes on white pages.

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace palette {

// How far the shadow reaches beyond the paper; the window is that much larger on every side.
inline constexpr int schattenBreite = 16;
// The shadow falls slightly downwards, as from a light above the screen.
inline constexpr double schattenVersatz = 4;

// Paints the shadow of a rounded `flaeche` in `farbe`, fading out over `schattenBreite`.
void schattenZeichnen(QPainter& maler, const QRectF& flaeche, double eckenradius, QColor farbe);
// The same with its own reach and offset, for the smaller cards of the first-run guide.
void schattenZeichnen(QPainter& maler, const QRectF& flaeche, double eckenradius, QColor farbe, int breite,
                      QPointF versatz);

}  // namespace palette
