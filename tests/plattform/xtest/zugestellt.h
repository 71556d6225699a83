#pragma once
// The sign an X11 test waits for before it checks that input changed nothing: by then the input
// has had every effect it would have, however slow the machine.

#include <QCoreApplication>
#include <QGuiApplication>

#include "plattform/xtest/xtest_eingabe.h"

namespace testhilfe {

// Everything sent so far has reached this program: the window manager has handled the input it
// got before (and made its moves and focus changes), a round trip of the program's own connection
// has brought what the server sent by then, and the program has handled it and what it posted.
inline bool zugestellt(XTestEingabe& eingabe) {
    const bool beantwortet = eingabe.fenstermanagerAbgleichen();
    QGuiApplication::sync();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return beantwortet;
}

}  // namespace testhilfe
