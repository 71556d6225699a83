/*
 * Counts how often two laws are used together and derives the quick-switch suggestions from it.
 * The shared state is wechsel, a table with a row per law and in it a count per partner, both
 * under the key made of source and law. The constructor loads it from the store, merken raises the
 * counts in both directions and keeps the table within its limits, and vorschlaege only reads it.
 * What merken changes is stored only when speichern is called.
 */
#include "browser/schnellwahl.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <utility>

namespace browser {
namespace {

using Zeile = std::map<std::string, std::int64_t>;
using Wechsel = std::map<std::string, Zeile>;

// All or nothing: a single value of the wrong shape rejects the whole table, and the constructor
// then starts with an empty one.
std::optional<Wechsel> dekodieren(const basis::Bytes& daten) {
    // The last argument turns exceptions off; broken text yields a discarded value, tested next.
    const auto json = nlohmann::json::parse(daten.begin(), daten.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Wechsel wechsel;
    for (const auto& [schluessel, zeile] : json.items()) {
        if (!zeile.is_object()) return std::nullopt;
        Zeile& ziel = wechsel[schluessel];
        for (const auto& [partner, anzahl] : zeile.items()) {
            if (!anzahl.is_number_integer()) return std::nullopt;
            // Unsigned values count as integers too, and one above the signed maximum would change
            // its value in the conversion below.
            if (anzahl.is_number_unsigned() &&
                anzahl.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                return std::nullopt;
            ziel[partner] = anzahl.get<std::int64_t>();
        }
    }
    return wechsel;
}

// Counts come from stored data too; a sum that would overflow stays at the largest value.
std::int64_t summe(const Zeile& zeile) {
    std::int64_t s = 0;
    for (const auto& [_, anzahl] : zeile) {
        if (__builtin_add_overflow(s, anzahl, &s)) return anzahl > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    }
    return s;
}

// A new partner starts at 0 and so gets 1. If the row then exceeds its limit, the partner with the
// smallest count leaves, on a tie the first by key.
void zaehlen(Wechsel& wechsel, const std::string& von, const std::string& zu) {
    Zeile& zeile = wechsel[von];
    if (auto& anzahl = zeile[zu]; anzahl < std::numeric_limits<std::int64_t>::max()) ++anzahl;
    if (zeile.size() <= Schnellwahl::partnerGrenze) return;
    auto kleinster = zeile.end();
    for (auto it = zeile.begin(); it != zeile.end(); ++it) {
        // The partner just counted is spared; a newcomer with its count of 1 would otherwise tend
        // to be dropped at once and never gain ground in a full row.
        if (it->first == zu) continue;
        if (kleinster == zeile.end() || it->second < kleinster->second) kleinster = it;
    }
    zeile.erase(kleinster);
}

// Drops the rows with the smallest sums, except those of the two laws just counted. With two rows
// too many and sums of 9, 3 and 5, the rows with 3 and 5 go; equal sums are decided by key.
void zeilenBegrenzen(Wechsel& wechsel, const std::string& a, const std::string& b) {
    if (wechsel.size() <= Schnellwahl::zeilenGrenze) return;
    std::vector<std::pair<std::int64_t, std::string>> kandidaten;
    for (const auto& [schluessel, zeile] : wechsel) {
        if (schluessel != a && schluessel != b) kandidaten.emplace_back(summe(zeile), schluessel);
    }
    // The two spared rows are not candidates, so there can be fewer candidates than rows in
    // excess.
    const std::size_t anzahl = std::min(wechsel.size() - Schnellwahl::zeilenGrenze, kandidaten.size());
    std::partial_sort(kandidaten.begin(), kandidaten.begin() + std::ptrdiff_t(anzahl), kandidaten.end());
    for (std::size_t i = 0; i < anzahl; ++i) wechsel.erase(kandidaten[i].second);
}

}  // namespace

// This form is also what gets stored, so a change to it would leave saved counts unmatched.
std::string eintragsschluessel(const Schnellwahl::Ziel& ziel) {
    return ziel.quelle + "|" + ziel.gesetz;
}

// Splits at the first bar: "q|A|B" gives source "q" and law "A|B", so a source must not contain
// one. A key without a bar or without a law gives nothing.
std::optional<Schnellwahl::Ziel> zielAusSchluessel(const std::string& schluessel) {
    const auto strich = schluessel.find('|');
    if (strich == std::string::npos || strich + 1 == schluessel.size()) return std::nullopt;
    return Schnellwahl::Ziel{schluessel.substr(strich + 1), schluessel.substr(0, strich)};
}

Schnellwahl::Schnellwahl(basis::Benutzervorgaben& speicher, std::string schluessel)
    : speicher_(&speicher), schluessel_(std::move(schluessel)) {
    if (auto daten = speicher_->bytes(schluessel_)) wechsel = dekodieren(*daten).value_or(Wechsel{});
}

// Both directions are counted, so either law can later suggest the other. The table is trimmed
// last, when both rows exist.
void Schnellwahl::merken(const Ziel& erstes, const Ziel& zweites) {
    if (erstes == zweites) return;
    const std::string a = eintragsschluessel(erstes);
    const std::string b = eintragsschluessel(zweites);
    zaehlen(wechsel, a, b);
    zaehlen(wechsel, b, a);
    zeilenBegrenzen(wechsel, a, b);
}

void Schnellwahl::speichern() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [schluessel, zeile] : wechsel) {
        auto& objekt = json[schluessel] = nlohmann::json::object();
        for (const auto& [partner, anzahl] : zeile) objekt[partner] = anzahl;
    }
    std::string text;
    try {
        text = json.dump();
    } catch (const nlohmann::json::exception&) {
        return;  // a key that is not UTF-8: keep what was stored last
    }
    speicher_->setzen(schluessel_, basis::Bytes(text.begin(), text.end()));
}

// Frequent partners of the open law come first, then recent laws fill the places left. genommen
// starts with the open law and takes in each suggestion, so neither the open law nor a duplicate
// is offered.
std::vector<Schnellwahl::Feld> Schnellwahl::vorschlaege(const std::optional<Ziel>& offen,
                                                        const std::vector<Ziel>& zuletzt, int limit) const {
    std::vector<Feld> ergebnis;
    if (limit < 1) return ergebnis;
    const auto grenze = static_cast<std::size_t>(limit);
    std::unordered_set<Ziel> genommen;
    if (offen) genommen.insert(*offen);

    // The position among the recent laws; one not found there gets the length of the list and so
    // ranks behind all of them.
    auto rang = [&](const Ziel& ziel) {
        return static_cast<std::size_t>(std::find(zuletzt.begin(), zuletzt.end(), ziel) - zuletzt.begin());
    };
    if (offen) {
        if (auto zeile = wechsel.find(eintragsschluessel(*offen)); zeile != wechsel.end()) {
            struct Partner {
                Ziel ziel;
                std::int64_t anzahl;
                std::size_t rang;
            };
            std::vector<Partner> partner;
            for (const auto& [schluessel, anzahl] : zeile->second) {
                // A partner below the threshold can still be suggested further down as a recent
                // law.
                if (anzahl < mindestAnzahl) continue;
                if (auto ziel = zielAusSchluessel(schluessel)) partner.push_back({*ziel, anzahl, rang(*ziel)});
            }
            // The higher count wins, then the more recent use, then the abbreviation: of counts 3,
            // 5, 3 the 5 leads, and the recent list decides between the others.
            std::sort(partner.begin(), partner.end(), [](const Partner& x, const Partner& y) {
                if (x.anzahl != y.anzahl) return x.anzahl > y.anzahl;
                if (x.rang != y.rang) return x.rang < y.rang;
                return x.ziel.gesetz < y.ziel.gesetz;
            });
            for (const auto& p : partner) {
                if (ergebnis.size() >= grenze) break;
                if (genommen.insert(p.ziel).second) ergebnis.push_back({p.ziel, true});
            }
        }
    }
    for (const auto& ziel : zuletzt) {
        if (ergebnis.size() >= grenze) break;
        if (genommen.insert(ziel).second) ergebnis.push_back({ziel, false});
    }
    return ergebnis;
}

}  // namespace browser

// Lets the set of laws already taken in vorschlaege work; equal source and law give the same key
// and thus the same hash.
std::size_t std::hash<browser::Schnellwahl::Ziel>::operator()(const browser::Schnellwahl::Ziel& z) const noexcept {
    return std::hash<std::string>{}(browser::eintragsschluessel(z));
}
