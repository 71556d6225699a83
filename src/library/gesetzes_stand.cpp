/*
 * Sorts the status rows of one law into optional fields and turns these into display lines. The
 * constructor assigns each row by its kind, cleans the free-text comments and lets the first value
 * for a field win; the const methods then choose among the filled fields. The two row builders
 * produce the dated kinds that the constructor reads back through the same kind constants. The
 * norm test at the end needs none of this state and judges a wording alone.
 */
#include "library/gesetzes_stand.h"

#include "basis/raender.h"
#include "basis/regex.h"
#include "basis/text.h"
#include "library/lesehilfen.h"

namespace library {

namespace {

// A field that is already set stays as it is, so a later row for it is dropped.
void setzeErstes(std::optional<std::string>& feld, std::string wert) {
    if (!feld) feld = std::move(wert);
}

// Status texts arrive with trailing punctuation and footnote numbers behind a closing parenthesis
// ("… BGBl. I S. 1) 2)"); neither belongs to what is shown.
std::string bereinigen(std::string_view kommentar) {
    std::string text = basis::trimmen(kommentar);
    while (!text.empty() && (text.back() == ';' || text.back() == '.' || text.back() == ',')) {
        text.pop_back();
        text = std::string(lesen::blankTabTrimmen(text));
    }
    static const basis::Regex fussnotenNummer(R"(\)\s*\d+\)$)");
    // Each round replaces the match by one parenthesis: "S. 1) 2) 3)" becomes "S. 1) 2)", then "S.
    // 1)", where no other parenthesis precedes the number and the loop ends.
    while (auto treffer = fussnotenNummer.suchen(text)) {
        text = text.substr(0, treffer->bereich().von) + ")";
    }
    return text;
}

bool istAufhebungsvermerk(std::string_view bereinigt) {
    const std::string klein = basis::klein(bereinigt);
    // A bare "aufgehoben" counts only at the start: "§ 5 aufgehoben" is not taken as a repeal of
    // the law, "Gesetz aufgehoben durch …" is.
    return klein.starts_with("aufgehoben") || klein.find("aufgehoben durch") != std::string::npos ||
           klein.find("außer kraft") != std::string::npos || klein.find("weggefallen") != std::string::npos;
}

}  // namespace

GesetzesStand::GesetzesStand(std::span<const Zeile> zeilen) {
    for (const Zeile& zeile : zeilen) {
        if (zeile.typ == typInkrafttreten) {
            setzeErstes(inKraftAb, basis::trimmen(zeile.kommentar));
        } else if (zeile.typ == typVerkuendung) {
            setzeErstes(verkuendung, basis::trimmen(zeile.kommentar));
        } else if (zeile.typ == typNeueFassung) {
            setzeErstes(neueFassungAb, basis::trimmen(zeile.kommentar));
        } else if (zeile.typ == typNeueFassungVerkuendung) {
            setzeErstes(neueFassungVerkuendung, basis::trimmen(zeile.kommentar));
        } else {
            std::string text = bereinigen(zeile.kommentar);
            // Skipping an empty text leaves the field free for a later row.
            if (text.empty()) continue;
            const bool aufhebung = istAufhebungsvermerk(text);
            const std::string typ = basis::klein(zeile.typ);
            if (typ == "stand") {
                // A repeal recorded in a status row fills only the repeal field, which keeps the
                // status open for a later row.
                setzeErstes(aufhebung ? aufgehoben : stand, std::move(text));
            } else if (typ == "neuf") {
                setzeErstes(neufassung, std::move(text));
            } else if (typ == "hinweis") {
                setzeErstes(hinweis, std::move(text));
            } else if (typ == "aufh" || aufhebung) {
                // Rows of another kind count only when their text reads as a repeal; "aufh" rows
                // count whatever they say.
                setzeErstes(aufgehoben, std::move(text));
            }
        }
    }
}

std::optional<std::string> GesetzesStand::standZeile() const {
    if (aufgehoben) return *aufgehoben;
    if (stand) return "Stand: " + *stand;
    if (neufassung) return "Neufassung: " + *neufassung;
    return std::nullopt;
}

std::optional<std::string> GesetzesStand::kurzangabe() const {
    if (stand) return stand;
    if (neufassung) return neufassung;
    return aufgehoben;
}

std::optional<std::string> GesetzesStand::kennzeichnung(std::string_view heute) const {
    // Dates in the form yyyy-MM-dd compare as text in calendar order. A law not yet in force is
    // reported before a pending new version.
    if (inKraftAb && heute < *inKraftAb) return kennzeichnungsZeile(nochNichtInKraft, *inKraftAb, verkuendung);
    if (neueFassungAb && heute < *neueFassungAb) {
        return kennzeichnungsZeile(neueFassungGiltAb, *neueFassungAb, neueFassungVerkuendung);
    }
    return std::nullopt;
}

std::string GesetzesStand::kennzeichnungsZeile(std::string_view label, std::string_view datum,
                                               const std::optional<std::string>& verkuendung) {
    std::string zeile = std::string(label) + " " + deutschesDatum(datum);
    if (verkuendung) zeile += " · verkündet: " + *verkuendung;
    return zeile;
}

std::string GesetzesStand::deutschesDatum(std::string_view datum) {
    std::vector<std::string_view> teile;
    std::size_t anfang = 0;
    // For "2026-03-01" the pieces lie at 0–4, 5–7 and 8–10; the start then becomes 11, past the
    // length of 10, and the loop ends. Empty pieces are dropped.
    while (anfang <= datum.size()) {
        const std::size_t ende = std::min(datum.find('-', anfang), datum.size());
        if (ende > anfang) teile.push_back(datum.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    if (teile.size() != 3) return std::string(datum);
    return std::string(teile[2]) + "." + std::string(teile[1]) + "." + std::string(teile[0]);
}

std::vector<GesetzesStand::Zeile> GesetzesStand::inkrafttretenZeilen(std::string_view ab,
                                                                      const std::optional<std::string>& verkuendet) {
    std::vector<Zeile> zeilen{{std::string(typInkrafttreten), std::string(ab)}};
    if (verkuendet) zeilen.push_back({std::string(typVerkuendung), *verkuendet});
    return zeilen;
}

std::vector<GesetzesStand::Zeile> GesetzesStand::neueFassungZeilen(std::string_view ab,
                                                                    const std::optional<std::string>& verkuendet) {
    std::vector<Zeile> zeilen{{std::string(typNeueFassung), std::string(ab)}};
    if (verkuendet) zeilen.push_back({std::string(typNeueFassungVerkuendung), *verkuendet});
    return zeilen;
}

namespace NormStand {

bool istWeggefallen(std::string_view inhalt) {
    static const basis::Regex paragraphZeichen(R"(^§\s*\S+\s*)");
    static const basis::Regex absatzNummer(R"(^\([0-9]{1,3}[a-z]?\)\s*)");

    std::string text = basis::klein(basis::trimmen(inhalt));
    if (auto treffer = paragraphZeichen.suchen(text)) text.erase(0, treffer->bereich().bis);
    // The number must go before the edges are stripped, or "(3) aufgehoben" would lose only its
    // first parenthesis and remain "3) aufgehoben".
    if (auto treffer = absatzNummer.suchen(text)) text.erase(0, treffer->bereich().bis);

    std::string_view rest = basis::ohneRaender(text, [](char32_t c) {
        return std::u32string_view(U"()[]-–— \t\n\r").find(c) != std::u32string_view::npos;
    });
    while (rest.ends_with('.')) rest.remove_suffix(1);
    return rest == "aufgehoben" || rest == "weggefallen";
}

}  // namespace NormStand

}  // namespace library
