/*
 * Defines the category object; logging rules address its messages as "tessaluma.suchindex".
 */
#include "suchindex/protokoll.h"

namespace suchindex {
Q_LOGGING_CATEGORY(protokoll, "tessaluma.suchindex")
}  // namespace suchindex
