#pragma once
// The screen the X11 tests run on: scripts/test starts the X server with it, and tests that place
// windows or read the screen back check for it first.

#include <QSize>

namespace testhilfe {

inline constexpr QSize x11Bildschirm{1920, 1080};

}  // namespace testhilfe
