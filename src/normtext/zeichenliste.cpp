/*
 * Joins and cuts texts held as lists of characters and leads byte offsets back to character
 * positions. ausschneiden() records where each character starts in the cut text, and
 * zeichenVonByte() searches that record.
 */
#include "normtext/zeichenliste.h"

#include "basis/leerraum.h"
#include "basis/text.h"

#include <algorithm>

namespace normtext {

std::string zusammenfuegen(const std::vector<std::string>& zeichen, Zeichenbereich bereich) {
    std::string out;
    std::size_t bis = std::min(bereich.bis, zeichen.size());
    for (std::size_t i = bereich.von; i < bis; ++i) out += zeichen[i];
    return out;
}

// With characters 5 to 8 cut out and 1, 2 and 1 bytes long, the starts are 0, 1, 3, 4: byte 2
// falls into character 6, and byte 4 or more gives the end, 8.
std::size_t Ausschnitt::zeichenVonByte(std::size_t byte) const {
    auto nach = std::upper_bound(byteAnfaenge.begin(), byteAnfaenge.end(), byte);
    std::size_t index = static_cast<std::size_t>(nach - byteAnfaenge.begin()) - 1;
    return bereich.von + std::min(index, bereich.laenge());
}

Ausschnitt ausschneiden(const std::vector<std::string>& zeichen, Zeichenbereich bereich) {
    Ausschnitt a;
    a.bereich = {std::min(bereich.von, zeichen.size()), std::min(bereich.bis, zeichen.size())};
    // A reversed range becomes an empty one at its start.
    a.bereich.bis = std::max(a.bereich.von, a.bereich.bis);
    a.byteAnfaenge.reserve(a.bereich.laenge() + 1);
    for (std::size_t i = a.bereich.von; i < a.bereich.bis; ++i) {
        a.byteAnfaenge.push_back(a.text.size());
        a.text += zeichen[i];
    }
    a.byteAnfaenge.push_back(a.text.size());
    return a;
}

Zeichenbereich umschliessendeZeichen(const basis::Positionen& pos, std::size_t von, std::size_t bis) {
    Zeichenbereich b{pos.zeichenVonByte(von), pos.zeichenVonByte(bis)};
    // An end inside a character takes in the whole character.
    if (pos.byteVonZeichen(b.bis) < bis) ++b.bis;
    return b;
}

bool istZeilenumbruch(std::string_view zeichen) {
    auto codepunkte = basis::zuUtf32(zeichen);
    return !codepunkte.empty() && basis::istZeilenumbruch(codepunkte.front());
}

}  // namespace normtext
