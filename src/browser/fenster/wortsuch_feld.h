#pragma once
// The word search in the open law's wording: a plain field bound to the model's search text, and
// while that text holds more than blanks a button that clears it. The model searches after a
// pause per change; Return searches at once.

#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "browser/fenster/gebundene_eingabe.h"

namespace browser::fenster {

class WortsuchEingabe : public GebundeneEingabe {
    Q_OBJECT
public:
    explicit WortsuchEingabe(GesetzesModel& model, QWidget* eltern = nullptr);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

class Wortsuchfeld : public QWidget {
    Q_OBJECT
public:
    // `sucheAufheben`: the root view's clearing, shared with the sidebar.
    Wortsuchfeld(GesetzesModel& model, std::function<void()> sucheAufheben, QWidget* eltern = nullptr);
    QLineEdit* eingabe() const { return eingabe_; }
    QToolButton* aufheben() const { return aufheben_; }

private:
    GesetzesModel& model_;
    WortsuchEingabe* eingabe_;
    QToolButton* aufheben_;
};

}  // namespace browser::fenster
