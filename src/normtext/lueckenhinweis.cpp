/*
 * Inserts an editorial note into styled norm text where wording is absent: once when the whole
 * wording is empty, otherwise behind each empty paragraph that can be located. ergaenzen picks the
 * path with istLeer, chooses the explanation and lets einfuegen build the new text. Places are
 * measured as characters of the plain text, and a note that already stands at a place keeps
 * another from being added there.
 */
#include "normtext/lueckenhinweis.h"

#include "basis/leerraum.h"
#include "basis/regex.h"
#include "basis/text.h"
#include "normtext/absatz_extractor.h"
#include "normtext/rand_abschneiden.h"

#include <algorithm>
#include <vector>

namespace normtext::Lueckenhinweis {
namespace {

constexpr std::string_view praefix = "[Anm. Tessaluma: ";
// Has no blank after the colon, unlike praefix, so a note is recognised whatever follows the
// colon.
constexpr std::string_view vorhandenerHinweis = "[Anm. Tessaluma:";

constexpr std::string_view ungeklaert =
    "Im mitgelieferten Bestand steht hier kein Wortlaut. Die Ursache ist noch ungeklärt.";
constexpr std::string_view aenderungsbestimmungen =
    "Die Originalverkündung enthält hier Änderungsbestimmungen (BGBl. I 2002 S. 684–685), deren Wortlaut die "
    "verwendete Quelle nicht wiedergibt.";
constexpr std::string_view inkrafttreten =
    "Die verwendete Quelle enthält hier keinen Wortlaut. Die Originalverkündung enthält eine Regelung zum "
    "Inkrafttreten von Art. 1 Nr. 5 am 1. Februar 2002 (BGBl. I 2002 S. 685).";

// The two gaps of this one federal law are explained from the original promulgation.
bool istAabg(std::string_view gesetz, std::string_view quelle) {
    // The special explanations apply when quelle is empty; upper or lower case in gesetz makes no
    // difference.
    return quelle.empty() && basis::klein(gesetz) == "aabg";
}

std::string statusregel(std::string_view titel) {
    // Blanks and brackets at the edge are cut off and the case is levelled, so a bracketed title
    // is compared by its bare word. A title that is no status word gets the explanation that the
    // cause is unresolved.
    auto weg = [](char32_t c) { return basis::istLeerraum(c) || c == U'(' || c == U')' || c == U'[' || c == U']'; };
    std::string wort = basis::klein(randAbschneiden(titel, weg));
    if (std::find(statuswoerter.begin(), statuswoerter.end(), wort) != statuswoerter.end()) {
        return "Die Stelle ist als „" + wort + "“ gekennzeichnet; weiterer Wortlaut " +
               "wird im mitgelieferten Bestand nicht wiedergegeben.";
    }
    return std::string(ungeklaert);
}

// A note already follows the position (only blanks between).
bool hinweisFolgt(std::string_view rest) {
    return basis::blanksTrimmen(rest).starts_with(vorhandenerHinweis);
}

StilText einfuegen(const StilText& text, std::size_t zeichen, const std::string& einschub) {
    Stil betont;
    betont.betont = true;
    // zeichen counts characters, not bytes. The result is put together from the part before, the
    // emphasised insert and the part after; text itself stays as it is.
    StilText out = text.ausschnitt(0, zeichen);
    out.anhaengen(einschub, betont);
    out.anhaengen(text.ausschnitt(zeichen, text.zeichenAnzahl()));
    return out;
}

std::string hinweis(std::string_view erklaerung) {
    return std::string(praefix) + std::string(erklaerung) + "]";
}

}  // namespace

// Empty means nothing but white space, a lone ellipsis, or a mix of dashes with blanks and tabs.
// „– –“ is empty, „– a“ is not.
bool istLeer(std::string_view text) {
    std::string t = basis::trimmen(text);
    if (t.empty() || t == "..." || t == "…") return true;
    for (char32_t c : basis::zuUtf32(t)) {
        if (c != U'-' && c != U'–' && c != U'—' && c != U' ' && c != U'\t') return false;
    }
    return true;
}

StilText ergaenzen(const StilText& text, const std::optional<std::string>& wortlaut, std::string_view gesetz,
                   std::string_view quelle, std::string_view paragraph, std::string_view titel) {
    const std::string rein = text.reinerText();
    // Without a separate wortlaut the displayed text itself is examined. wort may point into rein,
    // which therefore has to live until the end of the function.
    const std::string_view wort = wortlaut ? std::string_view(*wortlaut) : std::string_view(rein);
    const basis::Positionen pos(rein);

    if (istLeer(wort)) {
        // If the text opens with the empty wording, the note goes behind it: for „…“ the place is
        // 1 and a blank is put before the note. Otherwise, or with a wording of no characters, it
        // goes to the very front without a blank.
        std::size_t stelle = std::string_view(rein).starts_with(wort) ? basis::zeichenAnzahl(wort) : 0;
        if (hinweisFolgt(pos.teil(stelle, pos.zeichenAnzahl()))) return text;
        bool aabg = istAabg(gesetz, quelle) && (paragraph == "1" || paragraph == "3");
        std::string einschub = (stelle > 0 ? " " : "") + hinweis(aabg ? std::string(aenderungsbestimmungen) : statusregel(titel));
        return einfuegen(text, stelle, einschub);
    }

    struct Luecke {
        std::size_t stelle;
        std::string bezeichnung;
    };
    std::vector<Luecke> luecken;
    for (const auto& absatz : AbsatzExtractor::absaetze(wort)) {
        if (!istLeer(absatz.text)) continue;
        // Escaped, the paragraph's own text can only ever match itself.
        const basis::Regex muster("(?m)^" + basis::Regex::maskieren(absatz.fullText) + "(?=\\s|$)");
        // The pattern is tied to a line start and wants white space or the end behind it, so the
        // paragraph is not found in mid-line. Since wortlaut may differ from the displayed text, a
        // paragraph that does not occur there is passed over.
        auto treffer = muster.suchen(rein);
        if (!treffer) continue;
        std::size_t stelle = pos.zeichenVonByte(treffer->bereich().bis);
        if (hinweisFolgt(pos.teil(stelle, pos.zeichenAnzahl()))) continue;
        luecken.push_back({stelle, absatz.bezeichnung});
    }

    StilText out = text;
    // Inserting from the back keeps the remaining places valid, because they were measured in the
    // text before the first insertion. This relies on luecken being in ascending order.
    for (auto it = luecken.rbegin(); it != luecken.rend(); ++it) {
        bool aabg = istAabg(gesetz, quelle) && paragraph == "4" && it->bezeichnung == "2";
        out = einfuegen(out, it->stelle, " " + hinweis(aabg ? std::string(inkrafttreten) : statusregel(titel)));
    }
    return out;
}

}  // namespace normtext::Lueckenhinweis
