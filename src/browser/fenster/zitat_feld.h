#pragma once
// The citation field: a symbol and a plain text field bound to the model's citation text. Return
// confirms; the arrow keys step through the hits and Esc drops them while there are any, and
// otherwise do what a text field does.

#include <QWidget>

#include "browser/fenster/gebundene_eingabe.h"

namespace browser::fenster {

class ZitatEingabe : public GebundeneEingabe {
public:
    ZitatEingabe(GesetzesModel& model, QWidget* eltern = nullptr);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

class ZitatFeld : public QWidget {
public:
    explicit ZitatFeld(GesetzesModel& model, QWidget* eltern = nullptr);
    ZitatEingabe* eingabe() const { return eingabe_; }

private:
    ZitatEingabe* eingabe_;
};

}  // namespace browser::fenster
