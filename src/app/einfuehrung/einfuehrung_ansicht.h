#pragma once
// The guide's frame, the same on all four steps: the stage, the current step's page, the step
// change, the footer with the back link and the four dots. Beside the pages it runs the hint-panel
// hook, the permission re-check on the permission step and the Alt poll on the try-out step.

#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <functional>
#include <optional>

#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einfuehrung/wahltastenblick.h"
#include "palette/buehne.h"
#include "plattform/eingabezustand.h"

class QVBoxLayout;

namespace einfuehrung {

class Nebenknopf;
class Schrittpunkte;

class EinfuehrungAnsicht : public palette::Buehne {
    Q_OBJECT
public:
    struct Aktionen {
        // Closes the window.
        std::function<void()> schliessen;
        // Shows (true) or hides the permission hint panel.
        std::function<void(bool)> begleiten;
    };

    static constexpr int breite = 640;
    static constexpr int hoehe = 600;
    static constexpr int freigabeIntervallMs = 1500;
    static constexpr int wahltasteIntervallMs = Wahltastenblick::intervallMs;
    static constexpr int schrittwechselMs = 220;

    struct Umgebung {
        plattform::Eingabezustand& eingaben;
        // Whether the desktop has a tray the program sits in, and the program's symbol there.
        bool infobereich = false;
        QIcon infobereichSymbol{};
    };

    EinfuehrungAnsicht(EinfuehrungModel& model, Umgebung umgebung, Aktionen aktionen, QWidget* eltern = nullptr);
    ~EinfuehrungAnsicht() override;

    EinfuehrungModel& model() const { return model_; }
    // Qt's UI effects off stand for the desktop's reduced motion.
    static bool reduceMotion();
    bool optionGehalten() const { return wahltaste_.gehalten(); }
    bool infobereich() const { return infobereich_; }
    const QIcon& infobereichSymbol() const { return infobereichSymbol_; }

    // The next step; nothing on the last.
    void weiter();
    // The finish: closes, marks the guide done, applies the login choice, opens the law browser.
    void fertig();

    // ---- what tests look at ----
    QWidget* seite() const { return seite_; }
    Nebenknopf* zurueckKnopf() const { return zurueck_; }
    QString punkteBeschriftung() const;
    bool pruefungLaeuft() const { return freigabeTimer_.isActive(); }
    bool wahltasteLaeuft() const { return wahltaste_.laeuft(); }
    const QVariantAnimation& schrittAnimation() const { return animation_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void seiteAufbauen();
    void begleitenPruefen();
    void freigabeBeobachten();
    void wahltasteBeobachten();

    EinfuehrungModel& model_;
    Aktionen aktionen_;
    bool infobereich_;
    QIcon infobereichSymbol_;
    std::optional<bool> begleitet_;
    QVBoxLayout* seitenhalter_ = nullptr;
    QPointer<QWidget> seite_;
    Nebenknopf* zurueck_ = nullptr;
    Schrittpunkte* punkte_ = nullptr;
    QTimer freigabeTimer_;
    // Alt held alone, on the try-out step.
    Wahltastenblick wahltaste_;
    QVariantAnimation animation_;
    QRect seitenZiel_;
};

}  // namespace einfuehrung
