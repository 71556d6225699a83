#pragma once
// What the amendment-note button beside a norm shows: its title, its tooltip, its
// accessibility value and its colours while the pointer is over it or its list is open.

#include "normtext/stiltext.h"

#include <optional>
#include <string>
#include <vector>

namespace normtext::Aenderungsnachweise {

// „Änderungsnachweis“ for one note, „3 Änderungsnachweise“ for three.
std::string titel(const std::vector<std::string>& texte);
// All notes, separated by a blank line.
std::string hilfetext(const std::vector<std::string>& texte);
// All notes, separated by a space.
std::string bedienhilfeWert(const std::vector<std::string>& texte);

// The symbol's colour and the fill behind it; the button is emphasised while the pointer is
// over it or its list is open. No fill when not emphasised.
Farbe symbolfarbe(bool hervorgehoben);
std::optional<Farbe> hinterlegung(bool hervorgehoben);
// Colours of the list: its heading and each note.
Farbe listenkopffarbe();
Farbe notizfarbe();

}  // namespace normtext::Aenderungsnachweise
