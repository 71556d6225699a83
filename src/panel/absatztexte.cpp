/*
 * Composes the styled texts of an entry from its raw wording: footnote hints are placed, numerals
 * raised, links set and, except for the text before the first paragraph, a gap note is added last.
 * The functions ending in Berechnen do the work for two of the public ones, which reach it through
 * gemerkt and its store of recent results. absatzText is not stored itself; it is the building
 * block for paragraphs without a highlighted part.
 */
#include "panel/absatztexte.h"

#include <tuple>

#include "basis/zuletzt_berechnet.h"
#include "normtext/absatz_hervorhebung.h"
#include "normtext/fussnoten_satz.h"
#include "normtext/hochstellung.h"
#include "normtext/lueckenhinweis.h"
#include "normtext/verweise.h"
#include "panel/eintragsfussnoten.h"

namespace panel {

namespace {

using normtext::Schriftgewicht;
using normtext::Stil;
using normtext::StilText;

// `groesse` is the size of the hint itself; callers have already multiplied the text size by
// hinweisFaktor. The leading space separates the hint from the word before it.
void hinweisAnhaengen(StilText& text, const std::string& hinweis, double groesse) {
    Stil stil;
    stil.groesse = groesse;
    stil.systemschrift = true;
    stil.vordergrund = normtext::Farbe{"tinteLeise"};
    text.anhaengen(" [Fußnote: " + hinweis + "]", stil);
}

// Passed to absatztextGesetzt as the function that styles a single run. Numerals are raised here
// and not afterwards on the whole text, because the weight differs between cited and other runs.
StilText textlauf(std::string_view lauf, bool imZitat) {
    Stil stil;
    stil.groesse = 13;
    stil.serif = true;
    stil.gewicht = imZitat ? Schriftgewicht::halbfett : Schriftgewicht::normal;
    stil.vordergrund = normtext::Farbe{imZitat ? "hervorhebung" : "absatzTinte"};
    return normtext::Hochstellung::hochzahlenSetzen(StilText(std::string(lauf), stil), 13, *stil.gewicht);
}

StilText verlinkt(const StilText& text, const Textumfeld& u) {
    return normtext::Verweise::verlinken(text, u.gesetz, u.quelle, u.paragraph);
}

// `roh` is the wording as it came, without the hints that `text` may already hold.
StilText mitLueckenhinweis(const StilText& text, const std::string& roh, const Textumfeld& u,
                           const std::string& titel) {
    return normtext::Lueckenhinweis::ergaenzen(text, roh, u.gesetz, u.quelle, u.paragraph, titel);
}

// The text for the arguments, kept from one of the last calls with the same ones or made now.
// Each call site passes a lambda, whose type is its own: so each has a store of its own.
template <typename Berechnen, typename... Argumente>
StilText gemerkt(Berechnen berechnen, const Argumente&... argumente) {
    // The key is a tuple of values, so it owns copies and can outlive the caller's arguments.
    // Nothing but the arguments is in the key: a `berechnen` that captured other state could get
    // back a text made for a different state. Being thread_local, the store needs no lock, but
    // each thread fills its own.
    thread_local basis::ZuletztBerechnet<std::tuple<Argumente...>, StilText> speicher(32);
    return speicher.holen(std::tuple<Argumente...>(argumente...), [&] { return berechnen(argumente...); });
}

}  // namespace

// A note that names no paragraph is dropped here and so does not appear in absatzText either. A
// note on paragraph 2 is kept for the paragraph labelled "2" and skipped for "3".
normtext::Fussnoten::Verortung verortung(const normtext::AbsatzExtractor::Absatz& absatz, const Textumfeld& umfeld) {
    std::vector<normtext::Fussnoten::Eintrag> behalten;
    for (const auto& note : umfeld.fussnoten) {
        auto stelle = normtext::Fussnoten::stelleLesen(note.text);
        if (stelle.absatz && gleicheBezeichnung(*stelle.absatz, absatz.bezeichnung)) behalten.push_back(note);
    }
    return normtext::Fussnoten::fussnotenVerorten(absatz.fullText, behalten);
}

StilText absatzText(const normtext::AbsatzExtractor::Absatz& absatz, double groesse, const Textumfeld& umfeld) {
    const auto v = verortung(absatz, umfeld);
    StilText text;
    for (const auto& stueck : v.stuecke) {
        text.anhaengen(stueck.text);
        for (const auto& h : stueck.hinweise) hinweisAnhaengen(text, h, normtext::Fussnoten::hinweisFaktor * groesse);
    }
    // Notes that found no place in the wording follow after the last piece, so they are not lost.
    for (const auto& h : v.amEnde) hinweisAnhaengen(text, h, normtext::Fussnoten::hinweisFaktor * groesse);
    return verlinkt(normtext::Hochstellung::hochzahlenSetzen(text, groesse, Schriftgewicht::normal), umfeld);
}

namespace {

StilText hervorgehobenerTextBerechnen(const normtext::AbsatzExtractor::Absatz& absatz, const Unterteile& teile,
                                      const Textumfeld& umfeld) {
    std::optional<normtext::Zeichenbereich> bereich;
    // `bereich` stays empty both when the citation names no part and when the part is not found in
    // the wording; either way the paragraph is shown without emphasis.
    if (!nichtsUnterteilt(teile)) bereich = normtext::AbsatzHervorhebung::bereich(absatz.fullText, teile);
    StilText text;
    if (!bereich) {
        text = absatzText(absatz, 13, umfeld);
    } else {
        const auto v = verortung(absatz, umfeld);
        text = normtext::Fussnoten::absatztextGesetzt(v, bereich, absatz.fullText, 13, textlauf);
        // The notes without a place are appended before linking, so that verlinkt receives them
        // along with the wording. In the other branch absatzText has done both.
        for (const auto& h : v.amEnde) hinweisAnhaengen(text, h, normtext::Fussnoten::hinweisFaktor * 13);
        text = verlinkt(text, umfeld);
    }
    return mitLueckenhinweis(text, absatz.fullText, umfeld, "");
}

StilText ungegliederterTextBerechnen(const std::string& fullText, const Unterteile& teile, const std::string& titel,
                                     const Textumfeld& umfeld) {
    const auto bereich = normtext::AbsatzHervorhebung::bereich(fullText, teile);
    // All notes of the entry are offered, as there is no numbered paragraph to select them by.
    // Only the placed pieces are taken over; the second member is left empty, which keeps notes
    // without a place out of the text.
    const normtext::Fussnoten::Verortung v{normtext::Fussnoten::fussnotenVerorten(fullText, umfeld.fussnoten).stuecke, {}};
    auto text = normtext::Fussnoten::absatztext(v, bereich, fullText, 13);
    text = verlinkt(normtext::Hochstellung::hochzahlenSetzen(text, 13, Schriftgewicht::normal), umfeld);
    return mitLueckenhinweis(text, fullText, umfeld, titel);
}

}  // namespace

StilText vorspannText(const std::string& text, double groesse, const Textumfeld& umfeld) {
    // The size and the surroundings belong to the key as well: the same wording under another law
    // needs other links.
    return gemerkt(
        [](const std::string& t, double g, const Textumfeld& u) {
            return verlinkt(normtext::Hochstellung::hochzahlenSetzen(StilText(t), g, Schriftgewicht::normal), u);
        },
        text, groesse, umfeld);
}

StilText andererAbsatzText(const normtext::AbsatzExtractor::Absatz& absatz, double groesse, const Textumfeld& umfeld) {
    return gemerkt(
        [](const normtext::AbsatzExtractor::Absatz& a, double g, const Textumfeld& u) {
            return mitLueckenhinweis(absatzText(a, g, u), a.fullText, u, "");
        },
        absatz, groesse, umfeld);
}

StilText hervorgehobenerText(const normtext::AbsatzExtractor::Absatz& absatz, const Unterteile& teile,
                             const Textumfeld& umfeld) {
    // The lambda only forwards, but it gives this call a type of its own. Function pointers with
    // the same signature would share one type and therefore one store, mixing up their results.
    return gemerkt([](const auto&... a) { return hervorgehobenerTextBerechnen(a...); }, absatz, teile, umfeld);
}

StilText ungegliederterText(const std::string& fullText, const Unterteile& teile, const std::string& titel,
                            const Textumfeld& umfeld) {
    return gemerkt([](const auto&... a) { return ungegliederterTextBerechnen(a...); }, fullText, teile, titel, umfeld);
}

// Has its own store because gemerkt returns only StilText. The key is the styled text, so the same
// wording in another style is typeset anew.
std::vector<normtext::Normsatz::Stueck> satzstuecke(const StilText& text) {
    thread_local basis::ZuletztBerechnet<StilText, std::vector<normtext::Normsatz::Stueck>> speicher(32);
    return speicher.holen(text, [&] { return normtext::Normsatz::stuecke(text); });
}

}  // namespace panel
