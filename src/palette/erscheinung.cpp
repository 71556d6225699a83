/*
 * Derives light or dark from a palette's window colour and watches the application object for
 * palette changes, signalling only when the result flips.
 */
#include "palette/erscheinung.h"

#include <QEvent>
#include <QGuiApplication>

namespace palette {

Erscheinung erscheinungVon(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? Erscheinung::dunkel : Erscheinung::hell;
}

Erscheinung aktuelleErscheinung() {
    return erscheinungVon(QGuiApplication::palette());
}

ErscheinungsWaechter::ErscheinungsWaechter(QObject* eltern) : QObject(eltern), erscheinung_(aktuelleErscheinung()) {
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool ErscheinungsWaechter::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A filter on the application also sees events meant for other objects, hence the check of the
    // receiver.
    if (ereignis->type() == QEvent::ApplicationPaletteChange && objekt == QCoreApplication::instance()) {
        Erscheinung neu = aktuelleErscheinung();
        if (neu != erscheinung_) {
            // Stored before the signal, so a slot that reads `erscheinung()` gets the new value.
            erscheinung_ = neu;
            emit erscheinungGeaendert(neu);
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace palette
