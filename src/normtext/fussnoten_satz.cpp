/*
 * Turns a Verortung into styled text by walking its pieces in order and appending to each one the
 * hints that belong behind it. dokumenttext leaves the style of a whole piece to a callback.
 * absatztextGesetzt also cuts the pieces at the borders of the cited range, so that a run lies
 * wholly inside or wholly outside it; absatztext does the same with the fixed styles of
 * absatzLauf. Positions count characters of absatztext, so the joined pieces must give exactly
 * that text.
 */
#include "normtext/fussnoten_satz.h"

#include "basis/text.h"
#include "normtext/farbrollen.h"

#include <algorithm>

namespace normtext::Fussnoten {
namespace {

constexpr double absatzGroesse = 13;

void hinweiseAnhaengen(StilText& out, const Verortung::Stueck& stueck, double groesse) {
    Stil stil;
    stil.groesse = groesse * hinweisFaktor;
    stil.systemschrift = true;
    stil.gewicht = Schriftgewicht::normal;
    stil.vordergrund = Farbe{std::string(Farbrolle::tinteLeise), 1.0};
    // The blank before the bracket belongs to the hint, since fussnotenVerorten cuts its pieces
    // before white space, not after it.
    for (const auto& h : stueck.hinweise) out.anhaengen(" [Fußnote: " + h + "]", stil);
}

StilText absatzLauf(std::string_view text, bool imZitat) {
    Stil stil;
    stil.groesse = absatzGroesse;
    stil.serif = true;
    stil.gewicht = imZitat ? Schriftgewicht::halbfett : Schriftgewicht::normal;
    stil.vordergrund = Farbe{std::string(imZitat ? Farbrolle::hervorhebung : Farbrolle::tinte), 1.0};
    return StilText(std::string(text), stil);
}

}  // namespace

StilText dokumenttext(const Verortung& verortung, const StueckStil& stueckStil, double groesse) {
    StilText out;
    for (const auto& stueck : verortung.stuecke) {
        out.anhaengen(stueckStil(stueck.text));
        hinweiseAnhaengen(out, stueck, groesse);
    }
    return out;
}

StilText absatztextGesetzt(const Verortung& verortung, std::optional<Zeichenbereich> zitiert,
                           std::string_view absatztext, double groesse, const LaufStil& laufStil) {
    const basis::Positionen pos(absatztext);
    StilText out;
    // start counts characters of the norm text alone. The hints appended to out do not move it, so
    // zitiert and pos stay comparable with it.
    std::size_t start = 0;
    for (const auto& stueck : verortung.stuecke) {
        const std::size_t ende = start + basis::zeichenAnzahl(stueck.text);
        std::vector<std::size_t> schnitte{start, ende};
        if (zitiert) {
            for (std::size_t grenze : {zitiert->von, zitiert->bis}) {
                // Strict comparison: a border that falls on the edge of the piece needs no further
                // cut. A piece 0–20 with the citation 5–12 gets the cuts 0, 5, 12, 20 and so three
                // runs, the middle one cited.
                if (grenze > start && grenze < ende) schnitte.push_back(grenze);
            }
        }
        std::sort(schnitte.begin(), schnitte.end());
        for (std::size_t i = 0; i + 1 < schnitte.size(); ++i) {
            std::size_t von = schnitte[i], bis = schnitte[i + 1];
            // Equal cuts come from an empty piece or an empty cited range; they would hand the
            // callback an empty run.
            if (von == bis) continue;
            bool imZitat = zitiert && von >= zitiert->von && bis <= zitiert->bis;
            out.anhaengen(laufStil(pos.teil(von, bis), imZitat));
        }
        hinweiseAnhaengen(out, stueck, groesse);
        start = ende;
    }
    return out;
}

StilText absatztext(const Verortung& verortung, std::optional<Zeichenbereich> zitiert, std::string_view absatztext,
                    double groesse) {
    return absatztextGesetzt(verortung, zitiert, absatztext, groesse, absatzLauf);
}

}  // namespace normtext::Fussnoten
