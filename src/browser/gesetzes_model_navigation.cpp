// Back and Forward between places, the history entry of the open law following the norm in view,
// the recent laws and the quick-switch chips.

#include "browser/gesetzes_model.h"
#include "browser/kurzbezeichnung.h"
#include "library/rechtskreis.h"
#include "zitat/paragraphzeichen.h"

namespace browser {

// Tracks where the reader is and was, as places made of law, source and an optional paragraph. A
// pending jump outranks the norm in view, and that outranks the paragraph asked for on opening.
// Ways out of the open law remember the place before calling oeffneGesetz, which overwrites the
// fields it is read from. Scrolling feeds the history, and the history in turn supplies the chips
// with laws, long names and the paragraph to return to.
std::optional<Lesestelle> GesetzesModel::aktuelleStelle() const {
    if (gesetz_.empty()) return std::nullopt;
    std::optional<std::string> paragraph = ausstehenderSprung_;
    if (!paragraph) paragraph = sichtbarerParagraph();
    if (!paragraph) paragraph = angeforderterParagraph_;
    return Lesestelle{gesetz_, quelle_, paragraph};
}

void GesetzesModel::stellenGeaendert() {
    emit zurueckStellenChanged();
    emit vorwaertsStellenChanged();
}

void GesetzesModel::merkeStelle(const std::optional<Lesestelle>& stelle) {
    const auto ort = stelle ? stelle : aktuelleStelle();
    if (!ort) return;
    // A copy from before the change, so that each signal goes out only if its own list differs.
    const auto vorher = stellen_;
    stellen_.merken(*ort);
    if (stellen_.zurueckStellen() != vorher.zurueckStellen()) emit zurueckStellenChanged();
    if (stellen_.vorwaertsStellen() != vorher.vorwaertsStellen()) emit vorwaertsStellenChanged();
}

void GesetzesModel::zurueck() {
    // The current place has to be read here, before geheZu changes the law or the row in view.
    const auto ziel = stellen_.zurueck(aktuelleStelle());
    stellenGeaendert();
    if (ziel) geheZu(*ziel);
}

void GesetzesModel::vorwaerts() {
    const auto ziel = stellen_.vorwaerts(aktuelleStelle());
    stellenGeaendert();
    if (ziel) geheZu(*ziel);
}

void GesetzesModel::geheZu(const Lesestelle& stelle) {
    setZeigtVerlauf(false);
    // Within the open law a jump is enough and keeps search text, hits and filter, which
    // oeffneGesetz would clear. A place without a paragraph, or with one the entries lack, goes
    // through opening.
    if (stelle.gesetz == gesetz_ && stelle.quelle == quelle_ && stelle.paragraph) {
        if (auto eintrag = eintragZuParagraph(*stelle.paragraph)) {
            springeZuEintrag(*eintrag);
            return;
        }
    }
    oeffneGesetz(stelle.gesetz, stelle.quelle, stelle.paragraph);
}

std::string GesetzesModel::normBezeichnung(const std::string& paragraph) const {
    if (auto eintrag = eintragZuParagraph(paragraph)) return eintrag->bezeichnung;
    const auto kreis = library::Rechtskreis::ausCode(quelle_);
    return zitat::Paragraphzeichen::mitZeichen(paragraph, kreis && kreis->istUeberstaatlich());
}

void GesetzesModel::sichtbarGeaendert() {
    // A heading in view counts as the first norm after it, so the history gets a norm even while
    // the reader is on a heading.
    const auto paragraph = sichtbarerParagraph();
    if (!paragraph) return;
    const auto eintrag = eintragZuParagraph(*paragraph);
    if (!eintrag) return;
    pfadAufklappen(eintrag->reihenfolge);
    verlaufAktualisieren(*eintrag);
}

void GesetzesModel::verlaufAktualisieren(const Eintrag& eintrag) {
    const auto vorher = verlauf_.eintraege;
    verlauf_.stelleMerken(gesetz_, quelle_, eintrag.paragraph, eintrag.bezeichnung, eintrag.titel, jetzt());
    if (verlauf_.eintraege != vorher) emit verlaufChanged();
    // Scrolling through a law writes the history once, after the reader stops.
    verlaufAufgabe_.start();
}

void GesetzesModel::verlaufSofortSpeichern() {
    // The delayed write is called off first, as the save below already covers it.
    verlaufAufgabe_.stop();
    verlauf_.speichern();
}

void GesetzesModel::verlaufUmschalten() {
    if (!zeigtVerlauf_) {
        verlauf_.heuteLaden(jetzt());
        emit verlaufChanged();
    }
    setZeigtVerlauf(!zeigtVerlauf_);
}

// Taken by value: opening adds to verlauf_, and a reference to one of its entries might not
// survive that.
void GesetzesModel::oeffneVerlaufseintrag(library::Verlauf::Eintrag eintrag) {
    setZeigtVerlauf(false);
    merkeStelle();
    // The history stores "no paragraph" as an empty string. Passed on as it is, it would be looked
    // up as a norm instead of opening the law at its top.
    oeffneGesetz(eintrag.gesetz, eintrag.quelle,
                 eintrag.paragraph.empty() ? std::nullopt : std::optional<std::string>(eintrag.paragraph));
}

void GesetzesModel::verlaufLeeren() {
    verlauf_.eintraege.clear();
    verlauf_.speichern();
    emit verlaufChanged();
}

std::vector<Schnellwahl::Feld> GesetzesModel::schnellwahlFelder() const {
    std::optional<Schnellwahl::Ziel> offen;
    if (!gesetz_.empty()) offen = Schnellwahl::Ziel{gesetz_, quelle_};
    std::vector<Schnellwahl::Ziel> zuletzt;
    for (const auto& e : verlauf_.eintraege) zuletzt.push_back({e.gesetz, e.quelle});
    return schnellwahl_.vorschlaege(offen, zuletzt, 6);
}

std::string GesetzesModel::langname(const std::string& gesetz, const std::string& quelle) const {
    // Entries without a long name are passed over, so that the register can still supply it. If
    // neither knows the law, the result is empty.
    for (const auto& e : verlauf_.eintraege)
        if (e.gesetz == gesetz && e.quelle == quelle && !e.gesetzLang.empty()) return e.gesetzLang;
    if (register_) {
        if (auto treffer = register_->gesetz(gesetz, quelle)) return treffer->gesetzLang;
    }
    return {};
}

std::string GesetzesModel::kurzbezeichnung(const std::string& gesetz, const std::string& quelle) const {
    return browser::kurzbezeichnung(gesetz, quelle, langname(gesetz, quelle));
}

std::string GesetzesModel::schnellwahlHinweis(const Schnellwahl::Feld& feld) const {
    return browser::schnellwahlHinweis(feld.gemeinsam, gesetz_, langname(feld.ziel.gesetz, feld.ziel.quelle));
}

void GesetzesModel::oeffneSchnellwahl(std::string gesetz, std::string quelle) {
    setZeigtVerlauf(false);
    merkeStelle();
    std::optional<std::string> paragraph;
    // The first entry of this law decides, even without a paragraph: if the first has none and a
    // later one has "5", the law opens without a paragraph.
    for (const auto& e : verlauf_.eintraege) {
        if (e.gesetz != gesetz || e.quelle != quelle) continue;
        if (!e.paragraph.empty()) paragraph = e.paragraph;
        break;
    }
    oeffneGesetz(gesetz, quelle, paragraph);
}

}  // namespace browser
