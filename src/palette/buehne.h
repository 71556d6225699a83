#pragma once
// The backgrounds of the windows: the paper surface (grain tiled over a region) and the stage
// (paper gradient with a red tint at the top, darkened towards the bottom, grain on top).

#include <QRectF>
#include <QWidget>

#include "palette/erscheinung.h"

class QPainter;

namespace palette {

namespace Papier {
// Tiles the grain over the rectangle: multiplied onto light paper, added onto dark paper.
void flaecheZeichnen(QPainter& maler, const QRectF& rechteck, Erscheinung erscheinung);
}  // namespace Papier

void buehneZeichnen(QPainter& maler, const QRectF& rechteck, Erscheinung erscheinung);

// A widget that paints the stage behind its children, in the appearance of its palette.
class Buehne : public QWidget {
public:
    explicit Buehne(QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

}  // namespace palette
