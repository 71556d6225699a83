#pragma once
// How opaque the result panel's paper must be over the screen behind it so that every text
// colour stays readable, and the average colour of a captured screen region.

#include <optional>

#include <QImage>

#include "palette/erscheinung.h"
#include "palette/marke.h"

namespace palette::Marke {

// Relative luminance and contrast ratio of two colours (WCAG 2.0).
double relativeLuminanz(const Ton& farbe);
double kontrastverhaeltnis(const Ton& a, const Ton& b);

// The panel's base opacity for the sampled screen colour (absent: nothing was sampled).
double grundDeckkraft(const std::optional<Ton>& bildschirm, Erscheinung erscheinung);

// The opacity of the panel's paper where nothing blurs the screen behind it, as no X11 compositor
// does for our windows: the opacities above count on a blurred page, and over a sharp one any
// translucency lets its text read through the paper (a dark page's light text through a dark
// panel even at 0.95). The rounded corners and the shadow still show that the panel floats.
inline constexpr double deckkraftOhneUnschaerfe = 1.0;

// The average colour of an image, its transparent parts darkening it (premultiplied);
// absent for an empty image.
std::optional<Ton> mittlereFarbe(const QImage& bild);

}  // namespace palette::Marke
