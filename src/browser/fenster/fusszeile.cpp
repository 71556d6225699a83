/*
 * Fills the footer's four labels from the model and places them by hand. Seven model signals lead
 * to neu, which rewrites the texts and visibilities together, so it does not matter which signal
 * comes first; it then calls anordnen and tells the parent layout that the size hint may have
 * changed. A resize runs anordnen alone. Both anordnen and sizeHint skip the hidden labels on the
 * right, so visibility has to be settled before either is asked.
 */
#include "browser/fenster/fusszeile.h"

#include "citations/kuerzelanzeige.h"

namespace browser::fenster {

namespace Marke = palette::Marke;

namespace {

const QString fussMittelpunkt = QStringLiteral("\u00B7 ");

}  // namespace

Fusszeile::Fusszeile(GesetzesModel& model, QWidget* eltern)
    : QWidget(eltern),
      model_(model),
      ort_(new Einzeiler(schrift(11), Marke::tinteLeise, Qt::ElideRight, this)),
      stand_(new Einzeiler(schrift(11), Marke::tinteLeise, Qt::ElideRight, this)),
      anzahl_(beschriftung({}, schrift(11), Marke::tinteLeise)),
      bestand_(beschriftung({}, schrift(11), Marke::tinteLeise)) {
    // These two labels are made without a parent; the footer must own them, since anordnen sets
    // their geometry in its coordinates.
    anzahl_->setParent(this);
    bestand_->setParent(this);
    bestand_->setToolTip(QStringLiteral("Der Stand der mitgelieferten Bibliothek – wann Tessaluma die Gesetze zuletzt "
                                        "eingelesen hat, nicht wann der Gesetzgeber sie zuletzt geändert hat."));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (auto signal : {&GesetzesModel::gesetzChanged, &GesetzesModel::quelleChanged, &GesetzesModel::gesetzLangChanged,
                        &GesetzesModel::sichtbarChanged, &GesetzesModel::eintraegeChanged,
                        &GesetzesModel::standZeileChanged, &GesetzesModel::bestandsmonatChanged})
        connect(&model_, signal, this, &Fusszeile::neu);
    neu();
}

void Fusszeile::neu() {
    const bool offen = !model_.gesetz().empty();
    const auto paragraph = model_.sichtbarerParagraph();
    // A visible norm counts only while a law is open. Cutting in the middle keeps both the law's
    // name at the front and the norm at the end readable.
    if (paragraph && offen) {
        ort_->setKuerzen(Qt::ElideMiddle);
        ort_->setText(QString::fromStdString(
            citations::Kuerzelanzeige::anzeigename(model_.gesetz(), model_.gesetzLang(), model_.quelle()) + " " +
            model_.normBezeichnung(*paragraph)));
    } else {
        ort_->setKuerzen(Qt::ElideRight);
        ort_->setText(model_.gesetzLang().empty() ? QStringLiteral(" ") : QString::fromStdString(model_.gesetzLang()));
    }
    const auto& standZeile = model_.standZeile();
    stand_->setVisible(standZeile && offen);
    // Without a state line the label keeps its old text and is merely hidden.
    if (standZeile && offen) {
        const auto zeile = QString::fromStdString(*standZeile);
        stand_->setText(fussMittelpunkt + zeile);
        stand_->setToolTip(zeile + QStringLiteral("\n\nDer gesetzgeberische Stand – zuletzt geändert durch den "
                                                  "Gesetzgeber, nicht der Stand der mitgelieferten Bibliothek."));
    }
    anzahl_->setVisible(offen);
    const auto anzahl = model_.normAnzahl();
    // Zero takes the plural too: 0 gives "0 Normen", 1 gives "1 Norm".
    anzahl_->setText(QString::number(anzahl) + (anzahl == 1 ? QStringLiteral(" Norm") : QStringLiteral(" Normen")));
    const auto& monat = model_.bestandsmonat();
    // Unlike the count and the state line, this part does not depend on an open law.
    bestand_->setVisible(monat.has_value());
    if (monat) bestand_->setText(fussMittelpunkt + QString::fromStdString(*monat));
    anordnen();
    updateGeometry();
}

// Asks isHidden, not isVisible, because the children of a window not yet shown are invisible
// without being hidden. With a place of 100, a count of 60 and a library state of 50, the width is
// 8 + 100 + 68 + 58 = 234.
QSize Fusszeile::sizeHint() const {
    int breite = 2 * rand + ort_->sizeHint().width();
    for (const QWidget* teil : {static_cast<const QWidget*>(stand_), static_cast<const QWidget*>(anzahl_),
                                static_cast<const QWidget*>(bestand_)})
        if (!teil->isHidden()) breite += teilAbstand + teil->sizeHint().width();
    return {breite, ort_->sizeHint().height()};
}

// A minimum width of zero lets the window become narrower than the texts.
QSize Fusszeile::minimumSizeHint() const {
    return {0, ort_->sizeHint().height()};
}

void Fusszeile::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    anordnen();
}

// By hand rather than by a box layout: the place text gets its width before the state line, which
// takes only what is left.
void Fusszeile::anordnen() {
    const int h = height();
    int rechts = width() - rand;
    // Works inwards from the right edge. At width 400, a library state of 80 starts at 316 and a
    // count of 60 at 248, which leaves rechts at 240.
    for (QLabel* teil : {bestand_, anzahl_}) {
        if (teil->isHidden()) continue;
        const int w = teil->sizeHint().width();
        rechts -= w;
        teil->setGeometry(rechts, 0, w, h);
        rechts -= teilAbstand;
    }
    const int verfuegbar = std::max(0, rechts - rand);
    const int ortBreite = std::min(ort_->sizeHint().width(), verfuegbar);
    ort_->setGeometry(rand, 0, ortBreite, h);
    // Continuing with 240, 236 are available; a place of 150 leaves the state line at most 78,
    // from 162 to 240. A place that uses up everything would make this negative, hence the lower
    // bound of zero.
    const int standBreite = std::max(0, std::min(stand_->sizeHint().width(), verfuegbar - ortBreite - teilAbstand));
    stand_->setGeometry(rand + ortBreite + teilAbstand, 0, standBreite, h);
}

}  // namespace browser::fenster
