/*
 * Connects the spellings of law names with the one stored in `normen`, and reads a stored law back
 * into the structures an import works with. Names are compared in folded form and always within
 * one source, while the stored spelling is what aliases point to. Reading a law back also removes
 * the sentence numbers from each text for which a proof row exists, so the norms carry the plain
 * wording.
 */
#include "tooling/import/gespeicherte_gesetze.h"

#include <map>

#include "basis/text.h"
#include "library/falten.h"
#include "library/lesehilfen.h"
#include "tooling/satznummern/belegzeile.h"
#include "tooling/satznummern/satznummern_anwenden.h"

namespace tooling {
namespace {

// The key under which aliases are aligned: source, U+0001, folded law name.
std::string ausrichtungsSchluessel(const std::string& quelle, const std::string& gesetz) {
    // The separator keeps the two parts apart: without it, source "a" with law "bc" and source
    // "ab" with law "c" would give the same key.
    return quelle + '\x01' + library::falten(gesetz);
}

}  // namespace

// The lookup supplies candidates only; the first whose folded form equals that of `gesetz` is
// returned in its stored spelling, and nullopt when none matches.
std::optional<std::string> gespeicherterName(library::GesetzImporter& importer, const std::string& gesetz,
                                             const std::string& quelle) {
    const std::string gefaltet = library::falten(gesetz);
    for (auto& name : library::GesetzImporter::namenMitGleichemSchluessel(gesetz, quelle, importer.db())) {
        if (library::falten(name) == gefaltet) return std::move(name);
    }
    return std::nullopt;
}

void setzeAlias(library::GesetzImporter& importer, const std::string& alias, const std::string& auf,
                const std::string& quelle) {
    const std::string gefaltet = library::falten(alias);
    // When no such law is stored yet, the alias keeps the name as given; `richteAliasZieleAus` can
    // align it once the law exists.
    const std::string ziel = gespeicherterName(importer, auf, quelle).value_or(auf);
    // Removes the alias in its folded and its upper-case form, so an entry written in the other
    // form does not remain beside the new one.
    SQLite::Statement loeschen(importer.db(), "DELETE FROM gesetz_alias WHERE (alias = ? OR alias = ?) AND quelle = ?");
    loeschen.bind(1, gefaltet);
    loeschen.bind(2, basis::gross(alias));
    loeschen.bind(3, quelle);
    loeschen.exec();
    SQLite::Statement einfuegen(importer.db(), "INSERT INTO gesetz_alias (alias, gesetz, quelle) VALUES (?, ?, ?)");
    einfuegen.bind(1, gefaltet);
    einfuegen.bind(2, ziel);
    einfuegen.bind(3, quelle);
    einfuegen.exec();
}

// Opens a transaction of its own, which SQLite refuses inside another one, so the caller must not
// have a transaction or savepoint open on this connection.
std::int64_t richteAliasZieleAus(library::GesetzImporter& importer) {
    SQLite::Database& db = importer.db();
    std::map<std::string, std::string> gespeichert;
    {
        SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz, quelle FROM normen");
        while (abfrage.executeStep()) {
            // The move in the assignment below is harmless to the key: std::move is only a cast,
            // and the key is built before the assignment takes the string.
            auto gesetz = library::lesen::text(abfrage.getColumn(0));
            // Of two names that fold alike the later one wins.
            gespeichert[ausrichtungsSchluessel(library::lesen::text(abfrage.getColumn(1)), gesetz)] = std::move(gesetz);
        }
    }

    struct Alias {
        std::string alias, gesetz, quelle;
    };
    SQLite::Transaction transaktion(db, SQLite::TransactionBehavior::DEFERRED);
    // All aliases are read before the first update, so the table is not changed while a query is
    // still stepping through it.
    std::vector<Alias> aliase;
    {
        SQLite::Statement abfrage(db, "SELECT alias, gesetz, quelle FROM gesetz_alias");
        while (abfrage.executeStep()) {
            aliase.push_back({library::lesen::text(abfrage.getColumn(0)), library::lesen::text(abfrage.getColumn(1)),
                              library::lesen::text(abfrage.getColumn(2))});
        }
    }
    std::int64_t geaendert = 0;
    SQLite::Statement umlenken(db, "UPDATE gesetz_alias SET gesetz = ? WHERE alias = ? AND gesetz = ? AND quelle = ?");
    for (const auto& alias : aliase) {
        const auto ziel = gespeichert.find(ausrichtungsSchluessel(alias.quelle, alias.gesetz));
        // Skips aliases whose law is not stored and those that already match exactly. If "Abc" is
        // stored and an alias points to "ABC", which folds alike, only that alias is redirected.
        if (ziel == gespeichert.end() || ziel->second == alias.gesetz) continue;
        umlenken.bind(1, ziel->second);
        umlenken.bind(2, alias.alias);
        umlenken.bind(3, alias.gesetz);
        umlenken.bind(4, alias.quelle);
        umlenken.exec();
        // SQLite rejects new bindings on a statement that has been stepped and not reset.
        umlenken.reset();
        ++geaendert;
    }
    // If anything above throws, the transaction's destructor rolls back, so either all targets are
    // aligned or none.
    transaktion.commit();
    return geaendert;
}

std::string wortlautOhneSatznummern(library::GesetzImporter& importer, const std::string& text,
                                    const std::string& gesetz, const std::string& quelle,
                                    const std::string& paragraph) {
    const auto zeile = belegzeileLesen(importer.db(), gesetz, quelle, paragraph);
    // Without a proof row there is nothing to remove, and the text is returned unchanged.
    if (!zeile) return text;
    SQLite::Statement zaehlen(importer.db(),
                              "SELECT count(*) FROM normen WHERE quelle = ? AND gesetz = ? AND paragraph = ?");
    zaehlen.bind(1, quelle);
    zaehlen.bind(2, gesetz);
    zaehlen.bind(3, paragraph);
    zaehlen.executeStep();
    // The proof is found by law, source and paragraph alone, so it fits a text only if exactly one
    // norm has that place. Two norms, but also none, raise the error.
    if (zaehlen.getColumn(0).getInt64() != 1) {
        throw SatznummernFehler(SatznummernFehler::doppelteFundstelle, gesetz, quelle, paragraph);
    }
    return zeile->lesen().entferne(text);
}

// `zeile` must stand on a row and contain the four columns read here by name. The paragraph is
// read before the text because the proof lookup needs it.
ParsedNorm parsedNormAusZeile(library::GesetzImporter& importer, const SQLite::Statement& zeile,
                              const std::string& gesetz, const std::string& quelle) {
    using library::lesen::text;
    ParsedNorm norm;
    norm.gesetzLang = text(zeile.getColumn("gesetz_lang"));
    norm.paragraph = text(zeile.getColumn("paragraph"));
    norm.titel = text(zeile.getColumn("titel"));
    norm.inhalt = wortlautOhneSatznummern(importer, text(zeile.getColumn("inhalt")), gesetz, quelle, norm.paragraph);
    return norm;
}

ImportPraefix importPraefix(library::GesetzImporter& importer, const std::string& gesetz, const std::string& quelle) {
    using library::lesen::text;
    SQLite::Database& db = importer.db();
    // Binds the law first and the source second, so each query passed in must have its
    // placeholders in that order, the reverse of the count query above.
    const auto abfrage = [&](const char* sql) {
        SQLite::Statement anweisung(db, sql);
        anweisung.bind(1, gesetz);
        anweisung.bind(2, quelle);
        return anweisung;
    };
    ImportPraefix praefix;
    // Ordering by id gives the norms in the order of their row ids; the two queries below promise
    // no order.
    auto normen = abfrage("SELECT * FROM normen WHERE gesetz = ? AND quelle = ? ORDER BY id");
    while (normen.executeStep()) praefix.normen.push_back(parsedNormAusZeile(importer, normen, gesetz, quelle));
    auto stand = abfrage("SELECT * FROM gesetz_stand WHERE gesetz = ? AND quelle = ?");
    while (stand.executeStep()) {
        praefix.stand.push_back({text(stand.getColumn("typ")), text(stand.getColumn("kommentar"))});
    }
    auto fussnoten = abfrage("SELECT * FROM norm_fussnote WHERE gesetz = ? AND quelle = ?");
    while (fussnoten.executeStep()) {
        praefix.fussnoten.push_back({text(fussnoten.getColumn("paragraph")), text(fussnoten.getColumn("text"))});
    }
    return praefix;
}

}  // namespace tooling
