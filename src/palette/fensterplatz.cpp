#include "palette/fensterplatz.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace palette {
namespace {

class Mittiger : public QObject {
public:
    Mittiger(QWidget& fenster, Mitte wann) : QObject(&fenster), fenster_(fenster), wann_(wann) {
        fenster.installEventFilter(this);
        // On a busy desktop the frame can become known after the window's last exposure and move,
        // with no event left to tell; so it is also looked for a few times after the window shows.
        nachsehen_.setInterval(50);
        connect(&nachsehen_, &QTimer::timeout, this, [this] {
            if (++nachgesehen_ > 40) nachsehen_.stop();
            rahmenSetzen();
        });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == &fenster_) {
            if (ereignis->type() == QEvent::Show && !ereignis->spontaneous() &&
                !(wann_ == Mitte::einmal && geoeffnet_)) {
                geoeffnet_ = true;
                // Shown but not yet mapped: the place applies as the window appears, with the frame
                // a window manager gave it before, if any.
                setzen();
                rahmenAbwarten_ = !rahmenBekannt();
                beobachten();
                nachgesehen_ = 0;
                if (rahmenAbwarten_) nachsehen_.start();
            } else if (ereignis->type() == QEvent::Hide && !ereignis->spontaneous()) {
                rahmenAbwarten_ = false;
                nachsehen_.stop();
            }
        } else if (objekt == fensterGriff_ && rahmenAbwarten_) {
            // The window manager frames a window before it maps it; by its first exposure, or
            // by a move it makes, the frame is known.
            const auto art = ereignis->type();
            if (art == QEvent::Expose || art == QEvent::Move || art == QEvent::Resize) rahmenSetzen();
        }
        return false;
    }

private:
    // The frame around the window, or none while it is not known. Until the window manager names
    // the frame's extents, Qt derives them from the window's parent, which may be a frame still
    // being made: 1×1 at first, around a window of full size, it gives margins below zero that
    // would shrink the window to that frame and put its corner on the screen's centre.
    QMargins rahmen() const {
        const QWindow* w = fenster_.windowHandle();
        const QMargins m = w ? w->frameMargins() : QMargins();
        return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMargins() : m;
    }
    bool rahmenBekannt() const { return !rahmen().isNull(); }

    void rahmenSetzen() {
        if (!rahmenAbwarten_ || !rahmenBekannt()) return;
        rahmenAbwarten_ = false;
        nachsehen_.stop();
        setzen();
    }

    void beobachten() {
        QWindow* w = fenster_.windowHandle();
        if (!w || w == fensterGriff_) return;
        if (fensterGriff_) fensterGriff_->removeEventFilter(this);
        fensterGriff_ = w;
        w->installEventFilter(this);
    }

    void setzen() {
        const QScreen* bildschirm = QGuiApplication::screenAt(QCursor::pos());
        if (!bildschirm) bildschirm = QGuiApplication::primaryScreen();
        if (!bildschirm) return;
        const QMargins m = rahmen();
        const QRect flaeche = bildschirm->availableGeometry();
        QRect aussen(QPoint(), fenster_.size().grownBy(m));
        aussen.moveCenter(flaeche.center());
        // A window larger than the screen keeps its title bar on it, where it can be moved.
        if (aussen.width() > flaeche.width()) aussen.moveLeft(flaeche.left());
        if (aussen.height() > flaeche.height()) aussen.moveTop(flaeche.top());
        // The window's own rectangle, inside the frame: the one a window is placed by.
        fenster_.setGeometry(QRect(aussen.topLeft() + QPoint(m.left(), m.top()), fenster_.size()));
    }

    QWidget& fenster_;
    Mitte wann_;
    QPointer<QWindow> fensterGriff_;
    bool geoeffnet_ = false;
    bool rahmenAbwarten_ = false;
    QTimer nachsehen_;
    int nachgesehen_ = 0;
};

}  // namespace

void mittigOeffnen(QWidget& fenster, Mitte wann) {
    new Mittiger(fenster, wann);
}

}  // namespace palette
