#pragma once
// Tracks the permission to read the screen while the program runs. A permission granted after it
// had been missing becomes usable only in a new process, so then a restart is offered.

#include "plattform/aufnahmeerlaubnis.h"
#include "plattform/hinweise.h"
#include "plattform/neustart.h"

namespace scanner {

class Bildschirmfreigabe {
public:
    enum class Zustand { freigegeben, fehlt, neustartNoetig };

    // Asks the permission once.
    Bildschirmfreigabe(const plattform::Aufnahmeerlaubnis& erlaubnis, plattform::Neustart& neustart,
                       plattform::Hinweise& hinweise);

    void aktualisieren();
    // Offers the restart when it is due; otherwise does nothing, so it may be called on every activation.
    void neustartAnbieten();
    // Starts a new instance with "--nach-freigabe-neustart" and ends this one; when the start fails,
    // says so and keeps running.
    static void neuStarten(plattform::Neustart& neustart, plattform::Hinweise& hinweise);

    Zustand zustand() const { return zustand_; }
    bool hatGefehlt() const { return hatGefehlt_; }
    bool neustartVertagt() const { return neustartVertagt_; }
    bool zeigtDialog() const { return zeigtDialog_; }

private:
    const plattform::Aufnahmeerlaubnis& erlaubnis_;
    plattform::Neustart& neustart_;
    plattform::Hinweise& hinweise_;
    Zustand zustand_;
    bool hatGefehlt_;
    bool neustartVertagt_ = false;
    bool zeigtDialog_ = false;
};

}  // namespace scanner
