/*
 * Runs the phases in a ring on a single reused animation: betreten configures and starts it, and
 * its finished signal enters the next phase. Listeners follow through the two signals and read
 * phase() and fortschritt() for the state.
 */
#include "app/einfuehrung/phasenlauf.h"

#include <QApplication>
#include <QVariantAnimation>

namespace einfuehrung {

Phasenlauf::Phasenlauf(std::vector<Phasenuebergang> uebergaenge, QObject* eltern)
    : QObject(eltern), uebergaenge_(std::move(uebergaenge)), animation_(new QVariantAnimation(this)) {
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        fortschritt_ = wert.toDouble();
        emit fortgeschritten();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        fortschritt_ = 1;
        emit fortgeschritten();
        // The modulo closes the ring: with three phases, 2 is followed by 0. Stopping the
        // animation early does not emit finished, so anhalten() does not advance.
        betreten((phase_ + 1) % int(uebergaenge_.size()));
    });
}

void Phasenlauf::starten() {
    // With no phases, betreten(0) would index an empty vector.
    if (uebergaenge_.empty()) return;
    anhalten();
    betreten(0);
}

void Phasenlauf::anhalten() {
    animation_->stop();
}

bool Phasenlauf::laeuft() const {
    return animation_->state() == QAbstractAnimation::Running;
}

void Phasenlauf::betreten(int phase) {
    emit phaseBetreten(phase);
    phase_ = phase;
    fortschritt_ = 0;
    const auto& u = uebergaenge_[std::size_t(phase)];
    animation_->setEasingCurve(u.kurve);
    // A phase of no length still hands over through the event loop, never by recursion.
    animation_->setDuration(std::max(u.dauerMs, 1));
    animation_->start();
}

bool bewegungReduziert() {
    return !QApplication::isEffectEnabled(Qt::UI_General);
}

}  // namespace einfuehrung
