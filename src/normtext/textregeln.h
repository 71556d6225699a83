#pragma once
// Text rules that the library build applies to each norm's wording before storing it.

#include <string>
#include <string_view>

namespace normtext::Textregeln {

// Inserts the blank that the source often lacks between a § number and the word after it:
// „§12Die“ becomes „§12 Die“, „§§ 4Bund“ becomes „§§ 4 Bund“.
std::string leerzeichenNachParagraph(std::string_view text);

// The blank rule, then the removal of a lone sentence number "¹".
std::string anwenden(std::string_view text);
// The name under which the library build tooling calls the same rules.
inline std::string angewandt(std::string_view text) { return anwenden(text); }

}  // namespace normtext::Textregeln
