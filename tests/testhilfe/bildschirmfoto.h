#pragma once
// Pictures of windows for a person to look at: written beside the test program, in the build
// folder, whatever folder the test runs from. A picture that cannot be written fails the test.

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace testhilfe {

// `name` with its ending ("bericht_fenster.png"); returns the file's path.
QString bildSpeichern(const QImage& bild, const QString& name);
// The widget as it paints itself.
QString bildSpeichern(QWidget& widget, const QString& name);
// What the X server shows in `bereich` of the primary screen (all of it when empty), with the
// windows of other programs and the desktop's background.
QString bildschirmSpeichern(const QString& name, const QRect& bereich = {});

}  // namespace testhilfe
