#pragma once
// The titled window the guide shows in: made once, kept when closed, shown again on every request.
// It tells the model when it opens and closes, so the permission is re-read on every opening and
// a running test is dropped when the window goes, and it starts and stops the hint card.

#include <QMainWindow>
#include <memory>

#include "app/einfuehrung/einfuehrung_ansicht.h"
#include "app/einfuehrung/freigabehelfer.h"
#include "plattform/fensterstapel.h"

namespace einfuehrung {

class EinfuehrungFenster : public QMainWindow {
public:
    struct Umgebung {
        plattform::Eingabezustand& eingaben;
        bool infobereich = false;
        QIcon infobereichSymbol{};
        // The windows on the screen, which the hint card follows; without them no card shows.
        std::shared_ptr<plattform::Fensterstapel> fensterstapel;
    };

    EinfuehrungFenster(EinfuehrungModel& model, Umgebung umgebung);
    ~EinfuehrungFenster() override;

    // Opens the window, or brings it to the front, and re-reads the permission.
    void zeigen();
    EinfuehrungAnsicht& ansicht() const { return *ansicht_; }
    EinfuehrungModel& model() const { return model_; }
    // None without a window list.
    Freigabehelfer* helfer() const { return helfer_.get(); }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void begleiten(bool an);

    EinfuehrungModel& model_;
    std::unique_ptr<Freigabehelfer> helfer_;
    EinfuehrungAnsicht* ansicht_;
};

}  // namespace einfuehrung
