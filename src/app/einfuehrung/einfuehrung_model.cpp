/*
 * Holds the guide's state and saves the step, so that an interrupted guide resumes where it was.
 * On the permission step a granted permission starts a trial capture, and its success schedules a
 * timed advance to the next step. Leaving that step, closing the window or losing the permission
 * cancels both through aufgabenAbbrechen. Most state goes through setters that signal real changes
 * only, which is what the views rely on. Once the guide is marked as seen, step changes are no
 * longer saved.
 */
#include "app/einfuehrung/einfuehrung_model.h"

#include <QPointer>

namespace einfuehrung {

std::optional<EinfuehrungModel::Schritt> EinfuehrungModel::schrittAus(long long wert) {
    // With four steps, 3 is the last value accepted; 4 or -1 gives none.
    if (wert < 0 || wert >= schrittzahl) return std::nullopt;
    return static_cast<Schritt>(wert);
}

EinfuehrungModel::EinfuehrungModel(basis::Benutzervorgaben& speicher, System system)
    : speicher_(speicher), system_(std::move(system)) {
    // Hooks left empty get a default, so the rest of the class calls them without checking. The
    // default capture reports failure, and does so before the call returns.
    if (!system_.freigabeLautSystem) system_.freigabeLautSystem = [] { return false; };
    if (!system_.freigabeAnfragen) system_.freigabeAnfragen = [] {};
    if (!system_.einstellungOeffnen) system_.einstellungOeffnen = [] {};
    if (!system_.anmeldungEingetragen) system_.anmeldungEingetragen = [] { return false; };
    if (!system_.probeaufnahme) system_.probeaufnahme = [](std::function<void(bool)> fertig) { fertig(false); };

    weiterTask_.setSingleShot(true);
    weiterTask_.setTimerType(Qt::PreciseTimer);
    weiterTask_.setInterval(bestaetigungsdauerMs);
    connect(&weiterTask_, &QTimer::timeout, this, [this] {
        setGehtGleichWeiter(false);
        // Checked again when the timer fires: the advance happens only from the permission step
        // and only after a successful capture.
        if (schritt_ == Schritt::freigabe && probe_ == Probe::gelungen) weiterSchreiten();
    });

    // Has to be read before the step is restored, because setSchritt may start a capture and looks
    // at this value.
    freigegeben_ = system_.freigabeLautSystem();
    if (auto code = speicher_.text(heimatSchluessel)) {
        // The empty text would be federal law, which always comes first anyway.
        if (!code->empty()) heimat_ = library::Rechtskreis::ausCode(*code);
    }
    const bool fertig = gesehen();
    // In an unfinished guide the login choice starts switched on; afterwards it shows what is
    // really registered.
    beimAnmelden_ = fertig ? system_.anmeldungEingetragen() : true;
    if (fertig) return;
    // A step of another program version, or a value of another type, starts over without touching anything.
    const bool vorhanden = speicher_.wert(schrittSchluessel).has_value();
    const auto gelesen = speicher_.ganzzahl(schrittSchluessel);
    if (vorhanden && !gelesen) return;
    const auto s = schrittAus(gelesen.value_or(0));
    if (!s) return;
    setSchritt(*s);
    const bool gespeichert = speicher_.wahrheitswert(ohneLupeSchluessel).value_or(false);
    // Standing on the last step without the permission also counts as having skipped the try-out,
    // so zurueck leads to the permission step.
    setOhneLupe(gespeichert || (*s == Schritt::recht && !freigegeben_));
}

// The pending advance stops with its timer; a late capture finds the model gone.
EinfuehrungModel::~EinfuehrungModel() = default;

bool EinfuehrungModel::gesehen() const { return speicher_.wahrheitswert(gesehenSchluessel).value_or(false); }

// Saving and probeStarten run even if the step stays the same; only the signal depends on a
// change.
void EinfuehrungModel::setSchritt(Schritt s) {
    const bool anders = s != schritt_;
    schritt_ = s;
    if (s != Schritt::freigabe) {
        aufgabenAbbrechen();
        // A cancelled capture must not remain marked as running, or probeStarten would refuse to
        // start another on return. A success is kept.
        if (probe_ == Probe::laeuft) setProbe(Probe::offen);
    }
    if (!gesehen()) speicher_.setzen(schrittSchluessel, static_cast<long long>(s));
    if (anders) emit schrittGeaendert();
    probeStarten();
}

void EinfuehrungModel::setOhneLupe(bool wert) {
    const bool anders = wert != ohneLupe_;
    ohneLupe_ = wert;
    if (!gesehen()) speicher_.setzen(ohneLupeSchluessel, wert);
    if (anders) emit ohneLupeGeaendert();
}

void EinfuehrungModel::setHatNachgeschlagen(bool wert) {
    if (wert == hatNachgeschlagen_) return;
    hatNachgeschlagen_ = wert;
    emit hatNachgeschlagenGeaendert();
}

void EinfuehrungModel::setHeimat(std::optional<library::Rechtskreis> wert) {
    if (wert == heimat_) return;
    heimat_ = wert;
    emit heimatGeaendert();
}

void EinfuehrungModel::setUebungsblattHinweis(const QString& wert) {
    if (wert == uebungsblattHinweis_) return;
    uebungsblattHinweis_ = wert;
    emit uebungsblattHinweisGeaendert();
}

void EinfuehrungModel::setBeimAnmelden(bool wert) {
    if (wert == beimAnmelden_) return;
    beimAnmelden_ = wert;
    emit beimAnmeldenGeaendert();
}

void EinfuehrungModel::setIstOffen(bool wert) {
    if (wert == istOffen_) return;
    istOffen_ = wert;
    emit istOffenGeaendert();
}

void EinfuehrungModel::setFreigegeben(bool wert) {
    if (wert == freigegeben_) return;
    freigegeben_ = wert;
    emit freigegebenGeaendert();
}

void EinfuehrungModel::setProbe(Probe wert) {
    if (wert == probe_) return;
    probe_ = wert;
    emit probeGeaendert();
}

void EinfuehrungModel::setGehtGleichWeiter(bool wert) {
    if (wert == gehtGleichWeiter_) return;
    gehtGleichWeiter_ = wert;
    emit gehtGleichWeiterGeaendert();
}

// The raised run number and the dropped token both make a capture still under way stale; its
// result is then ignored when it arrives.
void EinfuehrungModel::aufgabenAbbrechen() {
    ++probeLauf_;
    weiterTask_.stop();
    setGehtGleichWeiter(false);
    probeTask_.reset();
}

void EinfuehrungModel::freigabeAktualisieren() {
    const bool g = system_.freigabeLautSystem();
    setFreigegeben(g);
    if (!g) {
        aufgabenAbbrechen();
        // Without the permission an earlier result no longer counts, not even a success.
        setProbe(Probe::offen);
    }
    probeStarten();
}

void EinfuehrungModel::probeStarten() {
    if (schritt_ != Schritt::freigabe || !freigegeben_) return;
    // A failed capture is not repeated here; otherwise every permission check would start another.
    // A needed restart is looked at again, so the state can resolve itself once freigabeWirkt
    // turns true.
    if (probe_ != Probe::offen && probe_ != Probe::neustartNoetig) return;
    if (!freigabeWirkt()) {
        setProbe(Probe::neustartNoetig);
        return;
    }
    const int lauf = ++probeLauf_;
    auto token = std::make_shared<int>(lauf);
    probeTask_ = token;
    // Set before the capture is requested, since the result may arrive within the call itself and
    // is accepted only while the state is laeuft.
    setProbe(Probe::laeuft);
    QPointer<EinfuehrungModel> schwach(this);
    // The callback holds the token weakly, so probeTask_ decides how long the run counts:
    // resetting it is enough to expire the run.
    std::weak_ptr<int> aufgabe = token;
    system_.probeaufnahme([schwach, aufgabe, lauf](bool ergebnis) {
        if (!schwach) return;
        auto& m = *schwach;
        const auto t = aufgabe.lock();
        // A result counts only for the current run, on the permission step, while still awaited.
        // If run 1 is cancelled and run 2 started, the late result of run 1 finds its token
        // expired.
        if (!t || t != m.probeTask_ || m.probeLauf_ != lauf || m.schritt_ != Schritt::freigabe ||
            m.probe_ != Probe::laeuft)
            return;
        m.probeTask_.reset();
        m.setProbe(ergebnis ? Probe::gelungen : Probe::fehlgeschlagen);
        if (ergebnis) m.weiterPlanen();
    });
}

void EinfuehrungModel::weiterPlanen() {
    weiterTask_.stop();
    // While this is set, freigabeaktion answers warten, so the button does not compete with the
    // timed advance.
    setGehtGleichWeiter(true);
    weiterTask_.start();
}

void EinfuehrungModel::weiterSchreiten() {
    if (schritt_ == Schritt::recht) return;
    setSchritt(static_cast<Schritt>(static_cast<int>(schritt_) + 1));
}

EinfuehrungModel::Freigabeaktion EinfuehrungModel::freigabeaktion() const {
    if (!freigegeben_) return Freigabeaktion::freigeben;
    switch (probe_) {
        case Probe::neustartNoetig: return Freigabeaktion::neuStarten;
        case Probe::laeuft: return Freigabeaktion::warten;
        // After the wait, for instance when the user comes back to this step, the button advances
        // by hand.
        case Probe::gelungen: return gehtGleichWeiter_ ? Freigabeaktion::warten : Freigabeaktion::weiter;
        case Probe::offen:
        case Probe::fehlgeschlagen: break;
    }
    return Freigabeaktion::pruefen;
}

void EinfuehrungModel::aktionAusfuehren() {
    switch (freigabeaktion()) {
        case Freigabeaktion::freigeben: freigeben(); break;
        case Freigabeaktion::neuStarten:
            if (neuStarten) neuStarten();
            break;
        case Freigabeaktion::pruefen: probeWiederholen(); break;
        case Freigabeaktion::warten: break;
        case Freigabeaktion::weiter: weiterSchreiten(); break;
    }
}

// The first call asks the system for the permission; each later one opens the settings. The flag
// also lets sollBegleiten bring up the hint panel.
void EinfuehrungModel::freigeben() {
    if (freigabeAngefragt_) {
        system_.einstellungOeffnen();
        return;
    }
    freigabeAngefragt_ = true;
    emit freigabeAngefragtGeaendert();
    system_.freigabeAnfragen();
}

void EinfuehrungModel::probeWiederholen() {
    if (probe_ == Probe::laeuft) return;
    weiterTask_.stop();
    setGehtGleichWeiter(false);
    // Back to offen, because probeStarten turns away a failed or successful state.
    setProbe(Probe::offen);
    probeStarten();
}

void EinfuehrungModel::zurueck() {
    // If the try-out was skipped, the way back skips it too, from recht straight to freigabe.
    // Otherwise each call goes back one step.
    if (ohneLupe_ && schritt_ == Schritt::recht) {
        setOhneLupe(false);
        setSchritt(Schritt::freigabe);
        return;
    }
    if (schritt_ == Schritt::was) return;
    setSchritt(static_cast<Schritt>(static_cast<int>(schritt_) - 1));
}

void EinfuehrungModel::abschliessen() {
    // Marked as seen first: from then on setSchritt and setOhneLupe write nothing, so the two keys
    // removed next stay removed.
    speicher_.setzen(gesehenSchluessel, true);
    speicher_.entfernen(schrittSchluessel);
    speicher_.entfernen(ohneLupeSchluessel);
}

bool EinfuehrungModel::sollBegleiten() const {
    return schritt_ == Schritt::freigabe && freigabeAngefragt_ && !freigegeben_;
}

void EinfuehrungModel::fensterGeschlossen() {
    setIstOffen(false);
    aufgabenAbbrechen();
    // Lets the next opening start a fresh capture; a completed result survives the closing.
    if (probe_ == Probe::laeuft) setProbe(Probe::offen);
}

std::optional<std::filesystem::path> uebungsblattURL(const std::filesystem::path& datenordner) {
    const auto pfad = datenordner / uebungsblattName;
    std::error_code fehler;
    // The overload with an error code does not throw: a missing folder or an unreadable path
    // simply gives no sheet.
    if (std::filesystem::is_regular_file(pfad, fehler)) return pfad;
    return std::nullopt;
}

}  // namespace einfuehrung
