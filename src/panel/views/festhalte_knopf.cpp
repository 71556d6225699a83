/*
 * Two bottom-row buttons that differ only in what they show and hint at; both pass a click on to
 * the callback they were given. Neither keeps state that a click could change: the pinned look is
 * fixed when the button is made, so a new state needs a new button.
 */
#include "panel/views/festhalte_knopf.h"

#include <QHBoxLayout>

#include "palette/aussehen.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {

// The button is also the connection's context, so the stored callback goes away with it. An empty
// callback makes the click do nothing.
void verbinden(QAbstractButton* knopf, std::function<void()> aktion) {
    QObject::connect(knopf, &QAbstractButton::clicked, knopf, [aktion = std::move(aktion)] {
        if (aktion) aktion();
    });
}

palette::SymbolKnopf::Aussehen festhalteAussehen(bool festgehalten) {
    palette::SymbolKnopf::Aussehen a;
    a.schrift = palette::systemSchrift(10, festgehalten ? QFont::DemiBold : QFont::Normal);
    a.farbe = festgehalten ? Marke::hervorhebung : Marke::tinteLeise;
    // When pinned, the hover colour equals the normal one, so pointing at the button changes no
    // colour; unpinned it goes from the faint ink to the full one.
    a.farbeDarueber = festgehalten ? Marke::hervorhebung : Marke::tinte;
    return a;
}

}  // namespace

FesthalteKnopf::FesthalteKnopf(bool festgehalten, std::function<void()> aktion, QWidget* eltern)
    : palette::SymbolKnopf(festgehalten ? "pin.fill" : "pin", festgehalten ? "Bleibt offen" : "Offen lassen",
                  festhalteAussehen(festgehalten), eltern),
      festgehalten_(festgehalten) {
    setToolTip(festgehalten
                   ? "Noch einmal klicken: Dann schließt der nächste Klick daneben das Ergebnis wieder. Verweise im "
                     "markierbaren Text öffnen Sie mit Strg-Klick."
                   : "Das Ergebnis bleibt offen, auch wenn Sie im Dokument weiterarbeiten. Sonst schließt es sich beim "
                     "nächsten Klick daneben.");
    verbinden(this, std::move(aktion));
}

MeldeKnopf::MeldeKnopf(std::function<void()> aktion, QWidget* eltern) : QWidget(eltern) {
    palette::SymbolKnopf::Aussehen a;
    a.schrift = palette::systemSchrift(10);
    a.farbe = Marke::tinteLeise;
    a.farbeDarueber = Marke::tinte;
    // Made without a parent; the row's layout hands it to this widget when it is added below.
    knopf_ = new palette::SymbolKnopf("exclamationmark.bubble", "Falsches Ergebnis melden", a);
    knopf_->setToolTip("Legt den Ausschnitt und das Ergebnis für die Fehlersuche ab");
    verbinden(knopf_, std::move(aktion));
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 2, 0, 0);
    // The stretch takes all spare width and so pushes the button to the trailing edge.
    zeile->addStretch(1);
    zeile->addWidget(knopf_);
}

}  // namespace panel::views
