#include "scanner/option_key_watcher.h"

#include <QTimer>
#include <algorithm>

#include "scanner/kurzbefehl.h"

namespace scanner {

namespace {

double sekunden(OptionKeyWatcher::Zeitpunkt t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

}  // namespace

OptionKeyWatcher::OptionKeyWatcher(basis::Benutzervorgaben& vorgaben, plattform::Eingabezustand& zustand,
                                   const plattform::Roheingaben& roheingaben, std::function<Zeitpunkt()> jetzt)
    : vorgaben_(vorgaben),
      zustand_(zustand),
      roheingaben_(roheingaben),
      jetzt_(std::move(jetzt)),
      timer_(std::make_unique<QTimer>()),
      gesture_(haltedauer(vorgaben)) {
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(intervallMs);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { tick(); });
    if (!vorgaben_.wahrheitswert(aktivSchluessel)) vorgaben_.setzen(aktivSchluessel, true);
    isEnabled_ = vorgaben_.wahrheitswert(aktivSchluessel).value_or(true);
}

OptionKeyWatcher::~OptionKeyWatcher() = default;

bool OptionKeyWatcher::laeuft() const {
    return timer_->isActive();
}

double OptionKeyWatcher::haltedauer(const basis::Benutzervorgaben& vorgaben) {
    const double wert = vorgaben.zahl(haltedauerSchluessel).value_or(0);
    if (wert <= 0) return 0.5;
    return std::clamp(wert, 0.25, 1.2);
}

void OptionKeyWatcher::starten() {
    if (!isEnabled_ || timer_->isActive()) return;
    timer_->start();
}

void OptionKeyWatcher::stoppen() {
    // Stopped rather than destroyed: a handler may stop the watcher from within a sample.
    timer_->stop();
    gesture_.reset();
}

void OptionKeyWatcher::haltedauerLesen() {
    gesture_ = KeyGesture(haltedauer(vorgaben_));
}

void OptionKeyWatcher::isEnabledSetzen(bool wert) {
    isEnabled_ = wert;
    vorgaben_.setzen(aktivSchluessel, wert);
    if (wert)
        starten();
    else
        stoppen();
}

void OptionKeyWatcher::kurzbefehlGedrueckt(std::uint32_t modifikatoren) {
    if (modifikatoren & Kurzbefehl::option) gesture_.verderben();
}

void OptionKeyWatcher::tick() {
    const plattform::Eingabestand stand = zustand_.abfragen();
    const Zeitpunkt jetzt = jetzt_();
    const bool allein = stand.altAllein();
    if (!allein) {
        optionDownSince_.reset();
    } else if (!optionDownSince_) {
        // Alt went down after the last sample. Where the raw input heard it, that moment counts,
        // not this sample's: on a busy machine a letter typed with Alt can fall between the two
        // samples as well, and must still count as typed after Alt.
        const auto modifikator = roheingaben_.letzterModifikatordruck();
        const bool seitDerLetztenProbe = modifikator && (!letzteProbe_ || *modifikator > *letzteProbe_);
        optionDownSince_ = seitDerLetztenProbe ? std::min(*modifikator, jetzt) : jetzt;
    }
    letzteProbe_ = jetzt;
    const auto ergebnis = gesture_.update(allein, isClean(stand), sekunden(jetzt));
    if (ergebnis == KeyGesture::Outcome::hold && onHold) onHold();
    if (ergebnis == KeyGesture::Outcome::tap && onTap) onTap();
}

bool OptionKeyWatcher::isClean(const plattform::Eingabestand& stand) const {
    if (stand.knopfGedrueckt) return false;
    if (!optionDownSince_) return true;
    // No key went down since Alt did.
    const auto letzter = roheingaben_.letzterTastendruck();
    return !letzter || *letzter <= *optionDownSince_;
}

}  // namespace scanner
