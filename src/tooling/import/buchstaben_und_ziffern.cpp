/*
 * Lower-cases the text first, then goes through it character by character: "Gesetz Nr. 5" becomes
 * "gesetznr5".
 */
#include "tooling/import/buchstaben_und_ziffern.h"

#include "basis/text.h"
#include "basis/zeichenklasse.h"

namespace tooling {

std::string buchstabenUndZiffern(std::string_view text) {
    std::string out;
    for (const auto& zeichen : basis::zeichenListe(basis::klein(text))) {
        if (basis::istBuchstabe(zeichen) || basis::istNumerisch(zeichen)) out += zeichen;
    }
    return out;
}

}  // namespace tooling
