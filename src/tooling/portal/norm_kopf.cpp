/*
 * Finds the first digits anywhere in a heading; a letter counts only directly after them, so "§ 12
 * a" gives "12".
 */
#include "tooling/portal/norm_kopf.h"

#include "basis/regex.h"
#include "basis/text.h"

namespace tooling::NormKopf {

std::optional<std::string> nummer(std::string_view text) {
    static const basis::Regex muster("(\\d+[a-z]?)", basis::Regex::ohneGrossKlein);
    const auto treffer = muster.suchen(text);
    if (!treffer) return std::nullopt;
    return basis::klein(treffer->gruppe(1));
}

}  // namespace tooling::NormKopf
