#pragma once
// Waiting for something that is bound to happen. The test command runs several sanitizer programs
// per core, where a 120-ms pause can take seconds; so a condition that must come true is given a
// minute, which costs nothing when it comes at once. Checks that something does NOT happen keep
// their own short pause (see hintergrund.h).

#include <QTest>

#include <functional>

namespace testhilfe {

inline constexpr int geduldMs = 60000;

inline bool wartenBis(const std::function<bool()>& bedingung) { return QTest::qWaitFor(bedingung, geduldMs); }

}  // namespace testhilfe
