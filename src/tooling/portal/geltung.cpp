/*
 * Turns German date text into ISO text and places a law in time by its first and last day.
 * isoDatum tries the numeric pattern, then the one with a month name, which it resolves through
 * monatsnummer. aus compares the results as plain strings; that gives calendar order because the
 * year comes first and each part has a fixed width, so heute must have the same form.
 */
#include "tooling/portal/geltung.h"

#include <array>
#include <cstdio>
#include <utility>

#include "basis/ganzzahl.h"
#include "basis/regex.h"
#include "basis/text.h"

namespace tooling {

namespace {

// The two separators are matched independently, so "1. 2/2024" is accepted as well; a two-digit
// year is not.
const basis::Regex& numerischeForm() {
    static const basis::Regex muster(R"(^(\d{1,2})[.\/]\s*(\d{1,2})[.\/]\s*(\d{4})$)");
    return muster;
}

const basis::Regex& formMitMonatsname() {
    static const basis::Regex muster(R"(^(\d{1,2})\.\s*(\p{L}+)\s+(\d{4})$)");
    return muster;
}

}  // namespace

std::optional<int> monatsnummer(std::string_view name) {
    static const std::array<std::pair<std::string_view, int>, 12> monate{{
        {"Januar", 1},
        {"Februar", 2},
        {"März", 3},
        {"April", 4},
        {"Mai", 5},
        {"Juni", 6},
        {"Juli", 7},
        {"August", 8},
        {"September", 9},
        {"Oktober", 10},
        {"November", 11},
        {"Dezember", 12},
    }};
    for (const auto& [monat, nummer] : monate) {
        if (monat == name) return nummer;
    }
    return std::nullopt;
}

std::optional<std::string> Geltung::isoDatum(std::string_view text) {
    const std::string getrimmt = basis::trimmen(text);
    std::string_view tagText, monatText, jahrText;
    // Holds the digits that monatText points to in the month-name case, so it must live as long as
    // that view. Both forms then share the digit and range checks below.
    std::string monatZiffern;
    if (auto t = numerischeForm().suchen(getrimmt)) {
        tagText = t->gruppe(1);
        monatText = t->gruppe(2);
        jahrText = t->gruppe(3);
    } else if (auto t = formMitMonatsname().suchen(getrimmt)) {
        auto nummer = monatsnummer(t->gruppe(2));
        if (!nummer) return std::nullopt;
        monatZiffern = std::to_string(*nummer);
        tagText = t->gruppe(1);
        monatText = monatZiffern;
        jahrText = t->gruppe(3);
    } else {
        return std::nullopt;
    }
    // \d also matches digits of other scripts; only 0 to 9 make a date.
    auto jahr = basis::ganzzahlLesen(jahrText);
    auto monat = basis::ganzzahlLesen(monatText);
    auto tag = basis::ganzzahlLesen(tagText);
    if (!jahr || !monat || !tag) return std::nullopt;
    if (*monat < 1 || *monat > 12 || *tag < 1 || *tag > 31) return std::nullopt;
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02d", static_cast<int>(*jahr), static_cast<int>(*monat),
                  static_cast<int>(*tag));
    return std::string(puffer);
}

Geltung Geltung::aus(const std::optional<std::string>& ab, const std::optional<std::string>& bis,
                     std::string_view heute) {
    const auto beginn = ab ? isoDatum(*ab) : std::nullopt;
    const auto ende = bis ? isoDatum(*bis) : std::nullopt;
    // The last day itself still counts as in force. With a start of 2025-01-01, an end of
    // 2023-12-31 and today 2024-06-01, the end is past but lies before the start, so it is ignored
    // here and the next test makes the law a future one.
    if (ende && *ende < heute && (!beginn || *beginn <= *ende)) return Geltung(AusserKraft{*ende});
    if (beginn && *beginn > heute) return Geltung(Kuenftig{*beginn});
    return Geltung(Gilt{});
}

}  // namespace tooling
