/*
 * Answers from public fields that a test may change between calls; opening the settings page only
 * raises a counter, which is mutable because that method is const.
 */
#pragma once
// A permission that the test sets.

#include "plattform/aufnahmeerlaubnis.h"

namespace plattform {

class FakeAufnahmeerlaubnis : public Aufnahmeerlaubnis {
public:
    explicit FakeAufnahmeerlaubnis(bool wert) : wert(wert) {}
    bool erlaubt() const override { return wert; }
    bool hatEinstellungsseite() const override { return einstellungsseite; }
    void einstellungsseiteOeffnen() const override { ++seiteGeoeffnet; }
    bool wert;
    bool einstellungsseite = false;
    mutable int seiteGeoeffnet = 0;
};

}  // namespace plattform
