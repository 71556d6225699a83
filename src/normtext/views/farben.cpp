/*
 * Turns a colour name and opacity into a drawable colour.
 */
#include "normtext/views/farben.h"

#include "palette/marke.h"

namespace normtext::views {

QColor farbeAufloesen(const Farbe& farbe, palette::Erscheinung erscheinung) {
    auto palettenfarbe = palette::Marke::nachName(farbe.rolle);
    if (!palettenfarbe) return {};
    QColor c = palettenfarbe->aufloesen(erscheinung);
    // Multiplied with the palette's alpha: 0.5 at deckkraft 0.5 gives 0.25.
    c.setAlphaF(static_cast<float>(c.alphaF() * farbe.deckkraft));
    return c;
}

}  // namespace normtext::views
