#pragma once
// The pieces of turning a screen read into citations that need no controller.

#include <QRectF>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/bildschirmaufnahme.h"
#include "scanner/ablauf/scanner_controller.h"
#include "scanner/texterkenner.h"
#include "zitat/norm_reference.h"

namespace scanner {

inline constexpr const char* kKeinTextMeldung = "Im Ausschnitt war kein Text zu lesen.";
inline constexpr const char* kKeinTextHinweis =
    "Setzen Sie die Lupe direkt auf den Text oder ziehen Sie sie mit dem Mausrad größer.";
inline constexpr const char* kAufnahmeMeldung = "Der Ausschnitt ließ sich nicht aufnehmen.";
inline constexpr const char* kAufnahmeHinweis =
    "Die Aufnahme kam diesmal nicht zustande. Versuchen Sie es noch einmal; gelingt es wiederholt nicht, prüfen "
    "Sie, ob Tessaluma in einer X11-Sitzung läuft.";
inline constexpr const char* kKeineNormHinweis =
    "Steht der Gesetzesname in der nächsten Zeile, ziehen Sie die Lupe mit dem Mausrad größer, bis beide Zeilen "
    "darunter liegen.";

// `Keine Norm erkannt: "…"` with the text under the lens on one line, cut to 60 characters.
std::string keineNormMeldung(std::string_view inDerLupe);

// Whether the law of every citation was only guessed (true for none).
bool alleVermutet(const std::vector<zitat::NormReference>& zitate);

// The screen reader over the capture and the recogniser; without both every read fails as a
// capture that did not come about.
ScannerController::Lesen bildschirmLesen(std::shared_ptr<plattform::Bildschirmaufnahme> aufnahme,
                                         std::shared_ptr<Texterkenner> erkenner);

}  // namespace scanner
