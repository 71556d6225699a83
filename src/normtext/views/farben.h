#pragma once
// The palette colours that styled norm text names (by the palette's own names), resolved for
// an appearance.

#include <QColor>

#include "normtext/stiltext.h"
#include "palette/erscheinung.h"

namespace normtext::views {

// The colour with the text's opacity applied; invalid for an unknown name, so that the text
// keeps the colour of its view.
QColor farbeAufloesen(const Farbe& farbe, palette::Erscheinung erscheinung);

}  // namespace normtext::views
