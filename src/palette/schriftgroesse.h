#pragma once
// Font sizes in the measure the views are laid out in: one size unit is one device-independent
// pixel, as for widths and spacing, so that text keeps its proportion to the panel at any dpi and
// the desktop's scale factor still enlarges both alike.

#include <QFont>

class QTextCharFormat;

namespace palette {

void groesseSetzen(QFont& schrift, double groesse);
QFont mitGroesse(QFont schrift, double groesse);
void groesseSetzen(QTextCharFormat& format, double groesse);

}  // namespace palette
