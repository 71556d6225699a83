/*
 * Applies the wording rules in a fixed order by nesting the calls, the blank rule first.
 */
#include "normtext/textregeln.h"

#include "basis/regex.h"
#include "normtext/hochstellung.h"

namespace normtext::Textregeln {

std::string leerzeichenNachParagraph(std::string_view text) {
    if (text.find("§") == std::string_view::npos) return std::string(text);
    // The lookahead needs a capital and then a small letter, so „§12BGB“ stays as it is.
    static const basis::Regex paragraphVorWort(R"((§{1,2}\s?\d+[a-z]?)(?=[A-ZÄÖÜ][a-zäöüß]))");
    return paragraphVorWort.ersetzen(text, "$1 ");
}

std::string anwenden(std::string_view text) {
    return Hochstellung::alleinigeSatznummerEntfernen(leerzeichenNachParagraph(text));
}

}  // namespace normtext::Textregeln
