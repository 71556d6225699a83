#pragma once
// The magnifier's read as the lookup controller awaits it. X11 hands back what is on the screen,
// so the overlays must be gone first; Qt captures only on the GUI thread, and recognition takes
// long enough that it must not run there.

#include <QRectF>
#include <chrono>
#include <functional>
#include <memory>

#include "plattform/bildschirmaufnahme.h"
#include "scanner/read_result.h"
#include "scanner/texterkenner.h"

namespace scanner {

// Time a compositing manager gets to draw the screen again without the overlays just unmapped:
// one frame at 60 Hz.
inline constexpr std::chrono::milliseconds kBildruhe{17};

using LeseFertig = std::function<void(ReadResult)>;
// Lens in y-up points; the completion is called exactly once, on the GUI thread.
using Lesefunktion = std::function<void(const QRectF& lens, LeseFertig fertig)>;

// Call on the GUI thread after hiding the overlays: after one round trip to the display server
// and `kBildruhe` the lens is captured on the GUI thread, recognised on a worker thread, and the
// result handed to the completion on the GUI thread. The event loop runs on meanwhile.
Lesefunktion bildschirmLeser(std::shared_ptr<plattform::Bildschirmaufnahme> aufnahme,
                             std::shared_ptr<Texterkenner> erkenner);

}  // namespace scanner
