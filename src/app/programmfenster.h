#pragma once
// The program's titled windows: the law browser with its model, the settings, "Über Tessaluma"
// and the guide. Each is made on first use, kept when closed and brought to the front on every
// request; a start that opens no window on a desktop without a tray waits a while for one and
// then opens the law browser, so that the program is never out of reach. What the windows call
// back into the program runs wrapped, so that a failure below never crosses Qt's event loop.

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/vorgaben.h"
#include "plattform/desktop_oeffner.h"
#include "plattform/eingabezustand.h"
#include "plattform/fensterstapel.h"
#include "plattform/infobereich.h"

class QMenuBar;
class QWidget;

namespace browser {
class GesetzesModel;
namespace fenster {
class Gesetzesfenster;
}  // namespace fenster
}  // namespace browser

namespace einfuehrung {
class EinfuehrungFenster;
class EinfuehrungModel;
}  // namespace einfuehrung

namespace panel {
class NormOverlayPanel;
}  // namespace panel

namespace scanner {
class Dockpraesenz;
}  // namespace scanner

namespace app {

class UeberDialog;

namespace einstellungen {
class EinstellungenFenster;
class EinstellungenModel;
}  // namespace einstellungen

class Programmfenster : public QObject {
public:
    // How long a start that opens no window waits for a tray before it opens the law browser.
    static constexpr int infobereichWartezeitMs = 5000;

    struct Umgebung {
        std::string bibliothek;
        basis::Benutzervorgaben& vorgaben;
        plattform::DesktopOeffner& desktop;
        plattform::Infobereich& infobereich;
        plattform::Eingabezustand& eingabezustand;
        // Every program's windows, which the guide's hint card follows; none shows no card.
        std::shared_ptr<plattform::Fensterstapel> fensterstapel;
        scanner::Dockpraesenz& dockpraesenz;
    };

    // What the windows take from the rest of the program.
    struct Verbindungen {
        // The main menu every titled window gets.
        std::function<QMenuBar*(QWidget* fenster)> menueleiste;
        // The result panel the law browser opens beside; none before the lookup exists.
        std::function<panel::NormOverlayPanel*()> panel;
        // The settings' shortcut and Alt settings changed.
        std::function<void()> einstellungenAnwenden;
        // A shortcut is being recorded in the settings, and the recording ended.
        std::function<void()> aufnahmeBeginnt;
        std::function<void()> aufnahmeEndet;
        // Whether another program holds the stored shortcut at `platz` (0 magnifier, 1 clipboard).
        std::function<bool(int platz)> kurzbefehlBelegt;
    };

    Programmfenster(Umgebung umgebung, Verbindungen verbindungen);
    ~Programmfenster() override;

    // The law browser: every road into it ends here.
    void oeffneGesetzesfenster(const std::optional<std::string>& gesetz, const std::string& quelle,
                               const std::optional<std::string>& paragraph, bool vomPanel);
    // The guide's window over `model`, which is the same on every call.
    void zeigeEinfuehrung(einfuehrung::EinfuehrungModel& model);
    // The settings window over `model`, which is the same on every call.
    void oeffneEinstellungen(einstellungen::EinstellungenModel& model);
    void zeigeUeber();

    // The visible or minimised titled windows.
    std::vector<QWidget*> titelfenster() const;
    // Shows them normal and in front.
    void sichtbareFensterNachVorn();
    void alleNachVorn();
    void ausblenden();

    // A start that opens no window waits for a tray; `infobereichWartenBeenden` when the program quits.
    void infobereichAbwarten();
    void infobereichWartenBeenden();
    bool wartetAufInfobereich() const { return infobereichWarten_.isActive(); }

    browser::GesetzesModel* gesetzesModel() const { return gesetzesModel_.get(); }
    browser::fenster::Gesetzesfenster* gesetzesfenster() const { return gesetzesfenster_.get(); }
    einstellungen::EinstellungenFenster* einstellungenFenster() const { return einstellungenFenster_.get(); }
    einfuehrung::EinfuehrungFenster* einfuehrungsfenster() const { return einfuehrungsfenster_.get(); }
    UeberDialog* ueberDialog() const { return ueberDialog_.get(); }

private:
    void nachVorn(QWidget& fenster);

    Umgebung umgebung_;
    Verbindungen verbindungen_;
    std::unique_ptr<browser::GesetzesModel> gesetzesModel_;
    // Each window goes before the model it shows.
    std::unique_ptr<browser::fenster::Gesetzesfenster> gesetzesfenster_;
    std::unique_ptr<einstellungen::EinstellungenFenster> einstellungenFenster_;
    std::unique_ptr<einfuehrung::EinfuehrungFenster> einfuehrungsfenster_;
    std::unique_ptr<UeberDialog> ueberDialog_;
    QTimer infobereichWarten_;
    int infobereichVersuche_ = 0;
};

}  // namespace app
