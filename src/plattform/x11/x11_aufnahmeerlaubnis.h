#pragma once
// X11 lets every client read the screen; only under another Qt platform (native Wayland) is the
// screen closed to us.

#include "plattform/aufnahmeerlaubnis.h"

namespace plattform::x11 {

class X11Aufnahmeerlaubnis : public Aufnahmeerlaubnis {
public:
    bool erlaubt() const override;
};

}  // namespace plattform::x11
