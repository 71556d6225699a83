/*
 * Carries a lens rectangle through capture and text recognition to the citations under it, and
 * from there to a lookup or a message. Each read gets a number when it starts; its outcome comes
 * back later through a callback and is dropped if a newer read has begun. The outcome then decides
 * the path: text is parsed for citations, while a missing text, a failed capture or a missing
 * permission each get their own answer. A reading is stored before anything is shown, because the
 * panel's tint and its report action are taken from it. A retry hides the panel and enters the
 * same path from the start.
 */
#include "scanner/ablauf/scanner_controller_lesen.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "basis/text.h"
#include "citations/norm_parser.h"

namespace scanner {

namespace {

constexpr std::size_t kMeldungZeichen = 60;

// The search resumes behind the inserted text, so `neu` may itself contain `alt` without looping
// forever. `alt` must not be empty, as an empty string is found at every position.
void ersetzen(std::string& text, std::string_view alt, std::string_view neu) {
    for (std::size_t pos = 0; (pos = text.find(alt, pos)) != std::string::npos; pos += neu.size()) {
        text.replace(pos, alt.size(), neu);
    }
}

}  // namespace

std::string keineNormMeldung(std::string_view inDerLupe) {
    std::string text(inDerLupe);
    // A Windows line end leaves two spaces: "a\r\nb" first becomes "a\r | b" and then "a  | b".
    ersetzen(text, "\n", " | ");
    ersetzen(text, "\r", " ");
    const basis::Positionen positionen(text);
    // A text of exactly 60 characters stays whole; one of 75 keeps its first 60 and gains three
    // dots.
    if (positionen.zeichenAnzahl() > kMeldungZeichen) {
        text = std::string(positionen.teil(0, kMeldungZeichen)) + "...";
    }
    return "Keine Norm erkannt: \"" + text + "\"";
}

bool alleVermutet(const std::vector<zitat::NormReference>& zitate) {
    return std::all_of(zitate.begin(), zitate.end(), [](const auto& z) { return z.gesetzVermutet; });
}

ScannerController::Lesen bildschirmLesen(std::shared_ptr<plattform::Bildschirmaufnahme> aufnahme,
                                         std::shared_ptr<Texterkenner> erkenner) {
    if (aufnahme && erkenner) return bildschirmLeser(std::move(aufnahme), std::move(erkenner));
    return [](const QRectF&, LeseFertig fertig) {
        // The failure is queued rather than reported at once, so the caller gets its answer after
        // the call has returned.
        QTimer::singleShot(0, QCoreApplication::instance(), [fertig = std::move(fertig)] {
            fertig(AufnahmeFehlgeschlagen{"keine Bildschirmaufnahme eingerichtet"});
        });
    };
}

void ScannerController::ausschnittLesen(const QRectF& lupe) {
    // The overlays are hidden before the read begins. Outside a scan, as on a retry, this does
    // nothing.
    stoppen();
    // The number rises even when no reader is set, which makes a read still under way outdated.
    const std::uint64_t nummer = ++leseNummer_;
    if (!lesen) return;
    QPointer<ScannerController> schwach(this);
    lesen(lupe, [schwach, nummer, lupe](ReadResult ergebnis) {
        if (schwach) schwach->lesungZuEnde(nummer, ergebnis, lupe);
    });
}

void ScannerController::lesungZuEnde(std::uint64_t nummer, const ReadResult& ergebnis, const QRectF& lupe) {
    // A slower earlier read must not replace what a newer click brings.
    if (nummer != leseNummer_) return;
    leseergebnisVerarbeiten(ergebnis, lupe);
}

void ScannerController::leseergebnisVerarbeiten(const ReadResult& ergebnis, const QRectF& lupe) {
    if (const auto* leer = std::get_if<NoText>(&ergebnis)) {
        if (leer->aufnahme) {
            letztesLeseergebnis = Leseergebnis{*leer->aufnahme, lupe, {}, {}, {}};
        } else {
            // Without an image the earlier reading is dropped, so the message offers no report
            // about a different region.
            letztesLeseergebnis.reset();
        }
        meldungZeigen(kKeinTextMeldung, lupe, kKeinTextHinweis, true, {});
        return;
    }
    if (std::holds_alternative<AufnahmeFehlgeschlagen>(ergebnis)) {
        QPointer<ScannerController> schwach(this);
        meldungZeigen(kAufnahmeMeldung, lupe, kAufnahmeHinweis, true, [schwach, lupe] {
            if (schwach) schwach->erneutLesen(lupe);
        });
        return;
    }
    if (std::holds_alternative<NoPermission>(ergebnis)) {
        freigabeErbitten();
        return;
    }
    const auto& lesung = std::get<Reading>(ergebnis);
    const auto zitate = citations::NormParser::parseWithin(lesung.text, lesung.focusRanges);
    // Bounds beyond the text are pulled in, as substr throws for a start past the end. For 20
    // bytes, a focus from 15 to 30 gives 15 to 20, and one from 25 to 30 gives an empty piece at
    // 20.
    const std::size_t von = std::min(lesung.focus.von, lesung.text.size());
    const std::size_t bis = std::clamp(lesung.focus.bis, von, lesung.text.size());
    const std::string inDerLupe = lesung.text.substr(von, bis - von);
    std::vector<std::string> normen;
    for (const auto& z : zitate) normen.push_back(z.description());
    letztesLeseergebnis = Leseergebnis{lesung.aufnahme, lupe, lesung.text, inDerLupe, std::move(normen)};
    normenAuswerten(zitate, keineNormMeldung(inDerLupe), lupe);
}

void ScannerController::normenAuswerten(const std::vector<zitat::NormReference>& zitate, const std::string& keinTreffer,
                                        const QRectF& lupe) {
    // This check has to come first: alleVermutet is true for an empty list, and front() below
    // needs an element.
    if (zitate.empty()) {
        meldungZeigen(keinTreffer, lupe, kKeineNormHinweis, true, {});
        return;
    }
    // If every law is guessed, only the first citation is looked up, among the candidate laws. A
    // single citation with a law that was not guessed sends the whole list the ordinary way.
    if (alleVermutet(zitate)) {
        kandidatenNachschlagen(zitate.front(), lupe, false);
        return;
    }
    zitateNachschlagen(zitate, lupe, false);
}

void ScannerController::erneutLesen(const QRectF& lupe) {
    // The panel is hidden first, as it may lie over the region about to be captured.
    panelVerbergen();
    ausschnittLesen(lupe);
}

}  // namespace scanner
