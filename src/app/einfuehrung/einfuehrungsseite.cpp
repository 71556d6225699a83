/*
 * Sets up the column that a page of the guide fills, and pairs a heading with its body as one
 * widget.
 */
#include <QLabel>
#include <QVBoxLayout>

#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einfuehrung/einfuehrungsseiten.h"

namespace einfuehrung {

Einfuehrungsseite::Einfuehrungsseite(const Seitenrahmen& rahmen, int abstand)
    : rahmen_(rahmen), model_(rahmen.model) {
    spalte_ = new QVBoxLayout(this);
    spalte_->setContentsMargins(0, 0, 0, 0);
    spalte_->setSpacing(abstand);
}

QWidget* Einfuehrungsseite::textblock(QWidget* kopf, QLabel* text, int abstand) {
    // Has no parent yet; the layout the caller adds it to gives it one.
    auto* block = new QWidget;
    auto* l = new QVBoxLayout(block);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(abstand);
    l->addWidget(kopf);
    l->addWidget(text);
    return block;
}

}  // namespace einfuehrung
