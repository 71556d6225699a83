// Feeds arbitrary bytes to the text-recognition repairs: they must never fail, and valid UTF-8
// must stay valid, since every repair replaces whole characters only.

#include "basis/text.h"
#include "citations/ocr_correction.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::string repariert = citations::OCRCorrection::correct(text);
    if (basis::gueltigesUtf8(text) == text && basis::gueltigesUtf8(repariert) != repariert) std::abort();
    return 0;
}
