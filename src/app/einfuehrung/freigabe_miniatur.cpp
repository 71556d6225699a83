/*
 * Paints a small imitation of the desktop's capture list whose switch flips in a loop until the
 * permission is there. A Phasenlauf supplies phase and progress, schalter() turns them into the
 * knob's position, and each step of the run asks for a repaint that reads it. The run goes only
 * while the widget is visible, the permission is missing and motion is not reduced; otherwise the
 * switch stands at the end that matches the permission, and the setters ask for the repaints.
 */
#include "app/einfuehrung/freigabe_miniatur.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/einfuehrung/federkurve.h"
#include "app/einfuehrung/phasenlauf.h"
#include "app/einfuehrung/miniaturzeichnung.h"
#include "app/einfuehrung/programm_symbol.h"
#include "palette/marke.h"
#include "palette/aussehen.h"

namespace einfuehrung {

namespace {

namespace Marke = palette::Marke;
using palette::farbe;

constexpr double freigabeBreite = 390;
constexpr double freigabeRand = 16;
constexpr double freigabeZeile = 9 + 28 + 9;

// One entry per Phase in the order of the enum, because phase() casts the run's number straight to
// it. The spring's duration follows from its settling: response 0.35 and damping 0.85 give about
// 495 ms.
std::vector<Phasenuebergang> freigabeUebergaenge() {
    constexpr Feder ein{0.35, 0.85};
    return {{QEasingCurve(QEasingCurve::InOutQuad), 700},
            {federKurve<ein>(), federDauerMs(ein)},
            {QEasingCurve(QEasingCurve::Linear), 1400}};
}

// ein and halten share the target 1, so the knob rests at on during halten.
double freigabeZiel(FreigabeMiniatur::Phase p) {
    return p == FreigabeMiniatur::Phase::aus ? 0.0 : 1.0;
}

QFont freigabeTitelschrift() {
    return palette::systemSchrift(11, QFont::Medium);
}

}  // namespace

FreigabeMiniatur::FreigabeMiniatur(bool freigegeben, bool gelungen, bool reduceMotion, QWidget* eltern)
    : QWidget(eltern),
      freigegeben_(freigegeben),
      gelungen_(gelungen),
      reduceMotion_(reduceMotion),
      lauf_(new Phasenlauf(freigabeUebergaenge(), this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    // A phase glides from where the knob stands on entry. With von_ left at 0, aus would run from
    // 0 to 0 and the switch would not be seen going off.
    connect(lauf_, &Phasenlauf::phaseBetreten, this, [this](int) { von_ = schalter(); });
    connect(lauf_, &Phasenlauf::fortgeschritten, this, qOverload<>(&QWidget::update));
}

FreigabeMiniatur::~FreigabeMiniatur() = default;

void FreigabeMiniatur::setFreigegeben(bool freigegeben) {
    if (freigegeben == freigegeben_) return;
    freigegeben_ = freigegeben;
    laufAnpassen();
    update();
}

void FreigabeMiniatur::setGelungen(bool gelungen) {
    if (gelungen == gelungen_) return;
    gelungen_ = gelungen;
    update();
}

void FreigabeMiniatur::setReduceMotion(bool reduceMotion) {
    if (reduceMotion == reduceMotion_) return;
    reduceMotion_ = reduceMotion;
    laufAnpassen();
    update();
}

FreigabeMiniatur::Phase FreigabeMiniatur::phase() const {
    return Phase(lauf_->phase());
}

double FreigabeMiniatur::schalter() const {
    if (still()) return freigegeben_ ? 1.0 : 0.0;
    return von_ + (freigabeZiel(phase()) - von_) * lauf_->fortschritt();
}

bool FreigabeMiniatur::bewegt() const {
    return lauf_->laeuft();
}

void FreigabeMiniatur::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    laufAnpassen();
}

void FreigabeMiniatur::hideEvent(QHideEvent* ereignis) {
    QWidget::hideEvent(ereignis);
    lauf_->anhalten();
}

// Called on show and whenever a value behind still() changes. A run already going is left alone,
// so the switch does not jump; a fresh one begins at off.
void FreigabeMiniatur::laufAnpassen() {
    if (still() || !isVisible()) {
        lauf_->anhalten();
    } else if (!lauf_->laeuft()) {
        von_ = 0;
        lauf_->starten();
    }
}

// At least 8, the diameter of the window dots that share the row.
double FreigabeMiniatur::titelHoehe() const {
    return std::max(8.0, QFontMetricsF(freigabeTitelschrift()).height());
}

QSize FreigabeMiniatur::sizeHint() const {
    return QSize(int(freigabeBreite), int(std::ceil(freigabeRand + titelHoehe() + 12 + freigabeZeile + freigabeRand)));
}

void FreigabeMiniatur::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);

    // The card: glass, here a translucent paper with a faint light from above.
    const QRectF karte = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath form;
    form.addRoundedRect(karte, 18, 18);
    glasZeichnen(maler, form, farbe(Marke::papier, 0.72), 0.3);
    maler.setPen(QPen(farbe(Marke::kontur), 1));
    maler.drawPath(form);

    // Title row: three window dots and the list's title, centred like a window title.
    const double titel = titelHoehe();
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbe(Marke::Farbe::beschriftung(0.16)));
    for (int i = 0; i < 3; ++i)
        maler.drawEllipse(QRectF(freigabeRand + i * (8 + 6), freigabeRand + (titel - 8) / 2, 8, 8));
    maler.setFont(freigabeTitelschrift());
    maler.setPen(farbe(Marke::tinteLeise));
    maler.drawText(QRectF(freigabeRand, freigabeRand, freigabeBreite - 2 * freigabeRand, titel), Qt::AlignCenter,
                   QStringLiteral("Bildschirmaufnahme"));

    // The program's row.
    const QRectF zeile(freigabeRand, freigabeRand + titel + 12, freigabeBreite - 2 * freigabeRand, freigabeZeile);
    QPainterPath zeilenForm;
    zeilenForm.addRoundedRect(zeile, 10, 10);
    maler.fillPath(zeilenForm, farbe(Marke::hauch));
    const double mitte = zeile.center().y();
    double x = zeile.x() + 12;
    maler.drawPixmap(QPointF(x, mitte - 14), programmSymbol(18, QSize(28, 28)));
    x += 28 + 12;
    const QFont name = palette::systemSchrift(13.5, QFont::Medium);
    const QFontMetricsF nameMass(name);
    maler.setFont(name);
    maler.setPen(farbe(Marke::tinte));
    maler.drawText(QPointF(x, mitte - nameMass.height() / 2 + nameMass.ascent()), QStringLiteral("Tessaluma"));

    // The switch at the trailing end, the check mark before it.
    const double s = schalter();
    // Measured from the right: the row ends at 374, so the capsule spans 326 to 362 and the check
    // mark 298 to 314.
    const QRectF kapsel(zeile.right() - 12 - 36, mitte - 10, 36, 20);
    if (gelungen_) {
        const QPixmap haken = palette::symbol(QStringLiteral("checkmark.circle.fill"), systemgruen(), 16);
        maler.drawPixmap(QPointF(kapsel.x() - 12 - 16, mitte - 8), haken);
    }
    QPainterPath kapselForm;
    kapselForm.addRoundedRect(kapsel, 10, 10);
    maler.fillPath(kapselForm, farbenMischen(farbe(Marke::Farbe::beschriftung(0.22)), systemgruen(), s));
    // Leaves 2 points to the capsule's rim at both ends: the left edge moves from 328 at off to
    // 344 at on, where the knob ends at 360 of 362.
    const QRectF knopf(kapsel.x() + 2 + s * (36 - 20), kapsel.y() + 2, 16, 16);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor::fromRgbF(0, 0, 0, 0.15f));
    maler.drawEllipse(knopf.translated(0, 1).adjusted(-0.5, -0.5, 0.5, 0.5));
    maler.setBrush(Qt::white);
    maler.drawEllipse(knopf);
}

}  // namespace einfuehrung
