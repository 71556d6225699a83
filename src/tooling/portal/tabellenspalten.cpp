#include "tooling/portal/tabellenspalten.h"

#include <algorithm>

#include "basis/ganzzahl.h"

namespace tooling {
namespace {

// The widest table of the federal export has 35 columns; a number far beyond is a slip that
// would otherwise fill a row with thousands of empty cells.
constexpr std::size_t hoechsteSpalte = 256;

std::size_t zahl(const char* text) {
    if (!text) return 0;
    const auto n = basis::ganzzahlLesen(text);
    return n && *n > 0 ? static_cast<std::size_t>(*n) : 0;
}

}  // namespace

std::size_t Tabellenspalten::Tabelle::nummer(const char* name) const {
    if (!name) return 0;
    const auto it = spalten.find(name);
    return it == spalten.end() ? 0 : it->second;
}

void Tabellenspalten::tabelleAnfang() {
    tabellen_.emplace_back();
}

void Tabellenspalten::tabelleEnde() {
    if (!tabellen_.empty()) tabellen_.pop_back();
}

void Tabellenspalten::spalte(const char* name, const char* nummer) {
    if (tabellen_.empty()) return;
    auto& t = tabellen_.back();
    const std::size_t n = zahl(nummer);
    t.letzteSpalte = n > 0 ? n : t.letzteSpalte + 1;
    if (name && t.letzteSpalte <= hoechsteSpalte) t.spalten[name] = t.letzteSpalte;
}

void Tabellenspalten::abschnittAnfang() {
    if (!tabellen_.empty()) tabellen_.back().belegt.clear();
}

void Tabellenspalten::zeileAnfang() {
    if (tabellen_.empty()) return;
    auto& t = tabellen_.back();
    t.naechste = 1;
    t.inZeile = true;
    t.zerschnitten = false;
}

void Tabellenspalten::zeileEnde() {
    if (tabellen_.empty()) return;
    auto& t = tabellen_.back();
    t.inZeile = false;
    for (auto& zeilen : t.belegt) zeilen -= zeilen > 0 ? 1 : 0;
}

void Tabellenspalten::text(std::string_view zeichen) {
    if (tabellen_.empty()) return;
    auto& t = tabellen_.back();
    if (t.inZeile && t.offeneZellen.empty() && zeichen.find('\n') != std::string_view::npos) t.zerschnitten = true;
}

std::size_t Tabellenspalten::zelleAnfang(const char* start, const char* ende, const char* mehrZeilen) {
    if (tabellen_.empty()) return 0;
    auto& t = tabellen_.back();
    // A named column before the one the row has reached would put two cells into one place:
    // the entry then takes the next free column, as an entry without a name does.
    std::size_t spalte = t.nummer(start);
    if (spalte < t.naechste) {
        spalte = t.naechste;
        while (t.belegtIst(spalte)) ++spalte;
    }
    const std::size_t bis = std::max(spalte, t.nummer(ende));
    if (const std::size_t zeilen = zahl(mehrZeilen); zeilen > 0) {
        if (t.belegt.size() <= bis) t.belegt.resize(bis + 1, 0);
        // Counted down at the end of this row too.
        for (std::size_t s = spalte; s <= bis; ++s) t.belegt[s] = std::max(t.belegt[s], zeilen + 1);
    }
    const std::size_t leer = t.zerschnitten ? 0 : spalte - t.naechste;
    t.naechste = bis + 1;
    t.offeneZellen.push_back(bis - spalte + 1);
    return leer;
}

std::size_t Tabellenspalten::zelleEnde() {
    if (tabellen_.empty() || tabellen_.back().offeneZellen.empty()) return 1;
    const std::size_t spalten = tabellen_.back().offeneZellen.back();
    tabellen_.back().offeneZellen.pop_back();
    return spalten;
}

}  // namespace tooling
