#pragma once
// The whole state of the law browser: the open law with its status lines, outline, norm texts and
// attachments, the word search, the citation field, the places visited and the stores that remember
// laws. The window binds its views to the change signals and calls the operations; everything runs
// on the main thread except the register load and the debounced word search, which read the library
// on the thread pool over connections of their own and hand their result back by a queued call.
//
// Values with equality stay silent when assigned what they already hold; the outline rows and the
// register announce every assignment, since they are rebuilt rather than compared.

#include <SQLiteCpp/SQLiteCpp.h>

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "basis/datum.h"
#include "basis/vorgaben.h"
#include "browser/fundstelle.h"
#include "browser/gesetz_mit_nummer.h"
#include "browser/gliederung.h"
#include "browser/schnellwahl.h"
#include "browser/stellenverlauf.h"
#include "library/gefundene_norm.h"
#include "library/gesetzesregister.h"
#include "library/gesetzesverzeichnis.h"
#include "library/norm_anlage.h"
#include "library/rechtskreisvorrang.h"
#include "library/verlauf.h"
#include "normtext/fussnoten.h"
#include "zitat/norm_reference.h"

namespace browser {

class GesetzesModel : public QObject {
    Q_OBJECT
public:
    using Eintrag = library::Gesetzesverzeichnis::Eintrag;
    using Gesetz = library::Gesetzesverzeichnis::Gesetz;
    using Treffer = library::Gesetzesverzeichnis::Treffer;
    using Zweige = std::vector<std::shared_ptr<Zweig>>;

    // The pauses of the model's single-shot tasks; each new task of a kind cancels the pending one.
    struct Fristen {
        std::chrono::milliseconds zitat{120};
        std::chrono::milliseconds suche{120};
        std::chrono::milliseconds verlauf{2000};
        std::chrono::milliseconds sprung{150};
        std::chrono::milliseconds markierung{2400};
    };

    // What the model takes from outside: the user defaults, the clock and the pauses.
    struct Umgebung {
        basis::Benutzervorgaben* vorgaben = nullptr;
        std::function<basis::Zeitpunkt()> jetzt = [] { return std::chrono::system_clock::now(); };
        Fristen fristen{};
    };

    inline static const std::string letztesGesetzSchluessel = "GesetzesfensterLetztesGesetz";
    inline static const std::string startHinweisSchluessel = "GesetzesfensterStartHinweisGesehen";
    inline static const std::string schnellwahlSchluessel = "TessalumaGemeinsamGeoeffnet";

    // Opens the model's own connection to the library; a missing file is not created.
    GesetzesModel(std::string dbPfad, Umgebung umgebung, QObject* eltern = nullptr);
    ~GesetzesModel() override;

    // ---- start and register --------------------------------------------------------------------
    // Only the first call acts: build month, start hint, register load, the last law or BGB.
    void starten();
    void registerLaden();
    // Re-resolves the open law through the register that just arrived.
    void registerAbgleichen();
    // Completes a citation from a reference link that waited for the register.
    void verweisNachholen();
    std::optional<library::GefundeneNorm> normInhalt(const std::string& paragraph);
    int normAnzahl() const;
    // The norms among the outline rows while a filter is typed; nothing without a filter.
    std::optional<int> gefilterteNormAnzahl() const;
    bool sucheAktiv() const;

    // ---- opening --------------------------------------------------------------------------------
    void oeffneGesetz(const std::string& gesetz, const std::string& quelle,
                      const std::optional<std::string>& paragraph = std::nullopt);
    void springeZuEintrag(const Eintrag& eintrag);
    void sprungVormerken(const Eintrag& eintrag);
    std::optional<std::string> sichtbarerParagraph() const;
    // The norm at the reading pane's row `kennung`: a group's row or the top edge give the first
    // norm after it.
    std::optional<std::string> paragraphAnZeile(std::optional<long long> kennung) const;
    std::optional<Eintrag> eintragZuParagraph(const std::string& paragraph) const;
    std::string bezeichnungFuer(const std::string& paragraph, const std::string& gesetz, const std::string& quelle,
                                bool artikel) const;
    long long zielZeile(const Eintrag& eintrag) const;

    // ---- outline ----------------------------------------------------------------------------------
    void zeilenAktualisieren();
    void gruppeUmklappen(long long id);
    void pfadAufklappen(long long id);
    std::vector<normtext::Fussnoten::Verortung> abschnitte(const std::string& paragraph);
    void normAufklappen(const std::string& paragraph);
    int zeilenzahl(const std::string& paragraph);

    // ---- navigation, recent laws, quick switch ------------------------------------------------------
    std::optional<Lesestelle> aktuelleStelle() const;
    void merkeStelle(const std::optional<Lesestelle>& stelle = std::nullopt);
    void zurueck();
    void vorwaerts();
    void geheZu(const Lesestelle& stelle);
    std::string normBezeichnung(const std::string& paragraph) const;
    void sichtbarGeaendert();
    void verlaufAktualisieren(const Eintrag& eintrag);
    void verlaufUmschalten();
    // The arguments are copies: they may come from the lists that opening rewrites.
    void oeffneVerlaufseintrag(library::Verlauf::Eintrag eintrag);
    void verlaufLeeren();
    // Writes the history now; the shell calls it at quit after cancelling the delayed save.
    void verlaufSofortSpeichern();
    std::vector<Schnellwahl::Feld> schnellwahlFelder() const;
    std::string langname(const std::string& gesetz, const std::string& quelle) const;
    std::string kurzbezeichnung(const std::string& gesetz, const std::string& quelle) const;
    std::string schnellwahlHinweis(const Schnellwahl::Feld& feld) const;
    void oeffneSchnellwahl(std::string gesetz, std::string quelle);

    // ---- citation field -----------------------------------------------------------------------------
    void zitatGeaendert();
    void zitatAufloesen();
    void zitatBestaetigen();
    void fundstelleVerschieben(int schritt);
    void oeffneFundstelle(Fundstelle fundstelle);
    void oeffneVorschlag(Gesetz gesetz);
    bool zitatOhneParagraph() const;
    bool zitatPasstZuVorschlag() const;
    std::optional<Gesetz> gesetzAusWoertern(const std::vector<std::string>& woerter) const;

    // ---- word search --------------------------------------------------------------------------------
    void sucheGeaendert();
    void sucheAusfuehren();
    void trefferSetzen(std::vector<Treffer> liste);
    void springeZuParagraph(Treffer treffer);
    void imWortlautSuchen();

    // ---- reference links ----------------------------------------------------------------------------
    // True when the URL is a reference link and was followed; any other URL changes nothing.
    bool oeffneVerweis(const std::string& url, const std::optional<Lesestelle>& herkunft = std::nullopt);

    // ---- fields -------------------------------------------------------------------------------------
    const std::string& dbPfad() const { return dbPfad_; }
    // The directory's connection; null when none could be opened.
    SQLite::Database* verzeichnis() const { return db_.get(); }
    const std::optional<std::string>& angeforderterParagraph() const { return angeforderterParagraph_; }
    const std::optional<std::string>& bestandFehler() const { return bestandFehler_; }
    const std::optional<std::string>& oeffnenHinweis() const { return oeffnenHinweis_; }
    // What the reader asked for and the library lacks: the last opening's message, or for an open
    // law without a single norm "Nicht im Bestand: " and the law. Nothing while the library itself
    // is missing (`bestandFehler`).
    std::optional<std::string> nichtImBestand() const;
    const std::vector<library::NormAnlage>& anlagen() const { return anlagen_; }
    const std::optional<std::string>& anlagenFehler() const { return anlagenFehler_; }
    const std::shared_ptr<const library::Gesetzesregister>& gesetzesregister() const { return register_; }
    std::function<library::Rechtskreisvorrang()> rechtskreisvorrang;
    const std::string& gesetz() const { return gesetz_; }
    const std::string& quelle() const { return quelle_; }
    const std::string& gesetzLang() const { return gesetzLang_; }
    const std::optional<std::string>& aufhebung() const { return aufhebung_; }
    const std::optional<std::string>& kennzeichnung() const { return kennzeichnung_; }
    const std::optional<std::string>& standZeile() const { return standZeile_; }
    const std::optional<std::string>& bestandsmonat() const { return bestandsmonat_; }
    const std::set<std::string>& weggefallene() const { return weggefallene_; }
    const std::map<std::string, std::vector<normtext::Fussnoten::Eintrag>>& fussnoten() const { return fussnoten_; }
    const std::vector<Eintrag>& eintraege() const { return eintraege_; }
    const Zweige& baum() const { return baum_; }
    bool hatInhaltsverzeichnis() const { return hatInhaltsverzeichnis_; }
    const std::string& filter() const { return filter_; }
    const std::set<long long>& aufgeklappt() const { return aufgeklappt_; }
    const Zweige& sichtbareZeilen() const { return sichtbareZeilen_; }
    const std::string& suchtext() const { return suchtext_; }
    const std::vector<Treffer>& treffer() const { return treffer_; }
    const std::string& zitatText() const { return zitatText_; }
    const std::vector<Gesetz>& zitatVorschlaege() const { return zitatVorschlaege_; }
    const std::optional<std::string>& zitatHinweis() const { return zitatHinweis_; }
    const std::vector<Fundstelle>& fundstellen() const { return fundstellen_; }
    int gewaehlteFundstelle() const { return gewaehlteFundstelle_; }
    const std::optional<long long>& sichtbar() const { return sichtbar_; }
    const std::optional<long long>& ziel() const { return ziel_; }
    const std::optional<std::string>& markiert() const { return markiert_; }
    const std::optional<std::string>& ausstehenderSprung() const { return ausstehenderSprung_; }
    const std::vector<Lesestelle>& zurueckStellen() const { return stellen_.zurueckStellen(); }
    const std::vector<Lesestelle>& vorwaertsStellen() const { return stellen_.vorwaertsStellen(); }
    const std::map<std::string, library::GefundeneNorm>& inhalte() const { return inhalte_; }
    const library::Verlauf& verlauf() const { return verlauf_; }
    bool zeigtVerlauf() const { return zeigtVerlauf_; }
    const Schnellwahl& schnellwahl() const { return schnellwahl_; }
    bool zaehltWechsel() const { return zaehltWechsel_; }
    bool startHinweis() const { return startHinweis_; }
    bool geladen() const { return geladen_; }
    const std::set<std::string>& grosseNormen() const { return grosseNormen_; }
    const std::set<std::string>& aufgeklappteNormen() const { return aufgeklappteNormen_; }
    bool verweisAusstehend() const { return verweisAusstehend_; }

    // The pending tasks: a running timer is a pending task.
    const QTimer& zitatAufgabe() const { return zitatAufgabe_; }
    const QTimer& suchAufgabe() const { return suchAufgabe_; }
    const QTimer& verlaufAufgabe() const { return verlaufAufgabe_; }
    const QTimer& sprungAufgabe() const { return sprungAufgabe_; }
    const QTimer& markierAufgabe() const { return markierAufgabe_; }
    // The register load has been started and its result has not arrived.
    bool registerLaeuft() const { return registerLaeuft_; }

    // What the window writes through its bindings.
    void setSichtbar(std::optional<long long> wert);
    void setStartHinweis(bool wert);
    void setFilter(std::string wert);
    void setSuchtext(std::string wert);
    void setZitatText(std::string wert);
    void setZeigtVerlauf(bool wert);
    void setGewaehlteFundstelle(int wert);
    // The window repeats a pending jump once it has laid out its rows: it takes the target back and
    // sets it again.
    void setZiel(std::optional<long long> wert);
    // Esc in the citation field: the hits go, the typed text stays.
    void fundstellenVerwerfen();
    // The register as the background load hands it over; tests may hand one in directly.
    void setRegister(std::shared_ptr<const library::Gesetzesregister> wert);

signals:
    void angeforderterParagraphChanged();
    void bestandFehlerChanged();
    void oeffnenHinweisChanged();
    void anlagenChanged();
    void anlagenFehlerChanged();
    void registerChanged();
    void gesetzChanged();
    void quelleChanged();
    void gesetzLangChanged();
    void aufhebungChanged();
    void kennzeichnungChanged();
    void standZeileChanged();
    void bestandsmonatChanged();
    void weggefalleneChanged();
    void fussnotenChanged();
    void eintraegeChanged();
    void baumChanged();
    void hatInhaltsverzeichnisChanged();
    void filterChanged();
    void aufgeklapptChanged();
    void sichtbareZeilenChanged();
    void suchtextChanged();
    void trefferChanged();
    void zitatTextChanged();
    void zitatVorschlaegeChanged();
    void zitatHinweisChanged();
    void fundstellenChanged();
    void gewaehlteFundstelleChanged();
    void sichtbarChanged();
    void zielChanged();
    void markiertChanged();
    void ausstehenderSprungChanged();
    void zurueckStellenChanged();
    void vorwaertsStellenChanged();
    void verlaufChanged();
    void zeigtVerlaufChanged();
    void schnellwahlChanged();
    void startHinweisChanged();
    void geladenChanged();
    void grosseNormenChanged();
    void aufgeklappteNormenChanged();
    void verweisAusstehendChanged();

private:
    template <typename T, typename Signal>
    void wennAnders(T& feld, T wert, Signal signal) {
        if (feld == wert) return;
        feld = std::move(wert);
        emit(this->*signal)();
    }

    basis::Zeitpunkt jetzt() const { return umgebung_.jetzt(); }
    void registerEmpfangen(std::uint64_t generation, std::shared_ptr<const library::Gesetzesregister> ergebnis);
    void suchergebnisEmpfangen(std::uint64_t generation, const std::string& gesetz, const std::string& quelle,
                               std::optional<std::vector<Treffer>> ergebnis);
    void suchAuftragStarten();
    void stellenGeaendert();
    void ergebnisseAusZitaten(const std::vector<zitat::NormReference>& zitate);
    // The register's laws for the text, or the message when it has none.
    void gesetzeVorschlagen(const std::string& suche, std::string keinTreffer);
    void fundstellenSetzen(std::vector<Fundstelle> liste, const std::vector<std::string>& fehlende);
    std::optional<std::string> kurzstand(const std::string& gesetz, const std::string& quelle) const;
    // The citation text is a law's whole abbreviation, such as "18. BImSchV", which also reads as a
    // number and a word.
    bool zitatNenntKuerzel() const;
    // The first law of the register that the text names by a word and a number, with a paragraph
    // number left beside it.
    std::optional<GesetzMitNummer> buchMitNummer(const std::string& text) const;
    void anlagenLaden();
    void zitatFeldLeeren();

    std::string dbPfad_;
    Umgebung umgebung_;
    std::unique_ptr<SQLite::Database> db_;

    std::optional<std::string> angeforderterParagraph_;
    std::optional<std::string> bestandFehler_;
    std::optional<std::string> oeffnenHinweis_;
    std::vector<library::NormAnlage> anlagen_;
    std::optional<std::string> anlagenFehler_;
    std::shared_ptr<const library::Gesetzesregister> register_;
    std::string gesetz_;
    std::string quelle_;
    std::string gesetzLang_;
    std::optional<std::string> aufhebung_;
    std::optional<std::string> kennzeichnung_;
    std::optional<std::string> standZeile_;
    std::optional<std::string> bestandsmonat_;
    std::set<std::string> weggefallene_;
    std::map<std::string, std::vector<normtext::Fussnoten::Eintrag>> fussnoten_;
    std::vector<Eintrag> eintraege_;
    Zweige baum_;
    bool hatInhaltsverzeichnis_ = false;
    std::string filter_;
    std::set<long long> aufgeklappt_;
    Zweige sichtbareZeilen_;
    std::string suchtext_;
    std::vector<Treffer> treffer_;
    std::string zitatText_;
    std::vector<Gesetz> zitatVorschlaege_;
    std::optional<std::string> zitatHinweis_;
    std::vector<Fundstelle> fundstellen_;
    int gewaehlteFundstelle_ = 0;
    std::optional<long long> sichtbar_;
    std::optional<long long> ziel_;
    std::optional<std::string> markiert_;
    std::optional<std::string> ausstehenderSprung_;
    std::optional<Eintrag> sprungZiel_;
    Stellenverlauf stellen_;
    std::map<std::string, library::GefundeneNorm> inhalte_;
    library::Verlauf verlauf_;
    bool zeigtVerlauf_ = false;
    Schnellwahl schnellwahl_;
    bool zaehltWechsel_ = true;
    bool startHinweis_ = true;
    bool geladen_ = false;
    std::set<std::string> grosseNormen_;
    std::set<std::string> aufgeklappteNormen_;
    std::map<std::string, std::vector<normtext::Fussnoten::Verortung>> abschnittSpeicher_;
    bool verweisAusstehend_ = false;

    QTimer zitatAufgabe_;
    QTimer suchAufgabe_;
    QTimer verlaufAufgabe_;
    QTimer sprungAufgabe_;
    QTimer markierAufgabe_;
    bool registerLaeuft_ = false;
    // The short status per law (source, law). The library file is only replaced at launch, so a
    // law's status holds for the model's life; typing a citation looks it up once per law.
    mutable std::map<std::pair<std::string, std::string>, std::optional<std::string>> kurzstaende_;
    // The outline designations of other laws' norms that citation hits were labelled with, by
    // source, law and paragraph.
    mutable std::map<std::tuple<std::string, std::string, std::string>, std::optional<std::string>>
        fremdeBezeichnungen_;
    // Each start or cancellation of a background task draws a new number; a result carrying an
    // older one is stale and dropped.
    std::uint64_t registerGeneration_ = 0;
    std::uint64_t suchGeneration_ = 0;
    // The word search's request, captured when the text changed and run when its timer fires.
    struct SuchAuftrag {
        std::string gesetz;
        std::string quelle;
        std::string text;
    };
    std::optional<SuchAuftrag> suchAuftrag_;
};

}  // namespace browser
