/*
 * Finds sentence ends in German legal wording by judging each candidate punctuation mark from its
 * surroundings. `saetze` turns the cuts from `satzgrenzen` into ranges; `satzgrenzen` walks the
 * characters once, skips marks inside brackets or quotes and asks `istSatzende` about the others
 * that are followed by white space and more text. For a full stop, that test looks first at the
 * line it stands in, then at the word before it and the text after it. The line cursor in
 * `Zeilenlage` is shared by successive tests, so they must run in text order.
 */
#include "normtext/satzzaehlung.h"

#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "normtext/hochstellung.h"
#include "normtext/satzwoerter.h"
#include "normtext/unterabsaetze.h"
#include "normtext/zeichenliste.h"

#include <algorithm>
#include <array>

namespace normtext::Satzzaehlung {
namespace {

using Zeichen = std::vector<std::string>;

// Characters that still belong to a sentence after its full stop: quotes, footnote signs,
// sentence numbers of the next sentence.
bool istSchliessend(std::string_view z) {
    static constexpr std::array<std::string_view, 9> zeichen{"“", "”", "\"", "«", "»", "'", "´", "*", "⁾"};
    return std::find(zeichen.begin(), zeichen.end(), z) != zeichen.end() || Hochstellung::istHochziffer(z);
}

// Digits and lower-case letters do not count, so a full stop followed by either ends no sentence.
bool istSatzanfang(std::string_view z) {
    return (basis::istBuchstabe(z) && basis::istGross(z)) || z == "§";
}

bool istWortzeichen(std::string_view z) { return basis::istBuchstabe(z) || basis::istNumerisch(z); }

bool istRoemischeZiffer(std::string_view z) {
    return z == "I" || z == "V" || z == "X" || z == "L" || z == "C";
}

// The word before a position: back over blanks, then back to the nearest white space or "(".
std::string wortDavor(const Zeichen& zeichen, std::size_t position) {
    std::size_t ende = position;
    while (ende > 0 && istAscii(zeichen[ende - 1], ' ')) --ende;
    // Punctuation stays attached to the word: before the letter in „lit. a“ this gives "lit.",
    // with its full stop.
    std::size_t anfang = ende;
    while (anfang > 0 && !basis::istLeerraum(zeichen[anfang - 1]) && !istAscii(zeichen[anfang - 1], '(')) --anfang;
    return zusammenfuegen(zeichen, {anfang, ende});
}

bool folgtOrdinalwort(const Zeichen& zeichen, std::size_t naechster) {
    std::string folge = zusammenfuegen(zeichen, {naechster, naechster + Satzwoerter::ordinalfolgenReichweite});
    return std::any_of(Satzwoerter::ordinalfolgen().begin(), Satzwoerter::ordinalfolgen().end(),
                       [&](std::string_view wort) { return folge.starts_with(wort); });
}

// A full stop after a number ends a sentence unless the number is an ordinal: the first thing
// on its line, before a word such as "Januar", or after an article („die 2. Kammer“).
bool ordinalEndetSatz(const Zeichen& zeichen, std::size_t wortAnfang, std::size_t naechster, std::size_t rumpfAnfang) {
    // Also stays true when the number stands right at the body's start, where the loop has no
    // step.
    bool nurLeerraumDavor = true;
    for (std::size_t i = rumpfAnfang; i < wortAnfang; ++i) nurLeerraumDavor = nurLeerraumDavor && basis::istLeerraum(zeichen[i]);
    if (nurLeerraumDavor) return false;
    if (folgtOrdinalwort(zeichen, naechster)) return false;
    return !Satzwoerter::artikel().count(basis::klein(wortDavor(zeichen, wortAnfang)));
}

// A full stop after a single letter ends a sentence after a letter designation („Buchstabe a.“)
// or as a unit after a number („5 g.“); otherwise the letter is an abbreviation („z. B.“).
bool buchstabeEndetSatz(const Zeichen& zeichen, std::size_t wortAnfang) {
    std::string davor = basis::klein(wortDavor(zeichen, wortAnfang));
    if (Satzwoerter::buchstabenbezeichnungen().count(davor)) return true;
    // Decimal commas go, so that "1,5" before "g" passes the test for numeric characters only.
    std::erase(davor, ',');
    auto ziffern = basis::zeichenListe(davor);
    bool zahl = !ziffern.empty() && std::all_of(ziffern.begin(), ziffern.end(), [](const std::string& z) {
        return basis::istNumerisch(z);
    });
    const std::string& w = zeichen[wortAnfang];
    return zahl && (w == "m" || w == "l" || w == "g");
}

bool wortEndetSatz(const Zeichen& zeichen, std::size_t wortAnfang, std::size_t wortEnde) {
    std::string wort = zusammenfuegen(zeichen, {wortAnfang, wortEnde});
    if (Satzwoerter::abkuerzungen().count(basis::klein(wort))) return false;
    bool roemisch = std::all_of(zeichen.begin() + static_cast<std::ptrdiff_t>(wortAnfang),
                                zeichen.begin() + static_cast<std::ptrdiff_t>(wortEnde),
                                [](const std::string& z) { return istRoemischeZiffer(z); });
    // A word made up only of Roman numeral letters, as in „Teil II.“, is read as a number and ends
    // nothing; other unlisted words end the sentence.
    return !roemisch;
}

}  // namespace

// A position before the cursor would be answered with the cursor's line or a later one, hence the
// need for ascending calls. When no line fits, the cursor stays where it was.
std::optional<std::size_t> Zeilenlage::zeileBis(std::size_t position) {
    for (std::size_t k = cursor_; k < zeilen_.size(); ++k) {
        if (zeilen_[k].rumpf.bis >= position) {
            cursor_ = k;
            return k;
        }
    }
    return std::nullopt;
}

// Leaves the cursor alone, because it looks ahead to where the next sentence would begin. The
// early exit relies on the lines standing in text order.
std::optional<std::size_t> Zeilenlage::zeileMit(std::size_t position) const {
    for (std::size_t k = cursor_; k < zeilen_.size(); ++k) {
        const auto& z = zeilen_[k];
        std::size_t von = z.marke ? z.marke->von : z.rumpf.von;
        if (von <= position && position < z.rumpf.bis) return k;
        if (von > position) break;
    }
    return std::nullopt;
}

bool Zeilenlage::istListenzeile(std::size_t zeile) const {
    using Fall = Absatzgliederung::Art::Fall;
    return zeilen_[zeile].art.fall == Fall::punkt || (zeilen_[zeile].art.fall == Fall::text && fortsetzung_[zeile]);
}

bool istSatzende(const Zeichen& zeichen, std::size_t punkt, std::size_t naechster, bool umbruch, Zeilenlage& lage) {
    // A question or exclamation mark has no abbreviation or ordinal reading, so the next character
    // alone decides.
    if (zeichen[punkt] != ".") return istSatzanfang(zeichen[naechster]);

    auto zeile = lage.zeileBis(punkt);
    if (zeile) {
        const auto& marke = lage.zeile(*zeile).marke;
        if (marke && marke->von <= punkt && punkt < marke->bis) return false;  // "1." or „3a.“
    }
    if (umbruch) {
        // A list line after the break continues the sentence that the list belongs to, so the full
        // stop before it ends nothing.
        auto folgezeile = lage.zeileMit(naechster);
        if (folgezeile && lage.istListenzeile(*folgezeile)) return false;
        return istSatzanfang(zeichen[naechster]);
    }
    if (zeile && lage.istListenzeile(*zeile)) return false;
    if (!istSatzanfang(zeichen[naechster]) && zeichen[naechster] != "„") return false;

    std::size_t wortAnfang = punkt;
    while (wortAnfang > 0 && istWortzeichen(zeichen[wortAnfang - 1])) --wortAnfang;
    if (wortAnfang == punkt) return true;  // after ")", a quote or the like
    // Only the first character is tested, so "3a" is treated as a number too.
    if (basis::istNumerisch(zeichen[wortAnfang])) {
        std::size_t rumpfAnfang = zeile ? lage.zeile(*zeile).rumpf.von : 0;
        return ordinalEndetSatz(zeichen, wortAnfang, naechster, rumpfAnfang);
    }
    if (punkt - wortAnfang == 1) return buchstabeEndetSatz(zeichen, wortAnfang);
    return wortEndetSatz(zeichen, wortAnfang, punkt);
}

std::vector<Schnitt> satzgrenzen(const Zeichen& zeichen) {
    auto zeilen = Absatzgliederung::gliedern(zeichen);
    auto fortsetzung = Unterabsaetze::fortsetzungszeilen(zeichen, zeilen);
    // `lage` keeps references to both vectors, so they must live as long as it does.
    Zeilenlage lage(zeilen, fortsetzung);

    std::vector<Schnitt> schnitte;
    const std::size_t n = zeichen.size();
    // Bracket and quote depth; closing signs without an opener, such as the one in "a)", leave the
    // depth at 0.
    int klammern = 0;
    int zitate = 0;
    bool geradesZitat = false;
    for (std::size_t i = 0; i < n;) {
        const std::string& z = zeichen[i];
        if (z == "(") ++klammern;
        else if (z == ")") klammern = std::max(0, klammern - 1);
        else if (z == "„" || z == "»") ++zitate;
        else if (z == "“" || z == "«") zitate = std::max(0, zitate - 1);
        else if (z == "\"") geradesZitat = !geradesZitat;
        else if ((z == "." || z == "?" || z == "!") && klammern == 0 && zitate == 0 && !geradesZitat) {
            std::size_t ende = i + 1;
            while (ende < n && istSchliessend(zeichen[ende])) ++ende;
            if (ende + 3 <= n && zeichen[ende] == "[" && zeichen[ende + 1] == "*" && zeichen[ende + 2] == "]") ende += 3;
            // At the end of the text, or without white space after it, the mark makes no cut. Only
            // the mark itself is passed, so the closing signs after it still reach the counters.
            if (ende == n || !basis::istLeerraum(zeichen[ende])) {
                ++i;
                continue;
            }
            std::size_t naechster = ende;
            bool umbruch = false;
            while (naechster < n && basis::istLeerraum(zeichen[naechster])) {
                umbruch = umbruch || istZeilenumbruch(zeichen[naechster]);
                ++naechster;
            }
            if (naechster == n) break;
            if (istSatzende(zeichen, i, naechster, umbruch, lage)) schnitte.push_back({ende, naechster});
            i = naechster;
            continue;
        }
        ++i;
    }
    return schnitte;
}

// For "Er gilt. Sie gilt." as a plain line the only cut is {8, 9}, which gives the ranges 0 to 8
// and 9 to 18; the last full stop makes no cut, and the final range is added after the loop.
std::vector<Zeichenbereich> saetze(const Zeichen& zeichen) {
    // An empty list counts as blank too; without this exit blank text would give one sentence.
    bool leer = std::all_of(zeichen.begin(), zeichen.end(), [](const std::string& z) { return basis::istLeerraum(z); });
    if (leer) return {};
    std::vector<Zeichenbereich> ergebnis;
    std::size_t anfang = 0;
    for (const auto& schnitt : satzgrenzen(zeichen)) {
        ergebnis.push_back({anfang, schnitt.ende});
        anfang = schnitt.anfang;
    }
    ergebnis.push_back({anfang, zeichen.size()});
    return ergebnis;
}

std::vector<Zeichenbereich> saetze(std::string_view text) {
    return saetze(basis::zeichenListe(text));
}

}  // namespace normtext::Satzzaehlung
