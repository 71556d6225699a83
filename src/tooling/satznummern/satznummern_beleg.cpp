/*
 * Builds, stores, reads and applies the record with which inserted sentence numbers can be taken
 * out again. The constructor makes a record from a numbering result and at once tests it with
 * entferne; tabellenform writes it as JSON and lese restores it. Two checksums frame the removal:
 * nachher must fit the text that comes in and vorher the text that goes out. Every doubt is
 * answered with Fehler rather than a best guess, while errors of the JSON library pass through
 * unchanged.
 */
#include "tooling/satznummern/satznummern_beleg.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "basis/ganzzahl.h"
#include "basis/text.h"
#include "library/digest_hex.h"
#include "normtext/hochstellung.h"
#include "tooling/satznummern/satznummern.h"

namespace tooling {
namespace {

using Fehler = SatznummernBeleg::Fehler;

// Looks for a neighbour that is not larger, so {0,2,2} fails like {2,0}. An empty list passes,
// which is why entferne tests for that separately.
bool strengAufsteigend(const std::vector<std::int64_t>& werte) {
    return std::adjacent_find(werte.begin(), werte.end(), std::greater_equal<>{}) == werte.end();
}

// A number of the record: an integer within 64 signed bits, or the record is no proof.
std::int64_t ganzzahl(const nlohmann::json& wert) {
    if (!wert.is_number_integer()) throw Fehler{};
    // The JSON library converts without a range check, so 9223372036854775808 would otherwise turn
    // negative.
    if (wert.is_number_unsigned() &&
        wert.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw Fehler{};
    }
    return wert.get<std::int64_t>();
}

}  // namespace

SatznummernBeleg::Fehler::Fehler(Fall fall)
    : std::runtime_error(
          "Satznummern-Provenienz fehlt oder passt nicht zum Wortlaut. Keine Ruecknahme beweisbar; Quelle neu "
          "importieren."),
      fall_(fall) {}

// Reads "0,2,5" as {0,2,5}. Negative, repeated or falling values are refused, as in "2,2" or
// "5,2".
std::vector<std::int64_t> Satznummern::absaetze(std::string_view spalte) {
    std::vector<std::int64_t> werte;
    while (true) {
        const std::size_t komma = spalte.find(',');
        const auto wert = basis::ganzzahlLesen(spalte.substr(0, komma));
        if (!wert || *wert < 0 || (!werte.empty() && *wert <= werte.back())) throw Fehler{};
        werte.push_back(*wert);
        if (komma == std::string_view::npos) return werte;
        spalte.remove_prefix(komma + 1);
    }
}

std::string SatznummernBeleg::pruefsumme(std::string_view text) {
    return library::sha256Hex(text);
}

SatznummernBeleg::SatznummernBeleg(std::string_view ursprung, const Satznummern::Ergebnis& ergebnis)
    : vorher(pruefsumme(ursprung)),
      nachher(pruefsumme(ergebnis.text)),
      absaetze(ergebnis.absaetze),
      marken(ergebnis.marken) {
    // All fields are already set at this point, which the trial removal in the next step depends
    // on.
    if (marken.empty() || ergebnis.nummern != static_cast<std::int64_t>(marken.size())) throw Fehler{};
    if (entferne(ergebnis.text) != ursprung) throw Fehler{};
}

std::string SatznummernBeleg::entferne(std::string_view text) const {
    // The offsets mean something only for exactly this text, so the checksum is compared before
    // any mark is used.
    if (version != 1 || pruefsumme(text) != nachher) throw Fehler{};
    if (marken.empty() || absaetze.empty() || !strengAufsteigend(absaetze)) throw Fehler{};

    // Byte offset at which each paragraph piece ends.
    std::vector<std::size_t> stueckEnden;
    // Running totals: pieces of 10 and 15 bytes give the ends 10 and 25.
    std::size_t summe = 0;
    for (const auto& stueck : normtext::Hochstellung::absatzweiseTeilen(text))
        stueckEnden.push_back(summe += stueck.size());

    const auto n = static_cast<std::int64_t>(text.size());
    std::string ohne;
    ohne.reserve(text.size());
    std::set<std::int64_t> gefundeneAbsaetze;
    std::int64_t ende = 0;
    // Marks must ascend without overlap: each starts at or after the end of the one before, and
    // the text between them is copied.
    for (const auto& marke : marken) {
        // Compared as signed numbers first, so that no offset from outside wraps around.
        if (marke.utf8 < ende || marke.utf8 >= n || !normtext::Hochstellung::hochzahlWert(marke.ziffern))
            throw Fehler{};
        const auto u = static_cast<std::size_t>(marke.utf8);
        // The length is compared with what remains behind u, which cannot overflow because u is
        // already known to lie inside the text.
        if (marke.ziffern.size() > text.size() - u || text.substr(u, marke.ziffern.size()) != marke.ziffern) {
            throw Fehler{};
        }
        // Finds the first piece ending behind the mark: with the ends 10 and 25, offset 9 belongs
        // to piece 0 and offset 10 to piece 1.
        const auto stueck = std::upper_bound(stueckEnden.begin(), stueckEnden.end(), u) - stueckEnden.begin();
        gefundeneAbsaetze.insert(stueck);
        ohne.append(text.substr(static_cast<std::size_t>(ende), u - static_cast<std::size_t>(ende)));
        ende = marke.utf8 + static_cast<std::int64_t>(marke.ziffern.size());
    }
    ohne.append(text.substr(static_cast<std::size_t>(ende)));

    // The set is sorted and free of repeats, so the recorded paragraphs must be exactly those that
    // contain a mark, none missing and none extra.
    if (!std::equal(gefundeneAbsaetze.begin(), gefundeneAbsaetze.end(), absaetze.begin(), absaetze.end()))
        throw Fehler{};
    // The checksum proves that the result is the original wording; the UTF-8 comparison refuses a
    // removal that leaves broken characters.
    if (basis::gueltigesUtf8(ohne) != ohne || pruefsumme(ohne) != vorher) throw Fehler{};
    return ohne;
}

std::string SatznummernBeleg::tabellenform() const {
    nlohmann::json marks = nlohmann::json::array();
    // The library keeps object keys sorted, so equal records give the same string.
    for (const auto& marke : marken) marks.push_back({{"utf8", marke.utf8}, {"ziffern", marke.ziffern}});
    const nlohmann::json beleg{
        {"absaetze", absaetze}, {"marken", marks}, {"nachher", nachher}, {"version", version}, {"vorher", vorher}};
    return beleg.dump();
}

SatznummernBeleg SatznummernBeleg::lese(const std::optional<std::string>& beleg, std::string_view absaetzeSpalte) {
    if (!beleg) throw Fehler{};
    const auto json = nlohmann::json::parse(*beleg);

    SatznummernBeleg gelesen;
    gelesen.version = ganzzahl(json.at("version"));
    gelesen.vorher = json.at("vorher").get<std::string>();
    gelesen.nachher = json.at("nachher").get<std::string>();
    // Elements are taken as raw JSON so that ganzzahl can check each one; reading them directly as
    // integers would silently convert fractions.
    for (const auto& wert : json.at("absaetze").get<std::vector<nlohmann::json>>()) {
        gelesen.absaetze.push_back(ganzzahl(wert));
    }
    for (const auto& marke : json.at("marken").get<std::vector<nlohmann::json>>()) {
        gelesen.marken.push_back({ganzzahl(marke.at("utf8")), marke.at("ziffern").get<std::string>()});
    }

    // The paragraphs are stored in the column and in the JSON, and both must agree. Whether the
    // record fits the text is not tested here but in entferne.
    if (gelesen.version != 1 || Satznummern::absaetze(absaetzeSpalte) != gelesen.absaetze) throw Fehler{};
    return gelesen;
}

}  // namespace tooling
