#pragma once
// The search index's log category; its messages begin with "Suchindex: ".

#include <QLoggingCategory>

namespace suchindex {
Q_DECLARE_LOGGING_CATEGORY(protokoll)
}  // namespace suchindex
