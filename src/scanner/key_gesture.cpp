/*
 * Samples drive a small state machine: the first down sample starts the clock, a later one may
 * fire the hold, and the first up sample judges the press and clears it.
 */
#include "scanner/key_gesture.h"

namespace scanner {

std::optional<KeyGesture::Outcome> KeyGesture::update(bool down, bool clean, double now) {
    if (down) {
        if (!clean) invalidated = true;
        if (!downSince) {
            downSince = now;
            return std::nullopt;
        }
        if (invalidated || didHold) return std::nullopt;
        if (now - *downSince >= dwell) {
            didHold = true;
            return Outcome::hold;
        }
        return std::nullopt;
    }
    // Both are copied first because reset() wipes them.
    const auto seit = downSince;
    const bool verdorben = invalidated || didHold;
    reset();
    if (!seit || verdorben) return std::nullopt;
    if (now - *seit < dwell) return Outcome::tap;
    return std::nullopt;
}

void KeyGesture::reset() {
    downSince.reset();
    invalidated = false;
    didHold = false;
}

}  // namespace scanner
