#pragma once
// The settings window: decorated, titled "Einstellungen", of the fixed size of its view, with
// only a close button and the program's main menu. Closing only hides it; the delegate keeps it.

#include <QMainWindow>

#include "app/einstellungen/einstellungen_ansicht.h"

namespace app::einstellungen {

class EinstellungenFenster : public QMainWindow {
public:
    EinstellungenFenster(EinstellungenModel& model, EinstellungenAnsicht::Aufnahmegriffe griffe,
                         QWidget* eltern = nullptr);

    EinstellungenAnsicht& ansicht() const { return *ansicht_; }
    // After the menu bar is in place: the window keeps exactly the room of the view and the menu.
    void groesseFestlegen();

private:
    EinstellungenAnsicht* ansicht_;
};

}  // namespace app::einstellungen
