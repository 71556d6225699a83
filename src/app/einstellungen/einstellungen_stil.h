#pragma once
// The shared look of the settings window's rows: fonts in the window's pixel sizes and the
// palette colours a text takes, resolved for the application's current appearance.

#include <QFont>

class QWidget;

namespace app::einstellungen::stil {

inline constexpr int zeileRandH = 18;
inline constexpr int zeileRandV = 13;

enum class Farbrolle { tinte, leise, akzent, warnung, erfolg };

QFont schrift(int pixel, QFont::Weight gewicht);
QColor farbe(Farbrolle rolle);
// Sets the colour of a label's or a button's text.
void faerben(QWidget& widget, Farbrolle rolle);

}  // namespace app::einstellungen::stil
