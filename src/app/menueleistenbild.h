#pragma once
// The tray icon: a section sign between two corner marks, inverted (cut out of a filled rounded
// rectangle, with heavier marks) while the magnifier is open. Drawn on an 18 × 18 point square in
// one colour on a clear background; only its coverage carries meaning, so the colour follows the
// panel the desktop draws it on.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <string>

class QPainter;

namespace app {

inline constexpr double menueleistenGroesse = 18.0;  // points

// The section sign in design units: x 152…360, y 85…555, y downwards. Its inner counter runs
// against the outer outline, so a fill with the non-zero rule leaves it clear.
QPainterPath menueleistenGlyphe();

// Draws on a painter whose units are points of the 18 × 18 square (origin top left).
void menueleistenZeichnen(QPainter& maler, bool offen, const QColor& farbe = Qt::black);

// The image at `skala` pixels per point, transparent where nothing is drawn.
QImage menueleistenbild(bool offen, double skala, const QColor& farbe = Qt::black);

// The icon in the sizes trays ask for.
QIcon menueleistenSymbol(bool offen, const QColor& farbe);

// The colour of the tray icon. A tray does not say what its panel looks like, and the desktop's
// text colour belongs to windows, not to the panel (black text beside a dark panel is common):
// a mid grey keeps a contrast above 3:1 against light and dark panels alike.
QColor infobereichFarbe();

// "Tessaluma" or "Tessaluma, Lupe offen".
std::string menueleistenHinweis(bool offen);

// The same drawing as a scalable symbolic icon for the desktop's icon theme.
std::string menueleistenSvg(bool offen);

}  // namespace app
