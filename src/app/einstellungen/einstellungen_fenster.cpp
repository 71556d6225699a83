/*
 * Builds the settings window around its view and fixes its size to the view's constants plus the
 * menu bar's height.
 */
#include "app/einstellungen/einstellungen_fenster.h"

#include <QMenuBar>

#include "palette/fensterplatz.h"

namespace app::einstellungen {

EinstellungenFenster::EinstellungenFenster(EinstellungenModel& model, EinstellungenAnsicht::Aufnahmegriffe griffe,
                                           QWidget* eltern)
    : QMainWindow(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ansicht_(new EinstellungenAnsicht(model, std::move(griffe), this)) {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setObjectName(QStringLiteral("einstellungenFenster"));
    setCentralWidget(ansicht_);
    groesseFestlegen();
    palette::mittigOeffnen(*this);
}

void EinstellungenFenster::groesseFestlegen() {
    // During construction no menu bar is set, so this adds 0; without another call afterwards, a
    // menu would take its height from the view's 640.
    const int menue = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setFixedSize(EinstellungenAnsicht::breite, EinstellungenAnsicht::hoehe + menue);
}

}  // namespace app::einstellungen
