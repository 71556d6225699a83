/*
 * Allows screen capture exactly when Qt runs on its xcb platform.
 */
#include "plattform/x11/x11_aufnahmeerlaubnis.h"

#include <QGuiApplication>

namespace plattform::x11 {

bool X11Aufnahmeerlaubnis::erlaubt() const {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace plattform::x11
