/*
 * Draws a fixed paragraph at single size, enlarges it to twice that and optionally lays a black
 * bar over the result.
 */
#include "testhilfe/umbrochener_absatz.h"

#include <QFont>
#include <QPainter>

namespace testhilfe {

QImage umbrochenerAbsatz(int strich, int y) {
    QImage seite(1200, 136, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        // The block ends the painter before the picture is scaled.
        QPainter maler(&seite);
        QFont schriftart("DejaVu Serif");
        schriftart.setPixelSize(15);
        maler.setFont(schriftart);
        maler.drawText(
            QRectF(12, 6, 1176, 124), Qt::TextWordWrap,
            QString::fromUtf8("Der Geschädigte kann den Schädiger nach § 823 Abs. 1 BGB in Anspruch nehmen, "
                              "wenn dieser vorsätzlich oder fahrlässig das Leben, den Körper, die Gesundheit, "
                              "die Freiheit, das Eigentum oder ein sonstiges Recht widerrechtlich verletzt "
                              "hat. Die Ersatzpflicht umfasst den daraus entstehenden Schaden; ein "
                              "Mitverschulden mindert sie, ohne sie stets ganz auszuschließen."));
    }
    // Enlarged smoothly, as the capture is at a ratio of 1.
    QImage bild = seite.scaled(2400, 272, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Drawn after the enlargement, so strich and y count pixels of the 2400 × 272 picture and the
    // bar's edges stay sharp; strich 4 at y 268 fills the last four rows.
    if (strich > 0) QPainter(&bild).fillRect(QRect(0, y, bild.width(), strich), Qt::black);
    return bild;
}

}  // namespace testhilfe
