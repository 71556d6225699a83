#pragma once
// The law browser window: one decorated window over the law browser model, made once and hidden
// rather than destroyed when closed. It takes Strg+[ and Strg+] for Back and Forward wherever the
// focus is inside it, and moves the result panel beside itself when it is opened from the panel.

#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>

#include "browser/gesetzes_model.h"

class QKeyEvent;

namespace panel {
class NormOverlayPanel;
}

namespace plattform {
class DesktopOeffner;
}

namespace browser::fenster {

class Gesetzesansicht;

class Gesetzesfenster : public QMainWindow {
public:
    struct Umgebung {
        // Whether the desktop shows the program's tray icon.
        bool infobereich = true;
        // Right before the window comes forward: the program presents itself as a regular one.
        std::function<void()> vorDemZeigen;
        // Where web and mail links in norm texts go.
        plattform::DesktopOeffner* oeffner = nullptr;
    };

    Gesetzesfenster(GesetzesModel& model, Umgebung umgebung);
    ~Gesetzesfenster() override;

    GesetzesModel& model() const { return model_; }
    Gesetzesansicht* ansicht() const { return ansicht_; }

    // Shows the window, at the law when one is given (the place shown before, if the window has
    // shown one, is kept for Back), beside the result panel when the call comes from it; a
    // minimized window is restored and a window left outside every screen is brought onto the
    // nearest one.
    void oeffnen(const std::optional<std::string>& gesetz, const std::string& quelle,
                 const std::optional<std::string>& paragraph, panel::NormOverlayPanel* panel);

    // Back and Forward; true when the key was one of them.
    bool tasteVerarbeiten(const QKeyEvent& taste);

    // Moves the panel and the window so that neither covers the other, when they overlap on the
    // panel's screen; the panel stays above other windows only while the two are side by side.
    void ergebnisfensterAnordnen(panel::NormOverlayPanel& panel);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void aufBildschirmHolen();

    GesetzesModel& model_;
    Umgebung umgebung_;
    Gesetzesansicht* ansicht_;
    // Until the window first shows, the model's place is one the reader never saw.
    bool gezeigt_ = false;
};

}  // namespace browser::fenster
