/*
 * Registers the two stored shortcuts, runs the Alt watcher and leads both to the wrapped actions.
 * The shortcuts need kurzbefehleEinrichten first and the Alt gesture wahltasteEinrichten; until
 * then the other methods skip whichever holder is absent. Settings are read again on each pass, so
 * einstellungenAnwenden brings everything in line after a change, and fortsetzen does the same
 * after pausieren.
 */
#include "app/tastenbefehle.h"

#include "app/abgesichert.h"
#include "scanner/kurzbefehl.h"
#include "scanner/option_key_watcher.h"

namespace app {

namespace {

bool gleich(const scanner::Kurzbefehl& a, const scanner::Kurzbefehl& b) {
    return a.keyCode == b.keyCode && a.modifiers == b.modifiers;
}

}  // namespace

Tastenbefehle::Tastenbefehle(basis::Benutzervorgaben& vorgaben, plattform::Tastengriffe& griffe,
                             plattform::Eingabezustand& zustand, const plattform::Roheingaben& roheingaben,
                             Aktionen aktionen)
    : vorgaben_(vorgaben),
      zustand_(zustand),
      roheingaben_(roheingaben),
      aktionen_{.lupeUmschalten = abgesichert("Lupe ein- und ausblenden", std::move(aktionen.lupeUmschalten)),
                .zwischenablage = abgesichert("Aus Zwischenablage nachschlagen", std::move(aktionen.zwischenablage)),
                .altGehalten = abgesichert("Alt gehalten", std::move(aktionen.altGehalten)),
                .altGetippt = abgesichert("Alt getippt", std::move(aktionen.altGetippt)),
                .registriert = std::move(aktionen.registriert)},
      tabelle_(griffe) {}

// The holders give their keys back before the table they share goes.
Tastenbefehle::~Tastenbefehle() {
    optionKey_.reset();
    hotkey_.reset();
}

void Tastenbefehle::kurzbefehleEinrichten() {
    hotkey_ = std::make_unique<scanner::GlobalHotkey>(tabelle_);
    kurzbefehleRegistrieren();
}

void Tastenbefehle::kurzbefehleRegistrieren() {
    if (!hotkey_) return;
    hotkey_->alleAbmelden();
    const auto lupe = scanner::Kurzbefehl::laden(vorgaben_, scanner::Kurzbefehl::Platz::lupe);
    // The index matches `platz` in belegt: 0 is the magnifier, 1 the clipboard.
    status_[0] = hotkey_->registrieren(lupe.keyCode, lupe.modifiers, aktionen_.lupeUmschalten);
    const auto ablage = scanner::Kurzbefehl::laden(vorgaben_, scanner::Kurzbefehl::Platz::zwischenablage);
    status_[1] = hotkey_->registrieren(ablage.keyCode, ablage.modifiers, aktionen_.zwischenablage);
    // Called after both results are stored, so a listener that asks belegt gets the answer of this
    // pass.
    if (aktionen_.registriert) aktionen_.registriert();
}

void Tastenbefehle::wahltasteEinrichten() {
    optionKey_ = std::make_unique<scanner::OptionKeyWatcher>(vorgaben_, zustand_, roheingaben_);
    optionKey_->onHold = aktionen_.altGehalten;
    optionKey_->onTap = aktionen_.altGetippt;
    optionKey_->starten();
    // The callback stays in the table and tests optionKey_ at each press, so it is harmless once
    // the watcher has been reset.
    tabelle_.beimDruck = [this](std::uint32_t modifikatoren) {
        if (optionKey_) optionKey_->kurzbefehlGedrueckt(modifikatoren);
    };
}

void Tastenbefehle::einstellungenAnwenden() {
    kurzbefehleRegistrieren();
    if (!optionKey_) return;
    optionKey_->haltedauerLesen();
    // A setting that was never stored counts as switched on.
    const bool an = vorgaben_.wahrheitswert(scanner::OptionKeyWatcher::aktivSchluessel).value_or(true);
    optionKey_->isEnabledSetzen(an);
    if (an)
        optionKey_->starten();
    else
        optionKey_->stoppen();
}

void Tastenbefehle::ausfuehren(const scanner::Kurzbefehl& befehl) {
    // Compares with what is stored now. If both places hold the same keys the magnifier wins, and
    // a shortcut matching neither does nothing.
    if (gleich(befehl, scanner::Kurzbefehl::laden(vorgaben_, scanner::Kurzbefehl::Platz::lupe)))
        aktionen_.lupeUmschalten();
    else if (gleich(befehl, scanner::Kurzbefehl::laden(vorgaben_, scanner::Kurzbefehl::Platz::zwischenablage)))
        aktionen_.zwischenablage();
}

void Tastenbefehle::pausieren() {
    alleAbmelden();
    wahltasteStoppen();
}

void Tastenbefehle::fortsetzen() { einstellungenAnwenden(); }

bool Tastenbefehle::belegt(int platz) const {
    if (!hotkey_) return false;
    const auto& r = status_[static_cast<std::size_t>(platz)];
    // True only for a shortcut that is not held because its keys are taken; other failures give
    // false. `platz` must be 0 or 1, as it is used as an index unchecked.
    return !r.gehalten && r.status == plattform::Tastengriffe::belegt;
}

void Tastenbefehle::wahltasteStoppen() {
    if (optionKey_) optionKey_->stoppen();
}

void Tastenbefehle::alleAbmelden() {
    if (hotkey_) hotkey_->alleAbmelden();
}

}  // namespace app
