/*
 * Turns texts of the portal's XML into the form the library keeps, with one independent function
 * for each kind of text. White space, digits and letters are tested per user-perceived character
 * through `jedesZeichen`, so a CR LF pair or a letter with combining marks counts as one unit.
 * Norm wording takes the longest path: it is split into lines, each line is collapsed and turned
 * into TAB-separated cells, and the lines are joined again with regard to where two tables meet.
 * Only the compiled footnote pattern outlives a call.
 */
#include "tooling/portal/portaltext.h"

#include <algorithm>
#include <optional>

#include "basis/regex.h"
#include "basis/text.h"
#include "basis/zeichengrenzen.h"
#include "basis/zeichenklasse.h"
#include "normtext/tabellenzeilen.h"

namespace tooling {
namespace {

// Calls `f` with each user-perceived character of the text.
template <typename F>
void jedesZeichen(std::string_view text, F f) {
    const auto anfaenge = basis::zeichenAnfaenge(text);
    // Neighbouring offsets enclose one character, so n + 1 offsets give n calls and fewer than two
    // give none.
    for (std::size_t i = 0; i + 1 < anfaenge.size(); ++i) {
        f(text.substr(anfaenge[i], anfaenge[i + 1] - anfaenge[i]));
    }
}

bool istLeerraum(std::string_view zeichen) {
    if (zeichen.size() == 1) {
        const char c = zeichen[0];
        // The range from '\t' to '\r' also takes in line feed, vertical tab and form feed. A CR LF
        // pair has two bytes and goes to the Unicode test below.
        return c == ' ' || (c >= '\t' && c <= '\r');
    }
    return basis::istLeerraum(zeichen);
}

bool istZahl(std::string_view zeichen) {
    if (zeichen.size() == 1) return zeichen[0] >= '0' && zeichen[0] <= '9';
    return basis::istNumerisch(zeichen);
}

// "\n" as a character of its own; CR LF is one character and splits nothing.
std::vector<std::string_view> zeilen(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t p = text.find('\n'); p != std::string_view::npos; p = text.find('\n', p + 1)) {
        // `start` stays where it is, so "a\r\nb" remains one piece and its break is later treated
        // as white space within the line.
        if (p > 0 && text[p - 1] == '\r') continue;
        out.push_back(text.substr(start, p - start));
        start = p + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

// The lower-case extension without its dot: "x/Scan.PDF" gives "pdf". The folder part goes first,
// so a dot in a folder name is not taken for the start of an extension.
std::string dateiendung(std::string_view name) {
    const auto schraeg = name.rfind('/');
    if (schraeg != std::string_view::npos) name.remove_prefix(schraeg + 1);
    const auto punkt = name.rfind('.');
    if (punkt == std::string_view::npos) return {};
    return basis::klein(name.substr(punkt + 1));
}

}  // namespace

std::string leerraumVerdichten(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool imLeerraum = false;
    jedesZeichen(text, [&](std::string_view zeichen) {
        if (istLeerraum(zeichen)) {
            if (!imLeerraum) out += ' ';
            imLeerraum = true;
        } else {
            out += zeichen;
            imLeerraum = false;
        }
    });
    // Runs are already down to one blank, so removing a single character at each end is enough.
    // Text of white space alone is " " here and becomes empty, hence the second check for an empty
    // string.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}

std::string isoDatumDeutsch(std::string_view text) {
    std::vector<std::string_view> teile;
    std::size_t start = 0;
    for (std::size_t p = text.find('-'); p != std::string_view::npos; p = text.find('-', start)) {
        teile.push_back(text.substr(start, p - start));
        start = p + 1;
    }
    teile.push_back(text.substr(start));
    // Only the shape is tested, not the calendar, and the pieces are moved without padding:
    // "2021-3-5" gives "5.3.2021".
    if (teile.size() != 3 || basis::zeichenZaehlen(teile[0]) != 4) return std::string(text);
    for (auto teil : teile) {
        bool nurZahlen = true;
        jedesZeichen(teil, [&](std::string_view zeichen) { nurZahlen = nurZahlen && istZahl(zeichen); });
        if (!nurZahlen) return std::string(text);
    }
    std::string out(teile[2]);
    out += '.';
    out += teile[1];
    out += '.';
    out += teile[0];
    return out;
}

std::string inhaltBereinigen(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool tabelleZuletzt = false;
    bool grenze = false;
    for (auto zeile : zeilen(text)) {
        // Collapsing has to come first: it turns a TAB into a blank and would destroy the cell
        // separators that `tabulatorZeile` puts in.
        std::string bereinigt = normtext::Tabellenzeilen::tabulatorZeile(leerraumVerdichten(zeile));
        if (bereinigt == tabellengrenze) {
            // A boundary counts only if the last line kept was a table row. Dropped empty lines
            // leave both flags alone, so they may stand on either side of the marker.
            grenze = tabelleZuletzt;
            continue;
        }
        if (bereinigt.find_first_not_of('\t') == std::string::npos) continue;
        const bool tabelle = bereinigt.find('\t') != std::string::npos;
        // Together with the normal break below this makes one empty line: "A\tB", marker, "C\tD"
        // gives "A\tB\n\nC\tD". `grenze` implies that a row was already written, so the extra
        // break cannot open the text.
        if (grenze && tabelle) out += '\n';
        if (!out.empty()) out += '\n';
        out += bereinigt;
        tabelleZuletzt = tabelle;
        grenze = false;
    }
    return out;
}

std::string anlagenPlatzhalter(const std::vector<std::string>& dateinamen) {
    std::vector<std::string> endungen;
    for (const auto& name : dateinamen) endungen.push_back(dateiendung(name));
    // `all_of` is true for an empty list, so no file names at all also give this wording.
    if (std::all_of(endungen.begin(), endungen.end(), [](const std::string& e) { return e == "pdf"; })) {
        return "Anlage als PDF";
    }
    if (std::all_of(endungen.begin(), endungen.end(),
                    [](const std::string& e) { return e == "jpg" || e == "jpeg" || e == "gif" || e == "png"; })) {
        return "Anlage als Bild";
    }
    return "Anlage als PDF und Bild";
}

std::string metaTextFuerEltern(std::string_view text, std::string_view element) {
    if (element == "BR") return " ";
    if (element == "SUP") {
        // One letter or digit keeps the whole superscript, sign included: "1)" stays "1)".
        bool sichtbar = false;
        jedesZeichen(text, [&](std::string_view zeichen) {
            sichtbar = sichtbar || istZahl(zeichen) || basis::istBuchstabe(zeichen);
        });
        return sichtbar ? std::string(text) : std::string();
    }
    return std::string(text);
}

std::vector<std::string> hinweiseAusFussnoten(std::string_view text) {
    // Compiled on the first call and kept. The lazy group ends at the nearest "+++)", so two
    // remarks in one block stay separate. If the pattern cannot be compiled, each call returns an
    // empty list instead of throwing.
    static const std::optional<basis::Regex> muster = []() -> std::optional<basis::Regex> {
        try {
            return basis::Regex(R"(\(\+\+\+\s*(.*?)\s*\+\+\+\))", basis::Regex::punktAlles);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }();
    std::vector<std::string> out;
    // The plain search spares blocks without an opening mark the regular expression.
    if (!muster || text.find("(+++") == std::string_view::npos) return out;
    for (const auto& treffer : muster->alle(text)) {
        std::string hinweis = basis::trimmen(treffer.gruppe(1));
        if (!hinweis.empty()) out.push_back(std::move(hinweis));
    }
    return out;
}

}  // namespace tooling
