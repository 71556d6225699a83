// The word search in the wording of the open law: debounced on the thread pool while the reader
// types, at once on Return, and on request from the citation field.


#include "basis/abgefangen.h"
#include "basis/text.h"
#include "browser/gesetzes_model.h"
#include "browser/wort_entfernen.h"
#include "citations/zitatsuche.h"
#include "library/falten.h"
#include "plattform/hintergrundarbeit.h"

namespace browser {

namespace Verzeichnis = library::Gesetzesverzeichnis;

namespace {

// Finds words in the open law and jumps to the first hit. While typing, sucheGeaendert stores law,
// source and text as an order, suchAuftragStarten runs it in the background, and
// suchergebnisEmpfangen checks that the answer still fits. sucheAusfuehren reads through db_
// directly instead. Both ways end in trefferSetzen, and a failed read leaves the earlier hits in
// place.
constexpr std::size_t trefferGrenze = 60;
constexpr std::size_t gesetzeJeWort = 40;

// The library's reads answer a failure with an empty result. No hits count only while the library
// still lists the searched law's norms; otherwise the search failed and gives nothing to show.
std::optional<std::vector<GesetzesModel::Treffer>> wortsucheLesen(SQLite::Database& db, const std::string& gesetz,
                                                                  const std::string& quelle, const std::string& text) {
    auto treffer = Verzeichnis::normenSuchen(db, gesetz, quelle, text, trefferGrenze);
    if (treffer.empty() && Verzeichnis::normenVerzeichnis(db, gesetz, quelle).empty()) return std::nullopt;
    return treffer;
}

}  // namespace

void GesetzesModel::sucheGeaendert() {
    suchAufgabe_.stop();
    // Stopping the timer holds back only a search not yet started. The new number also outdates
    // one already running, which could otherwise bring hits back into an emptied field.
    ++suchGeneration_;
    std::string text = basis::trimmen(suchtext_);
    if (text.empty()) {
        suchAuftrag_.reset();
        wennAnders(treffer_, std::vector<Treffer>{}, &GesetzesModel::trefferChanged);
        return;
    }
    suchAuftrag_ = SuchAuftrag{gesetz_, quelle_, std::move(text)};
    suchAufgabe_.start();
}

void GesetzesModel::suchAuftragStarten() {
    if (!suchAuftrag_) return;
    // Travels with the order: if 7 is sent and a keystroke raises the counter to 8, the answer to
    // 7 is dropped.
    const auto generation = suchGeneration_;
    plattform::imHintergrund(
        this, "Wortsuche",
        [pfad = dbPfad_, auftrag = *suchAuftrag_] {
            // The background work opens its own connection and holds copies of path and order, so
            // it touches neither db_ nor the model's fields.
            auto db = Verzeichnis::oeffnen(pfad);
            return wortsucheLesen(*db, auftrag.gesetz, auftrag.quelle, auftrag.text);
        },
        [] { return std::optional<std::vector<Treffer>>{}; },
        [generation, auftrag = *suchAuftrag_](GesetzesModel& model, std::optional<std::vector<Treffer>> ergebnis) {
            model.suchergebnisEmpfangen(generation, auftrag.gesetz, auftrag.quelle, std::move(ergebnis));
        },
        1);
}

void GesetzesModel::suchergebnisEmpfangen(std::uint64_t generation, const std::string& gesetz,
                                          const std::string& quelle, std::optional<std::vector<Treffer>> ergebnis) {
    // A newer keystroke or another law made this result stale.
    if (generation != suchGeneration_ || gesetz != gesetz_ || quelle != quelle_) return;
    // An empty optional is a failed search and changes nothing; an empty list is a search without
    // hits and clears the old ones.
    if (ergebnis) trefferSetzen(std::move(*ergebnis));
}

void GesetzesModel::sucheAusfuehren() {
    const auto text = basis::trimmen(suchtext_);
    if (text.empty() || !db_) {
        wennAnders(treffer_, std::vector<Treffer>{}, &GesetzesModel::trefferChanged);
        return;
    }
    auto ergebnis = basis::abgefangen(
        "Wortsuche", [&] { return wortsucheLesen(*db_, gesetz_, quelle_, text); },
        [] { return std::optional<std::vector<Treffer>>{}; });
    if (ergebnis) trefferSetzen(std::move(*ergebnis));
}

void GesetzesModel::trefferSetzen(std::vector<Treffer> liste) {
    // Back returns to where the reader was before the search, once per search.
    if (treffer_.empty() && !liste.empty()) merkeStelle();
    // Has to follow the check above, which reads the old list: going from 0 to 12 hits remembers
    // the place, going from 12 to 5 does not.
    wennAnders(treffer_, std::move(liste), &GesetzesModel::trefferChanged);
    if (!treffer_.empty()) springeZuParagraph(treffer_.front());
}

void GesetzesModel::springeZuParagraph(Treffer treffer) {
    const auto eintrag = eintragZuParagraph(treffer.paragraph);
    if (!eintrag) return;
    // Expanded before the jump, so that the long norm is already open when the target row changes.
    if (grosseNormen_.contains(treffer.paragraph)) normAufklappen(treffer.paragraph);
    springeZuEintrag(*eintrag);
}

void GesetzesModel::imWortlautSuchen() {
    if (!db_) return;
    std::string text = basis::trimmen(zitatText_);
    const auto zerlegt = citations::Zitatsuche::zerlegen(text);
    if (const auto genannt = gesetzAusWoertern(zerlegt.woerter)) {
        // If the named law is already open, it is not opened again and no place is remembered.
        if (genannt->gesetz != gesetz_ || genannt->quelle != quelle_) {
            merkeStelle();
            oeffneGesetz(genannt->gesetz, genannt->quelle);
        }
        for (const auto& wort : zerlegt.woerter) {
            const auto gefaltet = library::falten(wort);
            const auto gesetze = Verzeichnis::gesetzeSuchen(*db_, wort, gesetzeJeWort);
            // Only an exact match in folded form makes a word a law's name, so a word that merely
            // turns up laws in the search stays in the text. With "Kaufvertrag BGB", only "BGB" is
            // taken out.
            const bool istGesetz = std::any_of(gesetze.begin(), gesetze.end(),
                                               [&](const Gesetz& g) { return library::falten(g.gesetz) == gefaltet; });
            if (istGesetz) text = wortEntfernen(text, wort);
        }
    }
    // Set only after opening, because oeffneGesetz empties suchtext_ and the words would be lost.
    setSuchtext(basis::trimmen(text));
    setZitatText({});
    wennAnders(zitatVorschlaege_, std::vector<Gesetz>{}, &GesetzesModel::zitatVorschlaegeChanged);
    wennAnders(zitatHinweis_, std::optional<std::string>{}, &GesetzesModel::zitatHinweisChanged);
    // If only the law was named, no text is left: this clears the hits and the law stays open.
    sucheAusfuehren();
}

}  // namespace browser
