#include "app/befehlsmenue.h"

#include <QKeyEvent>
#include <QTimer>

namespace app {

bool Befehlsmenue::laesstDurch(const QKeyEvent& ereignis) const {
    const auto gedrueckt = scanner::Kurzbefehl::ausEreignis(ereignis);
    if (!gedrueckt) return false;
    for (const auto& k : globaleBefehle)
        if (k.keyCode == gedrueckt->keyCode && k.modifiers == gedrueckt->modifiers) return true;
    return false;
}

void Befehlsmenue::keyPressEvent(QKeyEvent* ereignis) {
    if (!laesstDurch(*ereignis)) {
        QMenu::keyPressEvent(ereignis);
        return;
    }
    ereignis->accept();
    auto befehl = *scanner::Kurzbefehl::ausEreignis(*ereignis);
    // The magnifier must not open under a menu that still holds the keyboard and the pointer.
    QMenu* oberstes = this;
    while (auto* eltern = qobject_cast<QMenu*>(oberstes->parentWidget())) oberstes = eltern;
    oberstes->close();
    if (weitergeben) QTimer::singleShot(0, this, [this, befehl] { weitergeben(befehl); });
}

}  // namespace app
