#pragma once
// The stretch of a paragraph that a citation names beyond the paragraph itself: a sentence
// („S. 2“), a sub-paragraph ("UAbs."), a number ("Nr."), a variant ("Var."), an alternative
// ("Alt.") or a letter ("lit.", "Buchst."). Ranges count user-perceived characters of the
// paragraph text.

#include "normtext/zeichenbereich.h"
#include "zitat/norm_reference.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace normtext::AbsatzHervorhebung {

// The cited parts below the paragraph, numbers read as integers.
struct Zitatteile {
    std::optional<std::int64_t> satz = std::nullopt;
    std::optional<std::int64_t> nummer = std::nullopt;
    std::optional<std::int64_t> variante = std::nullopt;
    std::optional<std::int64_t> alternative = std::nullopt;
    std::optional<std::string> buchstabe = std::nullopt;
    std::optional<std::int64_t> unterabsatz = std::nullopt;

    // The parts a parsed citation names.
    static Zitatteile aus(const zitat::NormReference& zitat);
    bool operator==(const Zitatteile&) const = default;
};

// A superscript sentence number and the sentence that follows it (the digits excluded).
struct Satzmarke {
    std::int64_t nummer = 0;
    Zeichenbereich satz;
    bool operator==(const Satzmarke&) const = default;
};

// The range of the cited sub-unit inside the paragraph text; nothing when nothing below the
// paragraph is cited or it cannot be found. A cited sentence that is found but whose further
// parts are not gives the sentence.
std::optional<Zeichenbereich> bereich(std::string_view text, const Zitatteile& teile);

// Sentence `satz` (from 1) of a text: by its superscript number when the text carries such
// numbers, else by the sentence splitter.
std::optional<Zeichenbereich> satzBereich(std::string_view text, std::int64_t satz);

// The superscript sentence numbers of a text; empty when it has fewer than two, since a text
// with a single number counts as unnumbered.
std::vector<Satzmarke> satzmarken(std::string_view text);

}  // namespace normtext::AbsatzHervorhebung
