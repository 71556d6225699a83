/*
 * Builds one clickable row of the law list: an abbreviation in a fixed column with the long name
 * beside it, or a single name when the abbreviation counts as an identifier, then the number of
 * norms.
 */
#include "browser/fenster/gesetzeszeile.h"

#include <QLabel>

#include "browser/fenster/aussehen.h"
#include "citations/kuerzelanzeige.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace {

// Fixed, in pixels, so that the long names start at the same place in the rows that show an
// abbreviation.
constexpr int kuerzelBreite = 92;

}  // namespace

QString normanzahlText(long long anzahl) {
    return QString::asprintf("%lld", anzahl);
}

Gesetzeszeile::Gesetzeszeile(const library::Gesetzesverzeichnis::Gesetz& g, std::function<void()> waehlen,
                             QWidget* eltern)
    : Zeilenknopf(new QHBoxLayout, 4, false, 0, eltern) {
    namespace K = citations::Kuerzelanzeige;
    auto* zeile = static_cast<QBoxLayout*>(layout());
    zeile->setSpacing(8);
    if (K::istKennung(g.gesetz, g.quelle)) {
        auto* name = new Einzeiler(schrift(12, QFont::DemiBold), palette::Marke::tinte, Qt::ElideRight);
        name->setText(QString::fromStdString(K::anzeigename(g.gesetz, g.gesetzLang, g.quelle)));
        name->setObjectName("name");
        // The stretch of 1 gives the name the spare width, which keeps the number at the right
        // edge; the long name in the other branch does the same.
        zeile->addWidget(name, 1);
    } else {
        auto* kuerzel = beschriftung({}, schrift(12, QFont::DemiBold), palette::Marke::tinte);
        kuerzel->setFixedWidth(kuerzelBreite);
        // A label clips what does not fit mid-letter, right against the long name.
        kuerzel->setText(
            kuerzel->fontMetrics().elidedText(QString::fromStdString(g.gesetz), Qt::ElideRight, kuerzelBreite));
        kuerzel->setObjectName("kuerzel");
        zeile->addWidget(kuerzel);
        auto* lang = new Einzeiler(schrift(11), palette::Marke::tinteLeise, Qt::ElideRight);
        lang->setText(QString::fromStdString(g.gesetzLang));
        lang->setObjectName("lang");
        zeile->addWidget(lang, 1);
    }
    auto* anzahl = beschriftung(normanzahlText(g.anzahlNormen), schrift(10), palette::Marke::tinteLeise);
    palette::textfarbeSetzen(anzahl, palette::Marke::tinteLeise, 0.7);
    anzahl->setObjectName("anzahl");
    zeile->addWidget(anzahl);
    setToolTip(QString::fromStdString(g.gesetzLang));
    // An empty callback is allowed and makes the click do nothing; the callback is moved into the
    // connection, which ends with the row.
    connect(this, &QAbstractButton::clicked, this, [w = std::move(waehlen)] {
        if (w) w();
    });
}

}  // namespace browser::fenster
