/*
 * Builds one clickable row for a search hit: label and title side by side, below them up to two
 * lines of excerpt with the search text marked.
 */
#include "browser/fenster/trefferzeile.h"

#include <QLabel>

#include "browser/fenster/aussehen.h"
#include "palette/aussehen.h"

namespace browser::fenster {

// Without a designation, "Anlage 2" and "Art. 5" stay as they are, while "823" matches no prefix
// and becomes "§ 823".
std::string trefferBeschriftung(const library::Gesetzesverzeichnis::Treffer& t) {
    if (!t.bezeichnung.empty()) return t.bezeichnung;
    for (const std::string_view anfang : {"Anlage", "Anhang", "Art. "})
        if (t.paragraph.starts_with(anfang)) return t.paragraph;
    return "§ " + t.paragraph;
}

Trefferzeile::Trefferzeile(const library::Gesetzesverzeichnis::Treffer& t, bool gewaehlt, std::function<void()> waehlen,
                           const QString& begriff, QWidget* eltern)
    : Zeilenknopf(new QVBoxLayout, 5, gewaehlt, 0.18, eltern), paragraph_(t.paragraph) {
    // layout() is the QVBoxLayout handed to the base class above, which the unchecked cast relies
    // on.
    auto* spalte = static_cast<QBoxLayout*>(layout());
    spalte->setSpacing(3);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(6);
    beschriftung_ = beschriftung(QString::fromStdString(trefferBeschriftung(t)), schrift(12, QFont::DemiBold),
                                 gewaehlt ? palette::Marke::akzent : palette::Marke::tinte);
    beschriftung_->setObjectName("beschriftung");
    kopf->addWidget(beschriftung_, 0, Qt::AlignVCenter);
    auto* titel = new Einzeiler(schrift(12), palette::Marke::tinteLeise, Qt::ElideRight);
    titel->setText(QString::fromStdString(t.titel));
    titel->setObjectName("titel");
    kopf->addWidget(titel, 1, Qt::AlignVCenter);
    spalte->addLayout(kopf);
    // Without an excerpt no empty lines are reserved, and the size policy stays as the base class
    // set it.
    if (!t.auszug.empty()) {
        auto* auszug = new Mehrzeiler(schrift(11), farbe(palette::Marke::tinteLeise, 0.85), 2);
        auszug->setText(QString::fromStdString(t.auszug));
        auszug->setMarke(begriff);
        auszug->setObjectName("auszug");
        spalte->addWidget(auszug);
        // The excerpt's lines follow the width, and the row's height follows them.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    connect(this, &QAbstractButton::clicked, this, [w = std::move(waehlen)] {
        if (w) w();
    });
}

// The base class holds the state that gewaehlt() returns, but the label has a colour of its own.
// It is set here by the same rule as in the constructor, so the two places must change together.
void Trefferzeile::setGewaehlt(bool gewaehlt) {
    if (gewaehlt == this->gewaehlt()) return;
    Zeilenknopf::setGewaehlt(gewaehlt);
    palette::textfarbeSetzen(beschriftung_, gewaehlt ? palette::Marke::akzent : palette::Marke::tinte);
}

}  // namespace browser::fenster
