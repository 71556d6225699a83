/*
 * Plays a looping scene from fixed key states. Phasenlauf supplies the current phase and the
 * progress within it; darstellung() mixes from von_, the look when the phase was entered, to the
 * phase's target in zustand(), and paintEvent() draws the mix. The run goes on only while the
 * widget is shown and motion is allowed; with reduced motion the result state is drawn without it.
 * Sentence, capsule and result card are laid out from measured font metrics inside a fixed area of
 * 440 by 152.
 */
#include "app/einfuehrung/was_miniatur.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>

#include "app/einfuehrung/federkurve.h"
#include "app/einfuehrung/miniaturzeichnung.h"
#include "app/einfuehrung/phasenlauf.h"
#include "palette/marke.h"
#include "palette/schatten.h"
#include "palette/aussehen.h"

namespace einfuehrung {

namespace {

namespace Marke = palette::Marke;
using palette::farbe;

constexpr double wasBreite = 440;
constexpr double wasHoehe = 152;
constexpr double wasKartenbreite = 340;

const QString wasVorher = QStringLiteral("Der Anspruch folgt aus ");
const QString wasZitat = QStringLiteral("§ 823 Abs. 1 BGB");
const QString wasNachher = QStringLiteral(" und ist fällig.");
const QString wasAuszug = QStringLiteral(
    "Wer vorsätzlich oder fahrlässig das Leben, den Körper, die Gesundheit, die Freiheit, das Eigentum …");

// One entry for each Phase in the enum's order, because phase() casts the run's index to Phase; a
// new phase needs an entry in both places and a case in zustand(). The 700 and 1700 ms entries
// belong to warten and ruhen, which have the same target as the phase before them and so only hold
// the picture.
std::vector<Phasenuebergang> wasUebergaenge() {
    QEasingCurve ausklingen(QEasingCurve::OutQuad);
    QEasingCurve linear(QEasingCurve::Linear);
    constexpr Feder ring{0.35, 0.85};
    constexpr Feder karte{0.45, 0.88};
    return {{ausklingen, 350},
            {linear, 700},
            {federKurve<ring>(), federDauerMs(ring)},
            {federKurve<karte>(), federDauerMs(karte)},
            {linear, 1700}};
}

// t is not limited to 0..1: from 1.08 to 1, t = 0.5 gives 1.04, and a t of 1.05 runs past the
// target to 0.996.
double wasMischen(double a, double b, double t) {
    return a + (b - a) * t;
}

QPainterPath wasKapsel(const QRectF& r) {
    QPainterPath p;
    p.addRoundedRect(r, r.height() / 2, r.height() / 2);
    return p;
}

// Lays `text` out in `breite`, at most `zeilen` lines, the last one shortened when text remains.
double wasAbsatzZeichnen(QPainter& maler, const QString& text, const QFont& schrift, QPointF oben, double breite,
                         int zeilen) {
    QTextLayout satz(text, schrift);
    satz.beginLayout();
    double y = 0;
    int gesetzt = 0;
    int ende = 0;
    while (gesetzt < zeilen) {
        QTextLine zeile = satz.createLine();
        if (!zeile.isValid()) break;
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, y));
        y += zeile.height();
        ende = zeile.textStart() + zeile.textLength();
        ++gesetzt;
    }
    satz.endLayout();
    if (ende >= text.size()) {
        satz.draw(&maler, oben);
        return y;
    }
    // More text than lines: the last line ends in an ellipsis.
    const QFontMetricsF fm(schrift);
    for (int i = 0; i < satz.lineCount() - 1; ++i) satz.lineAt(i).draw(&maler, oben);
    // All text from the last line's start is shortened to one line, not just that line's own
    // words, so that the ellipsis comes where the width ends. zeilen must be at least 1 here, or
    // there is no last line to fetch.
    const QTextLine letzte = satz.lineAt(satz.lineCount() - 1);
    const QString rest = fm.elidedText(text.mid(letzte.textStart()), Qt::ElideRight, breite);
    maler.setFont(schrift);
    maler.drawText(QPointF(oben.x(), oben.y() + letzte.y() + letzte.ascent()), rest);
    return y;
}

}  // namespace

WasMiniatur::WasMiniatur(bool reduceMotion, QWidget* eltern)
    : QWidget(eltern), reduceMotion_(reduceMotion), lauf_(new Phasenlauf(wasUebergaenge(), this)) {
    setFixedSize(int(wasBreite), int(wasHoehe));
    connect(lauf_, &Phasenlauf::phaseBetreten, this, [this](int) {
        // A phase starts from what shows at that moment.
        von_ = darstellung();
    });
    connect(lauf_, &Phasenlauf::fortgeschritten, this, qOverload<>(&QWidget::update));
    // The scene starts in its first phase, already in place.
    von_ = zustand(Phase::lesen);
}

WasMiniatur::~WasMiniatur() = default;

void WasMiniatur::setReduceMotion(bool reduceMotion) {
    if (reduceMotion == reduceMotion_) return;
    reduceMotion_ = reduceMotion;
    // Back to the opening look, so that a run started after this does not blend from an outdated
    // state.
    von_ = zustand(Phase::lesen);
    laufAnpassen();
    update();
}

WasMiniatur::Phase WasMiniatur::phase() const {
    return reduceMotion_ ? Phase::ergebnis : Phase(lauf_->phase());
}

// The target look of each phase. In lupe the card is still invisible but already at 0.96, the
// scale it grows from in ergebnis.
WasMiniatur::Darstellung WasMiniatur::zustand(Phase phase) {
    switch (phase) {
    case Phase::lesen:
    case Phase::warten:
        return {};
    case Phase::lupe:
        return {.toenung = 1, .ring = 1, .ringSkala = 1, .karte = 0, .karteSkala = 0.96};
    case Phase::ergebnis:
    case Phase::ruhen:
        return {.toenung = 1, .ring = 1, .ringSkala = 1, .karte = 1, .karteSkala = 1};
    }
    return {};
}

WasMiniatur::Darstellung WasMiniatur::darstellung() const {
    if (reduceMotion_) return zustand(Phase::ergebnis);
    const Darstellung ziel = zustand(phase());
    const double t = lauf_->fortschritt();
    return {wasMischen(von_.toenung, ziel.toenung, t), wasMischen(von_.ring, ziel.ring, t),
            wasMischen(von_.ringSkala, ziel.ringSkala, t), wasMischen(von_.karte, ziel.karte, t),
            wasMischen(von_.karteSkala, ziel.karteSkala, t)};
}

bool WasMiniatur::bewegt() const {
    return lauf_->laeuft();
}

void WasMiniatur::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    laufAnpassen();
}

void WasMiniatur::hideEvent(QHideEvent* ereignis) {
    QWidget::hideEvent(ereignis);
    // Stops the run directly and not through laufAnpassen(): in a minimised window isVisible()
    // stays true, and that check would let it go on.
    lauf_->anhalten();
}

// A run already going is left alone, so a further call does not throw the scene back to its start.
void WasMiniatur::laufAnpassen() {
    if (reduceMotion_ || !isVisible())
        lauf_->anhalten();
    else if (!lauf_->laeuft())
        lauf_->starten();
}

void WasMiniatur::paintEvent(QPaintEvent*) {
    const Darstellung d = darstellung();
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);

    // The document card.
    const QFont serif = palette::serifSchrift(13.5);
    const QFontMetricsF fm(serif);
    const double zeilenhoehe = fm.height() + 4;
    const QRectF blatt(0.5, 0.5, wasBreite - 1, 18 + zeilenhoehe + 22 - 1);
    palette::schattenZeichnen(maler, blatt, 14, farbe(Marke::schatten), 10, QPointF(0, 4));
    QPainterPath blattForm;
    blattForm.addRoundedRect(blatt, 14, 14);
    maler.fillPath(blattForm, farbe(Marke::karte));
    maler.setPen(QPen(farbe(Marke::linie), 1));
    maler.drawPath(blattForm);

    // The 4 added to the line height are split evenly: the capsule starts at 18 and the text at
    // 20, leaving 2 above and 2 below it.
    const double textOben = 18 + 2;
    const double vorherBreite = fm.horizontalAdvance(wasVorher);
    // The capsule is 6 wider than the citation on each side, which moves the text after it along;
    // that text gets what remains up to the right margin of 20.
    const QRectF zitat(20 + vorherBreite, 18, fm.horizontalAdvance(wasZitat) + 12, zeilenhoehe);
    maler.fillPath(wasKapsel(zitat), farbe(Marke::akzent, 0.08 * std::clamp(d.toenung, 0.0, 1.0)));
    maler.setFont(serif);
    maler.setPen(farbe(Marke::tinteStark));
    const double grundlinie = textOben + fm.ascent();
    maler.drawText(QPointF(20, grundlinie), wasVorher);
    maler.drawText(QPointF(zitat.x() + 6, grundlinie), wasZitat);
    const double rest = wasBreite - 20 - zitat.right();
    maler.drawText(QPointF(zitat.right(), grundlinie), fm.elidedText(wasNachher, Qt::ElideRight, rest));

    if (d.ring > 0) {
        maler.save();
        // The mix may exceed 1, so the opacity is limited to 0..1, while the scale is free to
        // swing past its target.
        maler.setOpacity(std::clamp(d.ring, 0.0, 1.0));
        maler.translate(zitat.center());
        maler.scale(d.ringSkala, d.ringSkala);
        maler.translate(-zitat.center());
        maler.setPen(QPen(farbe(Marke::akzent), 2));
        maler.setBrush(Qt::NoBrush);
        maler.drawPath(wasKapsel(zitat.adjusted(1, 1, -1, -1)));
        maler.restore();
    }

    if (d.karte <= 0) return;
    // The result card, over the lower part of the document card.
    const QFont nummer = [] {
        QFont f = palette::serifSchrift(12.5);
        f.setWeight(QFont::DemiBold);
        return f;
    }();
    const QFont titel = palette::systemSchrift(12.5, QFont::Medium);
    const QFont auszug = palette::serifSchrift(11.5);
    const QFontMetricsF nummerMass(nummer);
    const QFontMetricsF titelMass(titel);
    const double reihe = std::max(nummerMass.height(), titelMass.height());
    // A trial layout measures the excerpt first, since card and shadow are painted before the
    // text. Its width of 312 and limit of two lines must match the call of wasAbsatzZeichnen()
    // below, or the text no longer fits the card.
    QTextLayout probe(wasAuszug, auszug);
    probe.beginLayout();
    double auszugHoehe = 0;
    for (int i = 0; i < 2; ++i) {
        QTextLine z = probe.createLine();
        if (!z.isValid()) break;
        z.setLineWidth(wasKartenbreite - 28);
        auszugHoehe += z.height();
    }
    probe.endLayout();
    const QRectF karte((wasBreite - wasKartenbreite) / 2 + 18, 54, wasKartenbreite, 10 + reihe + 4 + auszugHoehe + 10);

    maler.save();
    maler.setOpacity(std::clamp(d.karte, 0.0, 1.0));
    // The card scales about the middle of its top edge, so the top stays at 54 while the rest
    // grows down and outwards.
    const QPointF anker(karte.center().x(), karte.top());
    maler.translate(anker);
    maler.scale(d.karteSkala, d.karteSkala);
    maler.translate(-anker);
    palette::schattenZeichnen(maler, karte, 14, QColor::fromRgbF(0, 0, 0, 0.14f), 14, QPointF(0, 6));
    QPainterPath kartenForm;
    kartenForm.addRoundedRect(karte, 14, 14);
    glasZeichnen(maler, kartenForm, farbe(Marke::papier, 0.88), 0.22);

    const double links = karte.x() + 14;
    const double oben = karte.y() + 10;
    maler.setFont(nummer);
    maler.setPen(farbe(Marke::akzentTief));
    const QString norm = QStringLiteral("§ 823 BGB");
    // Number and title can differ in height; each is centred in the shared row of height reihe and
    // then lowered by its ascent to the baseline.
    maler.drawText(QPointF(links, oben + (reihe - nummerMass.height()) / 2 + nummerMass.ascent()), norm);
    maler.setFont(titel);
    maler.setPen(farbe(Marke::tinte));
    maler.drawText(QPointF(links + nummerMass.horizontalAdvance(norm) + 6,
                           oben + (reihe - titelMass.height()) / 2 + titelMass.ascent()),
                   QStringLiteral("Schadensersatzpflicht"));
    maler.setPen(farbe(Marke::tinteMittel));
    wasAbsatzZeichnen(maler, wasAuszug, auszug, QPointF(links, oben + reihe + 4), wasKartenbreite - 28, 2);
    maler.restore();
}

}  // namespace einfuehrung
