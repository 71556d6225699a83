/*
 * Writes a law's rows table by table through the importer's connection. `store` opens the
 * savepoint and `gesetzSpeichern` does the work inside it: old rows go first when the law is
 * replaced, then norms, footnotes, status lines and finally the outline. The outline comes last
 * because it also uses headings cut from the norm texts on the way. `ergaenzeStand` is a separate
 * path that only adds status lines and deletes nothing.
 */
#include "tooling/import/speichern.h"

#include <map>
#include <set>

#include "library/in_liste.h"
#include "library/kuerzel.h"
#include "library/lesehilfen.h"
#include "library/schema.h"
#include "normtext/textregeln.h"
#include "tooling/import/gliederungsreste.h"

namespace tooling {
namespace {

// The paragraphs stored for exactly this name of the law.
std::set<std::string> gespeicherteParagraphen(SQLite::Database& db, const std::string& gesetz,
                                              const std::string& quelle) {
    std::set<std::string> paragraphen;
    // Matches the one name exactly, unlike the deletions in `gesetzSpeichern`, which cover every
    // stored name of the law.
    SQLite::Statement abfrage(db, "SELECT paragraph FROM normen WHERE quelle = ? AND gesetz = ?");
    abfrage.bind(1, quelle);
    abfrage.bind(2, gesetz);
    while (abfrage.executeStep()) paragraphen.insert(library::lesen::text(abfrage.getColumn(0)));
    return paragraphen;
}

// The outline entries of an appended document continue after those already stored, so that the
// documents' entries do not interleave in a table of contents ordered by `reihenfolge`.
std::int64_t naechsteReihenfolge(SQLite::Database& db, const std::string& gesetz, const std::string& quelle) {
    SQLite::Statement abfrage(db, "SELECT max(reihenfolge) FROM gliederung WHERE quelle = ? AND gesetz = ?");
    abfrage.bind(1, quelle);
    abfrage.bind(2, gesetz);
    abfrage.executeStep();
    const SQLite::Column hoechste = abfrage.getColumn(0);
    // `max` over no rows still returns one row, holding NULL, so a law without an outline starts
    // at 0. Stored entries 0 to 4 give 5.
    return hoechste.isNull() ? 0 : hoechste.getInt64() + 1;
}

}  // namespace

std::int64_t store(library::GesetzImporter& importer, const std::vector<ParsedNorm>& normen,
                   const std::string& gesetzKurz, const std::string& quelle,
                   const std::vector<ParsedGliederung>& gliederung, bool anhaengen,
                   const std::vector<Standangabe>& stand, const std::vector<library::FussnotenEintrag>& fussnoten,
                   const std::vector<std::string>& vorspann) {
    if (gesetzKurz.empty()) return 0;
    // An empty document never wipes a stored law.
    if (!anhaengen && normen.empty() && gliederung.empty()) return 0;
    // Lives outside the savepoint and is filled by reference. When the body throws, the count is
    // never returned.
    std::int64_t geschrieben = 0;
    importer.mitSicherungspunkt([&] {
        gesetzSpeichern(importer, normen, gesetzKurz, quelle, gliederung, anhaengen, stand, fussnoten, vorspann,
                        geschrieben);
    });
    return geschrieben;
}

void gesetzSpeichern(library::GesetzImporter& importer, const std::vector<ParsedNorm>& normen,
                     const std::string& gesetzKurz, const std::string& quelle,
                     const std::vector<ParsedGliederung>& gliederung, bool anhaengen,
                     const std::vector<Standangabe>& stand, const std::vector<library::FussnotenEintrag>& fussnoten,
                     const std::vector<std::string>& vorspann, std::int64_t& geschrieben) {
    SQLite::Database& db = importer.db();
    const std::string& gesetz = gesetzKurz;
    // Looked up once before any row is deleted, and used for each deletion below.
    const auto namen = importer.gespeicherteNamen(gesetz, quelle);
    if (!anhaengen) {
        // Deleting has to come before the inserts below, or the new rows would go with the old
        // ones.
        library::zeilenLoeschen(db, library::tabelle::normen, quelle, namen);
        library::zeilenLoeschen(db, library::tabelle::satzzaehlungBerechnet, quelle, namen);
    }

    std::map<std::string, int> vorkommen;
    // Counted ahead of the loop, because the first of two equal paragraphs must already know about
    // the second. For `1`, `2`, `2` in a replaced law only `1` gets sentence numbers.
    for (const auto& norm : normen) ++vorkommen[norm.paragraph];
    // Read before the first insert, so it holds only paragraphs of earlier documents. A replaced
    // law starts with an empty set.
    const auto gespeichert = anhaengen ? gespeicherteParagraphen(db, gesetz, quelle) : std::set<std::string>{};

    // The normalised name goes into `gesetz_norm` of each row, beside the name as given in
    // `gesetz`.
    const std::string schluessel = library::kuerzelNormalisieren(gesetz);
    SQLite::Statement einfuegen(
        db,
        "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    std::vector<Gliederungsreste::Normrest> reste;
    reste.reserve(normen.size());
    for (const auto& norm : normen) {
        auto schnitt = Gliederungsreste::schnitt(norm.inhalt, norm.paragraph, norm.titel);
        // Only the headings are moved out of `schnitt`; its `behalten` is still needed for the
        // text below. A norm without a cut gets an empty list, so `reste` keeps one entry per
        // norm.
        reste.push_back({norm.paragraph, norm.titel,
                         schnitt ? std::move(schnitt->ueberschriften) : std::vector<Gliederungsreste::Ueberschrift>{}});
        // The order matters: cut first, then the text rules, then the numbering, so that sentences
        // are counted in the text as it will be stored.
        std::string text = normtext::Textregeln::angewandt(schnitt ? schnitt->behalten : norm.inhalt);
        if (gespeichert.contains(norm.paragraph)) {
            // The paragraph comes twice in the law now: none of its rows may carry numbers.
            satznummernZuruecknehmen(importer, gesetz, quelle, norm.paragraph);
        } else if (vorkommen[norm.paragraph] == 1) {
            text = satznummernMitBeleg(importer, text, gesetz, quelle, norm.paragraph);
        }
        einfuegen.bind(1, gesetz);
        einfuegen.bind(2, norm.gesetzLang);
        einfuegen.bind(3, norm.paragraph);
        einfuegen.bind(4, norm.titel);
        einfuegen.bind(5, text);
        einfuegen.bind(6, schluessel);
        einfuegen.bind(7, quelle);
        einfuegen.exec();
        // SQLite refuses new values on a statement that has run and was not reset.
        einfuegen.reset();
        ++geschrieben;
    }

    // When appending, the outline and footnotes of the earlier documents stay and the new ones
    // join them.
    if (!anhaengen) {
        library::zeilenLoeschen(db, library::Gliederung::tabelle, quelle, namen);
        library::zeilenLoeschen(db, library::tabelle::normFussnote, quelle, namen);
    }
    SQLite::Statement fussnote(db, "INSERT INTO norm_fussnote (gesetz, quelle, paragraph, text) VALUES (?, ?, ?, ?)");
    for (const auto& eintrag : fussnoten) {
        fussnote.bind(1, gesetz);
        fussnote.bind(2, quelle);
        fussnote.bind(3, eintrag.paragraph);
        fussnote.bind(4, eintrag.text);
        fussnote.exec();
        fussnote.reset();
    }

    if (!anhaengen) library::zeilenLoeschen(db, library::tabelle::gesetzStand, quelle, namen);
    SQLite::Statement standzeile(db, "INSERT INTO gesetz_stand (gesetz, quelle, typ, kommentar) VALUES (?, ?, ?, ?)");
    for (const auto& angabe : stand) {
        // Status lines without a kind are dropped here, while `standangabenEinfuegen` stores them.
        if (angabe.typ.empty()) continue;
        standzeile.bind(1, gesetz);
        standzeile.bind(2, quelle);
        standzeile.bind(3, angabe.typ);
        standzeile.bind(4, angabe.kommentar);
        standzeile.exec();
        standzeile.reset();
    }

    // An appended document writes its outline entries as delivered. The cut headings in `reste`
    // and the lines in `vorspann` are used only when the whole law is stored.
    if (anhaengen) {
        gliederungSchreiben(importer, gliederung, gesetz, quelle, naechsteReihenfolge(db, gesetz, quelle));
        return;
    }
    std::vector<std::string> paragraphen;
    paragraphen.reserve(normen.size());
    for (const auto& norm : normen) paragraphen.push_back(norm.paragraph);
    // Needs the paragraphs in norm order, repeats included, to relate the opening lines to them.
    const auto vor = Gliederungsreste::vorUeberschriften(vorspann, paragraphen);
    gliederungSchreiben(importer, Gliederungsreste::gliederung(reste, quelle, gliederung, vor.vor, vor.vollstaendig),
                        gesetz, quelle);
}

void gliederungSchreiben(library::GesetzImporter& importer, const std::vector<ParsedGliederung>& eintraege,
                         const std::string& gesetz, const std::string& quelle, std::int64_t erste) {
    SQLite::Statement einfuegen(
        importer.db(),
        "INSERT INTO gliederung (gesetz, quelle, reihenfolge, stufe, art, kennzahl, bez, titel, "
        "bezeichnung, paragraph) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // With `erste` 5, three entries get 5, 6 and 7. The position comes from the order of
    // `eintraege` alone.
    std::int64_t reihenfolge = erste;
    for (const auto& eintrag : eintraege) {
        einfuegen.bind(1, gesetz);
        einfuegen.bind(2, quelle);
        einfuegen.bind(3, reihenfolge++);
        einfuegen.bind(4, eintrag.stufe);
        einfuegen.bind(5, eintrag.art);
        einfuegen.bind(6, eintrag.kennzahl);
        einfuegen.bind(7, eintrag.bez);
        einfuegen.bind(8, eintrag.titel);
        einfuegen.bind(9, eintrag.bezeichnung);
        einfuegen.bind(10, eintrag.paragraph);
        einfuegen.exec();
        einfuegen.reset();
    }
}

void ergaenzeStand(library::GesetzImporter& importer, const std::vector<Standangabe>& stand, const std::string& gesetz,
                   const std::string& quelle) {
    // The savepoint undoes lines already added when a later one fails.
    importer.mitSicherungspunkt([&] { standangabenEinfuegen(importer, stand, gesetz, quelle); });
}

void standangabenEinfuegen(library::GesetzImporter& importer, const std::vector<Standangabe>& stand,
                           const std::string& gesetz, const std::string& quelle) {
    SQLite::Database& db = importer.db();
    SQLite::Statement zaehlen(
        db, "SELECT count(*) FROM gesetz_stand WHERE gesetz = ? AND quelle = ? AND typ = ? AND kommentar = ?");
    SQLite::Statement einfuegen(db, "INSERT INTO gesetz_stand (gesetz, quelle, typ, kommentar) VALUES (?, ?, ?, ?)");
    for (const auto& angabe : stand) {
        // Both statements take the same four values in the same positions, so one loop binds them.
        for (auto* anweisung : {&zaehlen, &einfuegen}) {
            anweisung->bind(1, gesetz);
            anweisung->bind(2, quelle);
            anweisung->bind(3, angabe.typ);
            anweisung->bind(4, angabe.kommentar);
        }
        // `count(*)` gives exactly one row, so the result of the step needs no check. It also sees
        // lines inserted earlier in this loop, so a line that comes twice in `stand` is stored
        // once.
        zaehlen.executeStep();
        const bool vorhanden = zaehlen.getColumn(0).getInt64() != 0;
        zaehlen.reset();
        if (!vorhanden) einfuegen.exec();
        einfuegen.reset();
    }
}

}  // namespace tooling
