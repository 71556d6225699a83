#pragma once
// A menu that does not take the two global shortcuts. They are shown after a tab in their items'
// titles, never bound as shortcuts of the items; while the menu is open it holds the keyboard, so
// the global grab does not fire, and the menu hands such a press on instead of reading it as a
// search for an item.

#include <QMenu>
#include <functional>
#include <vector>

#include "scanner/kurzbefehl.h"

class QKeyEvent;

namespace app {

class Befehlsmenue : public QMenu {
public:
    explicit Befehlsmenue(const QString& titel = {}, QWidget* eltern = nullptr) : QMenu(titel, eltern) {}

    // Whether the press is one of `globaleBefehle` (Caps Lock and Num Lock do not count).
    bool laesstDurch(const QKeyEvent& ereignis) const;

    std::vector<scanner::Kurzbefehl> globaleBefehle;
    // Receives a press that the menu let through, after the menu has closed.
    std::function<void(const scanner::Kurzbefehl&)> weitergeben;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

}  // namespace app
