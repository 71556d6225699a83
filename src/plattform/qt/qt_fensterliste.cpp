/*
 * Sorts the application's top-level widgets into panels and titled windows, brings the titled ones
 * forward and reports when a window is asked to close. Closing is noticed through an event filter
 * on the application object, which must therefore exist before this object is built.
 */
#include "plattform/qt/qt_fensterliste.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace plattform {

namespace {

bool istPanel(const QWidget* w) {
    const auto typ = w->windowType();
    return typ == Qt::Tool || typ == Qt::ToolTip || typ == Qt::Popup || typ == Qt::SplashScreen;
}

// A frameless window or dialog is neither titled nor a panel.
bool hatTitel(const QWidget* w) {
    const auto typ = w->windowType();
    return (typ == Qt::Window || typ == Qt::Dialog) && !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

}  // namespace

QtFensterliste::QtFensterliste() {
    QCoreApplication::instance()->installEventFilter(this);
}

std::vector<Fenster> QtFensterliste::fenster() const {
    std::vector<Fenster> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        r.push_back({w, istPanel(w), hatTitel(w), w->isVisible(), w->isMinimized()});
    return r;
}

bool QtFensterliste::aktiv() const {
    return QApplication::activeWindow() != nullptr;
}

void QtFensterliste::nachVorn() {
    // Runs 50 ms later from the event loop, on the windows that exist by then; with `this` as
    // context it is dropped if the object dies first.
    QTimer::singleShot(50, this, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!hatTitel(w) || !w->isVisible()) continue;
            w->raise();
            w->activateWindow();
        }
    });
}

Anmeldung QtFensterliste::beimSchliessen(std::function<void(std::optional<FensterId>)> beobachter) {
    return beobachter_.anmelden(std::move(beobachter));
}

bool QtFensterliste::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The filter sees the event before the window does, so observers hear of a close the window
    // may still refuse.
    if (ereignis->type() == QEvent::Close && objekt->isWidgetType() && static_cast<QWidget*>(objekt)->isWindow()) {
        beobachter_.melden(FensterId(static_cast<QWidget*>(objekt)));
    }
    // False passes the event on; true would keep windows from closing.
    return false;
}

}  // namespace plattform
