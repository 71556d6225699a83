#pragma once
// Qt's capture on an X server: before reading, it waits until the server has handled what Qt sent,
// so that windows just hidden are off the screen.

#include "plattform/qt/qt_bildschirmaufnahme.h"

namespace plattform::x11 {

class X11Bildschirmaufnahme : public QtBildschirmaufnahme {
public:
    void abgleichen() override;
};

}  // namespace plattform::x11
