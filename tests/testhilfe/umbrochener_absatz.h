#pragma once
// A paragraph of a commentary rendered as a capture of a 1200 × 136 point lens at 2× holds it:
// DejaVu Serif 15 px, word-wrapped into three lines. For the recognition tests and benches.

#include <QImage>

namespace testhilfe {

// `strich` > 0 draws a black stroke of that many pixels across the whole width at height `y`
// (the lens reaching past the page onto a dark window).
QImage umbrochenerAbsatz(int strich = 0, int y = 0);

}  // namespace testhilfe
