/*
 * Changes the case of law words byte by byte while they are pure ASCII and hands all others to the
 * basis helpers.
 */
#include "citations/schreibweise.h"

#include "basis/text.h"

#include <algorithm>

namespace citations::NormParser {

bool istAscii(std::string_view text) {
    // char may be signed: without the cast, a byte above 0x7F would be negative and pass as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string gross(std::string_view text) {
    if (!istAscii(text)) return basis::gross(text);
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return ergebnis;
}

std::string falten(std::string_view text) {
    if (istAscii(text)) {
        std::string klein(text);
        for (char& c : klein) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return klein;
    }
    const std::string klein = basis::klein(text);
    std::string gefaltet;
    gefaltet.reserve(klein.size());
    for (std::size_t i = 0; i < klein.size(); ++i) {
        // "ß" takes two bytes in UTF-8, as does "ss", so "straße" becomes "strasse" within the
        // reserved size; the extra step skips the second byte.
        if (klein.compare(i, 2, "ß") == 0) {
            gefaltet += "ss";
            ++i;
        } else {
            gefaltet += klein[i];
        }
    }
    return gefaltet;
}

}  // namespace citations::NormParser
