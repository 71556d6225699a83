/*
 * Builds the window around one content widget that works by reference on the model the window
 * owns; both the model's mail callback and the widget's close callback end in close().
 */
#include "scanner/views/bericht_fenster.h"

#include <QVBoxLayout>

#include "palette/fensterplatz.h"
#include "scanner/views/bericht_ansicht.h"

namespace scanner {

BerichtFenster::BerichtFenster(Fehlerbericht bericht, BerichtWirkungen wirkungen, std::string supportAdresse)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint),
      model_(std::move(bericht), std::move(wirkungen), std::move(supportAdresse)) {
    setWindowTitle(QStringLiteral("Fehlfunktion melden"));
    // With this off, close() merely hides the window, so the callbacks can close it from inside
    // the model or the view without destroying either.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(false);
    setSizeGripEnabled(true);
    model_.mailGeoeffnet = [this] { close(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ansicht_ = new BerichtAnsicht(
        model_, [this] { close(); }, this);
    layout->addWidget(ansicht_);

    resize(620, 640);
    palette::mittigOeffnen(*this);
}

}  // namespace scanner
