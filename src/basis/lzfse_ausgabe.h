#pragma once
// The output of the LZFSE decoder and the copies that fill it. Each block reserves its exact size
// plus a margin, so the copy loops may move whole 16-byte words past a block's last byte; the
// margin is cut off again when the block is done. With a sink the output does not grow: between
// blocks, all but the last bytes that matches may reach back into go to the sink.

#include "basis/lzfse_fehler.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace basis::lzfse::detail {

class Ausgabe {
public:
    static constexpr std::size_t rand = 32;

    // The farthest back any block kind's matches reach, rounded up; and what a sink is handed at
    // least at a time.
    static constexpr std::size_t fenster = std::size_t{1} << 18;
    static constexpr std::size_t abgabe = std::size_t{4} << 20;
    using Senke = std::function<void(std::string_view)>;

    explicit Ausgabe(std::size_t grenze, Senke senke = {})
        : grenze_(std::min(grenze, std::string().max_size() - rand)), senke_(std::move(senke)) {}

    // Takes the memory for `n` bytes at once (at most the limit).
    void reservieren(std::size_t n) { puffer_.reserve(std::min(n, grenze_) + rand); }

    // Room for the next block of `n` bytes, beginning at `laenge()`; throws when the whole
    // output would pass the limit.
    std::uint8_t* blockBeginnen(std::size_t n) {
        if (n > grenze_ - abgegeben_ - laenge_) throw Fehler("LZFSE: entpackte Daten größer als erlaubt");
        puffer_.resize(laenge_ + n + rand);
        block_ = n;
        return anfang() + laenge_;
    }
    void blockBeenden() {
        laenge_ += block_;
        block_ = 0;
        puffer_.resize(laenge_);
        if (senke_ && laenge_ >= fenster + abgabe) abgeben(laenge_ - fenster);
    }

    // Start of the output kept: matches may reach back to it across blocks.
    std::uint8_t* anfang() { return reinterpret_cast<std::uint8_t*>(puffer_.data()); }
    // All bytes decoded, those handed on included.
    std::size_t gesamt() const { return abgegeben_ + laenge_; }

    // Hands the rest to the sink.
    void abschliessen() { abgeben(laenge_); }

    std::string ergebnis() && {
        puffer_.resize(laenge_);
        return std::move(puffer_);
    }

private:
    void abgeben(std::size_t n) {
        senke_(std::string_view(puffer_).substr(0, n));
        puffer_.erase(0, n);
        laenge_ -= n;
        abgegeben_ += n;
    }

    std::string puffer_;
    std::size_t grenze_;
    Senke senke_;
    std::size_t abgegeben_ = 0;
    std::size_t laenge_ = 0;
    std::size_t block_ = 0;
};

// Copies `n` bytes in 16-byte words: reads up to 15 bytes past `von + n` and writes up to 15
// past `nach + n`. Overlap is allowed when `nach` lies at least 16 bytes after `von`.
inline void wortweiseKopieren(std::uint8_t* nach, const std::uint8_t* von, std::size_t n) {
    std::uint8_t* const ende = nach + n;
    while (nach < ende) {
        std::memcpy(nach, von, 16);
        nach += 16;
        von += 16;
    }
}

// Repeats the output that lies `abstand` bytes before `nach` for `n` bytes; the source may
// overlap the bytes being written, which turns short distances into repeated patterns.
inline void rueckgriffKopieren(std::uint8_t* nach, std::size_t abstand, std::size_t n) {
    const std::uint8_t* von = nach - abstand;
    if (abstand >= 16) {
        wortweiseKopieren(nach, von, n);
    } else if (abstand == 1) {
        std::memset(nach, *von, n);
    } else if (abstand >= 8) {
        for (std::size_t i = 0; i < n; i += 8) std::memcpy(nach + i, von + i, 8);
    } else {
        for (std::size_t i = 0; i < n; ++i) nach[i] = von[i];
    }
}

}  // namespace basis::lzfse::detail
