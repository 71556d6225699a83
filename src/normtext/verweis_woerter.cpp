// Whether a citation without a law of its own belongs to the shown norm's law: the words that
// follow it tell („§ 3 des Gesetzes zur …“ names another law, „Satz 1 des Absatzes 2“ does not).

#include "normtext/verweise.h"

#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "normtext/rand_abschneiden.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace normtext::Verweise {
namespace {

constexpr std::array<std::string_view, 17> bezeichnungswoerter = {
    "bis", "und", "oder", "sowie", "Abs.", "Absatz", "Satz", "S.", "Nr.", "Nummer", "Buchstabe", "lit.",
    "Halbsatz", "Alt.", "Var.", "f.", "ff."};

// The text up to the start of word number `n + 1`: enough to read its first n words without
// walking the whole rest of a long norm.
std::string_view vorspann(std::string_view text, std::size_t n) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto laenge = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    std::size_t wortanfaenge = 0;
    bool imWort = false;
    for (int32_t i = 0; i < laenge;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, laenge, c);
        const bool leer = c >= 0 && basis::istLeerraum(static_cast<char32_t>(c));
        if (!leer && !imWort && ++wortanfaenge > n) return text.substr(0, static_cast<std::size_t>(start));
        imWort = !leer;
    }
    return text;
}

// The first words of a text, split at white space.
std::vector<std::string> woerter(std::string_view text, std::size_t hoechstens) {
    std::vector<std::string> out;
    std::string wort;
    const basis::Positionen pos(vorspann(text, hoechstens));
    for (std::size_t i = 0; i < pos.zeichenAnzahl(); ++i) {
        std::string_view z = pos.zeichen(i);
        if (!basis::istLeerraum(z)) {
            wort += z;
        } else if (!wort.empty()) {
            out.push_back(std::move(wort));
            wort.clear();
        }
    }
    if (!wort.empty()) out.push_back(std::move(wort));
    if (out.size() > hoechstens) out.resize(hoechstens);
    return out;
}

bool istKommaOderSemikolon(char32_t c) {
    return c == U',' || c == U';';
}

bool istSatzzeichen(char32_t c) {
    return u_ispunct(static_cast<UChar32>(c));
}

}  // namespace

bool istBezeichnungswort(std::string_view wort) {
    auto zeichen = basis::zeichenListe(wort);
    if (!zeichen.empty() && basis::istNumerisch(zeichen.front()) &&
        std::all_of(zeichen.begin(), zeichen.end(),
                    [](const std::string& z) { return basis::istNumerisch(z) || basis::istKlein(z); })) {
        return true;
    }
    return std::find(bezeichnungswoerter.begin(), bezeichnungswoerter.end(), wort) != bezeichnungswoerter.end();
}

bool fremdesGesetzFolgt(std::string_view folgetext) {
    std::vector<std::string> w = woerter(folgetext, 12);
    for (auto& x : w) x = randAbschneiden(x, istKommaOderSemikolon);

    std::size_t i = 0;
    while (i < w.size() && istBezeichnungswort(w[i])) ++i;
    if (i == w.size()) return false;
    if ((w[i] != "des" && w[i] != "der") || i + 1 >= w.size()) return false;
    const std::string& folgend = w[i + 1];
    if (folgend.empty() || !basis::istGross(basis::zeichenListe(folgend).front())) return false;
    const std::string kern = randAbschneiden(folgend, istSatzzeichen);
    return kern != "Absatzes" && kern != "Satzes";
}

}  // namespace normtext::Verweise
