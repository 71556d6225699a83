#pragma once
// Decides between holding Alt alone (open the magnifier) and tapping it (close it), one sample at
// a time. Times are seconds on any clock that only moves forward.

#include <optional>

namespace scanner {

struct KeyGesture {
    enum class Outcome { hold, tap };

    explicit KeyGesture(double dwell) : dwell(dwell) {}

    // `down`: Alt is held alone; `clean`: nothing else was pressed since it went down and no mouse
    // button is held. A hold fires once per press; a release shorter than `dwell` after the first
    // sample that saw the press fires a tap; a spoiled press fires neither.
    std::optional<Outcome> update(bool down, bool clean, double now);
    void reset();
    // The press in progress, or the one the next sample finds while Alt is still down, fires
    // neither hold nor tap. A sample without Alt alone ends it as any press.
    void verderben() { invalidated = true; }

    double dwell;
    std::optional<double> downSince;
    bool invalidated = false;
    bool didHold = false;
};

}  // namespace scanner
