#include "basis/lzfse_schreiber.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace basis::lzfse {

namespace {

constexpr std::string_view gespeichertMarke = "bvx-";
constexpr std::string_view endeMarke = "bvx$";

[[noreturn]] void dateifehler(const char* was, const std::filesystem::path& pfad) {
    const int fehler = errno != 0 ? errno : EIO;
    throw std::filesystem::filesystem_error(was, pfad, std::error_code(fehler, std::generic_category()));
}

}  // namespace

Schreiber::Schreiber(std::ostream& ziel, std::size_t blockGroesse) : ziel_(ziel), blockGroesse_(blockGroesse) {
    if (blockGroesse_ == 0 || blockGroesse_ > std::numeric_limits<std::uint32_t>::max()) {
        throw std::invalid_argument("LZFSE: ungültige Blockgröße");
    }
}

void Schreiber::schreiben(std::string_view daten) {
    if (abgeschlossen_) throw std::logic_error("LZFSE: Strom schon abgeschlossen");
    while (!daten.empty()) {
        // Whole blocks straight from the caller's bytes, without copying them into the buffer.
        if (puffer_.empty() && daten.size() >= blockGroesse_) {
            blockSchreiben(daten.substr(0, blockGroesse_));
            daten.remove_prefix(blockGroesse_);
            continue;
        }
        const std::size_t teil = std::min(daten.size(), blockGroesse_ - puffer_.size());
        puffer_.append(daten.substr(0, teil));
        daten.remove_prefix(teil);
        if (puffer_.size() == blockGroesse_) {
            blockSchreiben(puffer_);
            puffer_.clear();
        }
    }
}

void Schreiber::abschliessen() {
    if (abgeschlossen_) return;
    if (!puffer_.empty() || !bloeckeGeschrieben_) blockSchreiben(puffer_);
    puffer_.clear();
    ziel_.write(endeMarke.data(), static_cast<std::streamsize>(endeMarke.size()));
    ziel_.flush();
    if (!ziel_) throw std::runtime_error("LZFSE: Schreiben fehlgeschlagen");
    abgeschlossen_ = true;
}

void Schreiber::blockSchreiben(std::string_view block) {
    const auto groesse = static_cast<std::uint32_t>(block.size());
    const std::array<char, 4> laenge{static_cast<char>(groesse & 0xFF), static_cast<char>((groesse >> 8) & 0xFF),
                                     static_cast<char>((groesse >> 16) & 0xFF),
                                     static_cast<char>((groesse >> 24) & 0xFF)};
    ziel_.write(gespeichertMarke.data(), static_cast<std::streamsize>(gespeichertMarke.size()));
    ziel_.write(laenge.data(), static_cast<std::streamsize>(laenge.size()));
    ziel_.write(block.data(), static_cast<std::streamsize>(block.size()));
    if (!ziel_) throw std::runtime_error("LZFSE: Schreiben fehlgeschlagen");
    bloeckeGeschrieben_ = true;
}

std::string verpacken(std::string_view daten) {
    std::ostringstream strom;
    Schreiber schreiber(strom);
    schreiber.schreiben(daten);
    schreiber.abschliessen();
    return std::move(strom).str();
}

void dateiVerpacken(const std::filesystem::path& quelle, const std::filesystem::path& ziel) {
    std::ifstream ein(quelle, std::ios::binary);
    if (!ein) dateifehler("LZFSE: Quelle nicht lesbar", quelle);
    std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
    if (!aus) dateifehler("LZFSE: Ziel nicht schreibbar", ziel);
    Schreiber schreiber(aus);
    std::string puffer(Schreiber::standardBlock, '\0');
    while (ein) {
        ein.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        schreiber.schreiben(std::string_view(puffer.data(), static_cast<std::size_t>(ein.gcount())));
    }
    if (ein.bad()) dateifehler("LZFSE: Quelle nicht lesbar", quelle);
    try {
        schreiber.abschliessen();
        aus.close();
        if (!aus) throw std::runtime_error("close");
    } catch (const std::runtime_error&) {
        dateifehler("LZFSE: Ziel nicht schreibbar", ziel);
    }
}

}  // namespace basis::lzfse
