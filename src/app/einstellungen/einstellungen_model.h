#pragma once
// The state behind the settings window: read once from the user defaults and the desktop when the
// program starts, changed afterwards only by the window, and stored by the operations named after
// what they store. One change signal per field; writing an equal value signals nothing.

#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "basis/vorgaben.h"
#include "library/bibliothek_stand.h"
#include "library/rechtskreis.h"
#include "plattform/aufnahmeerlaubnis.h"
#include "plattform/autostart.h"
#include "plattform/desktop_oeffner.h"
#include "scanner/kurzbefehl.h"

namespace suchindex {
class Spotlightbestand;
}

namespace app::einstellungen {

class EinstellungenModel : public QObject {
    Q_OBJECT

public:
    struct Umgebung {
        basis::Benutzervorgaben& vorgaben;
        plattform::Autostart& autostart;
        const plattform::Aufnahmeerlaubnis& erlaubnis;
        plattform::DesktopOeffner& desktop;
        // Restarted when the desktop-search switch changes; none leaves the index alone.
        suchindex::Spotlightbestand* spotlightbestand = nullptr;
        std::filesystem::path bibliothek{};
        // Where wrong-result reports are kept; none when the environment names no folder.
        std::function<std::optional<std::filesystem::path>()> berichtsordner{};
    };

    explicit EinstellungenModel(Umgebung umgebung, QObject* eltern = nullptr);

    const scanner::Kurzbefehl& scanner() const { return scanner_; }
    const scanner::Kurzbefehl& zwischenablage() const { return zwischenablage_; }
    bool wahltasteAn() const { return wahltasteAn_; }
    double haltedauer() const { return haltedauer_; }
    const std::optional<library::Rechtskreis>& heimat() const { return heimat_; }
    int gemerkte() const { return gemerkte_; }
    bool beimAnmelden() const { return beimAnmelden_; }
    const std::optional<std::string>& anmeldeFehler() const { return anmeldeFehler_; }
    bool spotlight() const { return spotlight_; }
    bool freigegeben() const { return freigegeben_; }
    const std::function<void()>& anwenden() const { return anwenden_; }

    void setScanner(const scanner::Kurzbefehl& wert);
    void setZwischenablage(const scanner::Kurzbefehl& wert);
    void setWahltasteAn(bool wert);
    void setHaltedauer(double wert);
    void setHeimat(const std::optional<library::Rechtskreis>& wert);
    void setGemerkte(int wert);
    void setBeimAnmelden(bool wert);
    void setAnmeldeFehler(const std::optional<std::string>& wert);
    void setSpotlight(bool wert);
    void setFreigegeben(bool wert);
    void setAnwenden(std::function<void()> wert);

    void kurzbefehleSichern();
    void wahltasteSichern();
    void gemerkteVerwerfen();
    void heimatSichern();
    void spotlightSichern();
    void anmeldenSichern();
    // Registers (true) or removes the login item; the message to show when that failed.
    static std::optional<std::string> anmeldungSetzen(plattform::Autostart& autostart, bool an);
    // Reads the permission again; a change shows as `freigegeben`.
    void freigabePruefen();
    // Asks for the permission and opens the desktop's page for it, where there is one.
    void freigabeSeiteOeffnen();
    void berichtsordnerZeigen();

    // The installed library's stored state, read afresh.
    std::optional<library::BibliothekStand> bestand() const;
    // "März 2026" for the library's build month, "unbekannt" without a stored state.
    std::string bestandsmonat() const;
    // "Tessaluma 0.1.0 (57)": the build's version and build number.
    static std::string version();
    // The same of given values; a version or build number that is missing reads "1.0" or "1".
    static std::string version(const std::string& version, const std::string& build);

    // The explanation of the library row: which law the library holds.
    static std::string gesetzeText(const library::BibliothekStand& stand);
    // "0,50 s".
    static std::string haltedauerText(double sekunden);

    basis::Benutzervorgaben& vorgaben() const { return umgebung_.vorgaben; }
    const plattform::Aufnahmeerlaubnis& erlaubnis() const { return umgebung_.erlaubnis; }

signals:
    void scannerGeaendert();
    void zwischenablageGeaendert();
    void wahltasteAnGeaendert();
    void haltedauerGeaendert();
    void heimatGeaendert();
    void gemerkteGeaendert();
    void beimAnmeldenGeaendert();
    void anmeldeFehlerGeaendert();
    void spotlightGeaendert();
    void freigegebenGeaendert();
    void anwendenGeaendert();

private:
    Umgebung umgebung_;
    scanner::Kurzbefehl scanner_;
    scanner::Kurzbefehl zwischenablage_;
    bool wahltasteAn_ = true;
    double haltedauer_ = 0.5;
    std::optional<library::Rechtskreis> heimat_;
    int gemerkte_ = 0;
    bool beimAnmelden_ = false;
    std::optional<std::string> anmeldeFehler_;
    bool spotlight_ = false;
    bool freigegeben_ = false;
    std::function<void()> anwenden_;
};

}  // namespace app::einstellungen
