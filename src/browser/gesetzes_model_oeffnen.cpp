// Opening a law and bringing one of its entries into view.

#include <algorithm>

#include "basis/datum.h"
#include "browser/gesetzes_model.h"
#include "browser/zeilenkennung.h"
#include "library/anlagen_speicher.h"
#include "library/bibliothek_stand.h"
#include "library/rechtskreis.h"
#include "zitat/paragraphzeichen.h"

namespace browser {

namespace Verzeichnis = library::Gesetzesverzeichnis;

namespace {

// Opening expands this many top-level groups; more would make the sidebar of a large code a
// wall of headings.
constexpr std::size_t aufgeklappteGruppen = 40;

bool istUeberstaatlich(const std::string& quelle) {
    const auto kreis = library::Rechtskreis::ausCode(quelle);
    return kreis && kreis->istUeberstaatlich();
}

// " · Bayern" after a Land's law in messages; federal law has none.
std::string quellenZusatz(const std::string& quelle) {
    if (quelle.empty()) return {};
    if (const auto kreis = library::Rechtskreis::ausCode(quelle)) return " · " + kreis->name();
    return " · " + library::BibliothekStand::quellenName(quelle);
}

}  // namespace

void GesetzesModel::oeffneGesetz(const std::string& gesetz, const std::string& quelle,
                                 const std::optional<std::string>& paragraph) {
    if (!db_) return;
    const std::string name = Verzeichnis::aliasAufloesen(*db_, gesetz, quelle);

    std::optional<Gesetz> treffer;
    if (register_) {
        treffer = register_->gesetz(name, quelle.empty() ? std::nullopt : std::optional<std::string_view>(quelle));
        // A paragraph belongs to the law of the source it was asked for.
        if (paragraph && treffer && treffer->quelle != quelle) treffer.reset();
    }

    const std::string vorherGesetz = gesetz_;
    const std::string vorherQuelle = quelle_;

    sprungAufgabe_.stop();
    sprungZiel_.reset();
    wennAnders(ausstehenderSprung_, std::optional<std::string>{}, &GesetzesModel::ausstehenderSprungChanged);

    wennAnders(gesetz_, treffer ? treffer->gesetz : name, &GesetzesModel::gesetzChanged);
    wennAnders(quelle_, treffer ? treffer->quelle : quelle, &GesetzesModel::quelleChanged);
    wennAnders(gesetzLang_, treffer ? treffer->gesetzLang : std::string(), &GesetzesModel::gesetzLangChanged);
    wennAnders(angeforderterParagraph_, paragraph, &GesetzesModel::angeforderterParagraphChanged);

    suchAufgabe_.stop();
    ++suchGeneration_;

    const auto stand = Verzeichnis::stand(*db_, gesetz_, quelle_);
    wennAnders(aufhebung_, stand.aufgehoben, &GesetzesModel::aufhebungChanged);
    wennAnders(standZeile_, stand.standZeile(), &GesetzesModel::standZeileChanged);
    wennAnders(kennzeichnung_, stand.kennzeichnung(basis::isoTag(jetzt())), &GesetzesModel::kennzeichnungChanged);

    wennAnders(weggefallene_, Verzeichnis::weggefalleneNormen(*db_, gesetz_, quelle_),
               &GesetzesModel::weggefalleneChanged);
    wennAnders(fussnoten_, Verzeichnis::fussnotenJeParagraph(*db_, gesetz_, quelle_), &GesetzesModel::fussnotenChanged);
    wennAnders(grosseNormen_, Verzeichnis::grosseNormen(*db_, gesetz_, quelle_), &GesetzesModel::grosseNormenChanged);
    abschnittSpeicher_.clear();
    wennAnders(aufgeklappteNormen_, std::set<std::string>{}, &GesetzesModel::aufgeklappteNormenChanged);

    anlagenLaden();

    umgebung_.vorgaben->setzen(letztesGesetzSchluessel, gesetz_ + "|" + quelle_);

    auto gliederung = Verzeichnis::gliederung(*db_, gesetz_, quelle_);
    wennAnders(hatInhaltsverzeichnis_, !gliederung.empty(), &GesetzesModel::hatInhaltsverzeichnisChanged);
    if (gliederung.empty()) gliederung = Verzeichnis::normenVerzeichnis(*db_, gesetz_, quelle_);
    // The row in view belongs to the entries it was taken from: read against the new ones it would
    // name a norm the reader never saw there.
    wennAnders(sichtbar_, std::optional<long long>{}, &GesetzesModel::sichtbarChanged);
    wennAnders(eintraege_, std::move(gliederung), &GesetzesModel::eintraegeChanged);
    baum_ = baumBauen(eintraege_);
    emit baumChanged();

    wennAnders(suchtext_, std::string{}, &GesetzesModel::suchtextChanged);
    wennAnders(treffer_, std::vector<Treffer>{}, &GesetzesModel::trefferChanged);
    wennAnders(zitatVorschlaege_, std::vector<Gesetz>{}, &GesetzesModel::zitatVorschlaegeChanged);
    wennAnders(zitatHinweis_, std::optional<std::string>{}, &GesetzesModel::zitatHinweisChanged);
    wennAnders(oeffnenHinweis_, std::optional<std::string>{}, &GesetzesModel::oeffnenHinweisChanged);
    wennAnders(filter_, std::string{}, &GesetzesModel::filterChanged);
    inhalte_.clear();
    markierAufgabe_.stop();
    wennAnders(markiert_, std::optional<std::string>{}, &GesetzesModel::markiertChanged);

    std::set<long long> aufklappen;
    for (const auto& zweig : baum_) {
        if (aufklappen.size() == aufgeklappteGruppen) break;
        if (!zweig->kinder.empty()) aufklappen.insert(zweig->eintrag.reihenfolge);
    }
    wennAnders(aufgeklappt_, std::move(aufklappen), &GesetzesModel::aufgeklapptChanged);
    zeilenAktualisieren();

    std::optional<Eintrag> eintrag;
    std::optional<library::GefundeneNorm> norm;
    if (paragraph) {
        eintrag = eintragZuParagraph(*paragraph);
        norm = normInhalt(*paragraph);
    }
    // A norm to be shown is the first place in view; the law's top only when there is none, so that
    // neither the pane lays out nor the history takes a place the reader is not brought to.
    if (!eintrag || !norm)
        wennAnders(sichtbar_,
                   eintraege_.empty() ? std::nullopt : std::optional<long long>(eintraege_.front().reihenfolge),
                   &GesetzesModel::sichtbarChanged);
    wennAnders(ziel_, std::optional<long long>{}, &GesetzesModel::zielChanged);

    if (paragraph) {
        if (!norm) {
            const auto bezeichnung = bezeichnungFuer(*paragraph, gesetz_, quelle_, istUeberstaatlich(quelle_));
            wennAnders(
                oeffnenHinweis_,
                std::optional<std::string>("Nicht im Bestand: " + bezeichnung + " " + gesetz_ + quellenZusatz(quelle_)),
                &GesetzesModel::oeffnenHinweisChanged);
            return;
        }
    }

    if (zaehltWechsel_ && !vorherGesetz.empty() && (vorherGesetz != gesetz_ || vorherQuelle != quelle_)) {
        schnellwahl_.merken({vorherGesetz, vorherQuelle}, {gesetz_, quelle_});
        schnellwahl_.speichern();
        emit schnellwahlChanged();
    }

    library::Verlauf::Eintrag neu{
        .gesetz = gesetz_,
        .quelle = quelle_,
        .paragraph = paragraph.value_or(""),
        .bezeichnung = eintrag ? eintrag->bezeichnung : "",
        .gesetzLang = gesetzLang_,
        .titel = eintrag && norm ? norm->titel : "",
        .zuletzt = jetzt(),
    };
    verlauf_.hinzufuegen(std::move(neu));
    verlauf_.speichern();
    emit verlaufChanged();

    // At once, into whichever law: a jump put off would show the law's top in the meantime, for as
    // long as a busy machine takes to lay it out.
    if (eintrag) springeZuEintrag(*eintrag);
}

void GesetzesModel::anlagenLaden() {
    try {
        library::AnlagenSpeicher speicher(dbPfad_, true);
        wennAnders(anlagen_, speicher.anlagen(quelle_, gesetz_), &GesetzesModel::anlagenChanged);
        wennAnders(anlagenFehler_, std::optional<std::string>{}, &GesetzesModel::anlagenFehlerChanged);
    } catch (const std::exception& e) {
        wennAnders(anlagen_, std::vector<library::NormAnlage>{}, &GesetzesModel::anlagenChanged);
        wennAnders(anlagenFehler_, std::optional<std::string>(std::string("Anlagen nicht lesbar: ") + e.what()),
                   &GesetzesModel::anlagenFehlerChanged);
    }
}

void GesetzesModel::springeZuEintrag(const Eintrag& eintrag) {
    sprungAufgabe_.stop();
    sprungZiel_.reset();
    wennAnders(ausstehenderSprung_, std::optional<std::string>{}, &GesetzesModel::ausstehenderSprungChanged);

    auto pfad = pfadZu(eintrag.reihenfolge, baum_).value_or(std::vector<long long>{});
    if (eintrag.istGruppe()) pfad.push_back(eintrag.reihenfolge);
    wennAnders(aufgeklappt_, std::set<long long>(pfad.begin(), pfad.end()), &GesetzesModel::aufgeklapptChanged);
    zeilenAktualisieren();

    wennAnders(ziel_, std::optional<long long>(zielZeile(eintrag)), &GesetzesModel::zielChanged);
    wennAnders(sichtbar_, std::optional<long long>(eintrag.reihenfolge), &GesetzesModel::sichtbarChanged);

    if (eintrag.istGruppe()) return;
    wennAnders(markiert_, std::optional<std::string>(eintrag.paragraph), &GesetzesModel::markiertChanged);
    markierAufgabe_.start();
}

void GesetzesModel::sprungVormerken(const Eintrag& eintrag) {
    wennAnders(ausstehenderSprung_, std::optional<std::string>(eintrag.paragraph),
               &GesetzesModel::ausstehenderSprungChanged);
    sprungZiel_ = eintrag;
    sprungAufgabe_.start();
}

long long GesetzesModel::zielZeile(const Eintrag& eintrag) const {
    const auto it = std::find_if(eintraege_.begin(), eintraege_.end(),
                                 [&](const Eintrag& e) { return e.reihenfolge == eintrag.reihenfolge; });
    if (it == eintraege_.end() || it == eintraege_.begin()) return eintrag.reihenfolge;
    // A norm right under its heading scrolls in with the heading.
    const auto& davor = *(it - 1);
    return davor.istGruppe() ? davor.reihenfolge : eintrag.reihenfolge;
}

std::optional<std::string> GesetzesModel::sichtbarerParagraph() const {
    return paragraphAnZeile(sichtbar_);
}

std::optional<std::string> GesetzesModel::paragraphAnZeile(std::optional<long long> kennung) const {
    if (!kennung) return std::nullopt;
    const long long platz = eintragsplatz(*kennung);
    for (const auto& e : eintraege_)
        if (e.reihenfolge >= platz && !e.istGruppe()) return e.paragraph;
    return std::nullopt;
}

std::optional<GesetzesModel::Eintrag> GesetzesModel::eintragZuParagraph(const std::string& paragraph) const {
    for (const auto& e : eintraege_)
        if (e.paragraph == paragraph) return e;
    return std::nullopt;
}

std::optional<std::string> GesetzesModel::nichtImBestand() const {
    if (bestandFehler_) return std::nullopt;
    if (oeffnenHinweis_) return oeffnenHinweis_;
    // A law stored as last opened that this library lacks, or a desktop-search hit of an older index.
    if (!gesetz_.empty() && eintraege_.empty()) return "Nicht im Bestand: " + gesetz_ + quellenZusatz(quelle_);
    return std::nullopt;
}

std::string GesetzesModel::bezeichnungFuer(const std::string& paragraph, const std::string& gesetz,
                                           const std::string& quelle, bool artikel) const {
    if (gesetz == gesetz_) {
        if (auto eintrag = eintragZuParagraph(paragraph); eintrag && !eintrag->bezeichnung.empty())
            return eintrag->bezeichnung;
    } else if (db_) {
        // Another law labels its norms its own way ("Art. 1" in the GG, whatever is open). Read once
        // per norm: the citation field resolves its text again at every pause in typing.
        auto schluessel = std::make_tuple(quelle, gesetz, paragraph);
        auto it = fremdeBezeichnungen_.find(schluessel);
        if (it == fremdeBezeichnungen_.end())
            it = fremdeBezeichnungen_
                     .emplace(std::move(schluessel), Verzeichnis::normBezeichnung(*db_, gesetz, quelle, paragraph))
                     .first;
        if (it->second) return *it->second;
    }
    if (istUeberstaatlich(quelle)) return "Art. " + paragraph;
    return (artikel ? "Art." : "§") + std::string(" ") + paragraph;
}

}  // namespace browser
