/*
 * Builds short names for EU acts from two sources: the two numbers of a written citation, or a
 * CELEX number. On both paths the act's number loses its leading zeros and the two letters of the
 * kind go in front. Only the written form may need a century, since the CELEX pattern demands four
 * year digits.
 */
#include "citations/eu_rechtsakt.h"

#include "basis/ganzzahl.h"
#include "basis/regex.h"
#include "basis/text.h"

#include <utility>

namespace citations::Unionsrechtsakt {
namespace {

std::string jahrErgaenzt(std::string nummer) {
    return basis::zeichenAnzahl(nummer) == 2 ? jahrVierstellig(nummer) : nummer;
}

}  // namespace

std::string_view text(Art art) { return art == Art::verordnung ? "VO" : "RL"; }

std::optional<Art> ausText(std::string_view text) {
    if (text == "VO") return Art::verordnung;
    if (text == "RL") return Art::richtlinie;
    return std::nullopt;
}

std::string nummerNormalisieren(std::string_view nummer) {
    auto wert = basis::ganzzahlLesen(nummer);
    return wert ? std::to_string(*wert) : std::string(nummer);
}

std::string jahrVierstellig(std::string_view jahr) {
    auto wert = basis::ganzzahlLesen(jahr);
    // 49 becomes 2049 and 50 becomes 1950; a text that does not read as an integer also gets "19".
    return (wert && *wert < 50 ? "20" : "19") + std::string(jahr);
}

std::string kurzname(Art art, std::string_view erste, std::string_view zweite) {
    std::string a = nummerNormalisieren(erste);
    std::string b = nummerNormalisieren(zweite);
    // Only the year's position is completed: "93" and "13" of a directive give "RL 1993/13",
    // "1215" and "12" of a regulation give "VO 1215/2012".
    if (art == Art::richtlinie) {
        a = jahrErgaenzt(std::move(a));
    } else {
        b = jahrErgaenzt(std::move(b));
    }
    return std::string(text(art)) + " " + a + "/" + b;
}

std::vector<std::string> ausCelex(std::string_view eingabe) {
    static const basis::Regex celex("^[03]\\d{4}[RL]\\d{4}");
    auto treffer = celex.suchen(eingabe);
    if (!treffer) return {};
    // Ten characters; \d also takes digits of other scripts, so count characters, not bytes.
    auto zeichen = basis::zeichenListe(treffer->gruppe());
    if (zeichen.size() != 10) return {};
    auto verbinden = [&](std::size_t von, std::size_t bis) {
        std::string s;
        for (std::size_t i = von; i < bis; ++i) s += zeichen[i];
        return s;
    };
    // Characters 1 to 4 are the year, 5 the kind and 6 to 9 the number: "32016R0679" gives 2016, R
    // and 679.
    std::string jahr = verbinden(1, 5);
    Art art = zeichen[5] == "R" ? Art::verordnung : Art::richtlinie;
    std::string nummer = nummerNormalisieren(verbinden(6, 10));
    std::string kind(text(art));
    std::string jahrZuerst = kind + " " + jahr + "/" + nummer;
    std::string nummerZuerst = kind + " " + nummer + "/" + jahr;
    if (jahrZuerst == nummerZuerst) return {jahrZuerst};
    return {jahrZuerst, nummerZuerst};
}

}  // namespace citations::Unionsrechtsakt
