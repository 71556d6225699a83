#pragma once
// Key and mouse-button presses as the input devices deliver them, whichever window is in front
// and whichever program holds a grab.

#include <QPoint>
#include <chrono>
#include <functional>
#include <optional>

namespace plattform {

class Roheingaben {
public:
    using Zeitpunkt = std::chrono::steady_clock::time_point;

    virtual ~Roheingaben() = default;

    // When the last key went down that is neither a modifier key (Shift, Control, Alt, Super,
    // AltGr, Caps Lock, Num Lock …) nor an automatic repeat; none before the first such press.
    // Modifier keys are left out so that a press of Alt and its own repeats leave it unchanged.
    virtual std::optional<Zeitpunkt> letzterTastendruck() const = 0;
    // When the last modifier key went down (not its repeats), on the same clock and in the same
    // order as `letzterTastendruck`: a press of Alt and a letter that both fall between two looks
    // at the held modifiers still tell which came first.
    virtual std::optional<Zeitpunkt> letzterModifikatordruck() const = 0;

    // Called on the main thread for every press of a mouse button (wheel steps are no press),
    // with the pointer's position on the root window when the press is read, in device pixels:
    // these are Qt's global coordinates as long as Qt does not scale the screen.
    virtual void knopfempfaengerSetzen(std::function<void(QPoint)> empfaenger) = 0;
};

}  // namespace plattform
