// Turning the magnifier on and off, and what a selected region and a missing permission start.

#include <QGuiApplication>

#include "scanner/ablauf/scanner_controller.h"
#include "scanner/views/scanner_overlay_window.h"

namespace scanner {

namespace {

constexpr const char* kFreigegebenTitel = "Bildschirmaufnahme freigegeben";
constexpr const char* kFreigegebenText =
    "Die Freigabe wird erst nach einem Neustart wirksam. Tessaluma beendet sich und öffnet sich gleich wieder.";
constexpr const char* kBenoetigtTitel = "Bildschirmaufnahme benötigt";
constexpr const char* kBenoetigtText =
    "Tessaluma liest mit der Lupe den Ausschnitt, auf den Sie zeigen. Das gelingt nur in einer X11-Sitzung.\n\n"
    "Unter Wayland: Tessaluma mit QT_QPA_PLATFORM=xcb starten.";

}  // namespace

// Opens one magnifier window per screen and wires its events back to the controller. A call during
// a running scan does nothing.
void ScannerController::starten() {
    if (isScanning) return;
    // With no check installed, the permission counts as given.
    if (freigabeVorhanden && !freigabeVorhanden()) {
        freigabeErbitten();
        return;
    }
    panelVerbergen();
    overlays.clear();
    QPointer<ScannerController> schwach(this);
    for (QScreen* schirm : bildschirme()) {
        // The window has no owner in the list, which holds only weak pointers; stoppen deletes it.
        auto* fenster = new ScannerOverlayWindow(schirm, umgebung_.compositor, umgebung_.aufnahme.get());
        overlays.emplace_back(fenster);
        // The weak pointer keeps a window that outlives the controller from calling into it.
        fenster->onSelect = [schwach](QRectF lupe) {
            if (schwach) schwach->ausschnittLesen(lupe);
        };
        fenster->onCancel = [schwach] {
            if (schwach) schwach->stoppen();
        };
        // The window passes itself along, so that lupengroesseAngleichen can leave it out.
        QPointer<ScannerOverlayWindow> selbst(fenster);
        fenster->onResize = [schwach, selbst](QSizeF groesse) {
            if (schwach) schwach->lupengroesseAngleichen(selbst.data(), groesse);
        };
        fenster->followMouse();
        fenster->show();
        // The overlays take no focus: Esc reaches the lookup through its global key.
        fenster->hideCursor();
    }
    // The flag is set before the Esc key is adjusted and the listener called, so both meet the new
    // state.
    isScanning = true;
    escTasteAnpassen();
    if (onStateChange) onStateChange();
}

void ScannerController::stoppen() {
    if (!isScanning) return;
    for (auto& fenster : overlays) {
        // A window may already be gone, in which case its weak pointer is null.
        if (!fenster) continue;
        fenster->hide();
        // A selection stops the magnifier from inside the window's own input handler.
        fenster->deleteLater();
    }
    // The list is emptied at once, although the windows themselves are deleted only when control
    // returns to the event loop.
    overlays.clear();
    isScanning = false;
    escTasteAnpassen();
    if (onStateChange) onStateChange();
}

// Gives the lenses on the other screens the size just set on one of them. The sender is skipped
// because it has that size already.
void ScannerController::lupengroesseAngleichen(const ScannerOverlayWindow* sender, QSizeF groesse) {
    for (auto& fenster : overlays) {
        if (fenster && fenster.data() != sender) fenster->model().setSize(groesse);
    }
}

void ScannerController::freigabeErbitten() {
    // The default is made only if nothing was installed, so a replacement set beforehand is kept.
    if (!freigabeAnbieten) {
        QPointer<ScannerController> schwach(this);
        freigabeAnbieten = [schwach] {
            if (schwach) schwach->freigabeDialogZeigen(true);
        };
    }
    freigabeAnbieten();
}

void ScannerController::freigabeDialogZeigen(bool) {
    // Asking the system for the permission has no counterpart off macOS: the session decides it.
    if (freigabeVorhanden && freigabeVorhanden()) {
        const Alert alert{
            kFreigegebenTitel, kFreigegebenText, Alert::Stil::information, {"Jetzt neu starten", "Später"}};
        // The restart needs a dialog that returned its first button. "Später", closing it
        // otherwise or having no dialog function leaves the application running.
        if (alertZeigen && alertZeigen(alert) == Alert::ersterKnopf && neuStarten) neuStarten();
        return;
    }
    const Alert alert{kBenoetigtTitel, kBenoetigtText, Alert::Stil::warnung, {"OK"}};
    if (alertZeigen) alertZeigen(alert);
}

}  // namespace scanner
