#pragma once
// Regular expressions in ICU syntax over UTF-8 text. Every position is a UTF-8 byte offset.
// A Regex is compiled once and may be used from any number of threads at the same time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace basis {

struct Bereich {
    static constexpr std::size_t kein = static_cast<std::size_t>(-1);
    std::size_t von = kein;
    std::size_t bis = kein;
    bool gefunden() const { return von != kein; }
    std::size_t laenge() const { return gefunden() ? bis - von : 0; }
};

struct Treffer {
    std::string_view text;         // the searched text
    std::vector<Bereich> gruppen;  // [0] is the whole match

    Bereich bereich(std::size_t gruppe = 0) const { return gruppe < gruppen.size() ? gruppen[gruppe] : Bereich{}; }
    // The text of a group; empty when the group took no part in the match.
    std::string_view gruppe(std::size_t nummer = 0) const;
    bool hat(std::size_t nummer) const { return bereich(nummer).gefunden(); }
};

class Regex {
public:
    enum Flag : std::uint32_t {
        keinFlag = 0,
        ohneGrossKlein = 1u << 0,  // case-insensitive
        mehrzeilig = 1u << 1,      // ^ and $ at line breaks
        punktAlles = 1u << 2,      // . matches line breaks
        kommentare = 1u << 3,      // white space and # comments in the pattern
    };

    // Throws std::invalid_argument when the pattern does not compile.
    explicit Regex(std::string_view muster, std::uint32_t flags = keinFlag);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    // The first match starting at or after byte `ab` (look-behind sees the text before `ab`).
    std::optional<Treffer> suchen(std::string_view text, std::size_t ab = 0) const;
    // A match that begins exactly at byte `ab`.
    std::optional<Treffer> amAnfang(std::string_view text, std::size_t ab = 0) const;
    std::vector<Treffer> alle(std::string_view text) const;
    bool findet(std::string_view text) const { return suchen(text).has_value(); }
    bool passtGanz(std::string_view text) const;
    // Replaces every match; the replacement uses ICU's syntax ($1, \$ for a dollar sign).
    std::string ersetzen(std::string_view text, std::string_view ersatz) const;
    // The number of a named group, or -1.
    int gruppenNummer(std::string_view name) const;

    // The literal as a pattern that matches exactly that text.
    static std::string maskieren(std::string_view literal);
    // The literal as a replacement text that inserts exactly that text.
    static std::string ersatzMaskieren(std::string_view literal);

private:
    struct Muster;
    std::unique_ptr<Muster> muster_;
};

}  // namespace basis
