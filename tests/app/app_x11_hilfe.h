/*
 * Lets a test run the delegate against a real X server while relaunch, hints, single instance,
 * autostart and link opening remain fakes. `umgebung()` binds the members into the AppUmgebung for
 * a delegate, and the test keeps that delegate in `delegat`. The fixture marks the guide as seen
 * before the test body runs and takes the delegate down after it, while the members it was given
 * still exist.
 */
#pragma once
// The delegate's surroundings on a real X server: key grabs, input state, tray and window list of
// the server, stand-ins for the rest, and a second client that types through XTest.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/befehlsmenue.h"
#include "app/einfuehrung/einfuehrung_fenster.h"
#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einstellungen/einstellungen_fenster.h"
#include "app/einstellungen/einstellungen_model.h"
#include "app/programmfenster.h"
#include "app/programmmenues.h"
#include "app/tastenbefehle.h"
#include "app/ueber_dialog.h"
#include "browser/fenster/gesetzesfenster.h"
#include "browser/gesetzes_model.h"
#include "scanner/ablauf/scanner_controller.h"
#include "scanner/bildschirmfreigabe.h"
#include "scanner/option_key_watcher.h"
#include "suchindex/spotlightbestand.h"
#include "basis/vorgaben.h"
#include "plattform/fake/fake_autostart.h"
#include "plattform/fake/fake_desktop.h"
#include "plattform/fake/fake_einzelinstanz.h"
#include "plattform/fake/fake_hinweise.h"
#include "plattform/fake/fake_neustart.h"
#include "plattform/qt/qt_fensterliste.h"
#include "plattform/qt/tray_infobereich.h"
#include "plattform/x11/x11_aufnahmeerlaubnis.h"
#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "plattform/x11/x11_eingaben.h"
#include "plattform/x11/x11_tastengriffe.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "testhilfe/echte_bibliothek.h"

namespace app {

// `delegat` is the last member and so is destroyed first, before the grabs, the tray and the
// settings it was given.
struct X11Schreibtisch {
    // Each call makes a new screen capture, while the other services are the same members every
    // time. A second delegate on this desktop therefore finds the settings the first one left.
    AppUmgebung umgebung(std::vector<std::string> argumente = {}) {
        return AppUmgebung{.vorgaben = vorgaben,
                           .tastengriffe = griffe,
                           .erlaubnis = erlaubnis,
                           .neustart = neustart,
                           .hinweise = hinweise,
                           .fenster = fenster,
                           .eingabezustand = eingaben,
                           .roheingaben = eingaben,
                           .infobereich = infobereich,
                           .einzelinstanz = einzelinstanz,
                           .desktop = desktop,
                           .autostart = autostart,
                           .aufnahme = std::make_shared<plattform::x11::X11Bildschirmaufnahme>(),
                           .bibliothek = testhilfe::echteBibliothek(),
                           .argumente = std::move(argumente)};
    }

    testhilfe::XTestEingabe eingabe;
    basis::SpeicherVorgaben vorgaben;
    plattform::x11::X11Tastengriffe griffe;
    plattform::x11::X11Aufnahmeerlaubnis erlaubnis;
    plattform::FakeNeustart neustart;
    plattform::FakeHinweise hinweise;
    plattform::QtFensterliste fenster;
    // One object serves as both the input state and the source of raw input.
    plattform::x11::X11Eingaben eingaben;
    plattform::TrayInfobereich infobereich;
    plattform::FakeEinzelinstanz einzelinstanz;
    plattform::FakeAutostart autostart;
    plattform::FakeDesktopOeffner desktop;
    std::unique_ptr<AppDelegate> delegat;
};

// The program started by a test after the guide was seen once: no guide opens, and what the
// delegate showed is gone after the test.
class GesehenesProgrammX11 : public ::testing::Test, protected X11Schreibtisch {
protected:
    // Must happen before a delegate starts, since the start decides by this setting whether the
    // guide opens.
    void SetUp() override { vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true); }
    void TearDown() override {
        // A test may end without having made a delegate, for example when it is skipped.
        if (!delegat) return;
        // The scanner is reached through the delegate, so it is stopped and its panel hidden
        // before the delegate is released.
        delegat->scanner()->stoppen();
        delegat->scanner()->panelVerbergen();
        delegat.reset();
    }
};

}  // namespace app
