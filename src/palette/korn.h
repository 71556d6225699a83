#pragma once
// The paper grain: a 128 × 128 tile of faint noise, black on light paper and white on dark
// paper. The same pattern on every launch.

#include <cstdint>
#include <vector>

#include <QImage>

#include "palette/erscheinung.h"

namespace palette::Marke {

inline constexpr int kornKante = 128;

// The tile's bytes: red, green, blue, alpha per pixel, row by row; alpha 0…9.
std::vector<std::uint8_t> kornTextur(Erscheinung erscheinung);

// The tile as an image, made once per appearance. The colour bytes are straight (not
// premultiplied): white at an alpha of a few percent is a valid colour only that way.
const QImage& kornHell();
const QImage& kornDunkel();
const QImage& korn(Erscheinung erscheinung);

}  // namespace palette::Marke
