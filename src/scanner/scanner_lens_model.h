#pragma once
// The lens of the magnifier on one screen: centre in the overlay's own coordinates (origin
// top-left, y down), size in points, and whether the click's capture is running.

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSizeF>

namespace scanner {

class ScannerLensModel : public QObject {
    Q_OBJECT
public:
    static constexpr double kMinBreite = 120, kMaxBreite = 1200;
    static constexpr double kMinHoehe = 26, kMaxHoehe = 400;
    static constexpr double kZeilenhoehe = 34;
    static constexpr double kBreiteJeZeile = 340;

    explicit ScannerLensModel(QObject* parent = nullptr) : QObject(parent) {}

    QPointF center() const { return center_; }
    QSizeF size() const { return size_; }
    bool isCapturing() const { return isCapturing_; }
    void setCenter(QPointF center);
    void setSize(QSizeF size);
    void setCapturing(bool capturing);

    // Each dimension clamped to its limits.
    void resize(double dw, double dh);
    // The height follows by one row whenever the width crosses a multiple of 340 points.
    void resizeWidth(double dw);
    static int rows(double breite);
    // Width of the glass ring for a lens height.
    static double rim(double hoehe);

signals:
    void centerChanged(QPointF center);
    void sizeChanged(QSizeF size);
    void capturingChanged(bool capturing);

private:
    QPointF center_{0, 0};
    QSizeF size_{260, 34};
    bool isCapturing_ = false;
};

// Points of lens change for one wheel event: precise deltas (touchpad, smooth wheels) × 0.6,
// else notches of 120 × 4. Qt's X11 plugin reports the wheel as horizontal while Alt is held, and
// the magnifier opens by holding Alt: the x delta counts when y is 0.
double scrollSchritt(QPoint pixelDelta, QPoint angleDelta);

}  // namespace scanner
