#pragma once
// One full-screen overlay per screen while the magnifier is active: frameless, bypassing the
// window manager so it lies above docks and full-screen windows, never focused (Esc reaches the
// lookup through its global Esc key, and through keyPressEvent where the overlay does get keys).
// Without a compositing manager translucency shows black, so the window then takes a screenshot
// of its screen through the capture it is handed when it opens, and the lens view paints it
// beneath (a test may hand the picture in instead).

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <functional>

#include "scanner/scanner_lens_model.h"

class QScreen;

namespace plattform {
class Bildschirmaufnahme;
}

namespace scanner {

class ScannerOverlayView;

class ScannerOverlayWindow : public QWidget {
    Q_OBJECT
public:
    // `compositor`: a compositing manager draws translucent windows; without one the screen is
    // taken through `aufnahme` (none: the dimming lies over black).
    ScannerOverlayWindow(QScreen* screen, bool compositor, plattform::Bildschirmaufnahme* aufnahme);
    // With the screen as it was handed in.
    ScannerOverlayWindow(QScreen* screen, QImage eingefroren);

    ScannerLensModel& model() { return model_; }
    bool cursorHidden() const { return cursorHidden_; }
    void hideCursor();

    // Global position in Qt's coordinates; replaceable for tests.
    std::function<QPoint()> mausposition;
    std::function<void(QRectF)> onSelect;  // the lens in y-up points
    std::function<void()> onCancel;
    std::function<void(QSizeF)> onResize;

    void followMouse();
    QRectF lensRect() const;
    void select();
    void scroll(QPoint pixelDelta, QPoint angleDelta, bool shift);

private:
    ScannerLensModel model_;
    bool cursorHidden_ = false;
    ScannerOverlayView* view_ = nullptr;
};

// Routes input to its window; every handler does nothing once the window is gone.
class ScannerOverlayView : public QWidget {
    Q_OBJECT
public:
    ScannerOverlayView(ScannerOverlayWindow* owner, QImage eingefroren);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPointer<ScannerOverlayWindow> owner_;
};

// Dimming with the lens cut out, and the glass ring; fades out while the capture runs.
class ScannerLensView : public QWidget {
    Q_OBJECT
public:
    ScannerLensView(ScannerLensModel& model, QImage eingefroren, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScannerLensModel& model_;
    QImage eingefroren_;
    double deckkraft_ = 1.0;
};

}  // namespace scanner
