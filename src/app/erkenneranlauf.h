#pragma once
// The recognition engine takes about a second and a half of the processor to start. Started with
// the program, it competed with the first window on a busy machine; so it warms up once the first
// titled window is on the screen, or, when the start shows none, once the event loop has taken up
// what the start left to it. A lens read that comes first starts the engine itself and waits.

#include <memory>
#include <vector>

class QWidget;

namespace scanner {
class Texterkenner;
}  // namespace scanner

namespace app {

// `fenster`: the titled windows the start has shown.
void nachDemErstenBildAufwaermen(std::shared_ptr<scanner::Texterkenner> erkenner, const std::vector<QWidget*>& fenster);

}  // namespace app
