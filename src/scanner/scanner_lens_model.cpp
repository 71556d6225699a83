/*
 * Holds the lens's state and lets it be changed by hand or by scrolling. Each setter returns early
 * on an equal value, so a change signal fires only on a real change. Both ways of resizing end in
 * `setSize`, which does not clamp itself.
 */
#include "scanner/scanner_lens_model.h"

#include <algorithm>
#include <cmath>

namespace scanner {

void ScannerLensModel::setCenter(QPointF center) {
    if (center == center_) return;
    center_ = center;
    emit centerChanged(center_);
}

void ScannerLensModel::setSize(QSizeF size) {
    if (size == size_) return;
    size_ = size;
    emit sizeChanged(size_);
}

void ScannerLensModel::setCapturing(bool capturing) {
    if (capturing == isCapturing_) return;
    isCapturing_ = capturing;
    emit capturingChanged(isCapturing_);
}

void ScannerLensModel::resize(double dw, double dh) {
    setSize(QSizeF(std::clamp(size_.width() + dw, kMinBreite, kMaxBreite),
                   std::clamp(size_.height() + dh, kMinHoehe, kMaxHoehe)));
}

void ScannerLensModel::resizeWidth(double dw) {
    // Clamped before counting, so pushing past a limit adds no row. From 330 wide, 20 more crosses
    // 340: one row becomes two and the height grows by 34.
    const int neu = rows(std::clamp(size_.width() + dw, kMinBreite, kMaxBreite));
    const int alt = rows(size_.width());
    resize(dw, (neu - alt) * kZeilenhoehe);
}

int ScannerLensModel::rows(double breite) {
    return std::max(1, static_cast<int>(std::floor(breite / kBreiteJeZeile)) + 1);
}

double ScannerLensModel::rim(double hoehe) {
    return std::min(16.0, std::max(7.0, 0.22 * hoehe));
}

double scrollSchritt(QPoint pixelDelta, QPoint angleDelta) {
    const auto achse = [](QPoint p) { return p.y() != 0 ? p.y() : p.x(); };
    if (!pixelDelta.isNull()) return achse(pixelDelta) * 0.6;
    return achse(angleDelta) / 120.0 * 4.0;
}

}  // namespace scanner
