#pragma once
// The program's two global shortcuts and the Alt gesture: their registration from the stored
// settings, what they set off, and their pause while the settings record a new shortcut. What
// they set off runs wrapped, so that a failure below never crosses Qt's event loop.

#include <array>
#include <functional>
#include <memory>

#include "basis/vorgaben.h"
#include "plattform/eingabezustand.h"
#include "plattform/roheingaben.h"
#include "plattform/tastengriffe.h"
#include "scanner/global_hotkey.h"

namespace scanner {
class OptionKeyWatcher;
struct Kurzbefehl;
}  // namespace scanner

namespace app {

class Tastenbefehle {
public:
    struct Aktionen {
        // The magnifier's shortcut and the clipboard's.
        std::function<void()> lupeUmschalten;
        std::function<void()> zwischenablage;
        // Alt held alone for the hold duration, and a short tap of it.
        std::function<void()> altGehalten;
        std::function<void()> altGetippt;
        // After every registration pass, so that the menus show what is held.
        std::function<void()> registriert;
    };

    Tastenbefehle(basis::Benutzervorgaben& vorgaben, plattform::Tastengriffe& griffe,
                  plattform::Eingabezustand& zustand, const plattform::Roheingaben& roheingaben, Aktionen aktionen);
    ~Tastenbefehle();
    Tastenbefehle(const Tastenbefehle&) = delete;
    Tastenbefehle& operator=(const Tastenbefehle&) = delete;

    // The table every holder of global keys shares, the lookup's Esc too; it outlives them all.
    scanner::HotkeyTabelle& tabelle() { return tabelle_; }

    // Makes the holder of the two shortcuts and registers them.
    void kurzbefehleEinrichten();
    // Gives back every shortcut held and registers the stored two again.
    void kurzbefehleRegistrieren();
    // Makes and starts the Alt watcher.
    void wahltasteEinrichten();
    // Shortcuts and Alt gesture as the settings now say.
    void einstellungenAnwenden();
    // A press of a global shortcut that a menu let through.
    void ausfuehren(const scanner::Kurzbefehl& befehl);

    // While a shortcut is being recorded the keys are free and Alt opens nothing; `fortsetzen`
    // takes both up again as stored, however the recording ended.
    void pausieren();
    void fortsetzen();
    // Whether another program holds the stored shortcut at `platz` (0 magnifier, 1 clipboard).
    bool belegt(int platz) const;

    // The quit steps.
    void wahltasteStoppen();
    void alleAbmelden();

    scanner::GlobalHotkey* hotkey() const { return hotkey_.get(); }
    scanner::OptionKeyWatcher* optionKey() const { return optionKey_.get(); }
    // The last registration of the magnifier's and of the clipboard's shortcut.
    const std::array<scanner::Registrierung, 2>& kurzbefehlStatus() const { return status_; }

private:
    basis::Benutzervorgaben& vorgaben_;
    plattform::Eingabezustand& zustand_;
    const plattform::Roheingaben& roheingaben_;
    Aktionen aktionen_;
    scanner::HotkeyTabelle tabelle_;
    std::unique_ptr<scanner::GlobalHotkey> hotkey_;
    std::unique_ptr<scanner::OptionKeyWatcher> optionKey_;
    std::array<scanner::Registrierung, 2> status_{};
};

}  // namespace app
