#pragma once
// Sentences of running text where no superscript numbers mark them. German legal wording is
// full of full stops that end no sentence: abbreviations ("Abs.", "vgl."), ordinals („am 1.
// Januar“), list markers ("1.", "a)") and Roman numerals („Teil II.“). Positions are offsets
// into the text's user-perceived characters.

#include "normtext/absatzgliederung.h"
#include "normtext/zeichenbereich.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace normtext::Satzzaehlung {

// Where one sentence ends (after its closing punctuation) and the next begins (its first
// character that is not white space).
struct Schnitt {
    std::size_t ende = 0;
    std::size_t anfang = 0;
    bool operator==(const Schnitt&) const = default;
};

// The classified lines of a text with their continuation flags, and a cursor that only moves
// forward while the sentence ends are checked in text order.
class Zeilenlage {
public:
    Zeilenlage(const std::vector<Absatzgliederung::Zeile>& zeilen, const std::vector<bool>& fortsetzung)
        : zeilen_(zeilen), fortsetzung_(fortsetzung) {}

    // The first line from the cursor on whose body ends at or after the position; moves the
    // cursor there.
    std::optional<std::size_t> zeileBis(std::size_t position);
    // The line from the cursor on that holds the position, marker included.
    std::optional<std::size_t> zeileMit(std::size_t position) const;
    // An item, or a plain line that continues a running list.
    bool istListenzeile(std::size_t zeile) const;
    const Absatzgliederung::Zeile& zeile(std::size_t index) const { return zeilen_[index]; }

private:
    const std::vector<Absatzgliederung::Zeile>& zeilen_;
    const std::vector<bool>& fortsetzung_;
    std::size_t cursor_ = 0;
};

// The sentences of a text, back to back but for the white space between them: the first
// begins at the start of the text, the last ends at its end. None for blank text.
std::vector<Zeichenbereich> saetze(std::string_view text);
std::vector<Zeichenbereich> saetze(const std::vector<std::string>& zeichen);

// The cuts between the sentences of a character list, in text order.
std::vector<Schnitt> satzgrenzen(const std::vector<std::string>& zeichen);

// Whether the punctuation mark at `zeichen` ends a sentence whose successor would begin at
// `naechster`; `umbruch` tells whether a line break lies between them.
bool istSatzende(const std::vector<std::string>& zeichen, std::size_t punkt, std::size_t naechster, bool umbruch,
                 Zeilenlage& lage);

}  // namespace normtext::Satzzaehlung
