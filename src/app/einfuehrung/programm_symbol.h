#pragma once
// The program's icon as the first-run guide draws it.

#include <QPixmap>
#include <QSize>

namespace einfuehrung {

// The program's window icon stretched to `rahmen`; without one, the magnifier-over-text symbol at
// `punkte` in the accent colour, centred in `rahmen`.
QPixmap programmSymbol(double punkte, QSize rahmen);

}  // namespace einfuehrung
