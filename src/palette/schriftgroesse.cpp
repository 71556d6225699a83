#include "palette/schriftgroesse.h"

#include <QTextCharFormat>
#include <algorithm>
#include <cmath>

namespace palette {

namespace {

// Pixel sizes are whole; fractions such as 0.82 of a size are rounded, never below one pixel.
int pixel(double groesse) {
    return std::max(1, static_cast<int>(std::lround(groesse)));
}

}  // namespace

void groesseSetzen(QFont& schrift, double groesse) {
    schrift.setPixelSize(pixel(groesse));
}

QFont mitGroesse(QFont schrift, double groesse) {
    groesseSetzen(schrift, groesse);
    return schrift;
}

void groesseSetzen(QTextCharFormat& format, double groesse) {
    format.clearProperty(QTextFormat::FontPointSize);
    format.setProperty(QTextFormat::FontPixelSize, pixel(groesse));
}

}  // namespace palette
