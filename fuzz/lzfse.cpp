// Feeds arbitrary bytes to the LZFSE decoder: it must either decode or throw its own error,
// within the output limit, and never touch memory it does not own.
#include "basis/lzfse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    constexpr std::size_t grenze = std::size_t{16} << 20;
    try {
        const auto ergebnis =
            basis::lzfse::dekodieren(std::string_view(reinterpret_cast<const char*>(daten), laenge), grenze);
        if (ergebnis.size() > grenze) std::abort();
    } catch (const basis::lzfse::Fehler&) {
    }
    return 0;
}
