/*
 * Collects bytes in a buffer and turns them into LZFSE blocks on an output stream. The buffer
 * holds up to one window of bytes already coded, then the bytes still to be coded, with `kodiert_`
 * as the border. schreiben codes a block whenever enough bytes have gathered; abschliessen codes
 * the rest, adds the end mark and has to come last. The two free functions drive the class for a
 * string and for a file.
 */
#include "basis/lzfse_schreiber.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "basis/lzfse_kodieren.h"
#include "basis/lzfse_suche.h"

namespace basis::lzfse {

namespace {

constexpr std::string_view endeMarke = "bvx$";
// What the decoders of every LZFSE block kind can reach back into, rounded up.
constexpr std::size_t fenster = std::size_t{1} << 18;
// Streams shorter than these are stored whole, or coded as one LZVN block, as the reference
// encoder does: the tables of an entropy-coded block would cost more than they save.
constexpr std::size_t gespeichertUnter = 8;
constexpr std::size_t lzvnUnter = 4096;

// Streams need not set errno when they fail, so a zero becomes EIO and the exception still carries
// an error.
[[noreturn]] void dateifehler(const char* was, const std::filesystem::path& pfad) {
    const int fehler = errno != 0 ? errno : EIO;
    throw std::filesystem::filesystem_error(was, pfad, std::error_code(fehler, std::generic_category()));
}

}  // namespace

// A block size of zero would keep schreiben looping without progress. The upper limit keeps a
// window plus a block, 2^31 + 2^18 bytes, within 32-bit positions.
Schreiber::Schreiber(std::ostream& ziel, std::size_t blockGroesse)
    : ziel_(ziel), blockGroesse_(blockGroesse), suche_(std::make_unique<detail::Suche>()) {
    if (blockGroesse_ == 0 || blockGroesse_ > (std::size_t{1} << 31)) {
        throw std::invalid_argument("LZFSE: ungültige Blockgröße");
    }
}

// Does not finish the stream: without abschliessen the uncoded bytes and the end mark are never
// written.
Schreiber::~Schreiber() = default;

void Schreiber::schreiben(std::string_view daten) {
    if (abgeschlossen_) throw std::logic_error("LZFSE: Strom schon abgeschlossen");
    while (!daten.empty()) {
        const std::size_t teil = std::min(daten.size(), blockGroesse_ - (puffer_.size() - kodiert_));
        puffer_.insert(puffer_.end(), daten.begin(), daten.begin() + static_cast<std::ptrdiff_t>(teil));
        daten.remove_prefix(teil);
        // Coding a full block at once leaves room for at least one byte in the next round. With
        // blocks of 100 bytes, a call with 250 codes two and keeps 50.
        if (puffer_.size() - kodiert_ == blockGroesse_) kodieren();
    }
}

void Schreiber::abschliessen() {
    if (abgeschlossen_) return;
    // As long as no block is out, the buffer still holds the whole stream from its first byte.
    // With a block size under 4096, a short stream may already have blocks written and then takes
    // the other branch.
    if (!bloeckeGeschrieben_ && puffer_.size() < lzvnUnter) {
        const std::string_view alles(reinterpret_cast<const char*>(puffer_.data()), puffer_.size());
        if (puffer_.size() < gespeichertUnter) {
            detail::gespeichertAnhaengen(alles, aus_);
        } else {
            suche_->folgenFinden(puffer_.data(), 0, puffer_.size(), detail::lzvnHoechstAbstand, folgen_);
            detail::lzvnBlockSchreiben(puffer_.data(), folgen_, aus_);
        }
        kodiert_ = puffer_.size();
    } else if (kodiert_ < puffer_.size()) {
        kodieren();
    }
    aus_ += endeMarke;
    ausgeben();
    // Flushed before the check, so that an error which only shows on flushing is reported too.
    ziel_.flush();
    if (!ziel_) throw std::runtime_error("LZFSE: Schreiben fehlgeschlagen");
    puffer_ = {};
    abgeschlossen_ = true;
}

void Schreiber::kodieren() {
    folgen_.clear();
    // The search gets the buffer from its start, so matches can reach into the window before
    // `kodiert_`.
    suche_->folgenFinden(puffer_.data(), kodiert_, puffer_.size(), detail::entropieHoechstAbstand, folgen_);
    detail::entropieBloeckeSchreiben(puffer_.data() + kodiert_, folgen_, aus_);
    kodiert_ = puffer_.size();
    ausgeben();
    // Only the window stays: matches reach no farther back.
    if (puffer_.size() > fenster) {
        // With blocks of 1000000 bytes, the first call drops 737856 and each later full block
        // drops 1000000.
        const std::size_t weg = puffer_.size() - fenster;
        // Source and target overlap when less than a window is dropped, which memcpy would not
        // allow.
        std::memmove(puffer_.data(), puffer_.data() + weg, fenster);
        puffer_.resize(fenster);
        kodiert_ = fenster;
        // The search has to follow the same shift, since every kept byte now lies `weg` positions
        // lower.
        suche_->verschieben(static_cast<std::uint32_t>(weg));
    }
}

void Schreiber::ausgeben() {
    ziel_.write(aus_.data(), static_cast<std::streamsize>(aus_.size()));
    if (!ziel_) throw std::runtime_error("LZFSE: Schreiben fehlgeschlagen");
    // Set only after a successful write; abschliessen relies on it to recognise a stream without
    // blocks.
    if (!aus_.empty()) bloeckeGeschrieben_ = true;
    aus_.clear();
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
    // Opened after the source, so an unreadable source leaves an existing target untouched.
    std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
    if (!aus) dateifehler("LZFSE: Ziel nicht schreibbar", ziel);
    Schreiber schreiber(aus);
    std::string puffer(Schreiber::standardBlock, '\0');
    while (ein) {
        ein.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        // The last read usually fails for want of bytes but still delivers some; gcount tells how
        // many, and zero adds nothing.
        schreiber.schreiben(std::string_view(puffer.data(), static_cast<std::size_t>(ein.gcount())));
    }
    // The end of the file does not set bad, a read error does. Checked before abschliessen, so a
    // source read only in part gets no end mark.
    if (ein.bad()) dateifehler("LZFSE: Quelle nicht lesbar", quelle);
    try {
        schreiber.abschliessen();
        // Closing writes out what the stream still buffers, so a full disk may only show here.
        aus.close();
        if (!aus) throw std::runtime_error("close");
    } catch (const std::runtime_error&) {
        dateifehler("LZFSE: Ziel nicht schreibbar", ziel);
    }
}

}  // namespace basis::lzfse
