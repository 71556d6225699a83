/*
 * Shows the lens on one screen through three nested widgets. The window owns the lens model and
 * the callbacks; a child view turns mouse, wheel and key events into calls on the window, which
 * change the model; the model's signals then make the lens view repaint. The lens is painted in
 * window coordinates but handed to the selection callback in y-up points, both worked out from the
 * pointer's global position.
 */
#include "scanner/views/scanner_overlay_window.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVariantAnimation>
#include <QWheelEvent>

#include "plattform/bildschirmaufnahme.h"
#include "plattform/bildschirmpunkte.h"
#include "palette/marke.h"
#include "palette/aussehen.h"
#include "scanner/capsule_ring.h"

namespace scanner {

namespace {

QRect primaerRahmen() {
    const QScreen* primaer = QGuiApplication::primaryScreen();
    return primaer ? primaer->geometry() : QRect();
}

// Without a compositing manager the overlay's transparent parts come out black, so it paints the
// screen as it was when it opened: the capture's screen with the same frame, taken whole.
QImage standbild(QScreen* screen, bool compositor, plattform::Bildschirmaufnahme* aufnahme) {
    // A null image tells the lens view to paint nothing beneath the dimming.
    if (!screen || compositor || !aufnahme) return {};
    const QRectF rahmen = plattform::nachPunkten(QRectF(screen->geometry()), primaerRahmen());
    for (const auto& bildschirm : aufnahme->bildschirme()) {
        if (bildschirm.rahmen != rahmen) continue;
        // The area counts from the screen's own corner, not the desktop's, and the picture is
        // asked for in pixels: 1920×1080 points at 2 pixels per point give 3840×2160.
        const QSizeF groesse = rahmen.size();
        return aufnahme
            ->aufnehmen(bildschirm, QRectF(QPointF(0, 0), groesse), (groesse * bildschirm.pixelProPunkt).toSize())
            .bild;
    }
    return {};
}

// The glass of the ring: the palette's card colour, translucent, edged with its outline colour,
// light or dark with the appearance.
QColor glas() {
    return palette::farbe(palette::Marke::karte, 0.8);
}
QColor glasKante() {
    return palette::farbe(palette::Marke::kontur);
}

}  // namespace

// The screenshot is an argument of the delegated constructor, so it is taken before this window
// exists and cannot contain the overlay.
ScannerOverlayWindow::ScannerOverlayWindow(QScreen* screen, bool compositor, plattform::Bildschirmaufnahme* aufnahme)
    : ScannerOverlayWindow(screen, standbild(screen, compositor, aufnahme)) {}

ScannerOverlayWindow::ScannerOverlayWindow(QScreen* screen, QImage eingefroren)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowDoesNotAcceptFocus),
      mausposition([] { return QCursor::pos(); }) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setMouseTracking(true);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    // The view and the lens view inside it take their size from rect(), so the window's geometry
    // has to be set first.
    view_ = new ScannerOverlayView(this, std::move(eingefroren));
    view_->setGeometry(rect());
    followMouse();
}

void ScannerOverlayWindow::hideCursor() {
    if (cursorHidden_) return;
    setCursor(Qt::BlankCursor);
    view_->setCursor(Qt::BlankCursor);
    cursorHidden_ = true;
}

void ScannerOverlayWindow::followMouse() {
    // From global to window coordinates: a pointer at (2000, 300) on a screen starting at (1920,
    // 0) puts the centre at (80, 300).
    const QPoint maus = mausposition();
    model_.setCenter(QPointF(maus - geometry().topLeft()));
}

QRectF ScannerOverlayWindow::lensRect() const {
    // Asks for the pointer afresh instead of using the model's centre, which is in window
    // coordinates. A pointer at (500, 400) in points with a 200×40 lens gives x 400 and y 380;
    // with y pointing up, that is the lower left corner.
    const QPointF maus = plattform::nachPunkten(QPointF(mausposition()), primaerRahmen());
    const QSizeF groesse = model_.size();
    return {maus.x() - groesse.width() / 2, maus.y() - groesse.height() / 2, groesse.width(), groesse.height()};
}

void ScannerOverlayWindow::select() {
    // Measured before anything changes; the callback comes last, when the model is already marked
    // as capturing and the pointer is restored.
    const QRectF linse = lensRect();
    model_.setCapturing(true);
    if (cursorHidden_) {
        unsetCursor();
        view_->unsetCursor();
        cursorHidden_ = false;
    }
    if (onSelect) onSelect(linse);
}

void ScannerOverlayWindow::scroll(QPoint pixelDelta, QPoint angleDelta, bool shift) {
    const double schritt = scrollSchritt(pixelDelta, angleDelta);
    if (shift) {
        model_.resize(0, schritt);
    } else {
        model_.resizeWidth(schritt);
    }
    // Reports the size the model settled on, not the step asked for.
    if (onResize) onResize(model_.size());
}

ScannerOverlayView::ScannerOverlayView(ScannerOverlayWindow* owner, QImage eingefroren)
    : QWidget(owner), owner_(owner) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* linse = new ScannerLensView(owner->model(), std::move(eingefroren), this);
    // The lens view takes no part in hit testing: all input reaches this view.
    linse->setAttribute(Qt::WA_TransparentForMouseEvents);
    linse->setGeometry(owner->rect());
}

void ScannerOverlayView::mouseMoveEvent(QMouseEvent*) {
    if (owner_) owner_->followMouse();
}

void ScannerOverlayView::mousePressEvent(QMouseEvent* event) {
    if (!owner_) return;
    if (event->button() == Qt::LeftButton) {
        owner_->select();
    } else if (event->button() == Qt::RightButton && owner_->onCancel) {
        owner_->onCancel();
    }
}

void ScannerOverlayView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (owner_ && owner_->onCancel) owner_->onCancel();
}

void ScannerOverlayView::wheelEvent(QWheelEvent* event) {
    if (owner_) owner_->scroll(event->pixelDelta(), event->angleDelta(), event->modifiers() & Qt::ShiftModifier);
}

ScannerLensView::ScannerLensView(ScannerLensModel& model, QImage eingefroren, QWidget* parent)
    : QWidget(parent), model_(model), eingefroren_(std::move(eingefroren)) {
    connect(&model_, &ScannerLensModel::centerChanged, this, qOverload<>(&QWidget::update));
    connect(&model_, &ScannerLensModel::sizeChanged, this, qOverload<>(&QWidget::update));
    connect(&model_, &ScannerLensModel::capturingChanged, this, [this](bool erfassen) {
        auto* animation = new QVariantAnimation(this);
        // Starts from the opacity shown now, so a change in the middle of a fade goes on from
        // there without a jump.
        animation->setStartValue(deckkraft_);
        animation->setEndValue(erfassen ? 0.0 : 1.0);
        animation->setDuration(120);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
            deckkraft_ = wert.toDouble();
            update();
        });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void ScannerLensView::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    // Painted before the opacity is set: the fade takes away the dimming and the ring, while the
    // still picture stays fully visible.
    if (!eingefroren_.isNull()) maler.drawImage(rect(), eingefroren_);
    const QSizeF groesse = model_.size();
    const QRectF linse(model_.center().x() - groesse.width() / 2, model_.center().y() - groesse.height() / 2,
                       groesse.width(), groesse.height());
    maler.setOpacity(deckkraft_);

    QPainterPath dimmung;
    dimmung.addRect(rect());
    dimmung = dimmung.subtracted(CapsuleRing::kapsel(linse));
    maler.fillPath(dimmung, QColor(0, 0, 0, 51));

    // The ring lies around the lens, not on it: what shows inside it is all that is read, and no
    // letter at the capsule's ends hides under the glass.
    const double rim = ScannerLensModel::rim(groesse.height());
    const CapsuleRing ring{rim};
    // With a rim of 10, a 200×40 lens gets an outer edge of 220×60.
    const QRectF aussen = linse.adjusted(-rim, -rim, rim, rim);
    // A soft shadow below the ring: black 22 %, blurred over about 8 points, 2 points down.
    for (int i = 8; i >= 1; --i) {
        // Eight strokes of alpha 7 follow one outline, 8 down to 1 wide: in the middle all overlap
        // and add up to nearly 56 of 255, the 22 %, while the outermost edge gets only the widest
        // one.
        QPen schatten(QColor(0, 0, 0, static_cast<int>(56.0 / 8)), i);
        maler.setPen(schatten);
        maler.setBrush(Qt::NoBrush);
        maler.drawPath(CapsuleRing::kapsel(aussen.translated(0, 2)));
    }
    maler.setPen(QPen(glasKante(), 1));
    maler.setBrush(glas());
    maler.drawPath(ring.path(aussen));
}

}  // namespace scanner
