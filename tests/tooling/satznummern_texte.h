#pragma once
// Texts that the tests of the sentence numbering and of storing numbered norms share.

#include <string>

// What a numbering reports whose provenance is missing or does not fit the wording.
inline const std::string ungueltigText =
    "Satznummern-Provenienz fehlt oder passt nicht zum Wortlaut. Keine Ruecknahme beweisbar; Quelle neu importieren.";

// Two sentences in one paragraph.
inline const std::string zweiSaetze = "(1) Das gilt. Das auch.";
