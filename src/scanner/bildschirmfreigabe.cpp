/*
 * Keeps a small state machine over the screen permission: the constructor sets the first state,
 * aktualisieren() moves it, and neustartAnbieten() acts on it. A restart is due only if the
 * permission was seen missing earlier in this process.
 */
#include "scanner/bildschirmfreigabe.h"

namespace scanner {

Bildschirmfreigabe::Bildschirmfreigabe(const plattform::Aufnahmeerlaubnis& erlaubnis, plattform::Neustart& neustart,
                                       plattform::Hinweise& hinweise)
    : erlaubnis_(erlaubnis), neustart_(neustart), hinweise_(hinweise) {
    hatGefehlt_ = !erlaubnis_.erlaubt();
    zustand_ = hatGefehlt_ ? Zustand::fehlt : Zustand::freigegeben;
}

void Bildschirmfreigabe::aktualisieren() {
    if (erlaubnis_.erlaubt()) {
        // Nothing sets hatGefehlt_ back to false, so once the permission was missing, this object
        // never returns to freigegeben.
        zustand_ = hatGefehlt_ ? Zustand::neustartNoetig : Zustand::freigegeben;
        return;
    }
    hatGefehlt_ = true;
    // Losing the permission again cancels an earlier "Später", so the next grant may be offered a
    // restart anew.
    neustartVertagt_ = false;
    zustand_ = Zustand::fehlt;
}

void Bildschirmfreigabe::neustartAnbieten() {
    if (zustand_ != Zustand::neustartNoetig || neustartVertagt_ || zeigtDialog_) return;
    if (!neustart_.programmVorhanden()) return;
    // Set while the question is open, so a nested call returns at the check above instead of
    // asking twice.
    zeigtDialog_ = true;
    const bool jetzt = hinweise_.fragen(
        "Bildschirmaufnahme freigegeben",
        "Die Freigabe wird erst nach einem Neustart wirksam. Tessaluma beendet sich und öffnet sich gleich wieder.",
        "Jetzt neu starten", "Später");
    if (jetzt)
        neuStarten(neustart_, hinweise_);
    else
        neustartVertagt_ = true;
    zeigtDialog_ = false;
}

void Bildschirmfreigabe::neuStarten(plattform::Neustart& neustart, plattform::Hinweise& hinweise) {
    if (!neustart.programmVorhanden()) return;
    if (neustart.starten({"--nach-freigabe-neustart"})) {
        neustart.beenden();
        return;
    }
    hinweise.melden("Neustart fehlgeschlagen", "Bitte Tessaluma von Hand beenden und neu öffnen.");
}

}  // namespace scanner
