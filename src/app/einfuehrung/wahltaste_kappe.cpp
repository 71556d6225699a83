/*
 * Draws a key cap whose whole look hangs on one number, the press depth that druck_ animates
 * between 0 (up) and 1 (down). The setters change a flag and, for the press, give the animation a
 * new target; its steps ask for a repaint, and paintEvent() paints what aussehen() derives from
 * the depth and the flags. With reduced motion the depth jumps to its end value, so colours, edge
 * and ring still change while size and position stay put.
 */
#include "app/einfuehrung/wahltaste_kappe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "app/einfuehrung/miniaturzeichnung.h"
#include "palette/marke.h"
#include "palette/schatten.h"
#include "palette/aussehen.h"

namespace einfuehrung {

namespace {

namespace Marke = palette::Marke;
using palette::farbe;

constexpr double kappeBreite = 112;
constexpr double kappeHoehe = 76;
// The halo reaches 5 pt beyond the cap; the widget leaves room for it and for the shadow.
constexpr double kappeAussen = 12;

}  // namespace

WahltasteKappe::WahltasteKappe(bool gedrueckt, bool geschafft, bool reduceMotion, QWidget* eltern)
    : QWidget(eltern),
      gedrueckt_(gedrueckt),
      geschafft_(geschafft),
      reduceMotion_(reduceMotion),
      druck_(new QVariantAnimation(this)) {
    setFixedSize(int(kappeBreite + 2 * kappeAussen), int(kappeHoehe + 2 * kappeAussen));
    druck_->setDuration(120);
    druck_->setEasingCurve(QEasingCurve::OutQuad);
    druck_->setStartValue(0.0);
    druck_->setEndValue(gedrueckt ? 1.0 : 0.0);
    // A finished animation answers its end value.
    druck_->setCurrentTime(druck_->duration());
    connect(druck_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setAccessibleName(QStringLiteral("Alt-Taste"));
    zugaenglichkeitSetzen();
}

void WahltasteKappe::setGedrueckt(bool gedrueckt) {
    if (gedrueckt == gedrueckt_) return;
    gedrueckt_ = gedrueckt;
    // A change in mid-flight starts from the depth now showing: released at 0.6, the cap runs from
    // 0.6 to 0 instead of jumping to 1 first. The value has to be read before the start value is
    // replaced.
    const double jetzt = druck_->currentValue().toDouble();
    druck_->stop();
    druck_->setStartValue(jetzt);
    druck_->setEndValue(gedrueckt ? 1.0 : 0.0);
    if (reduceMotion_)
        druck_->setCurrentTime(druck_->duration());
    else
        druck_->start();
    zugaenglichkeitSetzen();
    update();
}

void WahltasteKappe::setGeschafft(bool geschafft) {
    if (geschafft == geschafft_) return;
    geschafft_ = geschafft;
    update();
}

void WahltasteKappe::setReduceMotion(bool reduceMotion) {
    if (reduceMotion == reduceMotion_) return;
    reduceMotion_ = reduceMotion;
    if (reduceMotion_ && druck_->state() == QAbstractAnimation::Running) {
        // A press already under way is finished at once: the time jumps to the end, so the cap
        // does not freeze half pressed.
        druck_->stop();
        druck_->setCurrentTime(druck_->duration());
    }
    update();
}

bool WahltasteKappe::bewegt() const {
    return druck_->state() == QAbstractAnimation::Running;
}

void WahltasteKappe::zugaenglichkeitSetzen() {
    // Qt widgets carry no value text; the description holds the key's state.
    setAccessibleDescription(gedrueckt_ ? QStringLiteral("gedrückt") : QStringLiteral("losgelassen"));
}

WahltasteKappe::Aussehen WahltasteKappe::aussehen() const {
    const double d = std::clamp(druck_->currentValue().toDouble(), 0.0, 1.0);
    // The green belongs to the resting edge only; pressing blends it towards the accent, and
    // letting go brings it back.
    const QColor ruhig = geschafft_ ? systemgruen() : farbe(Marke::kontur);
    Aussehen a;
    a.rand = farbenMischen(ruhig, farbe(Marke::akzent), d);
    // At d = 0.5 the edge is 1.7 wide and, with motion allowed, the cap is at scale 0.975 and 1
    // lower.
    a.randBreite = 1.2 + (2.2 - 1.2) * d;
    a.schrift = farbenMischen(farbe(Marke::tinte), farbe(Marke::akzent), d);
    a.halo = d;
    if (!reduceMotion_) {
        a.skala = 1 - 0.05 * d;
        a.versatz = 2 * d;
    }
    return a;
}

void WahltasteKappe::paintEvent(QPaintEvent*) {
    const Aussehen a = aussehen();
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    const QRectF kappe(kappeAussen, kappeAussen, kappeBreite, kappeHoehe);
    maler.translate(0, a.versatz);
    // Scaling happens about the cap's centre, so it shrinks evenly on all sides.
    maler.translate(kappe.center());
    maler.scale(a.skala, a.skala);
    maler.translate(-kappe.center());

    // The shadow turns from the palette's to a glow of the accent while the key is held.
    const double d = a.halo;
    const QColor schatten = farbenMischen(farbe(Marke::schatten), farbe(Marke::akzent, 0.18), d);
    const QPointF versatz(0, 4 - 3 * d);
    palette::schattenZeichnen(maler, kappe, 14, schatten, int(std::lround(6 + 4 * d)), versatz);

    QPainterPath form;
    form.addRoundedRect(kappe, 14, 14);
    maler.fillPath(form, farbe(Marke::karte));
    const double b = a.randBreite;
    QPainterPath innen;
    // A stroke lies half on either side of its path, so the path is inset by b / 2 to keep the
    // edge's outer rim on the cap: at 2.2 wide, the inset is 1.1 and the radius 12.9.
    innen.addRoundedRect(kappe.adjusted(b / 2, b / 2, -b / 2, -b / 2), 14 - b / 2, 14 - b / 2);
    maler.strokePath(innen, QPen(a.rand, b));
    if (d > 0) {
        QPainterPath halo;
        // The 3 wide pen runs 3.5 outside the cap and so covers 2 to 5 beyond it, leaving a gap of
        // 2.
        halo.addRoundedRect(kappe.adjusted(-5 + 1.5, -5 + 1.5, 5 - 1.5, 5 - 1.5), 18 - 1.5, 18 - 1.5);
        maler.strokePath(halo, QPen(farbe(Marke::akzent, 0.32 * d), 3));
    }

    // As on a keyboard: the key's symbol (the alternate key's sign of PC keyboards) at the trailing
    // top, its name at the leading bottom.
    const QRectF innenflaeche = kappe.adjusted(14, 10, -14, -10);
    maler.setPen(a.schrift);
    maler.setFont(palette::systemSchrift(26, QFont::Normal));
    maler.drawText(innenflaeche, Qt::AlignRight | Qt::AlignTop, QString(QChar(0x2387)));
    const QFont name = palette::systemSchrift(12, QFont::Medium);
    const QFontMetricsF mass(name);
    maler.setFont(name);
    // drawText() with a point takes the baseline, hence the descent above the bottom edge.
    maler.drawText(QPointF(innenflaeche.left(), innenflaeche.bottom() - mass.descent()), QStringLiteral("Alt"));
}

}  // namespace einfuehrung
