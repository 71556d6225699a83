#pragma once
// One recently used law with the place last read there and how long ago that was.

#include <functional>

#include "basis/datum.h"
#include "browser/fenster/zeilenknopf.h"
#include "library/verlauf.h"

namespace browser::fenster {

// "gerade", "vor 5 Min.", "vor 3 Std.", "gestern" (elapsed time, not calendar days), else the day
// and the abbreviated German month of `zuletzt` ("12. März").
std::string zeitangabe(basis::Zeitpunkt zuletzt, basis::Zeitpunkt jetzt);
// The long name when the first line shows the abbreviation, and the norm's title, joined by " · ".
std::string unterzeile(const library::Verlauf::Eintrag& eintrag);
// "Öffnet BGB § 823", or "Öffnet BGB" without a paragraph.
std::string verlaufHinweis(const library::Verlauf::Eintrag& eintrag);

class Verlaufszeile : public Zeilenknopf {
    Q_OBJECT
public:
    Verlaufszeile(const library::Verlauf::Eintrag& eintrag, bool offen, basis::Zeitpunkt jetzt,
                  std::function<void()> waehlen, QWidget* eltern = nullptr);
};

}  // namespace browser::fenster
