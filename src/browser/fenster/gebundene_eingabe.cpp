/*
 * Keeps a text field and one model text equal through three connections made in the constructor.
 */
#include "browser/fenster/gebundene_eingabe.h"

namespace browser::fenster {

GebundeneEingabe::GebundeneEingabe(GesetzesModel& model, Bindung bindung, QWidget* eltern)
    : QLineEdit(eltern), model_(model) {
    setText(QString::fromStdString(bindung.lesen()));
    connect(&model_, bindung.geaendert, this, bindung.aufloesen);
    connect(this, &QLineEdit::textEdited, this, [setzen = bindung.setzen](const QString& text) { setzen(text.toStdString()); });
    connect(&model_, bindung.geaendert, this, [this, lesen = bindung.lesen] {
        const QString text = QString::fromStdString(lesen());
        // setText would move the cursor and drop the undo history, so an echo of the user's own
        // typing is ignored.
        if (text != this->text()) setText(text);
    });
}

}  // namespace browser::fenster
