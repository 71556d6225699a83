// Rule 3 of the lens: a citation takes its law from its own row, or from the next where its row
// plainly goes on there.
#include <algorithm>
#include <cctype>
#include <unordered_set>
#include <string>
#include <string_view>

#include "basis/text.h"
#include "citations/gesetzesnamen.h"
#include "citations/norm_parser.h"
#include "citations/randzeichen.h"
#include "scanner/lupenregel.h"

namespace scanner::Lupenregel {

namespace {

using zitat::NormReference;
using zitat::Textbereich;

// Whether the citation's own words end with its law ("§ 823 Abs. 1 BGB", "§ 1 SGB V"), rather than
// the parser having taken it from elsewhere or assumed it.
bool nenntGesetz(std::string_view text, const NormReference& zitat) {
    if (zitat.gesetzVermutet) return false;
    const std::string_view kern = citations::ohneRandzeichen(text);
    const std::size_t blank = kern.find_last_of(" \n");
    const std::string_view letztes = blank == std::string_view::npos ? kern : kern.substr(blank + 1);
    if (citations::NormParser::siehtAusWieGesetz(letztes)) return true;
    const std::string gesetz = basis::gross(zitat.gesetz);
    return basis::gross(std::string(kern)).ends_with(gesetz);
}

// Words that go on a citation: designators, what joins provisions and the sign of the next one.
const std::unordered_set<std::string_view>& zitatwoerter() {
    static const std::unordered_set<std::string_view> woerter{
        "Abs.", "Absatz", "UAbs.", "S.", "Satz", "Nr.", "Nummer", "lit.", "Buchst.", "Alt.", "Var.", "Hs.",
        "ff.",  "f.",     "und",   "oder", "bis", "i.V.m.", "§", "§§", "Art."};
    return woerter;
}

// Whether the words after a chain to the end of its row could only go on with it: numbers and
// the words above ("§ 823 Abs." before a cut "1 BGB"), or nothing but punctuation.
bool nurZitatreste(std::string_view text) {
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = std::min(text.find_first_of(" \n", anfang), text.size());
        const std::string_view wort = citations::ohneRandzeichen(text.substr(anfang, ende - anfang), ",;:()[]");
        const bool zahl = !wort.empty() && std::isdigit(static_cast<unsigned char>(wort.front()));
        const bool buchstabe = wort.size() == 1 && std::islower(static_cast<unsigned char>(wort.front()));
        if (!wort.empty() && !zahl && !buchstabe && !zitatwoerter().contains(wort) &&
            wort.find_first_not_of("IVX") != std::string_view::npos && wort != ".")
            return false;
        anfang = ende + 1;
    }
    return true;
}

// Whether a word is the start of one of the words that go on a citation: a side may cut "Nr." to "N".
bool anfangEinesZitatworts(std::string_view wort) {
    return !wort.empty() && std::any_of(zitatwoerter().begin(), zitatwoerter().end(),
                                        [&](std::string_view z) { return z.starts_with(wort); });
}

// Whether a word after a chain may be the start of its law that a side cut short where the
// engine saw no cut: between two letters of "VwVfG" the side leaves a whole "Vw", which the parser
// takes for no law. A law begins with a capital; a known law the parser takes itself.
bool anfangEinesGesetzes(std::string_view wort) {
    if (wort.empty() || citations::NormParser::bekanntesGesetz(wort)) return false;
    const std::string erstes = basis::zeichenListe(wort).front();
    return basis::klein(erstes) != erstes;
}

// The chains' first records: the records of one chain share its range.
std::vector<NormReference> ketten(std::vector<NormReference> zitate) {
    std::vector<NormReference> erste;
    for (auto& zitat : zitate)
        if (erste.empty() || erste.back().range != zitat.range) erste.push_back(std::move(zitat));
    return erste;
}

// The places to leave out: chains that name no law at a side their row may go on past, and
// chains whose law in the whole text is another than in their own row. A chain at the end of a row
// that ends inside the capture may take its law from the next row, where that starts inside it: the
// text plainly goes on there ("nach § 823 Abs. 1" / "BGB haftet").
std::vector<Textbereich> fremdeGesetze(const TextBand::Result& ergebnis) {
    const std::string_view text = ergebnis.text;
    const auto& zeilen = ergebnis.zeilen;
    std::vector<Textbereich> weg;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Textbereich zeile = zeilen[i].bereich;
        const auto eigene = ketten(citations::NormParser::parse(text.substr(zeile.von, zeile.bis - zeile.von)));
        for (std::size_t k = 0; k < eigene.size(); ++k) {
            const NormReference& zitat = eigene[k];
            const Textbereich stelle{zitat.range.von + zeile.von, zitat.range.bis + zeile.von};
            const std::string_view eigenerText = text.substr(stelle.von, stelle.bis - stelle.von);
            std::string_view danach = text.substr(stelle.bis, zeile.bis - stelle.bis);
            bool ohneGesetz = !nenntGesetz(eigenerText, zitat);
            if (zeilen[i].rechtsOffen) {
                // The last word before a side the row may go on past may be cut short, unseen: a
                // designator ("N" of "Nr."), or a law ("BG" of "BGB") unless it is a known one.
                const std::string_view zeilentext = text.substr(zeile.von, zeile.bis - zeile.von);
                const std::size_t blank = zeilentext.find_last_of(' ');
                const std::size_t letztes = zeile.von + (blank == std::string_view::npos ? 0 : blank + 1);
                const std::string_view wort = citations::ohneRandzeichen(text.substr(letztes, zeile.bis - letztes));
                if (letztes >= stelle.bis && (anfangEinesZitatworts(wort) || anfangEinesGesetzes(wort)))
                    danach = text.substr(stelle.bis, letztes - stelle.bis);
                if (letztes >= stelle.von && letztes < stelle.bis && !citations::NormParser::bekanntesGesetz(wort))
                    ohneGesetz = true;
            }
            const bool amEnde = k + 1 == eigene.size() && nurZitatreste(danach);
            if (amEnde && ohneGesetz && zeilen[i].rechtsOffen) {
                weg.push_back({stelle.von, zeile.bis});  // with what it left to the side
                continue;
            }
            // What the chain is to cite: as its row gives it, or with the next row where the text goes on there.
            const bool weiter = amEnde && ohneGesetz && i + 1 < zeilen.size() && !zeilen[i + 1].linksOffen;
            const Textbereich umfang{zeile.von, weiter ? zeilen[i + 1].bereich.bis : zeile.bis};
            const auto soll = weiter ? ketten(citations::NormParser::parse(text.substr(umfang.von, umfang.bis - umfang.von)))
                                     : eigene;
            const auto gleicheStelle = [&](std::size_t versatz) {
                return [&, versatz](const NormReference& z) { return z.range.von + versatz == stelle.von; };
            };
            const auto gesollt = std::find_if(soll.begin(), soll.end(), gleicheStelle(umfang.von));
            // Asked about its own place, so that a citation the text repeats is not taken for its first.
            const auto imGanzen = citations::NormParser::parseWithin(text, stelle);
            const auto gelesen = std::find_if(imGanzen.begin(), imGanzen.end(), gleicheStelle(0));
            const bool gleich = gesollt != soll.end() && gelesen != imGanzen.end() && gelesen->gesetz == gesollt->gesetz &&
                                gelesen->gesetzVermutet == gesollt->gesetzVermutet;
            if (!gleich) weg.push_back(stelle);
        }
    }
    return weg;
}

// The position `stelle` once the bytes [von, bis) are gone.
std::size_t verschoben(std::size_t stelle, std::size_t von, std::size_t bis) {
    if (stelle <= von) return stelle;
    if (stelle >= bis) return stelle - (bis - von);
    return von;
}

void entfernen(TextBand::Result& ergebnis, Textbereich bereich) {
    std::string& text = ergebnis.text;
    // With one blank beside it, so that no two stand together.
    if (bereich.bis < text.size() && text[bereich.bis] == ' ')
        ++bereich.bis;
    else if (bereich.von > 0 && text[bereich.von - 1] == ' ')
        --bereich.von;
    text.erase(bereich.von, bereich.bis - bereich.von);
    const auto schieben = [&](Textbereich& b) {
        b = {verschoben(b.von, bereich.von, bereich.bis), verschoben(b.bis, bereich.von, bereich.bis)};
    };
    for (auto& b : ergebnis.focusRanges) schieben(b);
    for (auto& z : ergebnis.zeilen) schieben(z.bereich);
}

}  // namespace

std::optional<TextBand::Result> nurEigeneGesetze(TextBand::Result ergebnis) {
    // Leaving a citation out may leave another without the law it took from it; a few rounds settle it.
    for (int runde = 0; runde < 4; ++runde) {
        auto weg = fremdeGesetze(ergebnis);
        if (weg.empty()) break;
        std::sort(weg.begin(), weg.end(), [](const Textbereich& a, const Textbereich& b) { return a.von > b.von; });
        for (const Textbereich& bereich : weg) entfernen(ergebnis, bereich);
    }
    if (basis::trimmen(ergebnis.text).empty()) return std::nullopt;
    const std::size_t von = ergebnis.focusRanges.empty() ? 0 : ergebnis.focusRanges.front().von;
    const std::size_t bis = ergebnis.focusRanges.empty() ? ergebnis.text.size() : ergebnis.focusRanges.back().bis;
    ergebnis.focus = {von, std::max(von, bis)};
    return ergebnis;
}

}  // namespace scanner::Lupenregel
