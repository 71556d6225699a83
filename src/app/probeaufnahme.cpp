#include "app/probeaufnahme.h"

#include <variant>

#include "scanner/screen_text_reader.h"

namespace app {

bool probeaufnahme(plattform::Bildschirmaufnahme& aufnahme) {
    const auto bildschirme = aufnahme.bildschirme();
    if (bildschirme.empty()) return false;
    // The main screen is the one whose bottom-left corner is the origin of the y-up points.
    const plattform::Bildschirm* haupt = &bildschirme.front();
    for (const auto& b : bildschirme)
        if (b.rahmen.topLeft() == QPointF(0, 0)) haupt = &b;
    const QRectF& r = haupt->rahmen;
    const QRectF ecke(r.left(), r.bottom() - 2, 2, 2);
    return std::holds_alternative<QImage>(scanner::ScreenTextReader::aufnehmen(ecke, aufnahme));
}

}  // namespace app
