// Ranks and levels of outline headings.
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <utility>

#include "basis/leerraum.h"
#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "tooling/import/gliederungsreste.h"

namespace tooling::Gliederungsreste {
namespace {

// `wort` is in lower case because it is searched for in the lower-cased designation.
struct Art {
    std::string_view wort;
    int rang;
};

// Searched top to bottom; a longer kind word stands before the shorter one it contains.
constexpr std::array<Art, 10> rangTabelle{{
    {"buch", 1},
    {"hauptteil", 1},
    {"hauptstück", 1},
    {"teil", 2},
    {"unterkapitel", 4},
    {"kapitel", 3},
    {"unterabschnitt", 6},
    {"abschnitt", 5},
    {"untertitel", 8},
    {"titel", 7},
}};

// The first table hit wins, so "Unterabschnitt 2" is found as "unterabschnitt" before the
// contained "abschnitt" is tried. The pointer refers to the constant table and stays valid; null
// means that no kind word occurs.
const Art* artVon(std::string_view bez) {
    const std::string klein = basis::klein(bez);
    for (const auto& art : rangTabelle) {
        if (klein.find(art.wort) != std::string::npos) return &art;
    }
    return nullptr;
}

// `anfang` is a lower-case word beginning, so that one entry covers the inflected forms, such as
// "Erster", "Erste" and "Erstes".
struct Ordinal {
    std::string_view anfang;
    std::int64_t wert;
};

constexpr std::array<Ordinal, 12> ordinale{{
    {"erst", 1},
    {"zweit", 2},
    {"dritt", 3},
    {"viert", 4},
    {"fünft", 5},
    {"sechst", 6},
    {"sieb", 7},
    {"acht", 8},
    {"neunt", 9},
    {"zehnt", 10},
    {"elft", 11},
    {"zwölft", 12},
}};

// The number the word begins with: its leading numeric characters, when they read as a decimal
// whole number.
std::optional<std::int64_t> fuehrendeZahl(std::string_view wort) {
    const auto zeichen = basis::zeichenListe(wort);
    std::string lauf;
    for (const auto& z : zeichen) {
        if (!basis::istNumerisch(z)) break;
        lauf += z;
    }
    if (lauf.empty()) return std::nullopt;
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(lauf.data(), lauf.data() + lauf.size(), wert);
    // The whole run must be consumed: `from_chars` reads only ASCII digits, so another numeric
    // character stops it early, and a number too large for 64 bits sets an error. Both give
    // nothing, while "2a" gives 2 because the run ended before the letter.
    if (fehler != std::errc{} || ende != lauf.data() + lauf.size()) return std::nullopt;
    return wert;
}

std::vector<std::string_view> woerter(std::string_view bez) {
    std::vector<std::string_view> ergebnis;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= bez.size(); ++i) {
        // The end of the text counts as a separator, which flushes the last word. Adjacent
        // separators produce no empty words, so "III. Kapitel" gives "III" and "Kapitel".
        if (i == bez.size() || bez[i] == ' ' || bez[i] == '.' || bez[i] == ':') {
            if (i > anfang) ergebnis.push_back(bez.substr(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    return ergebnis;
}

}  // namespace

int rangErmitteln(std::string_view bez) {
    const Art* art = artVon(bez);
    // A designation without a known kind word gets the same rank as "abschnitt".
    return art ? art->rang : 5;
}

std::string artSchluessel(std::string_view bez) {
    const Art* art = artVon(bez);
    return art ? std::string(art->wort) : basis::klein(bez);
}

// Only capital letters count, so one other character, as in "Teil", makes the whole word
// non-Roman.
std::optional<std::int64_t> roemischerWert(std::string_view wort) {
    if (wort.empty()) return std::nullopt;
    std::vector<std::int64_t> werte;
    for (char c : wort) {
        switch (c) {
            case 'I':
                werte.push_back(1);
                break;
            case 'V':
                werte.push_back(5);
                break;
            case 'X':
                werte.push_back(10);
                break;
            case 'L':
                werte.push_back(50);
                break;
            case 'C':
                werte.push_back(100);
                break;
            default:
                return std::nullopt;
        }
    }
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // A smaller value directly before a larger one is subtracted: "XIV" is 10 - 1 + 5 = 14.
        const bool kleinerAlsNachbar = i + 1 < werte.size() && werte[i] < werte[i + 1];
        summe += kleinerAlsNachbar ? -werte[i] : werte[i];
    }
    return summe;
}

// Words are tried from left to right, each as digits, then as a Roman numeral, then as an ordinal
// word. In "Teil IV" the first word fails all three and the second gives 4.
std::optional<std::int64_t> ordnungszahl(std::string_view bez) {
    for (const auto wort : woerter(bez)) {
        if (auto zahl = fuehrendeZahl(wort)) return zahl;
        if (auto roemisch = roemischerWert(wort)) return roemisch;
        const std::string klein = basis::klein(wort);
        for (const auto& ordinal : ordinale) {
            if (klein.starts_with(ordinal.anfang)) return ordinal.wert;
        }
    }
    return std::nullopt;
}

// The entire title must be the bracketed remark, in any case; a title with further words does not
// count as repealed.
bool titelWeggefallen(std::string_view normTitel) {
    const std::string klein = basis::klein(basis::blanksTrimmen(normTitel));
    return klein == "(weggefallen)" || klein == "(aufgehoben)";
}

// Both returned functions hold copies of their tables, so they stay usable after `ueberschriften`
// is gone. The pointers in `arten` refer to the argument and are used only during this call.
std::function<std::int64_t(const Ueberschrift&)> stufenZuordnung(const std::vector<Ueberschrift>& ueberschriften) {
    // Kinds in the order of their first heading.
    std::vector<std::pair<std::string, const Ueberschrift*>> arten;
    for (const auto& ueberschrift : ueberschriften) {
        auto art = artSchluessel(ueberschrift.bez);
        // A linear search over a vector keeps the order of first appearance, which a map sorted by
        // key would lose.
        const bool bekannt =
            std::any_of(arten.begin(), arten.end(), [&](const auto& eintrag) { return eintrag.first == art; });
        if (!bekannt) arten.emplace_back(std::move(art), &ueberschrift);
    }
    // Only the first heading of a kind is tested, and one without a number fails the test. "Erster
    // Abschnitt" followed by "Teil 1" passes, which puts "abschnitt" on level 1 and "teil" on
    // level 2 although their ranks say the reverse.
    const bool jedeArtBeginntBeiEins = std::all_of(arten.begin(), arten.end(), [](const auto& eintrag) {
        return ordnungszahl(eintrag.second->bez) == std::optional<std::int64_t>(1);
    });

    std::map<std::string, std::int64_t> stufeDerArt;
    if (jedeArtBeginntBeiEins) {
        for (std::size_t i = 0; i < arten.size(); ++i) stufeDerArt[arten[i].first] = static_cast<std::int64_t>(i) + 1;
        return [stufeDerArt](const Ueberschrift& ueberschrift) {
            const auto gefunden = stufeDerArt.find(artSchluessel(ueberschrift.bez));
            return gefunden == stufeDerArt.end() ? std::int64_t{1} : gefunden->second;
        };
    }

    // Ranks are compressed to consecutive levels: ranks 2 and 5 become levels 1 and 2. Kinds of
    // equal rank, such as "buch" and "hauptteil", share a level here, whereas the order of
    // appearance gives each its own.
    std::vector<int> raenge;
    for (const auto& ueberschrift : ueberschriften) raenge.push_back(ueberschrift.rang);
    std::sort(raenge.begin(), raenge.end());
    raenge.erase(std::unique(raenge.begin(), raenge.end()), raenge.end());
    return [raenge](const Ueberschrift& ueberschrift) {
        const auto gefunden = std::find(raenge.begin(), raenge.end(), ueberschrift.rang);
        return gefunden == raenge.end() ? std::int64_t{1} : static_cast<std::int64_t>(gefunden - raenge.begin()) + 1;
    };
}

}  // namespace tooling::Gliederungsreste
