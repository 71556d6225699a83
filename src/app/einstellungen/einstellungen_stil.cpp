/*
 * Turns a colour role into a concrete colour for the appearance that holds at the moment of the
 * call, and writes it into a widget's palette; after a change of appearance faerben therefore has
 * to run again.
 */
#include "app/einstellungen/einstellungen_stil.h"

#include <QPalette>
#include <QWidget>

#include "palette/marke.h"

namespace app::einstellungen::stil {

QFont schrift(int pixel, QFont::Weight gewicht) {
    QFont f;
    f.setPixelSize(pixel);
    f.setWeight(gewicht);
    return f;
}

QColor farbe(Farbrolle rolle) {
    const auto e = palette::aktuelleErscheinung();
    const bool dunkel = e == palette::Erscheinung::dunkel;
    switch (rolle) {
        case Farbrolle::tinte:
            return palette::Marke::tinte.aufloesen(e);
        case Farbrolle::leise:
            return palette::Marke::tinteLeise.aufloesen(e);
        case Farbrolle::akzent: {
            QColor c = palette::Marke::akzent.aufloesen(e);
            // The opacity is set on a local copy, so the brand colour itself keeps its own alpha.
            c.setAlphaF(0.85F);
            return c;
        }
        // The desktop's usual warning orange and confirmation green, a little lighter on dark.
        case Farbrolle::warnung:
            return dunkel ? QColor(255, 159, 10) : QColor(222, 120, 0);
        case Farbrolle::erfolg:
            return dunkel ? QColor(48, 209, 88) : QColor(36, 160, 70);
    }
    return {};
}

void faerben(QWidget& widget, Farbrolle rolle) {
    QPalette p = widget.palette();
    const QColor c = farbe(rolle);
    // Labels draw their text with WindowText and buttons with ButtonText, so setting all three
    // roles serves either kind of widget.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    widget.setPalette(p);
}

}  // namespace app::einstellungen::stil
