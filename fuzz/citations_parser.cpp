// Feeds arbitrary bytes to the citation parser and checks what every caller relies on: places
// inside the text and on the chain, the chain's text cut from exactly those bytes, a law in
// every record, text order, and a lens that only ever narrows the result.

#include "citations/norm_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto referenzen = citations::NormParser::parse(text);
    std::size_t vorher = 0;
    for (const auto& r : referenzen) {
        pruefen(r.range.von <= r.range.bis && r.range.bis <= groesse);
        pruefen(r.range.von <= r.stelle.von && r.stelle.von <= r.stelle.bis && r.stelle.bis <= r.range.bis);
        pruefen(text.substr(r.range.von, r.range.bis - r.range.von) == r.originalText.str());
        pruefen(!r.gesetz.empty() && !r.paragraph.empty());
        pruefen(r.range.von >= vorher);
        vorher = r.range.von;
    }
    if (groesse >= 2) {
        const zitat::Textbereich linse{daten[0] % (groesse + 1), daten[0] % (groesse + 1) + daten[1] % 64};
        pruefen(citations::NormParser::parseWithin(text, linse).size() <= referenzen.size());
    }
    return 0;
}
