#pragma once
// The one-time hint of the first run: the window may be closed, the program stays reachable.

#include <QWidget>

#include "browser/gesetzes_model.h"

class QLabel;
class QPushButton;

namespace browser::fenster {

class StartHinweisLeiste : public QWidget {
public:
    // `infobereich`: whether the desktop shows the program's tray icon, which names how the window
    // comes back.
    StartHinweisLeiste(GesetzesModel& model, bool infobereich, QWidget* eltern = nullptr);
    QString text() const;
    QPushButton* verstanden() const { return verstanden_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QLabel* text_;
    QPushButton* verstanden_;
};

}  // namespace browser::fenster
