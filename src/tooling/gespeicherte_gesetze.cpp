/*
 * Matches law names with the spelling under which the database stores them, and keeps the alias
 * table in step with it. Names count as the same law when their folded forms are equal within one
 * source. `setzeAlias` writes a single alias and looks up its target through `gespeicherterName`,
 * while `richteAliasZieleAus` goes over the whole table with a map of the stored names.
 */
#include "tooling/gespeicherte_gesetze.h"

#include <map>

#include "basis/text.h"
#include "library/falten.h"
#include "library/lesehilfen.h"

namespace tooling {
namespace {

// The key under which aliases are aligned: source, U+0001, folded law name.
std::string ausrichtungsSchluessel(const std::string& quelle, const std::string& gesetz) {
    return quelle + '\x01' + library::falten(gesetz);
}

}  // namespace

std::optional<std::string> gespeicherterName(library::GesetzImporter& importer, const std::string& gesetz,
                                             const std::string& quelle) {
    const std::string gefaltet = library::falten(gesetz);
    // The importer's query yields candidates with the same law key; the folded comparison then
    // drops those that are spelled differently beyond folding.
    for (auto& name : library::GesetzImporter::namenMitGleichemSchluessel(gesetz, quelle, importer.db())) {
        if (library::falten(name) == gefaltet) return std::move(name);
    }
    return std::nullopt;
}

void setzeAlias(library::GesetzImporter& importer, const std::string& alias, const std::string& auf,
                const std::string& quelle) {
    const std::string gefaltet = library::falten(alias);
    // If the law is not stored yet, the alias leads to the name as given; `richteAliasZieleAus`
    // can align it later.
    const std::string ziel = gespeicherterName(importer, auf, quelle).value_or(auf);
    // Deleting first makes the new row replace the old one, and the source condition leaves the
    // same alias of other sources alone.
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

std::int64_t richteAliasZieleAus(library::GesetzImporter& importer) {
    SQLite::Database& db = importer.db();
    std::map<std::string, std::string> gespeichert;
    {
        SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz, quelle FROM normen");
        while (abfrage.executeStep()) {
            auto gesetz = library::lesen::text(abfrage.getColumn(0));
            // Of two names that fold alike the later one wins.
            gespeichert[ausrichtungsSchluessel(library::lesen::text(abfrage.getColumn(1)), gesetz)] = std::move(gesetz);
        }
    }

    struct Alias {
        std::string alias, gesetz, quelle;
    };
    // SQLite does not nest transactions, so the caller must have none open. An exception before
    // `commit` rolls back every redirection.
    SQLite::Transaction transaktion(db, SQLite::TransactionBehavior::DEFERRED);
    // The rows are collected before the first update, so the table is not changed while a query is
    // still walking through it.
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
        // Rows that already lead to the stored spelling are skipped, so the returned number counts
        // real changes only.
        if (ziel == gespeichert.end() || ziel->second == alias.gesetz) continue;
        umlenken.bind(1, ziel->second);
        umlenken.bind(2, alias.alias);
        // The old target is part of the condition, so another row of the same alias with a
        // different target is not touched.
        umlenken.bind(3, alias.gesetz);
        umlenken.bind(4, alias.quelle);
        umlenken.exec();
        // SQLite takes new bindings only after the statement has been reset.
        umlenken.reset();
        ++geaendert;
    }
    transaktion.commit();
    return geaendert;
}

}  // namespace tooling
