/*
 * Supplies the fakes a delegate runs on and records what it does with them. `umgebung()` binds the
 * fakes into one AppUmgebung; a test can still change them afterwards and read the effects back.
 * The log capture and the relaunch callback append to the same `ablauf`, so a test can compare
 * their order. Qt has one message handler per process, so the newest capture is the one that
 * receives the lines.
 */
#pragma once
// A delegate over stand-ins for the desktop, with the log lines of the shell and the relaunch
// offers collected in one list, in the order they came.

#include <QtGlobal>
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
#include <deque>

#include "plattform/aufnahmeerlaubnis.h"
#include "plattform/fake/fake_autostart.h"
#include "plattform/fake/fake_desktop.h"
#include "plattform/fake/fake_eingabezustand.h"
#include "plattform/fake/fake_einzelinstanz.h"
#include "plattform/fake/fake_fensterliste.h"
#include "plattform/fake/fake_fensterstapel.h"
#include "plattform/fake/fake_hinweise.h"
#include "plattform/fake/fake_infobereich.h"
#include "plattform/fake/fake_neustart.h"
#include "plattform/fake/fake_roheingaben.h"
#include "plattform/fake/fake_tastengriffe.h"
#include "testhilfe/temporaerer_ordner.h"

namespace app {

// Collects the messages of the shell's log category while it lives.
class Protokollmitschnitt {
public:
    explicit Protokollmitschnitt(std::vector<std::string>& ziel);
    ~Protokollmitschnitt();

private:
    // The handler found at construction, put back by the destructor.
    QtMessageHandler vorher_;
};

// Answers from `zuerst` while it lasts, then `wert`: a permission granted while the program runs.
class FolgeErlaubnis : public plattform::Aufnahmeerlaubnis {
public:
    // Each question uses up one queued answer: with {false, false} queued, the third call is the
    // first to return `wert`.
    bool erlaubt() const override {
        if (zuerst.empty()) return wert;
        const bool antwort = zuerst.front();
        zuerst.pop_front();
        return antwort;
    }
    // Mutable because erlaubt() is const and still removes entries.
    mutable std::deque<bool> zuerst;
    bool wert = true;
};

class FakeDesktop {
public:
    FakeDesktop() {
        // The callback holds `this`, so the object must stay where it was built.
        hinweise.beimFragen = [this] { ablauf.push_back("Neustart angeboten"); };
    }

    // Tests change the fakes after a delegate was made and expect it to notice, so the desktop
    // must outlive the delegate.
    AppUmgebung umgebung() {
        return AppUmgebung{.vorgaben = vorgaben,
                           .tastengriffe = griffe,
                           .erlaubnis = erlaubnis,
                           .neustart = neustart,
                           .hinweise = hinweise,
                           .fenster = fenster,
                           .eingabezustand = eingabezustand,
                           .roheingaben = roheingaben,
                           .infobereich = infobereich,
                           .einzelinstanz = einzelinstanz,
                           .desktop = desktop,
                           .autostart = autostart,
                           .fensterstapel = fensterstapel,
                           .bibliothek = bibliothek,
                           .mitgelieferteDaten = ordner.pfad() / "share",
                           .argumente = argumente};
    }

    // The log lines that name an area, and the relaunch offers.
    bool enthaelt(const std::string& anfang) const;
    // Index of the first line starting with `anfang`, or npos, which is greater than any index.
    std::size_t position(const std::string& anfang) const;

    // Declared before `bibliothek`, whose initializer asks it for a path.
    testhilfe::TemporaererOrdner ordner;
    basis::SpeicherVorgaben vorgaben;
    plattform::FakeTastengriffe griffe;
    FolgeErlaubnis erlaubnis;
    plattform::FakeNeustart neustart;
    plattform::FakeHinweise hinweise;
    plattform::FakeFensterliste fenster;
    plattform::FakeEingabezustand eingabezustand;
    plattform::FakeRoheingaben roheingaben;
    plattform::FakeInfobereich infobereich;
    plattform::FakeEinzelinstanz einzelinstanz;
    plattform::FakeDesktopOeffner desktop;
    plattform::FakeAutostart autostart;
    std::shared_ptr<plattform::FakeFensterstapel> fensterstapel = std::make_shared<plattform::FakeFensterstapel>();
    std::string bibliothek = ordner.datei("normen.sqlite3");
    std::vector<std::string> argumente;
    std::vector<std::string> ablauf;
    // Declared last on purpose: `ablauf` exists before its address is taken, and the handler is
    // removed before the list is destroyed.
    Protokollmitschnitt mitschnitt{ablauf};
};

}  // namespace app
