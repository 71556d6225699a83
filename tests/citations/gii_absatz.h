#pragma once
// Reads one paragraph of a norm's wording from a federal portal XML export of the test data,
// so that tests see real norm text without copying it into the repository.

#include <string>
#include <string_view>

namespace testhilfe {

// The plain text of the first <P> of the norm `enbez` ("§ 79a", "Art 2") whose text begins with
// `anfang` ("(3)"; empty takes the first). Markup is dropped and entities are decoded.
// Empty when the file, the norm or the paragraph is missing.
std::string giiAbsatz(std::string_view datei, std::string_view enbez, std::string_view anfang);

}  // namespace testhilfe
