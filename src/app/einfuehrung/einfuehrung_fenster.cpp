/*
 * Hosts the guide's frame in a top-level window and ties opening and closing to the model. zeigen
 * marks the model open before the window shows, closeEvent marks it closed, and begleiten passes
 * the frame's wish for the hint card on to the helper. Closing only hides the window, so the same
 * frame serves the next request.
 */
#include "app/einfuehrung/einfuehrung_fenster.h"

#include <QCloseEvent>
#include <QPointer>

#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "palette/fensterplatz.h"

namespace einfuehrung {

EinfuehrungFenster::EinfuehrungFenster(EinfuehrungModel& model, Umgebung umgebung)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model) {
    if (umgebung.fensterstapel) helfer_ = std::make_unique<Freigabehelfer>(std::move(umgebung.fensterstapel));
    setWindowTitle(QStringLiteral("Tessaluma"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette p = palette();
    p.setColor(QPalette::Window, einfuehrungsfarbe(palette::Marke::fensterGrund));
    setPalette(p);
    // The frame keeps these callbacks; the QPointer makes them do nothing once the window is gone.
    QPointer<EinfuehrungFenster> schwach(this);
    ansicht_ = new EinfuehrungAnsicht(
        model_,
        {.eingaben = umgebung.eingaben,
         .infobereich = umgebung.infobereich,
         .infobereichSymbol = std::move(umgebung.infobereichSymbol)},
        {.schliessen = [schwach] { if (schwach) schwach->close(); },
         .begleiten = [schwach](bool an) { if (schwach) schwach->begleiten(an); }},
        this);
    setCentralWidget(ansicht_);
    palette::mittigOeffnen(*this, palette::Mitte::jedesOeffnen);
}

EinfuehrungFenster::~EinfuehrungFenster() = default;

void EinfuehrungFenster::begleiten(bool an) {
    // Without a window list no helper was made, and the request is dropped.
    if (!helfer_) return;
    if (an)
        helfer_->starten();
    else
        helfer_->stoppen();
}

void EinfuehrungFenster::zeigen() {
    // What the guide was about before the re-read decides whether the hint panel comes along.
    const bool begleitet = model_.sollBegleiten();
    model_.setIstOffen(true);
    if (!isVisible()) {
        // The content keeps its size; only the menu bar is added above it.
        setFixedSize(sizeHint());
    }
    show();
    raise();
    activateWindow();
    if (begleitet) begleiten(true);
    // Comes last: if the permission has been granted meanwhile, the model's signal makes the frame
    // stop the card started just above.
    model_.freigabeAktualisieren();
}

void EinfuehrungFenster::closeEvent(QCloseEvent* ereignis) {
    begleiten(false);
    model_.fensterGeschlossen();
    QMainWindow::closeEvent(ereignis);
}

}  // namespace einfuehrung
