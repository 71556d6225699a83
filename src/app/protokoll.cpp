#include "app/protokoll.h"

namespace app {
Q_LOGGING_CATEGORY(protokoll, "tessaluma.app")
}  // namespace app
