#pragma once
// Waiting for something that is bound to happen. The test command runs several sanitizer programs
// per core, where a 120-ms pause can take seconds; so a condition that must come true is given a
// minute, which costs nothing when it comes at once. A check that something did NOT happen first
// waits for a sign that it would have happened by then: the end of the background's work
// (hintergrund.h), the answer to a later request, or a later timer (`fristAbwarten`).

#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>

namespace testhilfe {

inline constexpr int geduldMs = 60000;

inline bool wartenBis(const std::function<bool()>& bedingung) { return QTest::qWaitFor(bedingung, geduldMs); }

// Runs the event loop until a timer started now with `frist` has run. Qt runs the due timers of a
// thread in the order of their deadlines, so by then every timer of this thread started before
// with a clearly shorter interval has run as well (Qt moves a coarse timer's deadline by up to 5 %),
// however slow the machine is.
inline bool fristAbwarten(std::chrono::milliseconds frist) {
    QTimer zeiger;
    zeiger.setSingleShot(true);
    zeiger.setTimerType(Qt::PreciseTimer);
    bool abgelaufen = false;
    QObject::connect(&zeiger, &QTimer::timeout, [&abgelaufen] { abgelaufen = true; });
    zeiger.start(frist);
    return wartenBis([&abgelaufen] { return abgelaufen; });
}

}  // namespace testhilfe
