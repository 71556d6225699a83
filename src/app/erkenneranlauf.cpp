#include "app/erkenneranlauf.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/abgesichert.h"
#include "scanner/texterkenner.h"

namespace app {
namespace {

// After the events queued before it: the painting of an exposure, the start's queued work.
void gleichDanachAufwaermen(std::shared_ptr<scanner::Texterkenner> erkenner) {
    QTimer::singleShot(0, abgesichert("Texterkennung vorbereiten", [erkenner = std::move(erkenner)] {
                           erkenner->aufwaermen();
                       }));
}

// Waits on a window for its first exposure, or for its hiding before that, and then warms up.
class AufDasBildWarten : public QObject {
public:
    AufDasBildWarten(QWindow& fenster, std::shared_ptr<scanner::Texterkenner> erkenner)
        : QObject(&fenster), fenster_(fenster), erkenner_(std::move(erkenner)) {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt != &fenster_ || !erkenner_) return false;
        const auto art = ereignis->type();
        if ((art == QEvent::Expose && fenster_.isExposed()) || art == QEvent::Hide) {
            gleichDanachAufwaermen(std::move(erkenner_));
            deleteLater();
        }
        return false;
    }

private:
    QWindow& fenster_;
    std::shared_ptr<scanner::Texterkenner> erkenner_;
};

}  // namespace

void nachDemErstenBildAufwaermen(std::shared_ptr<scanner::Texterkenner> erkenner, const std::vector<QWidget*>& fenster) {
    if (!erkenner) return;
    for (QWidget* w : fenster) {
        QWindow* griff = w->windowHandle();
        if (!griff || !w->isVisible() || griff->isExposed()) continue;
        new AufDasBildWarten(*griff, std::move(erkenner));
        return;
    }
    gleichDanachAufwaermen(std::move(erkenner));
}

}  // namespace app
