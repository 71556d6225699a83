#pragma once
// The shell's log category; messages are German and begin with their area ("Gesetzesfenster: …").

#include <QLoggingCategory>

namespace app {
Q_DECLARE_LOGGING_CATEGORY(protokoll)
}  // namespace app
