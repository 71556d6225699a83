#pragma once
// How sources rank when one norm or one abbreviation exists in several of them: the EU and the
// Council of Europe first, then federal law, then every other source by its code.

#include <compare>
#include <string>
#include <string_view>

namespace library {

struct QuellenGruppe {
    int gruppe = 0;    // 0 EU and Council of Europe, 1 federal law, 2 every other source
    std::string code;  // empty in groups 0 and 1, so the EU and the Council of Europe rank equal
    auto operator<=>(const QuellenGruppe&) const = default;
};

QuellenGruppe quellenGruppe(std::string_view quelle);

// True for the source codes of the EU and of the Council of Europe.
bool istUeberstaatlicheQuelle(std::string_view quelle);

}  // namespace library
