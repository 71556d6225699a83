#pragma once
// The reading cursor that every reader of the citation parser moves over the characters of the
// text. Readers keep one convention: on success the cursor stands behind what they consumed, on
// failure where it stood before (unless a reader says otherwise).

#include "citations/schluesselwoerter.h"
#include "citations/zeichentext.h"

#include <cstddef>
#include <optional>
#include <string>

namespace citations::NormParser {

// A sub-paragraph as written: "Abs. 2a" or the Roman "II", which is kept as "2".
struct Absatzangabe {
    std::string text;
    bool fromRoman = false;
};

struct Leser {
    const Zeichentext& zeichen;
    std::size_t position = 0;
    // Set when an introductory act was named whose law could not be resolved; the chain then
    // takes the default law instead of a neighbour's.
    bool gesetzUnaufgeloest = false;

    bool amEnde() const { return position >= zeichen.anzahl(); }
    // Whether the character at the cursor (or `abstand` characters after it) is exactly c.
    bool steht(char32_t c, std::size_t abstand = 0) const { return zeichen.ist(position + abstand, c); }
    // The text of the characters [von, bis).
    std::string text(std::size_t von, std::size_t bis) const { return std::string(zeichen.teil(von, bis)); }

    // Whether one of the keywords stands at the cursor; if so, the cursor moves behind it.
    bool passt(const KeywordListe& woerter);
    void leerraumUeberspringen();
    // A run of numeric characters.
    std::optional<std::string> ziffernLesen();
    // A paragraph-style number: digits, further "." and digits, and a lower-case suffix ("3.1",
    // "5a", "20aa"); "5ff" leaves "ff" for the following-paragraphs mark.
    std::optional<std::string> nummerLesen();
    // A Roman numeral from 1 to 20 standing alone ("IV", not "IVa" nor "XXI").
    std::optional<int> roemischeZahlLesen();
    // "-", "–" or "—".
    bool strichLesen();

    // A keyword, white space and digits ("S. 2"): the digits.
    std::optional<std::string> angabeLesen(const KeywordListe& woerter);
    // Digits, ".", white space and a keyword ("2. Alt."): the digits.
    std::optional<std::string> ordinalangabeLesen(const KeywordListe& woerter);
    // A keyword, white space and one letter standing alone ("lit. a"): the letter in lower case.
    std::optional<std::string> buchstabeLesen(const KeywordListe& woerter);
    // "Abs." and a paragraph-style number, or else a Roman numeral.
    std::optional<Absatzangabe> absatzLesen();
    // White space, "§", white space and a paragraph-style number ("Art. 5 § 2"): the number.
    std::optional<std::string> paragraphZusatzLesen();
};

// Puts the cursor back where it stood when the reader that holds it gives up, unless the
// reader has called `behalten`.
class Merker {
public:
    explicit Merker(Leser& leser) : leser_(leser), start_(leser.position) {}
    ~Merker() {
        if (!behalten_) leser_.position = start_;
    }
    Merker(const Merker&) = delete;
    Merker& operator=(const Merker&) = delete;

    void behalten() { behalten_ = true; }

private:
    Leser& leser_;
    std::size_t start_;
    bool behalten_ = false;
};

}  // namespace citations::NormParser
