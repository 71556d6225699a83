#pragma once
// The state and every decision of the first-run guide: the step shown, the screen-reading
// permission as the guide sees it, the tiny test capture that proves the permission works in this
// process, the automatic advance after it, and the choices of the last step. The progress lives in
// the user defaults, so a guide interrupted by the relaunch resumes at its step. Main thread only.

#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "basis/vorgaben.h"
#include "library/rechtskreis.h"

namespace einfuehrung {

class EinfuehrungModel : public QObject {
    Q_OBJECT
public:
    enum class Schritt { was = 0, freigabe = 1, ausprobieren = 2, recht = 3 };
    static constexpr int schrittzahl = 4;
    // The step of a stored number; none outside 0 to 3.
    static std::optional<Schritt> schrittAus(long long wert);

    enum class Probe { offen, neustartNoetig, laeuft, gelungen, fehlgeschlagen };
    // What the permission step's main button does now; computed, never stored.
    enum class Freigabeaktion { freigeben, neuStarten, pruefen, warten, weiter };

    static constexpr const char* gesehenSchluessel = "TSEinfuehrungGesehen";
    static constexpr const char* schrittSchluessel = "TSEinfuehrungSchritt";
    static constexpr const char* ohneLupeSchluessel = "TSEinfuehrungOhneLupe";
    static constexpr const char* heimatSchluessel = "TSHeimatland";
    static constexpr int bestaetigungsdauerMs = 1400;

    // Calls the function given to it with the result once the capture is done; may call it later
    // from the event loop, never from another thread.
    using Probeaufnahme = std::function<void(std::function<void(bool)> fertig)>;

    // What the model asks the desktop; read once, at construction. Missing entries answer no.
    struct System {
        std::function<bool()> freigabeLautSystem{};
        std::function<void()> freigabeAnfragen{};
        std::function<void()> einstellungOeffnen{};
        std::function<bool()> anmeldungEingetragen{};
        Probeaufnahme probeaufnahme{};
    };

    EinfuehrungModel(basis::Benutzervorgaben& speicher, System system);
    ~EinfuehrungModel() override;
    EinfuehrungModel(const EinfuehrungModel&) = delete;
    EinfuehrungModel& operator=(const EinfuehrungModel&) = delete;

    // ---- observed fields; assigning an equal value stores it without a signal ----
    Schritt schritt() const { return schritt_; }
    // Always runs the side effects: stores the progress and starts a due test.
    void setSchritt(Schritt s);
    bool freigegeben() const { return freigegeben_; }
    bool hatNachgeschlagen() const { return hatNachgeschlagen_; }
    void setHatNachgeschlagen(bool wert);
    const std::optional<library::Rechtskreis>& heimat() const { return heimat_; }
    void setHeimat(std::optional<library::Rechtskreis> wert);
    bool ohneLupe() const { return ohneLupe_; }
    // Always stores the value while the guide is not finished.
    void setOhneLupe(bool wert);
    bool beimAnmelden() const { return beimAnmelden_; }
    void setBeimAnmelden(bool wert);
    Probe probe() const { return probe_; }
    bool freigabeAngefragt() const { return freigabeAngefragt_; }
    bool istOffen() const { return istOffen_; }
    void setIstOffen(bool wert);
    bool gehtGleichWeiter() const { return gehtGleichWeiter_; }
    // Why the practice sheet did not open, in one line with its file; empty while nothing failed.
    const QString& uebungsblattHinweis() const { return uebungsblattHinweis_; }
    void setUebungsblattHinweis(const QString& wert);
    basis::Benutzervorgaben& speicher() const { return speicher_; }

    // ---- actions installed by the program ----
    std::function<void()> manuellNachschlagen;
    std::function<void(bool)> anmeldungSetzen = [](bool) {};
    std::function<void()> uebungsblattOeffnen = [] {};
    // True only when a capture by this process can succeed now, without a relaunch.
    std::function<bool()> freigabeWirkt = [] { return false; };
    std::function<void()> neuStarten;

    // ---- operations ----
    void freigabeAktualisieren();
    Freigabeaktion freigabeaktion() const;
    void aktionAusfuehren();
    // The first press requests the permission, every later one opens the settings.
    void freigeben();
    void probeWiederholen();
    void zurueck();
    void abschliessen();
    bool sollBegleiten() const;
    void fensterGeschlossen();
    // One step on, from `was`, `freigabe` or `ausprobieren`.
    void weiterSchreiten();

    int probeLauf() const { return probeLauf_; }
    bool probeLaeuftNoch() const { return probeTask_ != nullptr; }
    bool weiterGeplant() const { return weiterTask_.isActive(); }

signals:
    void schrittGeaendert();
    void freigegebenGeaendert();
    void hatNachgeschlagenGeaendert();
    void heimatGeaendert();
    void ohneLupeGeaendert();
    void beimAnmeldenGeaendert();
    void probeGeaendert();
    void freigabeAngefragtGeaendert();
    void istOffenGeaendert();
    void gehtGleichWeiterGeaendert();
    void uebungsblattHinweisGeaendert();

private:
    bool gesehen() const;
    void setFreigegeben(bool wert);
    void setProbe(Probe wert);
    void setGehtGleichWeiter(bool wert);
    void probeStarten();
    void weiterPlanen();
    void aufgabenAbbrechen();

    basis::Benutzervorgaben& speicher_;
    System system_;
    Schritt schritt_ = Schritt::was;
    bool freigegeben_ = false;
    bool hatNachgeschlagen_ = false;
    std::optional<library::Rechtskreis> heimat_;
    bool ohneLupe_ = false;
    bool beimAnmelden_ = true;
    Probe probe_ = Probe::offen;
    bool freigabeAngefragt_ = false;
    bool istOffen_ = false;
    bool gehtGleichWeiter_ = false;
    QString uebungsblattHinweis_;
    // The running test: its result counts only while this is still the same token.
    std::shared_ptr<int> probeTask_;
    QTimer weiterTask_;
    int probeLauf_ = 0;
};

// The practice sheet among the shipped resources; none when it is not there.
std::optional<std::filesystem::path> uebungsblattURL(const std::filesystem::path& datenordner);
inline constexpr const char* uebungsblattName = "Tessaluma-Uebungsblatt.pdf";

}  // namespace einfuehrung
