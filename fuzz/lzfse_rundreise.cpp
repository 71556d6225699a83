// Packs arbitrary bytes with the LZFSE encoder and decodes them back, whole and piece by piece:
// both must give the bytes again. The first byte picks the encoder's step size, so that steps
// end at every kind of place.
#include "basis/lzfse.h"
#include "basis/lzfse_schreiber.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    if (laenge == 0) return 0;
    const std::size_t schritt = daten[0] < 128 ? std::size_t{1} << 20 : std::size_t{daten[0]} * 37 - 4000;
    const std::string_view eingabe(reinterpret_cast<const char*>(daten + 1), laenge - 1);
    std::ostringstream strom;
    basis::lzfse::Schreiber schreiber(strom, schritt);
    // Two calls, so that a step also ends inside what one call hands over.
    schreiber.schreiben(eingabe.substr(0, eingabe.size() / 3));
    schreiber.schreiben(eingabe.substr(eingabe.size() / 3));
    schreiber.abschliessen();
    const std::string gepackt = std::move(strom).str();
    if (basis::lzfse::dekodieren(gepackt, eingabe.size()) != eingabe) std::abort();
    std::string stueckweise;
    basis::lzfse::dekodieren(gepackt, eingabe.size(),
                             [&](std::string_view teil, std::size_t) { stueckweise += teil; });
    if (stueckweise != eingabe) std::abort();
    return 0;
}
