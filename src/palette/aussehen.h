#pragma once
// Fonts, palette colours and symbols of the result panel's widgets.

#include <QFont>
#include <QPixmap>
#include <QString>

#include "palette/marke.h"

class QWidget;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;

namespace palette {

QFont systemSchrift(double punkte, QFont::Weight gewicht = QFont::Normal);
QFont serifSchrift(double punkte);
// The palette colour for the appearance of the application.
QColor farbe(const Marke::Farbe& farbe, double deckkraft = 1.0);
// Text drawn by the widget and its children in that colour, whatever surface they sit on (also
// inside a button); links in the entry's tint.
void textfarbeSetzen(QWidget* widget, const Marke::Farbe& farbe, double deckkraft = 1.0);
// A plain label: wrapping, filling the width, not selectable unless asked.
QLabel* beschriftung(const QString& text, const QFont& schrift, const Marke::Farbe& farbe, bool waehlbar = false);
// A symbol by its system name ("chevron.right", "doc.on.doc", …): the desktop's icon of the
// matching freedesktop name when the icon theme has it, else our own drawing, tinted.
QPixmap symbol(const QString& name, const QColor& tinte, int pixel);
// A slim vertical bar without arrows in the palette's colours, kept `untenFrei` pixels clear of
// what lies below it.
void schlankeRollleiste(QScrollBar* leiste, int untenFrei = 0);
// A push button drawn as the panel's capsule: the faint fill inside the outline colour, or, when
// `betont` (the window's main action), filled with the ink and lettered in the paper colour. No
// ring of the desktop's highlight colour marks the default button or the focus.
void kapselKnopf(QPushButton* knopf, bool betont = false);
// A horizontal slider as a thin groove in the line colour, the part up to the handle in the quiet
// ink, and a round handle on the card colour.
void schlankerRegler(QSlider* regler);

}  // namespace palette
