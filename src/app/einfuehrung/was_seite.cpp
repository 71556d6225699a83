/*
 * Builds one introduction page as a column of miniature, text, button and footnote, with the
 * button's click handed on to the frame's weiter().
 */
#include <QVBoxLayout>

#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einfuehrung/einfuehrungsseiten.h"
#include "app/einfuehrung/phasenlauf.h"
#include "app/einfuehrung/was_miniatur.h"

namespace einfuehrung {

WasSeite::WasSeite(const Seitenrahmen& rahmen) : Einfuehrungsseite(rahmen, 18) {
    // Reduced motion is asked once, while the page is built; the miniature has setReduceMotion()
    // for a later change.
    auto* miniatur = new WasMiniatur(bewegungReduziert());
    spalte_->addWidget(miniatur, 0, Qt::AlignHCenter);
    spalte_->addWidget(textblock(
        einfuehrung::ueberschrift(QStringLiteral("Gesetze sehen, wo sie zitiert sind")),
        fliesstext(QStringLiteral(
            "Alt-Taste halten, auf eine Fundstelle klicken – der Wortlaut erscheint direkt daneben."))));
    einrichten_ = new Hauptknopf(QStringLiteral("Einrichten"));
    connect(einrichten_, &QAbstractButton::clicked, this, [this] { rahmen_.weiter(); });
    spalte_->addWidget(einrichten_, 0, Qt::AlignHCenter);
    spalte_->addWidget(fussnote(QStringLiteral("Alles bleibt auf deinem Rechner – kein Konto, keine Cloud.")));
}

}  // namespace einfuehrung
