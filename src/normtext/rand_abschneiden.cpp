/*
 * Trims in UTF-32, so that `weg` is asked about whole code points; text made up only of unwanted
 * ones comes back empty.
 */
#include "normtext/rand_abschneiden.h"

#include "basis/text.h"

namespace normtext {

std::string randAbschneiden(std::string_view text, bool (*weg)(char32_t)) {
    const std::u32string zeichen = basis::zuUtf32(text);
    std::size_t a = 0, b = zeichen.size();
    while (a < b && weg(zeichen[a])) ++a;
    while (b > a && weg(zeichen[b - 1])) --b;
    return basis::zuUtf8(std::u32string_view(zeichen).substr(a, b - a));
}

}  // namespace normtext
