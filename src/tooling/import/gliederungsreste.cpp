/*
 * Moves outline headings that sit in plain text lines into outline entries. `schnitt` trims the
 * lines of a norm text, lets the line helpers find a heading block at its end and splits the text
 * there, while `vorUeberschriften` takes headings from a law's lead lines and keys them by the
 * norm they precede. `gliederung` then merges both results with the existing entries, so it needs
 * the cut headings and the lead-line headings to be ready first. No state is shared beyond
 * constants built on first use.
 */
#include "tooling/import/gliederungsreste.h"

#include <algorithm>
#include <set>

#include "basis/leerraum.h"
#include "basis/regex.h"
#include "basis/text.h"
#include "library/rechtskreis.h"
#include "tooling/import/gliederungsreste_zeilen.h"

namespace tooling::Gliederungsreste {
namespace {

// A table-of-contents line naming a norm: the sign and the number with an optional letter.
const basis::Regex& anker() {
    // The lookahead rejects a number that runs on into more letters or digits: "§ 12ab" gives no
    // match, while "§ 5 und" backtracks from "5 u" to plain "5".
    static const basis::Regex muster("^(§§?|Art\\.|Artikel)\\s*(\\d+(?:\\s?[a-z])?)(?![\\p{L}\\d])");
    return muster;
}

// Characters that end a finished sentence, after which a heading block may follow.
bool istSatzende(std::string_view zeichen) {
    static constexpr std::string_view satzende[] = {".", "!", "?", ")", "]", "\u201D", "\u201C", "\""};
    return std::find(std::begin(satzende), std::end(satzende), zeichen) != std::end(satzende);
}

bool istAnlage(std::string_view paragraph) {
    return paragraph.starts_with("Anlage") || paragraph.starts_with("Anhang");
}

// The views point into `text`, which must outlive them. A final newline yields a last empty line
// and an empty text yields one empty line, so the result is never empty.
std::vector<std::string_view> zeilenTeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    while (true) {
        const auto ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) {
            zeilen.push_back(text.substr(anfang));
            return zeilen;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}

// Joins the half-open range from `von` up to but not including `bis`, without a newline at the
// end.
std::string verbinden(const std::vector<std::string_view>& zeilen, std::size_t von, std::size_t bis) {
    std::string text;
    for (std::size_t i = von; i < bis; ++i) {
        if (i > von) text += '\n';
        text += zeilen[i];
    }
    return text;
}

// The key of a table-of-contents line: the number without white space, „Art. “ before it for
// articles.
std::string ankerSchluessel(const basis::Treffer& treffer) {
    std::string nummer;
    for (const char32_t c : basis::zuUtf32(treffer.gruppe(2))) {
        if (!basis::istLeerraum(c)) nummer += basis::zuUtf8(c);
    }
    return treffer.gruppe(1).starts_with("§") ? nummer : "Art. " + nummer;
}

ParsedGliederung gruppe(const Ueberschrift& ueberschrift, std::int64_t stufe) {
    ParsedGliederung eintrag;
    eintrag.art = "gruppe";
    eintrag.stufe = stufe;
    eintrag.bez = ueberschrift.bez;
    eintrag.titel = ueberschrift.titel;
    return eintrag;
}

}  // namespace

// Cuts only when the block follows a finished sentence, because a heading-like line after an
// unfinished one may belong to the norm's own wording.
std::optional<Schnitt> schnitt(std::string_view text, std::string_view paragraph, std::string_view normTitel) {
    if (istAnlage(paragraph)) return std::nullopt;
    const auto roh = zeilenTeilen(text);
    std::vector<std::string_view> zeilen;
    zeilen.reserve(roh.size());
    for (const auto zeile : roh) zeilen.push_back(basis::blanksTrimmen(zeile));

    // Trailing blank lines have to go first, since the upward scan in `blockAnfang` stops at a
    // blank line.
    std::size_t letzte = zeilen.size();
    while (letzte > 0 && zeilen[letzte - 1].empty()) --letzte;
    if (letzte == 0) return std::nullopt;
    --letzte;

    const auto anfang = blockAnfang(zeilen, letzte);
    if (!anfang) return std::nullopt;

    Schnitt ergebnis;
    // The whole text is headings, so cutting leaves `behalten` empty; that is accepted only for a
    // norm whose title marks it as repealed.
    if (*anfang == 0) {
        if (!titelWeggefallen(normTitel)) return std::nullopt;
    } else {
        std::size_t davor = *anfang;
        while (davor > 0 && zeilen[davor - 1].empty()) --davor;
        if (davor == 0) return std::nullopt;
        if (!istSatzende(letztesZeichen(zeilen[davor - 1]))) return std::nullopt;
        // Built from the untrimmed lines so that indentation inside the kept text survives; only
        // its outer ends are trimmed.
        ergebnis.behalten = basis::trimmen(verbinden(roh, 0, *anfang));
    }
    ergebnis.entfernt = verbinden(zeilen, *anfang, letzte + 1);
    ergebnis.ueberschriften = blockLesen(zeilen, *anfang, letzte);
    return ergebnis;
}

std::string ohneNachgestellteUeberschrift(std::string_view text, std::string_view paragraph,
                                          std::string_view normTitel) {
    auto ergebnis = schnitt(text, paragraph, normTitel);
    return ergebnis ? std::move(ergebnis->behalten) : std::string(text);
}

// Headings wait in `offen` until a line names a known norm, which then receives all of them in
// order. An unknown norm leaves them waiting for the next known one.
Vorspann vorUeberschriften(const std::vector<std::string>& vorspann, const std::vector<std::string>& paragraphen) {
    if (paragraphen.empty()) return {};
    std::vector<std::string_view> zeilen;
    for (const auto& zeile : vorspann) {
        const auto getrimmt = basis::blanksTrimmen(zeile);
        if (!getrimmt.empty()) zeilen.push_back(getrimmt);
    }
    const std::set<std::string> bekannt(paragraphen.begin(), paragraphen.end());

    // First stage: the lead lines as a table of contents.
    Vorspann ergebnis;
    std::vector<Ueberschrift> offen;
    std::set<std::string> gefunden;
    // True while the next plain line may still continue the title of the heading just read.
    bool amUeberschreiben = false;
    for (const auto zeile : zeilen) {
        if (auto ueberschrift = ueberschriftLesen(zeile)) {
            offen.push_back(std::move(*ueberschrift));
            amUeberschreiben = true;
        } else if (const auto treffer = anker().suchen(zeile)) {
            auto schluessel = ankerSchluessel(*treffer);
            if (bekannt.contains(schluessel) && !offen.empty()) {
                auto& vor = ergebnis.vor[schluessel];
                vor.insert(vor.end(), offen.begin(), offen.end());
                offen.clear();
            }
            gefunden.insert(std::move(schluessel));
            amUeberschreiben = false;
        } else if (amUeberschreiben && zeile.find('\t') == std::string_view::npos && !beginntMitAbsatzmarke(zeile) &&
                   !beginntNorm(zeile) && !offen.empty()) {
            titelFortsetzen(offen.back(), zeile);
        } else {
            amUeberschreiben = false;
        }
    }
    const auto treffer = std::count_if(bekannt.begin(), bekannt.end(),
                                       [&](const std::string& paragraph) { return gefunden.contains(paragraph); });
    // Counts as a table of contents only if a heading was assigned and at least 80 percent of the
    // distinct norms were named: with 10 norms, 8 are enough and 7 are not.
    if (!ergebnis.vor.empty() && static_cast<double>(treffer) >= 0.8 * static_cast<double>(bekannt.size())) {
        ergebnis.vollstaendig = true;
        return ergebnis;
    }

    // Second stage: a heading block at the end of the lead lines opens the law.
    if (zeilen.empty()) return {};
    // The first-stage assignments are dropped here. Blank lines were filtered out above, so they
    // cannot interrupt this block.
    const auto anfang = blockAnfang(zeilen, zeilen.size() - 1);
    if (!anfang) return {};
    return Vorspann{{{paragraphen.front(), blockLesen(zeilen, *anfang, zeilen.size() - 1)}}, false};
}

std::vector<ParsedGliederung> gliederung(const std::vector<Normrest>& fuer, std::string_view quelle,
                                         const std::vector<ParsedGliederung>& bestehend, const VorUeberschriften& vor,
                                         bool vollstaendig) {
    if (std::any_of(bestehend.begin(), bestehend.end(), [](const auto& eintrag) { return eintrag.art == "gruppe"; })) {
        return bestehend;
    }
    const auto vorDer = [&](const std::string& paragraph) -> const std::vector<Ueberschrift>& {
        // The lambda returns a reference, so the empty result needs static storage to outlive the
        // call.
        static const std::vector<Ueberschrift> keine;
        const auto gefunden = vor.find(paragraph);
        return gefunden == vor.end() ? keine : gefunden->second;
    };

    // Levels depend on the full set of headings, so all are gathered, in output order, before the
    // first entry is built.
    std::vector<Ueberschrift> alle;
    for (const auto& norm : fuer) {
        const auto& davor = vorDer(norm.paragraph);
        alle.insert(alle.end(), davor.begin(), davor.end());
        // With a complete table of contents the cut headings would appear a second time; the
        // output loop below applies the same condition.
        if (!vollstaendig) alle.insert(alle.end(), norm.ueberschriften.begin(), norm.ueberschriften.end());
    }
    if (alle.empty()) return bestehend;
    const auto stufe = stufenZuordnung(alle);

    std::map<std::string, std::string> bezeichnungen;
    for (const auto& eintrag : bestehend) {
        // With duplicate paragraphs the first designation wins.
        if (eintrag.art == "norm") bezeichnungen.try_emplace(eintrag.paragraph, eintrag.bezeichnung);
    }
    const auto rechtskreis = library::Rechtskreis::ausCode(quelle);
    const std::string praefix = rechtskreis && rechtskreis->istUeberstaatlich() ? "Art." : "§";

    std::vector<ParsedGliederung> ergebnis;
    for (const auto& norm : fuer) {
        for (const auto& ueberschrift : vorDer(norm.paragraph))
            ergebnis.push_back(gruppe(ueberschrift, stufe(ueberschrift)));
        // An existing designation has priority; attachments and "Art. " keys name themselves, and
        // a bare "5" becomes "§ 5", or "Art. 5" for a supranational source.
        std::string bezeichnung;
        if (const auto gefunden = bezeichnungen.find(norm.paragraph); gefunden != bezeichnungen.end()) {
            bezeichnung = gefunden->second;
        } else if (istAnlage(norm.paragraph) || norm.paragraph.starts_with("Art. ")) {
            bezeichnung = norm.paragraph;
        } else {
            bezeichnung = praefix + " " + norm.paragraph;
        }
        ergebnis.push_back(ParsedGliederung{.art = "norm",
                                            .stufe = 0,
                                            .kennzahl = "",
                                            .bez = "",
                                            .titel = norm.titel,
                                            .bezeichnung = std::move(bezeichnung),
                                            .paragraph = norm.paragraph});
        if (!vollstaendig) {
            // Headings cut from a norm's end open the section after it, so they follow the norm
            // entry.
            for (const auto& ueberschrift : norm.ueberschriften) {
                ergebnis.push_back(gruppe(ueberschrift, stufe(ueberschrift)));
            }
        }
    }
    return ergebnis;
}

}  // namespace tooling::Gliederungsreste
