#pragma once
// A plain text field bound to one text of the model: typing writes the text, changes the model
// makes itself (a cleared search, a followed reference) show in the field, and every change
// reaches the model's operation that resolves the text after its pause. What Return and the
// other keys do is the field's own.

#include <QLineEdit>
#include <functional>
#include <string>

#include "browser/gesetzes_model.h"

namespace browser::fenster {

class GebundeneEingabe : public QLineEdit {
public:
    struct Bindung {
        std::function<std::string()> lesen;
        std::function<void(std::string)> setzen;
        void (GesetzesModel::*geaendert)();  // the text's change signal
        std::function<void()> aufloesen;     // resolves the text after the model's pause
    };

protected:
    GebundeneEingabe(GesetzesModel& model, Bindung bindung, QWidget* eltern);

    GesetzesModel& model_;
};

}  // namespace browser::fenster
