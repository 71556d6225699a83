/*
 * Loads the program's icon from an SVG in its Qt resources.
 */
#include "app/programmsymbol.h"

namespace app {

QIcon programmsymbol() {
    return QIcon(QStringLiteral(":/tessaluma/de.tessaluma.Tessaluma.svg"));
}

}  // namespace app
