#pragma once
// Laws the user often opens together: for every pair of laws, how often the law browser switched
// from one to the other, kept across launches, and the quick-switch suggestions drawn from those
// counts and the recent laws.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "basis/vorgaben.h"

namespace browser {

class Schnellwahl {
public:
    // A law to switch to.
    struct Ziel {
        std::string gesetz;
        std::string quelle;
        bool operator==(const Ziel&) const = default;
    };
    // One suggestion; `gemeinsam` when it is offered because it is often opened with the open law,
    // not because it was used recently.
    struct Feld {
        Ziel ziel;
        bool gemeinsam = false;
        bool operator==(const Feld&) const = default;
    };

    // A row never grows past this many partners and the store past this many rows, so that a save
    // stays a few kilobytes however long the program is used.
    static constexpr std::size_t partnerGrenze = 12;
    static constexpr std::size_t zeilenGrenze = 200;
    // A pair switched only once may be chance; it is not offered as opened together.
    static constexpr std::int64_t mindestAnzahl = 2;

    // Reads the counts stored under `schluessel`; anything unreadable is an empty store.
    Schnellwahl(basis::Benutzervorgaben& speicher, std::string schluessel);

    // Counts one switch between two laws, in both directions; a law is never counted with itself.
    void merken(const Ziel& erstes, const Ziel& zweites);
    // Writes the counts as compact UTF-8 JSON; when they cannot be encoded the stored value stays.
    void speichern();
    // Up to `limit` targets: partners of the open law counted at least twice, most often first,
    // then the recent laws in their order; never the open law, no target twice.
    std::vector<Feld> vorschlaege(const std::optional<Ziel>& offen, const std::vector<Ziel>& zuletzt, int limit) const;

    // Entry key ("quelle|gesetz", "|BGB" for federal law) → partner entry key → count.
    std::map<std::string, std::map<std::string, std::int64_t>> wechsel;

private:
    basis::Benutzervorgaben* speicher_;
    std::string schluessel_;
};

// "quelle|gesetz"; federal law begins with the bar.
std::string eintragsschluessel(const Schnellwahl::Ziel& ziel);
// Splits at the first bar; nothing without a bar or without a law after it.
std::optional<Schnellwahl::Ziel> zielAusSchluessel(const std::string& schluessel);

}  // namespace browser

template <>
struct std::hash<browser::Schnellwahl::Ziel> {
    std::size_t operator()(const browser::Schnellwahl::Ziel& z) const noexcept;
};
