#pragma once
// Whether a compositing manager draws the screen, so that translucent windows show what lies
// behind them; without one, their transparent parts come out black.

namespace plattform::x11 {

// False off X11.
bool compositorLaeuft();

}  // namespace plattform::x11
