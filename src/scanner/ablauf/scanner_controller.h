#pragma once
// The one object that turns a magnifier click or the clipboard's text into results in the floating
// result panel. Every outside effect is a replaceable function, filled at construction with the
// platform's own; the application shell or a test may replace them afterwards. All of its state
// lives on the main thread.

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QScreen>
#include <QSizeF>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/vorgaben.h"
#include "library/gesetz_importer.h"
#include "library/lesestelle.h"
#include "panel/fenster/norm_overlay_panel.h"
#include "panel/norm_entry.h"
#include "plattform/aufnahmeerlaubnis.h"
#include "plattform/bildschirmaufnahme.h"
#include "plattform/fensterliste.h"
#include "plattform/hinweise.h"
#include "plattform/neustart.h"
#include "plattform/roheingaben.h"
#include "scanner/ablauf/alert.h"
#include "scanner/bericht_model.h"
#include "scanner/bildschirmleser.h"
#include "scanner/fehlerbericht.h"
#include "scanner/gesetzkandidaten.h"
#include "scanner/global_hotkey.h"
#include "scanner/normaufloesung.h"
#include "scanner/read_result.h"
#include "scanner/texterkenner.h"
#include "scanner/verlauf.h"
#include "scanner/views/bericht_fenster.h"
#include "zitat/norm_reference.h"

namespace scanner {

class ScannerOverlayWindow;

// The platform objects the defaults reach; made by the application shell (or a test) and
// outliving the controller.
struct ScannerUmgebung {
    HotkeyTabelle& hotkeys;
    basis::Benutzervorgaben& vorgaben;
    const plattform::Aufnahmeerlaubnis& erlaubnis;
    plattform::Neustart& neustart;
    plattform::Hinweise& hinweise;
    // Without these the magnifier's reads fail as captures that did not come about.
    std::shared_ptr<plattform::Bildschirmaufnahme> aufnahme = nullptr;
    std::shared_ptr<Texterkenner> erkenner = nullptr;
    // Raw button presses anywhere on the desktop; without them the panel does not close on clicks
    // elsewhere.
    plattform::Roheingaben* eingaben = nullptr;
    // For the titled report window's presence; none leaves it as it is.
    plattform::Fensterliste* fenster = nullptr;
    // The report window's outside effects; empty ones fail safely.
    BerichtWirkungen bericht{};
    // Whether a compositing manager draws translucent windows.
    bool compositor = false;
};

// The place that a followed reference link leaves, handed to the law browser as its origin.
using library::Lesestelle;

// The material of one lookup that a wrong-result report needs: a screen read's, or the clipboard's
// text, which has no image and no lens.
struct Leseergebnis {
    QImage aufnahme;
    QRectF lupe;  // y-up points
    std::string text;
    std::string inDerLupe;
    std::vector<std::string> normen;
    Fehlerbericht::Quelle quelle = Fehlerbericht::Quelle::lupe;
};

class ScannerController : public QObject {
public:
    using Aktion = std::function<void()>;
    using GesetzListe = std::vector<library::GesetzImporter::GesetzMitAnzahl>;
    // The read's outcome is delivered on the main thread.
    using Lesen = Lesefunktion;
    // Installs a watcher of raw button presses anywhere on the desktop (the root position in Qt's
    // coordinates is handed over); returns its remover, or nothing when it cannot watch.
    using KlickUeberwachung = std::function<Aktion(std::function<void(QPointF)> beiKlick)>;

    ScannerController(std::string dbPfad, ScannerUmgebung umgebung);
    ~ScannerController() override;
    ScannerController(const ScannerController&) = delete;
    ScannerController& operator=(const ScannerController&) = delete;

    // --- what the application shell calls ---
    void gesetzeVorladen();
    const GesetzListe& gesetzeHolen();
    void zwischenablageNachschlagen();
    // Looks up the citations of a text taken from the clipboard; a report of it names the clipboard.
    void textNachschlagen(const std::string& text, const std::string& keinTreffer);
    void escTasteAnpassen();
    // The Esc hot key: closes the magnifier and the panel, unless another window of ours that has
    // the keys takes it.
    void escGedrueckt();
    void abbrechen();
    void starten();
    void stoppen();
    void ausschnittLesen(const QRectF& lupe);
    void lupengroesseAngleichen(const ScannerOverlayWindow* sender, QSizeF groesse);
    void freigabeDialogZeigen(bool anfordern);

    // --- from a read to citations ---
    void leseergebnisVerarbeiten(const ReadResult& ergebnis, const QRectF& lupe);
    void normenAuswerten(const std::vector<zitat::NormReference>& zitate, const std::string& keinTreffer,
                         const QRectF& lupe);
    void erneutLesen(const QRectF& lupe);

    // --- resolving and showing ---
    void zitateNachschlagen(const std::vector<zitat::NormReference>& zitate, std::optional<QRectF> lupe,
                            bool ausZwischenablage);
    void kandidatenNachschlagen(const zitat::NormReference& zitat, std::optional<QRectF> lupe, bool ausZwischenablage);
    void ergebnisseZeigen(std::vector<panel::NormEntry> eintraege, std::optional<QRectF> lupe, bool ausZwischenablage);
    void meldungZeigen(const std::string& meldung, std::optional<QRectF> lupe, std::optional<std::string> hinweis,
                       bool nachschlagenAnbieten, Aktion wiederholen);
    void panelVerbergen();
    void klickUeberwachungEntfernen();
    void berichtErstellen(const Leseergebnis& lesung, const Fehlerbericht::Angezeigt& angezeigt);
    void berichtFensterOeffnen(Fehlerbericht bericht);

    // --- fields ---
    panel::NormOverlayPanel& panel() { return *panel_; }
    library::GesetzImporter* importer() { return importer_.get(); }
    const std::string dbPfad;

    Aktion manuellNachschlagen;
    std::function<bool()> freigabeVorhanden;
    Aktion freigabeAnbieten;  // made on first use
    Aktion neuStarten;
    Aktion einstellungOeffnen;
    std::function<int(const Alert&)> alertZeigen;
    Lesen lesen;
    std::function<void(const std::string& kuerzel, const std::string& quelle, const std::string& paragraph)>
        oeffneImGesetz;
    std::function<void(const std::string& url, const Lesestelle&)> folgeVerweis;
    std::vector<QPointer<ScannerOverlayWindow>> overlays;
    Aktion outsideClickMonitor;  // the remover of the installed watcher
    GlobalHotkey escTaste;
    bool isScanning = false;
    Aktion onStateChange;
    Aktion onAnzeige;
    std::function<std::optional<std::string>()> pasteboardLesen;
    Verlauf gelesen;
    std::optional<Leseergebnis> letztesLeseergebnis;
    // The text of the last clipboard lookup: what a report of a lookup from the clipboard describes.
    std::optional<Leseergebnis> zwischenablageGelesen;
    std::unique_ptr<BerichtFenster> berichtFenster;
    std::optional<GesetzListe> gesetzeCache;
    std::optional<std::vector<Gesetzkandidat>> kandidatenCache;

    // Replaceable pieces below the Parts' fields: where the windows and the pointer are, the clock,
    // and the watcher of outside clicks.
    std::function<QList<QScreen*>()> bildschirme;
    std::function<QPointF()> mausposition;  // Qt's global coordinates
    std::function<std::chrono::system_clock::time_point()> jetzt;
    KlickUeberwachung klickUeberwachen;

    // How many reads were started; only the newest may show its outcome.
    std::uint64_t leseNummer() const { return leseNummer_; }

private:
    // Called on the main thread by the preload; drops its lists when the cache was filled meanwhile.
    void nachschlageergebnisZeigen(Nachschlageergebnis ergebnis, std::optional<QRectF> lupe, bool ausZwischenablage);
    // Calls `freigabeAnbieten`, making it first when it is none.
    void freigabeErbitten();
    void vorladenUebernehmen(GesetzListe gesetze, std::vector<Gesetzkandidat> rang);
    void lesungZuEnde(std::uint64_t nummer, const ReadResult& ergebnis, const QRectF& lupe);
    QPointF anzeigePunkt(const std::optional<QRectF>& lupe) const;
    Aktion meldenAktion(Fehlerbericht::Angezeigt angezeigt, bool ausZwischenablage);
    void klickUeberwachungHinzufuegen();
    void ausserhalbGeklickt(QPointF wo);

    ScannerUmgebung umgebung_;
    std::unique_ptr<panel::NormOverlayPanel> panel_;
    std::unique_ptr<library::GesetzImporter> importer_;
    std::uint64_t leseNummer_ = 0;
};

}  // namespace scanner
