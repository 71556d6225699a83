#include "app/ende_zu_ende/bildschirmtext.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "scanner/tesseract/tesseract_erkenner.h"

namespace ende_zu_ende {

namespace {

// Small interface text reads far better enlarged, as the magnifier enlarges what it reads.
constexpr int kVergroesserung = 2;

}  // namespace

// The engine starts while the test starts the program, not in the first read's time.
Bildschirmtext::Bildschirmtext() : erkenner_(std::make_unique<scanner::TesseractErkenner>()) { erkenner_->aufwaermen(); }
Bildschirmtext::~Bildschirmtext() = default;

std::string Bildschirmtext::lesen(const QRect& bereich) {
    std::string text;
    aufnahme_ = QGuiApplication::primaryScreen()->grabWindow(0, bereich.x(), bereich.y(), bereich.width(),
                                                            bereich.height()).toImage();
    const auto zeilen = erkenner_->erkennen(
        aufnahme_.scaled(aufnahme_.size() * kVergroesserung, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (!zeilen) return text;
    for (const auto& zeile : *zeilen) text += zeile.text + "\n";
    return text;
}

std::optional<QPoint> Bildschirmtext::stelle(const QRect& bereich, const std::string& gesucht) {
    aufnahme_ = QGuiApplication::primaryScreen()->grabWindow(0, bereich.x(), bereich.y(), bereich.width(),
                                                            bereich.height()).toImage();
    const auto zeilen = erkenner_->erkennen(
        aufnahme_.scaled(aufnahme_.size() * kVergroesserung, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (!zeilen) return std::nullopt;
    for (const auto& zeile : *zeilen) {
        const auto von = zeile.text.find(gesucht);
        if (von == std::string::npos) continue;
        const auto bis = von + gesucht.size();
        // The boxes of the characters the text spans give its horizontal middle; the line's box its
        // vertical one (normalised, y up).
        double links = 1, rechts = 0;
        for (const auto& z : zeile.zeichen) {
            if (!z.mitteX || z.von < von || z.bis > bis) continue;
            links = std::min(links, *z.mitteX);
            rechts = std::max(rechts, *z.mitteX);
        }
        if (links > rechts) links = rechts = zeile.box.center().x();
        const double x = (links + rechts) / 2 * bereich.width();
        const double y = (1 - zeile.box.center().y()) * bereich.height();
        return bereich.topLeft() + QPoint(static_cast<int>(x), static_cast<int>(y));
    }
    return std::nullopt;
}

}  // namespace ende_zu_ende
