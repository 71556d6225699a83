/*
 * Covers the model's construction, its start, the register load and the simple setters. The
 * constructor sets up five single-shot timers and opens the library; starten then loads the
 * register in the background and opens the last law without waiting for it. When the register
 * arrives, the open law is matched against it, the citation text is resolved again and a waiting
 * reference link is completed. Setters go through wennAnders, which assigns and emits only on a
 * real change, and they start no search or rebuild themselves.
 */
#include "browser/gesetzes_model.h"

#include <utility>

#include "basis/abgefangen.h"
#include "basis/leerraum.h"
#include "library/bibliothek_stand.h"
#include "library/unbrauchbar.h"
#include "plattform/hintergrundarbeit.h"

namespace browser {

namespace Verzeichnis = library::Gesetzesverzeichnis;

namespace {

// Runs in the constructor's initialiser list, so missing defaults throw before a member binds to
// them.
basis::Benutzervorgaben& vorgabenAus(const GesetzesModel::Umgebung& umgebung) {
    if (!umgebung.vorgaben) throw std::invalid_argument("GesetzesModel braucht Benutzervorgaben");
    return *umgebung.vorgaben;
}

void einrichten(QTimer& zeitgeber, std::chrono::milliseconds frist) {
    zeitgeber.setSingleShot(true);
    zeitgeber.setInterval(frist);
}

}  // namespace

// The initialisers read umgebung_ and not the parameter, which has been moved from by then. This
// relies on umgebung_ being declared before verlauf_ and schnellwahl_, since members are
// initialised in declaration order.
GesetzesModel::GesetzesModel(std::string dbPfad, Umgebung umgebung, QObject* eltern)
    : QObject(eltern),
      dbPfad_(std::move(dbPfad)),
      umgebung_(std::move(umgebung)),
      verlauf_(vorgabenAus(umgebung_), library::verlaufSchluessel, 10, 6, umgebung_.jetzt()),
      schnellwahl_(vorgabenAus(umgebung_), schnellwahlSchluessel) {
    auto* vorgaben = umgebung_.vorgaben;
    rechtskreisvorrang = [vorgaben] { return library::Rechtskreisvorrang::laden(*vorgaben); };
    // Only a stored true turns the hint off. The value is read here and written in starten, so the
    // hint stays on for the run that stores it.
    startHinweis_ = vorgaben->wahrheitswert(startHinweisSchluessel) != true;

    einrichten(zitatAufgabe_, umgebung_.fristen.zitat);
    einrichten(suchAufgabe_, umgebung_.fristen.suche);
    einrichten(verlaufAufgabe_, umgebung_.fristen.verlauf);
    einrichten(sprungAufgabe_, umgebung_.fristen.sprung);
    einrichten(markierAufgabe_, umgebung_.fristen.markierung);
    // The timers reach the library and the stored defaults; a failure there leaves the state as it
    // was and a line in the log.
    connect(&zitatAufgabe_, &QTimer::timeout, this,
            [this] { basis::abgefangen("Zitat auflösen", [this] { zitatAufloesen(); }); });
    connect(&verlaufAufgabe_, &QTimer::timeout, this,
            [this] { basis::abgefangen("Verlauf speichern", [this] { verlauf_.speichern(); }); });
    connect(&sprungAufgabe_, &QTimer::timeout, this, [this] {
        basis::abgefangen("Sprung", [this] {
            // The target is taken out before the jump, so it is spent even if the jump throws, and
            // a timeout without a target does nothing.
            if (auto eintrag = std::exchange(sprungZiel_, std::nullopt)) springeZuEintrag(*eintrag);
        });
    });
    connect(&markierAufgabe_, &QTimer::timeout, this,
            [this] { wennAnders(markiert_, std::optional<std::string>{}, &GesetzesModel::markiertChanged); });
    connect(&suchAufgabe_, &QTimer::timeout, this, &GesetzesModel::suchAuftragStarten);

    // The library's reader opening never creates a file, so a missing library stays missing
    // instead of becoming an empty one that later runs would take for a real library.
    try {
        db_ = Verzeichnis::oeffnen(dbPfad_);
    } catch (const std::exception&) {
        db_.reset();
        // Assigned without a signal, since nothing can be connected to the model while it is being
        // constructed.
        bestandFehler_ = std::string(Verzeichnis::keineDatenbank);
    }
}

GesetzesModel::~GesetzesModel() = default;

void GesetzesModel::starten() {
    if (geladen_) return;
    // Set before the work below, so a slot that calls starten again returns at once.
    wennAnders(geladen_, true, &GesetzesModel::geladenChanged);

    std::optional<std::string> monat;
    if (auto stand = library::BibliothekStand::laden(dbPfad_)) monat = "Bestand " + stand->monat();
    wennAnders(bestandsmonat_, std::move(monat), &GesetzesModel::bestandsmonatChanged);

    if (startHinweis_) umgebung_.vorgaben->setzen(startHinweisSchluessel, true);

    registerLaden();

    // A law opened before the start is kept and the stored one is not read.
    if (!gesetz_.empty()) return;
    std::string gesetz = "BGB";
    std::string quelle;
    if (auto gespeichert = umgebung_.vorgaben->text(letztesGesetzSchluessel)) {
        // The stored form is law, bar, source: "BGB|" gives BGB with an empty source, which means
        // federal law. A value without a bar, or with nothing before it, falls back to BGB.
        if (const auto bar = gespeichert->find('|'); bar != std::string::npos && bar > 0) {
            gesetz = gespeichert->substr(0, bar);
            quelle = gespeichert->substr(bar + 1);
        }
    }
    oeffneGesetz(gesetz, quelle);
}

void GesetzesModel::registerLaden() {
    if (register_) return;
    // A second call while a load is running starts another one; the higher number then makes
    // registerEmpfangen drop the earlier result.
    const auto generation = ++registerGeneration_;
    registerLaeuft_ = true;
    // The work captures a copy of the path and opens its own connection, so it touches neither the
    // model nor db_ from the other thread.
    plattform::imHintergrund(
        this, "Gesetzesverzeichnis laden",
        [pfad = dbPfad_] {
            try {
                auto db = Verzeichnis::oeffnen(pfad);
                return std::make_shared<const library::Gesetzesregister>(library::Gesetzesregister::gesetzeLesen(*db));
            } catch (...) {
                // The launch has named an unusable library already.
                if (library::unbrauchbarWeil(pfad)) return std::shared_ptr<const library::Gesetzesregister>{};
                throw;
            }
        },
        // An unreadable library gives no register; the model then stays as without one.
        [] { return std::shared_ptr<const library::Gesetzesregister>{}; },
        [generation](GesetzesModel& model, std::shared_ptr<const library::Gesetzesregister> ergebnis) {
            model.registerEmpfangen(generation, std::move(ergebnis));
        },
        1);
}

void GesetzesModel::registerEmpfangen(std::uint64_t generation,
                                      std::shared_ptr<const library::Gesetzesregister> ergebnis) {
    // A register set directly in the meantime also wins over the loaded one.
    if (generation != registerGeneration_ || register_) return;
    registerLaeuft_ = false;
    // register_ stays null after a failed load, so registerLaden may be called again.
    if (!ergebnis) return;
    setRegister(std::move(ergebnis));
    if (register_->suchen("", 1).empty())
        wennAnders(bestandFehler_, std::optional<std::string>("Keine Gesetze geladen"),
                   &GesetzesModel::bestandFehlerChanged);
    // The order matters: the open law takes the register's name first, then the citation is
    // resolved with the register in place, and only then does verweisNachholen count the hits.
    registerAbgleichen();
    zitatAufloesen();
    verweisNachholen();
}

void GesetzesModel::setRegister(std::shared_ptr<const library::Gesetzesregister> wert) {
    register_ = std::move(wert);
    emit registerChanged();
}

void GesetzesModel::registerAbgleichen() {
    // A pending message about the last opening is left standing, and without a register there is
    // nothing to compare with.
    if (oeffnenHinweis_ || !register_) return;
    // An empty source is passed as no source at all, so the register may answer with a law of
    // another source; the comparison below catches that.
    const auto treffer =
        register_->gesetz(gesetz_, quelle_.empty() ? std::nullopt : std::optional<std::string_view>(quelle_));
    if (!treffer) return;
    if (treffer->gesetz == gesetz_ && treffer->quelle == quelle_) {
        if (gesetzLang_.empty()) wennAnders(gesetzLang_, treffer->gesetzLang, &GesetzesModel::gesetzLangChanged);
        return;
    }
    // Reopening should keep the reader's place: a jump still pending comes first, then the norm in
    // view, then the one originally asked for. It is read before oeffneGesetz replaces the state.
    std::optional<std::string> paragraph = ausstehenderSprung_;
    if (!paragraph) paragraph = sichtbarerParagraph();
    if (!paragraph) paragraph = angeforderterParagraph_;
    // The same law under the register's name: not a switch the reader made.
    zaehltWechsel_ = false;
    oeffneGesetz(treffer->gesetz, treffer->quelle, paragraph);
    zaehltWechsel_ = true;
}

void GesetzesModel::verweisNachholen() {
    if (!verweisAusstehend_ || !register_) return;
    // Cleared before confirming, so the link is completed at most once. With no hit or several,
    // nothing is opened.
    wennAnders(verweisAusstehend_, false, &GesetzesModel::verweisAusstehendChanged);
    if (fundstellen_.size() == 1) zitatBestaetigen();
}

std::optional<library::GefundeneNorm> GesetzesModel::normInhalt(const std::string& paragraph) {
    // The key is the paragraph alone, so the cache holds for the open law and source only. A norm
    // that is not found is not remembered and is looked up again on the next call.
    if (auto it = inhalte_.find(paragraph); it != inhalte_.end()) return it->second;
    if (!db_) return std::nullopt;
    auto norm = Verzeichnis::norm(*db_, gesetz_, quelle_, paragraph);
    // Filling the cache is no change a view has to hear about: views fill it while they draw.
    if (norm) inhalte_[paragraph] = *norm;
    return norm;
}

int GesetzesModel::normAnzahl() const {
    int anzahl = 0;
    for (const auto& e : eintraege_) anzahl += e.istGruppe() ? 0 : 1;
    return anzahl;
}

std::optional<int> GesetzesModel::gefilterteNormAnzahl() const {
    // Nothing means no filter, blanks included, while 0 means a filter that leaves no norm. The
    // count uses the rows as last built; setFilter does not rebuild them.
    if (basis::blanksTrimmen(filter_).empty()) return std::nullopt;
    int anzahl = 0;
    for (const auto& z : sichtbareZeilen_) anzahl += z->istGruppe() ? 0 : 1;
    return anzahl;
}

bool GesetzesModel::sucheAktiv() const {
    return !basis::blanksTrimmen(suchtext_).empty();
}

void GesetzesModel::setSichtbar(std::optional<long long> wert) {
    wennAnders(sichtbar_, wert, &GesetzesModel::sichtbarChanged);
}
void GesetzesModel::setStartHinweis(bool wert) {
    wennAnders(startHinweis_, wert, &GesetzesModel::startHinweisChanged);
}
void GesetzesModel::setFilter(std::string wert) {
    wennAnders(filter_, std::move(wert), &GesetzesModel::filterChanged);
}
void GesetzesModel::setSuchtext(std::string wert) {
    // A search typed while the recent laws show takes the sidebar over from them.
    if (!basis::blanksTrimmen(wert).empty()) setZeigtVerlauf(false);
    wennAnders(suchtext_, std::move(wert), &GesetzesModel::suchtextChanged);
}
void GesetzesModel::setZitatText(std::string wert) {
    wennAnders(zitatText_, std::move(wert), &GesetzesModel::zitatTextChanged);
}
void GesetzesModel::setZeigtVerlauf(bool wert) {
    wennAnders(zeigtVerlauf_, wert, &GesetzesModel::zeigtVerlaufChanged);
}
void GesetzesModel::setGewaehlteFundstelle(int wert) {
    wennAnders(gewaehlteFundstelle_, wert, &GesetzesModel::gewaehlteFundstelleChanged);
}
void GesetzesModel::setZiel(std::optional<long long> wert) {
    wennAnders(ziel_, wert, &GesetzesModel::zielChanged);
}
void GesetzesModel::fundstellenVerwerfen() {
    // The selection is reset second, so a listener to fundstellenChanged meets an empty list while
    // gewaehlteFundstelle still has its old value.
    wennAnders(fundstellen_, {}, &GesetzesModel::fundstellenChanged);
    setGewaehlteFundstelle(0);
}

}  // namespace browser
