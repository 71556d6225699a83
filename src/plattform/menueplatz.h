#pragma once
// Where a menu that belongs to an icon on a panel opens: beside the icon, never over it. Below it
// where the screen has the room (a panel at the top), else above it (a panel at the bottom), its
// edge in line with the icon's and kept on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace plattform {

// `symbol` and `flaeche` (the screen's free area) in global coordinates; the menu's top left.
QPoint menueNebenSymbol(const QRect& symbol, const QSize& menue, const QRect& flaeche);

}  // namespace plattform
