/*
 * Reads the settings from the user defaults, the autostart entry and the permission check into
 * fields, and stores them again in separate steps. A setter changes the field and signals a
 * difference but stores nothing, so a caller sets the value first and then calls the matching
 * saving method. Saving the shortcuts or the option key settings also runs the callback given to
 * setAnwenden, if there is one. The rest opens desktop pages and folders and composes the texts
 * about library, version and hold duration.
 */
#include "app/einstellungen/einstellungen_model.h"

#include <QLocale>
#include <filesystem>
#include <vector>

#include "app/aktualisierung.h"
#include "app/protokoll.h"
#include "basis/dateien.h"
#include "basis/datum.h"
#include "library/rechtskreisvorrang.h"
#include "scanner/option_key_watcher.h"
#include "suchindex/spotlightbestand.h"

namespace app::einstellungen {
namespace {

// Tells the setters whether to signal. The field is assigned before the return, so listeners
// already read the new value, and an equal value ends a loop between a control and the model.
template <typename T>
bool einstellungAendern(T& feld, const T& wert) {
    if (feld == wert) return false;
    feld = wert;
    return true;
}

// Puts " und " before the last part and ", " before the ones between: three parts give "Bund, 2
// Länder und Europarecht", two give "Bund und Europarecht". A single part stays bare.
std::string einstellungenAufzaehlen(const std::vector<std::string>& teile) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) text += i + 1 == teile.size() ? " und " : ", ";
        text += teile[i];
    }
    return text;
}

}  // namespace

EinstellungenModel::EinstellungenModel(Umgebung umgebung, QObject* eltern)
    : QObject(eltern), umgebung_(std::move(umgebung)) {
    // Taken from the member, since the parameter has been moved from. Umgebung holds references,
    // so the defaults, autostart, permission and desktop objects must outlive the model. The
    // fields are filled directly, without signals.
    auto& v = umgebung_.vorgaben;
    scanner_ = scanner::Kurzbefehl::laden(v, scanner::Kurzbefehl::Platz::lupe);
    zwischenablage_ = scanner::Kurzbefehl::laden(v, scanner::Kurzbefehl::Platz::zwischenablage);
    // A missing entry counts as on here, whereas the desktop search below counts as off until it
    // is switched on.
    wahltasteAn_ = v.wahrheitswert(scanner::OptionKeyWatcher::aktivSchluessel).value_or(true);
    haltedauer_ = scanner::OptionKeyWatcher::haltedauer(v);
    if (const auto code = v.text(library::Rechtskreisvorrang::heimatSchluessel))
        heimat_ = library::Rechtskreis::ausCode(*code);
    gemerkte_ = static_cast<int>(library::Rechtskreisvorrang::gemerkteLaden(v).size());
    // Asked of the autostart itself, not of the defaults, so the switch starts from what is really
    // registered.
    beimAnmelden_ = umgebung_.autostart.registriert();
    spotlight_ = v.wahrheitswert(suchindex::Spotlightbestand::schalterSchluessel).value_or(false);
    // The window's own check keeps it current while the window shows.
    freigegeben_ = umgebung_.erlaubnis.erlaubt();
}

void EinstellungenModel::setScanner(const scanner::Kurzbefehl& wert) {
    if (einstellungAendern(scanner_, wert)) emit scannerGeaendert();
}
void EinstellungenModel::setZwischenablage(const scanner::Kurzbefehl& wert) {
    if (einstellungAendern(zwischenablage_, wert)) emit zwischenablageGeaendert();
}
void EinstellungenModel::setWahltasteAn(bool wert) {
    if (einstellungAendern(wahltasteAn_, wert)) emit wahltasteAnGeaendert();
}
void EinstellungenModel::setHaltedauer(double wert) {
    if (einstellungAendern(haltedauer_, wert)) emit haltedauerGeaendert();
}
void EinstellungenModel::setHeimat(const std::optional<library::Rechtskreis>& wert) {
    if (einstellungAendern(heimat_, wert)) emit heimatGeaendert();
}
void EinstellungenModel::setGemerkte(int wert) {
    if (einstellungAendern(gemerkte_, wert)) emit gemerkteGeaendert();
}
void EinstellungenModel::setBeimAnmelden(bool wert) {
    if (einstellungAendern(beimAnmelden_, wert)) emit beimAnmeldenGeaendert();
}
void EinstellungenModel::setAnmeldeFehler(const std::optional<std::string>& wert) {
    if (einstellungAendern(anmeldeFehler_, wert)) emit anmeldeFehlerGeaendert();
}
void EinstellungenModel::setSpotlight(bool wert) {
    if (einstellungAendern(spotlight_, wert)) emit spotlightGeaendert();
}
void EinstellungenModel::setFreigegeben(bool wert) {
    if (einstellungAendern(freigegeben_, wert)) emit freigegebenGeaendert();
}
// Signals on every call, because std::function objects cannot be compared with each other.
void EinstellungenModel::setAnwenden(std::function<void()> wert) {
    anwenden_ = std::move(wert);
    emit anwendenGeaendert();
}

// Stores both shortcuts even if one changed, and runs the callback only after both writes, so it
// never finds a half-stored pair.
void EinstellungenModel::kurzbefehleSichern() {
    scanner::Kurzbefehl::speichern(umgebung_.vorgaben, scanner::Kurzbefehl::Platz::lupe, scanner_);
    scanner::Kurzbefehl::speichern(umgebung_.vorgaben, scanner::Kurzbefehl::Platz::zwischenablage, zwischenablage_);
    if (anwenden_) anwenden_();
}

void EinstellungenModel::wahltasteSichern() {
    // Always both keys: a clamped duration read at start is written back only now.
    umgebung_.vorgaben.setzen(scanner::OptionKeyWatcher::aktivSchluessel, wahltasteAn_);
    umgebung_.vorgaben.setzen(scanner::OptionKeyWatcher::haltedauerSchluessel, haltedauer_);
    if (anwenden_) anwenden_();
}

// Removes the whole stored entry, then sets the count to 0 without reading the defaults again.
void EinstellungenModel::gemerkteVerwerfen() {
    umgebung_.vorgaben.entfernen(library::Rechtskreisvorrang::wahlSchluessel);
    setGemerkte(0);
}

void EinstellungenModel::heimatSichern() {
    library::Rechtskreisvorrang::heimatSpeichern(heimat_, umgebung_.vorgaben);
}

void EinstellungenModel::spotlightSichern() {
    umgebung_.vorgaben.setzen(suchindex::Spotlightbestand::schalterSchluessel, spotlight_);
    // The switch is stored before this call, which does not pass it on. The library state is
    // loaded anew each time and may be empty.
    if (umgebung_.spotlightbestand)
        umgebung_.spotlightbestand->aktualisieren(umgebung_.bibliothek,
                                                  library::BibliothekStand::laden(umgebung_.bibliothek));
}

std::optional<std::string> EinstellungenModel::anmeldungSetzen(plattform::Autostart& autostart, bool an) {
    const auto grund = autostart.setzen(an);
    // The autostart returns a reason only on failure, so an empty result means success.
    if (!grund) return std::nullopt;
    return std::string(an ? "Der Autostart-Eintrag konnte nicht geschrieben werden: "
                          : "Der Autostart-Eintrag konnte nicht entfernt werden: ") +
           *grund;
}

void EinstellungenModel::anmeldenSichern() {
    const auto fehler = anmeldungSetzen(umgebung_.autostart, beimAnmelden_);
    // Success passes an empty value and so clears an earlier message. On failure the message is
    // set first, then the switch returns to the registered state, so listeners to the switch
    // already find the reason.
    setAnmeldeFehler(fehler);
    if (fehler) setBeimAnmelden(umgebung_.autostart.registriert());
}

void EinstellungenModel::freigabePruefen() {
    setFreigegeben(umgebung_.erlaubnis.erlaubt());
}

void EinstellungenModel::freigabeSeiteOeffnen() {
    umgebung_.erlaubnis.einstellungsseiteOeffnen();
}

void EinstellungenModel::berichtsordnerZeigen() {
    if (!umgebung_.berichtsordner) return;
    const auto ordner = umgebung_.berichtsordner();
    if (!ordner) return;
    try {
        basis::privatenOrdnerAnlegen(*ordner);
    } catch (const std::filesystem::filesystem_error& e) {
        // Opening is still attempted: the file manager shows what there is.
        qCWarning(protokoll) << "Einstellungen: Berichtsordner nicht anlegbar:" << e.what();
    }
    umgebung_.desktop.ordnerOeffnen(*ordner);
}

std::optional<library::BibliothekStand> EinstellungenModel::bestand() const {
    return library::BibliothekStand::laden(umgebung_.bibliothek);
}

std::string EinstellungenModel::bestandsmonat() const {
    const auto stand = bestand();
    if (!stand) return "unbekannt";
    return basis::deutschFormatiert(stand->gebaut, "LLLL yyyy");
}

std::string EinstellungenModel::version() {
    return version(programmversion(), buildnummer());
}

std::string EinstellungenModel::version(const std::string& version, const std::string& build) {
    return versionsText(version.empty() ? "1.0" : version, build.empty() ? "1" : build);
}

// Counts the sources that hold something: entries with a count of 0 or less and unknown codes are
// skipped. Federal law at 5, two states at 10 each and European law at 0 give "Bund und 2 Länder",
// followed by the closing remark.
std::string EinstellungenModel::gesetzeText(const library::BibliothekStand& stand) {
    bool bund = false;
    bool europa = false;
    int laender = 0;
    for (const auto& [code, anzahl] : stand.quellen) {
        if (anzahl <= 0) continue;
        const auto rechtskreis = library::Rechtskreis::ausCode(code);
        if (!rechtskreis) continue;
        if (rechtskreis->fall() == library::Rechtskreis::bund)
            bund = true;
        else if (rechtskreis->istUeberstaatlich())
            europa = true;
        else
            ++laender;
    }
    std::vector<std::string> teile;
    if (bund) teile.emplace_back("Bund");
    // Germany has sixteen states, so the full set is put in words; 1 needs the singular, and 0
    // adds no part.
    if (laender == 16)
        teile.emplace_back("alle sechzehn Länder");
    else if (laender == 1)
        teile.emplace_back("1 Land");
    else if (laender > 1)
        teile.push_back(std::to_string(laender) + " Länder");
    if (europa) teile.emplace_back("Europarecht");
    const std::string nachsatz = "neue Stände kommen als App-Aktualisierung, die App lädt nichts nach";
    // Returns early so that the text does not begin with the separator.
    if (teile.empty()) return nachsatz;
    return einstellungenAufzaehlen(teile) + " · " + nachsatz;
}

// The locale is fixed so that the decimal comma does not depend on the system's language.
std::string EinstellungenModel::haltedauerText(double sekunden) {
    return QLocale(QLocale::German, QLocale::Germany).toString(sekunden, 'f', 2).toStdString() + " s";
}

}  // namespace app::einstellungen
