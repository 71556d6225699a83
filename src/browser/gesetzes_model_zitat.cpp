// The citation field: a typed citation becomes hits, suggested laws or a one-line hint, and the
// reader steps through the hits and opens one.

#include <algorithm>
#include <set>

#include "basis/abgefangen.h"
#include "basis/text.h"
#include "browser/gesetzes_model.h"
#include "citations/norm_parser.h"
#include "citations/zitatsuche.h"
#include "library/kuerzel.h"
#include "library/rechtskreis.h"
#include "zitat/paragraphzeichen.h"

namespace browser {

namespace Verzeichnis = library::Gesetzesverzeichnis;
namespace Zitatsuche = citations::Zitatsuche;

namespace {

// Passed to the register search as its limit, so a longer list of matching laws never reaches the
// suggestions.
constexpr std::size_t vorschlagGrenze = 12;

// A law in which the typed paragraphs will be looked up. zitatAufloesen gathers these first, so
// that what belongs to the law (whether it is the open one, its short status) is worked out once
// per law and not again for each paragraph.
struct Kandidat {
    std::string gesetz;
    std::string quelle;
    std::string lang;
    bool offen = false;
    std::optional<std::string> stand;
};

// Tells the ordering by precedence where a law keeps its source; both ways of resolving a citation
// pass it along.
std::string quelleVon(const library::Gesetzesverzeichnis::Gesetz& g) {
    return g.quelle;
}

}  // namespace

// Nothing is resolved here. While the task is active the hits may still belong to an earlier text;
// zitatAufloesen stops it, and zitatBestaetigen asks for it before it trusts the hits.
void GesetzesModel::zitatGeaendert() {
    zitatAufgabe_.start();
}

// Kept per source and law, because the same law comes up for several paragraphs and again with
// each change of the text; only the first request asks the database. Without a database nothing is
// stored, so a call after it has loaded still gets a real answer.
std::optional<std::string> GesetzesModel::kurzstand(const std::string& gesetz, const std::string& quelle) const {
    if (!db_) return std::nullopt;
    const auto schluessel = std::make_pair(quelle, gesetz);
    if (auto it = kurzstaende_.find(schluessel); it != kurzstaende_.end()) return it->second;
    return kurzstaende_[schluessel] = Verzeichnis::stand(*db_, gesetz, quelle).kurzangabe();
}

// The last step of both ways of resolving. Hits and the hint about missing norms can stand side by
// side: when one of two paragraphs exists, the list shows it and the hint names the other.
void GesetzesModel::fundstellenSetzen(std::vector<Fundstelle> liste, const std::vector<std::string>& fehlende) {
    // Hits in the open law move to the front and the order is otherwise kept: closed A, open B,
    // closed C becomes B, A, C. As the selection was reset to 0, Return then takes B.
    std::stable_partition(liste.begin(), liste.end(), [](const Fundstelle& f) { return f.istOffen; });
    wennAnders(fundstellen_, std::move(liste), &GesetzesModel::fundstellenChanged);
    // The hint is left as it is here; zitatAufloesen has already cleared it before the lookup.
    if (fehlende.empty()) return;
    std::string hinweis = "Nicht vorhanden: ";
    for (std::size_t i = 0; i < fehlende.size(); ++i) hinweis += (i ? ", " : "") + fehlende[i];
    wennAnders(zitatHinweis_, std::optional<std::string>(std::move(hinweis)), &GesetzesModel::zitatHinweisChanged);
}

// Needs register_ to be set, which zitatAufloesen has checked before it calls. keinTreffer is
// shown only when the search finds nothing.
void GesetzesModel::gesetzeVorschlagen(const std::string& suche, std::string keinTreffer) {
    auto vorschlaege = register_->suchen(suche, vorschlagGrenze);
    if (vorschlaege.empty())
        wennAnders(zitatHinweis_, std::optional<std::string>(std::move(keinTreffer)),
                   &GesetzesModel::zitatHinweisChanged);
    // Laws suggested for what is typed take the sidebar over from the recent laws.
    if (!vorschlaege.empty()) setZeigtVerlauf(false);
    // Comes last because it moves the list that the tests above still read. An empty result is set
    // as well.
    wennAnders(zitatVorschlaege_, std::move(vorschlaege), &GesetzesModel::zitatVorschlaegeChanged);
}

// Compares the whole trimmed text, upper-cased, with the keys of the register: "bgb" matches the
// key "BGB", "823 bgb" does not. Callers use it so that a number that is part of an abbreviation
// is not taken for a paragraph.
bool GesetzesModel::zitatNenntKuerzel() const {
    return register_ && register_->nachKuerzel().contains(basis::gross(basis::trimmen(zitatText_)));
}

// Clears the old suggestions, hint, hits and selection first, because many of the returns below
// set only one of them or none. The cases then go from the most definite to the vaguest: the text
// is itself an abbreviation, a book with its number, complete citations, no paragraph at all, a
// law among the words, an unknown word, and last a bare number for the open law. Moving a case up
// can take texts away from those after it.
void GesetzesModel::zitatAufloesen() {
    zitatAufgabe_.stop();
    wennAnders(zitatVorschlaege_, std::vector<Gesetz>{}, &GesetzesModel::zitatVorschlaegeChanged);
    wennAnders(zitatHinweis_, std::optional<std::string>{}, &GesetzesModel::zitatHinweisChanged);
    wennAnders(fundstellen_, std::vector<Fundstelle>{}, &GesetzesModel::fundstellenChanged);
    setGewaehlteFundstelle(0);

    const std::string text = basis::trimmen(zitatText_);
    if (text.empty()) return;
    if (!register_ || !db_) {
        wennAnders(zitatHinweis_, std::optional<std::string>("Gesetzesverzeichnis wird geladen …"),
                   &GesetzesModel::zitatHinweisChanged);
        return;
    }
    // The laws are suggested with the one so named first, not those of the word after the number.
    if (zitatNenntKuerzel()) {
        gesetzeVorschlagen(text, "Kein Gesetz zu „" + text + "“");
        return;
    }

    const auto zerlegt = Zitatsuche::zerlegen(text);
    // Decides between article and paragraph sign, both in the designation of the hits and in the
    // hint about missing ones.
    const bool artikel = Zitatsuche::nenntArtikel(text);
    // "823 BGB" reads as a paragraph only with its sign; an article or a sign already there stays.
    const bool zeichenDavor = !zerlegt.paragraphs.empty() && text.find("§") == std::string::npos && !artikel;
    const auto zitate = citations::NormParser::parse(zeichenDavor ? "§ " + text : text);
    // One citation with a guessed law makes the whole list unusable; the text is then read through
    // its words and numbers instead.
    const bool zitateBrauchbar =
        !zitate.empty() &&
        std::none_of(zitate.begin(), zitate.end(), [](const zitat::NormReference& z) { return z.gesetzVermutet; });

    std::vector<Kandidat> kandidaten;
    // An abbreviation can stand for laws of several sources. All of them become candidates in
    // order of precedence, so one paragraph may give a hit in each.
    const auto kandidatenMitKuerzel = [&](const std::string& kuerzel) {
        for (const auto& g : rechtskreisvorrang().geordnet(register_->gesetze(kuerzel), kuerzel, quelleVon))
            kandidaten.push_back({g.gesetz, g.quelle, g.gesetzLang, g.gesetz == gesetz_ && g.quelle == quelle_,
                                  kurzstand(g.gesetz, g.quelle)});
    };
    // A copy, since the book case replaces it: in "1 SGB 5" the 5 belongs to the law and must not
    // be looked up as a paragraph.
    auto paragraphs = zerlegt.paragraphs;

    // A book typed as "1 sgb v" or "1 SGB 5": the parser guesses the law or takes the word before the
    // number for it, a law the register does not know.
    const auto buch = buchMitNummer(text);
    // Reads buch without a test, so it may run only where buch is known to hold a value; the
    // condition below checks that first.
    const auto nurDasWort = [&](const zitat::NormReference& z) {
        return basis::gross(z.gesetz) == basis::gross(buch->wort);
    };
    // Usable citations still win over the book as soon as one of them names a law other than the
    // bare word.
    if (buch && (!zitateBrauchbar || std::all_of(zitate.begin(), zitate.end(), nurDasWort))) {
        kandidatenMitKuerzel(buch->kuerzel);
        paragraphs = Zitatsuche::zerlegen(buch->rest).paragraphs;
    } else if (zitateBrauchbar) {
        // Parsed citations each bring their own law and paragraph, so the common candidates are
        // not needed.
        ergebnisseAusZitaten(zitate);
        return;
    } else if (zerlegt.paragraphs.empty()) {
        gesetzeVorschlagen(text, "Kein Gesetz zu „" + text + "“");
        return;
    } else if (const auto genannt = gesetzAusWoertern(zerlegt.woerter)) {
        // Only the abbreviation of the law found is used: the lookup covers every law that carries
        // it, not just the one gesetzAusWoertern picked.
        kandidatenMitKuerzel(genannt->gesetz);
    } else if (!zerlegt.woerter.empty()) {
        // Further words are not searched; the first one alone decides the suggestions and the
        // hint.
        const auto& wort = zerlegt.woerter.front();
        gesetzeVorschlagen(wort, "Kein Gesetz zu „" + wort + "“ gefunden");
        return;
    } else if (!gesetz_.empty()) {
        // "823" typed with a law open is looked up in that law, which is why the flag for the open
        // law is simply true.
        kandidaten.push_back({gesetz_, quelle_, gesetzLang_, true, kurzstand(gesetz_, quelle_)});
    } else {
        // A bare paragraph number with no law open names nothing to look in.
        return;
    }

    std::vector<Fundstelle> hits;
    std::vector<std::string> fehlende;
    // Each paragraph is tried in each candidate and counts as missing only when none has it. With
    // paragraphs 1 and 999 and two laws that both have only 1, this gives two hits and one missing
    // entry.
    for (const auto& paragraph : paragraphs) {
        bool gefunden = false;
        for (const auto& k : kandidaten) {
            const auto norm = Verzeichnis::norm(*db_, k.gesetz, k.quelle, paragraph);
            if (!norm) continue;
            gefunden = true;
            hits.push_back({k.gesetz, k.quelle, k.lang, paragraph,
                            bezeichnungFuer(paragraph, k.gesetz, k.quelle, artikel), norm->titel, k.offen, k.stand});
        }
        // The hint names the first candidate, the one with the highest precedence; the test for an
        // empty list protects front().
        if (!gefunden && !kandidaten.empty())
            fehlende.push_back((artikel ? "Art." : "§") + std::string(" ") + paragraph + " " +
                               kandidaten.front().gesetz);
    }
    fundstellenSetzen(std::move(hits), fehlende);
}

// Each citation finds its laws on its own, in stages that run only while the earlier ones found
// nothing: the abbreviation as written, its normalised form, the aliases in the database, and last
// an addition in the abbreviation that names a jurisdiction. The hits of all citations share one
// list without duplicates.
void GesetzesModel::ergebnisseAusZitaten(const std::vector<zitat::NormReference>& zitate) {
    if (!register_ || !db_) return;
    const auto vorrang = rechtskreisvorrang();
    std::vector<Fundstelle> hits;
    std::vector<std::string> fehlende;
    std::set<std::string> schon;

    for (const auto& angabe : zitate) {
        auto kandidaten = register_->gesetze(angabe.gesetz);
        if (kandidaten.empty()) kandidaten = register_->gesetze(library::kuerzelNormalisieren(angabe.gesetz));
        if (kandidaten.empty()) {
            // An alias whose target the register does not know is passed over.
            for (const auto& alias : Verzeichnis::aliasZiele(*db_, angabe.gesetz))
                if (auto g = register_->gesetz(alias.gesetz, alias.quelle)) kandidaten.push_back(*g);
        }
        if (kandidaten.empty()) {
            if (const auto zusatz = library::Rechtskreis::ausKuerzelZusatz(angabe.gesetz)) {
                const auto& code = zusatz->rechtskreis.code();
                for (const auto& name : zusatz->namen) {
                    auto g = register_->gesetz(name, code);
                    // The register's answer counts only if its source is exactly the jurisdiction
                    // named; the first name that meets this ends the search.
                    if (g && g->quelle == code) {
                        kandidaten.push_back(*g);
                        break;
                    }
                }
            }
        }
        // Ordered once after all stages, whichever of them found the laws.
        vorrang.ordnen(kandidaten, angabe.gesetz, quelleVon);

        bool gefunden = false;
        for (const auto& k : kandidaten) {
            const auto norm = Verzeichnis::norm(*db_, k.gesetz, k.quelle, angabe.paragraph);
            if (!norm) continue;
            gefunden = true;
            Fundstelle hit{k.gesetz,
                           k.quelle,
                           k.gesetzLang,
                           angabe.paragraph,
                           bezeichnungFuer(angabe.paragraph, k.gesetz, k.quelle, angabe.isArtikel),
                           norm->titel,
                           k.gesetz == gesetz_ && k.quelle == quelle_,
                           kurzstand(k.gesetz, k.quelle)};
            // The id is read before the hit is moved. A norm cited twice is listed once, and since
            // it is already marked as found, the repetition is not reported as missing.
            if (schon.insert(hit.id()).second) hits.push_back(std::move(hit));
        }
        // Also reached when no law was found at all, as the loop above then does not run. The hint
        // repeats the abbreviation as cited.
        if (!gefunden)
            fehlende.push_back(zitat::Paragraphzeichen::mitZeichen(angabe.paragraph, angabe.isArtikel) + " " +
                               angabe.gesetz);
    }
    fundstellenSetzen(std::move(hits), fehlende);
}

// Takes the first reading whose abbreviation the register has and whose remaining text still holds
// a paragraph. A book named without a paragraph therefore gives nothing and is handled by the
// later cases.
std::optional<GesetzMitNummer> GesetzesModel::buchMitNummer(const std::string& text) const {
    if (!register_) return std::nullopt;
    for (auto& genannt : gesetzeMitNummer(text))
        if (!register_->gesetze(genannt.kuerzel).empty() && !Zitatsuche::zerlegen(genannt.rest).paragraphs.empty())
            return std::move(genannt);
    return std::nullopt;
}

// The first word that is an abbreviation decides, and later words are not looked at. Among laws
// sharing it the one with the largest number of norms wins, and a tie keeps the earlier: 30, 120,
// 120 gives the second.
std::optional<GesetzesModel::Gesetz> GesetzesModel::gesetzAusWoertern(const std::vector<std::string>& woerter) const {
    if (!register_) return std::nullopt;
    const auto& nachKuerzel = register_->nachKuerzel();
    for (const auto& wort : woerter) {
        const auto it = nachKuerzel.find(basis::gross(basis::trimmen(wort)));
        if (it == nachKuerzel.end() || it->second.empty()) continue;
        const Gesetz* bestes = &it->second.front();
        for (const auto& g : it->second)
            if (g.anzahlNormen > bestes->anzahlNormen) bestes = &g;
        return *bestes;
    }
    return std::nullopt;
}

void GesetzesModel::fundstelleVerschieben(int schritt) {
    const int anzahl = static_cast<int>(fundstellen_.size());
    // Without hits the remainder below would divide by zero.
    if (anzahl == 0) return;
    // Wraps round at both ends. In C++ the remainder keeps the sign, hence the added count: with 3
    // hits, one step back from 0 gives -1, then 2, and 2 stays.
    setGewaehlteFundstelle(((gewaehlteFundstelle_ + schritt) % anzahl + anzahl) % anzahl);
}

// Empties the hits and suggestions, so a caller that still needs one of them must hold a copy, as
// oeffneFundstelle does with its parameter.
void GesetzesModel::zitatFeldLeeren() {
    wennAnders(fundstellen_, std::vector<Fundstelle>{}, &GesetzesModel::fundstellenChanged);
    setGewaehlteFundstelle(0);
    setZitatText({});
    wennAnders(zitatVorschlaege_, std::vector<Gesetz>{}, &GesetzesModel::zitatVorschlaegeChanged);
    wennAnders(zitatHinweis_, std::optional<std::string>{}, &GesetzesModel::zitatHinweisChanged);
}

// Hits come before suggestions. A hit in the open law is reached by a jump, without opening the
// law again; if the outline has no entry for its paragraph, it is opened like a hit in another
// law.
void GesetzesModel::zitatBestaetigen() {
    if (basis::trimmen(zitatText_).empty()) return;
    // Return typed before the pause after the last key: the hits of the text as it stands now, not
    // none or those of an earlier text.
    if (zitatAufgabe_.isActive()) basis::abgefangen("Zitat auflösen", [this] { zitatAufloesen(); });
    if (!fundstellen_.empty()) {
        // Brings the selection into the range of the list: with 3 hits, -1 becomes 0 and 7 becomes
        // 2.
        const auto index =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(gewaehlteFundstelle_, 0)), fundstellen_.size() - 1);
        // A copy, because the list is emptied before the hit is used up.
        const auto fundstelle = fundstellen_[index];
        if (fundstelle.gesetz == gesetz_ && fundstelle.quelle == quelle_) {
            if (const auto eintrag = eintragZuParagraph(fundstelle.paragraph)) {
                wennAnders(fundstellen_, std::vector<Fundstelle>{}, &GesetzesModel::fundstellenChanged);
                setGewaehlteFundstelle(0);
                setZitatText({});
                wennAnders(zitatHinweis_, std::optional<std::string>{}, &GesetzesModel::zitatHinweisChanged);
                // The place must be remembered before the jump, or Back would have the target
                // instead of where the reader was.
                merkeStelle();
                springeZuEintrag(*eintrag);
                return;
            }
        }
        oeffneFundstelle(fundstelle);
        return;
    }
    // With no hit, a text containing a paragraph number opens no suggestion on Return, unless the
    // whole text is an abbreviation.
    if ((Zitatsuche::zerlegen(zitatText_).paragraphs.empty() || zitatNenntKuerzel()) && !zitatVorschlaege_.empty())
        oeffneVorschlag(zitatVorschlaege_.front());
}

void GesetzesModel::oeffneFundstelle(Fundstelle fundstelle) {
    merkeStelle();
    zitatFeldLeeren();
    oeffneGesetz(fundstelle.gesetz, fundstelle.quelle, fundstelle.paragraph);
}

// Takes the law by value, as zitatBestaetigen passes an element of the very list that is emptied
// here.
void GesetzesModel::oeffneVorschlag(Gesetz gesetz) {
    merkeStelle();
    const auto zerlegt = Zitatsuche::zerlegen(zitatText_);
    std::optional<std::string> paragraph;
    // Has to be read before the text is cleared below. A number typed beside the law's name opens
    // the law at that paragraph, the first if there are several; a number within an abbreviation
    // does not.
    if (!zerlegt.paragraphs.empty() && !zitatNenntKuerzel()) paragraph = zerlegt.paragraphs.front();
    setZitatText({});
    wennAnders(zitatVorschlaege_, std::vector<Gesetz>{}, &GesetzesModel::zitatVorschlaegeChanged);
    wennAnders(zitatHinweis_, std::optional<std::string>{}, &GesetzesModel::zitatHinweisChanged);
    oeffneGesetz(gesetz.gesetz, gesetz.quelle, paragraph);
}

// True for "BGB", false for "823 BGB". An empty field is false too, as it holds no citation that
// could lack a paragraph.
bool GesetzesModel::zitatOhneParagraph() const {
    const auto text = basis::trimmen(zitatText_);
    if (text.empty()) return false;
    const auto zerlegt = Zitatsuche::zerlegen(text);
    return zerlegt.paragraphs.empty() || zerlegt.paragraphs.front().empty();
}

// Compares without case against the beginning of the abbreviation and of the long name. An empty
// text would be the beginning of every name, so it is ruled out first.
bool GesetzesModel::zitatPasstZuVorschlag() const {
    const auto text = basis::klein(basis::trimmen(zitatText_));
    if (text.empty()) return false;
    return std::any_of(zitatVorschlaege_.begin(), zitatVorschlaege_.end(), [&](const Gesetz& g) {
        return basis::klein(g.gesetz).starts_with(text) || basis::klein(g.gesetzLang).starts_with(text);
    });
}

}  // namespace browser
