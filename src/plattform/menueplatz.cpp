#include "plattform/menueplatz.h"

#include <algorithm>

namespace plattform {

QPoint menueNebenSymbol(const QRect& symbol, const QSize& menue, const QRect& flaeche) {
    const bool untenPlatz = symbol.bottom() + 1 + menue.height() <= flaeche.bottom() + 1;
    const bool obenPlatz = symbol.top() - menue.height() >= flaeche.top();
    // Neither: the side with more room, as much of the menu on the screen as fits.
    const bool unten = untenPlatz || (!obenPlatz && flaeche.bottom() - symbol.bottom() >= symbol.top() - flaeche.top());
    const int y = unten ? symbol.bottom() + 1 : symbol.top() - menue.height();
    const int x = std::clamp(symbol.left(), flaeche.left(), std::max(flaeche.left(), flaeche.right() + 1 - menue.width()));
    return {x, y};
}

}  // namespace plattform
