#pragma once
// Turns a rectangle of the screen (the magnifier lens at the click) into recognised text: capture
// on the screen that holds most of it, recognition, reading order and repair. Holds no state.
// The capture must run on the GUI thread; recognition may run on any thread.

#include <QImage>
#include <QRectF>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "plattform/bildschirmaufnahme.h"
#include "scanner/nachleserand.h"
#include "scanner/read_result.h"
#include "scanner/text_band.h"
#include "scanner/texterkenner.h"

namespace scanner::ScreenTextReader {

// At a device pixel ratio of 1 the screenshot is enlarged: small print is read far more reliably.
inline constexpr double kVergroesserungBeiEinfacherDichte = 2.0;

// How far beyond the lens's left and right edges the screen is read, in points: a letter the
// lens's edge cuts through is read whole („GG“, not „GC“) when it ends within them, while the
// characters beyond the edge still count as outside the lens. A word the capture's side still
// cuts is left out (`Lupenregel`).
inline constexpr double kRandNebenDerLupe = 4.0;

// How far above and below the lens the screen is captured, in points: what lies there is not
// read, but shows whether a row's ink runs on across the lens's edge (it is cut) or ends on it.
inline constexpr double kRandUeberDerLupe = 2.0;

// Either the image or the failure's result (NoText without image, NoPermission or AufnahmeFehlgeschlagen).
using CaptureOutcome = std::variant<QImage, ReadResult>;

// What a capture hands to recognition: the lens, the part of it that was captured (both in y-up
// points) and the picture.
struct Erfasst {
    QRectF lens;
    QRectF ausschnitt;
    QImage bild;
};

// `lens` in y-up points. Every failure becomes a result. Capture and recognition in one call;
// `erfassen` and `auswerten` are the two halves for callers that must split them across threads.
ReadResult lesen(const QRectF& lens, plattform::Bildschirmaufnahme& aufnahme, Texterkenner& erkenner);
// GUI thread: the lens, a few points wider on every side, clipped to the screen holding most of it, captured.
std::variant<Erfasst, ReadResult> erfassen(const QRectF& lens, plattform::Bildschirmaufnahme& aufnahme);
// Any thread: recognition of the lens's rows in a capture, reading order and repair, with what the
// lens's edges and sides cut left out (`Lupenregel`).
ReadResult auswerten(const Erfasst& erfasst, Texterkenner& erkenner);
CaptureOutcome aufnehmen(const QRectF& rechteck, plattform::Bildschirmaufnahme& aufnahme);

// Index of the screen with the largest overlap; ties keep the earlier one. Nothing without screens.
std::optional<std::size_t> bildschirmFuer(const std::vector<plattform::Bildschirm>& bildschirme,
                                          const QRectF& rechteck);

// Recognition within the horizontal lens range, with a second pass on a padded image when the
// first finds no line. Nothing when recognition failed. `gezeigt` is the picture as the screen
// showed it, where it differs from the one the engine reads (`Lupenkante::zumLesen`): what the
// sides cut is told there.
std::optional<std::vector<TextBand::Line>> texterkennung(const QImage& bild, double von, double bis,
                                                         Texterkenner& erkenner, const QImage& gezeigt = {});
std::optional<std::vector<TextBand::Line>> erkennen(const QImage& bild, double von, double bis, Texterkenner& erkenner,
                                                    const QImage& gezeigt = {});
// The part of the trimmed line text whose characters' centres lie in [von, bis].
std::optional<zitat::Textbereich> teilUnterDerLupe(const ErkannteZeile& zeile, std::string_view getrimmt, double von,
                                                   double bis);
// The image inside an opaque margin in the average colour of its outermost pixel ring: a
// transparent margin would be read as black, and dark-mode text keeps its dark ground.
QImage gepolstert(const QImage& bild, const Nachleserand& rand);

}  // namespace scanner::ScreenTextReader
