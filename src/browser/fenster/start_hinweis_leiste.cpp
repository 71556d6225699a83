/*
 * Shows a wrapped text between an icon and a button on a painted glass panel; the button only
 * lowers the flag in the model, and hiding the bar is left to whoever follows that flag.
 */
#include "browser/fenster/start_hinweis_leiste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "browser/fenster/aussehen.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace Marke = palette::Marke;

namespace {

// The texts differ in the way back to the window: the tray icon where there is one, else another
// start of the program.
QString hinweistext(bool infobereich) {
    return infobereich
               ? QStringLiteral("Sie können dieses Fenster jederzeit schließen – Tessaluma bleibt im Infobereich "
                                "bereit. Alt-Taste halten öffnet die Lupe, das Symbol im Infobereich bringt dieses "
                                "Fenster zurück.")
               : QStringLiteral("Sie können dieses Fenster jederzeit schließen – Tessaluma läuft im Hintergrund "
                                "weiter. Alt-Taste halten öffnet die Lupe, ein erneuter Start von Tessaluma bringt "
                                "dieses Fenster zurück.");
}

}  // namespace

StartHinweisLeiste::StartHinweisLeiste(GesetzesModel& model, bool infobereich, QWidget* eltern)
    : QWidget(eltern),
      text_(beschriftung(hinweistext(infobereich), schrift(12.5), Marke::tinte)),
      verstanden_(new QPushButton(QStringLiteral("Verstanden"))) {
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(16, 10, 16, 10);
    reihe->setSpacing(12);
    reihe->addWidget(symbolBeschriftung(QStringLiteral("menubar.arrow.up.rectangle"), Marke::akzent, 15));
    text_->setWordWrap(true);
    reihe->addWidget(text_, 1);
    palette::kapselKnopf(verstanden_);
    reihe->addWidget(verstanden_);
    // The model is the context object, so the connection ends with it and the captured reference
    // is not used after the model is gone.
    connect(verstanden_, &QPushButton::clicked, &model, [&model] { model.setStartHinweis(false); });
}

QString StartHinweisLeiste::text() const {
    return text_->text();
}

// Runs before the child widgets are painted, so the panel lies behind text and button.
void StartHinweisLeiste::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    glasZeichnen(maler, rect(), 14);
}

}  // namespace browser::fenster
