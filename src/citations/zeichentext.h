#pragma once
// The parsed text as an array of user-perceived characters. Every reader of the citation parser
// indexes this array in constant time; the position table maps a character index to the UTF-8
// byte offset at which the character begins (one entry more than there are characters).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace citations {

class Zeichentext {
public:
    explicit Zeichentext(std::string_view text);

    std::size_t anzahl() const { return anzahl_; }
    // Byte offset of character i; i may be the number of characters (the end of the text).
    std::size_t position(std::size_t i) const { return anfaenge_[i < anfaenge_.size() ? i : anfaenge_.size() - 1]; }
    // The bytes of the characters [von, bis).
    std::string_view teil(std::size_t von, std::size_t bis) const;

    // The first character from i on that is exactly one of the code points a or b (the end
    // when there is none): anchors begin only at a few characters, and most text is skipped so.
    std::size_t naechstes(std::size_t i, char32_t a, char32_t b) const {
        const std::uint32_t maske = einzelnBit | codeMaske;
        while (i < anzahl() && (info_[i] & maske) != (einzelnBit | a) && (info_[i] & maske) != (einzelnBit | b)) ++i;
        return i;
    }
    // Whether character i is exactly the one code point c. Out of range is never anything.
    bool ist(std::size_t i, char32_t c) const { return i < anzahl() && (info_[i] & (einzelnBit | codeMaske)) == (einzelnBit | c); }
    // The first code point of character i, and whether it is the character's only one.
    char32_t erster(std::size_t i) const { return info_[i] & codeMaske; }
    bool einzeln(std::size_t i) const { return hat(i, einzelnBit); }

    // Classes of character i (those of its first code point); false out of range.
    bool buchstabe(std::size_t i) const { return hat(i, buchstabeBit); }
    bool numerisch(std::size_t i) const { return hat(i, numerischBit); }
    bool leerraum(std::size_t i) const { return hat(i, leerraumBit); }
    bool gross(std::size_t i) const { return hat(i, grossBit); }
    bool klein(std::size_t i) const { return hat(i, kleinBit); }

    // The kinds of words that the law readers collect.
    enum class Lauf {
        buchstabenStrich,         // letters and "-"
        buchstabenZiffernStrich,  // letters, numeric characters and "-"
        kuerzel,                  // letters, numeric characters, "-", "/" and "."
    };
    // The end of the run of such characters that begins at i (i itself when none does).
    std::size_t laufEnde(Lauf lauf, std::size_t i) const;
    // `ende` moved back over trailing "-" (and "." when `auchPunkt`), but not before `von`.
    std::size_t ohneSchluss(std::size_t von, std::size_t ende, bool auchPunkt) const;

private:
    static constexpr std::uint32_t codeMaske = 0x1FFFFF;
    static constexpr std::uint32_t einzelnBit = 1u << 21;
    static constexpr std::uint32_t buchstabeBit = 1u << 22;
    static constexpr std::uint32_t numerischBit = 1u << 23;
    static constexpr std::uint32_t leerraumBit = 1u << 24;
    static constexpr std::uint32_t grossBit = 1u << 25;
    static constexpr std::uint32_t kleinBit = 1u << 26;

    static std::uint32_t klassenBits(char32_t c);
    bool hat(std::size_t i, std::uint32_t bit) const { return i < anzahl() && (info_[i] & bit) != 0; }
    bool gehoertZu(Lauf lauf, std::size_t i) const;
    bool schlusszeichen(std::size_t i, bool auchPunkt) const;
    const std::vector<std::size_t>& laufTabelle(Lauf lauf) const;
    const std::vector<std::size_t>& schlussTabelle(bool auchPunkt) const;

    std::string_view text_;
    std::vector<std::size_t> anfaenge_;
    std::size_t anzahl_ = 0;
    // First code point, single-code-point flag and classes of each character; written once,
    // so it is not zeroed first.
    std::unique_ptr<std::uint32_t[]> info_;
    // Built on first need only, for runs too long to walk again from every anchor inside them.
    mutable std::vector<std::size_t> laufTabellen_[3];
    mutable std::vector<std::size_t> schlussTabellen_[2];
};

}  // namespace citations
