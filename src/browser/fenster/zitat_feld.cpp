/*
 * Lays out the citation row, a magnifier and a line edit, and turns the field's keys into model
 * calls. The text is bound through the callbacks handed to GebundeneEingabe; Return, the arrows
 * and Esc act on the model's hit list, and the remaining keys reach QLineEdit.
 */
#include "browser/fenster/zitat_feld.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "browser/fenster/aussehen.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace Marke = palette::Marke;

ZitatEingabe::ZitatEingabe(GesetzesModel& model, QWidget* eltern)
    : GebundeneEingabe(model,
                       {.lesen = [&model] { return model.zitatText(); },
                        .setzen = [&model](std::string text) { model.setZitatText(std::move(text)); },
                        .geaendert = &GesetzesModel::zitatTextChanged,
                        .aufloesen = [&model] { model.zitatGeaendert(); }},
                       eltern) {
    schlichteEingabe(this, schrift(13), Marke::tinte);
    setPlaceholderText(QStringLiteral("Fundstelle – z. B. 12 ArbGG"));
    setFixedWidth(200);
}

void ZitatEingabe::keyPressEvent(QKeyEvent* e) {
    // Read before any model call, so the key is judged by the hits that were there when it was
    // pressed.
    const bool mitTreffern = !model_.fundstellen().empty();
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            model_.zitatBestaetigen();
            e->accept();
            return;
        case Qt::Key_Down:
        case Qt::Key_Up:
            // The model hears of the step even without hits; the hits decide only whether the line
            // edit gets the key as well.
            model_.fundstelleVerschieben(e->key() == Qt::Key_Down ? 1 : -1);
            if (mitTreffern) {
                e->accept();
                return;
            }
            break;
        case Qt::Key_Escape:
            if (mitTreffern) {
                model_.fundstellenVerwerfen();
                e->accept();
                return;
            }
            // An ignored key event is offered to the parent widget, so Esc can still act outside
            // the field when there are no hits to drop.
            e->ignore();
            return;
        default:
            break;
    }
    QLineEdit::keyPressEvent(e);
}

ZitatFeld::ZitatFeld(GesetzesModel& model, QWidget* eltern) : QWidget(eltern), eingabe_(new ZitatEingabe(model)) {
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(8);
    reihe->addWidget(symbolBeschriftung(QStringLiteral("magnifyingglass"), Marke::tinteLeise, 12));
    reihe->addWidget(eingabe_);
    setFocusProxy(eingabe_);
}

}  // namespace browser::fenster
