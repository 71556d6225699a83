// What one page of the norm table becomes: the row filter, identifiers, titles.
#include <chrono>

#include "basis/sqlite.h"
#include "library/rechtskreis.h"
#include "suchindex/spotlightbestand.h"
#include "zitat/paragraphzeichen.h"

namespace suchindex {

// The pass compares this key only for equality, with the user default and with the index's own
// copy. A change to its format therefore makes the next pass register everything again.
std::string Spotlightbestand::standSchluessel(const std::optional<library::BibliothekStand>& stand) {
    if (!stand) return "ohne Stand";
    const auto sekunden = std::chrono::duration_cast<std::chrono::seconds>(stand->gebaut.time_since_epoch()).count();
    return stand->version + "|" + std::to_string(sekunden);
}

// Nothing is escaped: a "|" in the source or the law would shift the parts when `zerlegeKennung`
// splits the text. An empty source keeps its place, as in "norm||BGB|823".
std::string Spotlightbestand::kennung(std::string_view quelle, std::string_view gesetz, std::string_view paragraph) {
    std::string text = "norm|";
    text.append(quelle).append("|").append(gesetz).append("|").append(paragraph);
    return text;
}

std::optional<Spotlightbestand::Kennungsteile> Spotlightbestand::zerlegeKennung(std::string_view kennung) {
    std::string_view teile[4];
    std::string_view rest = kennung;
    // Three cuts only, so whatever follows the third "|" stays whole as the paragraph.
    // "norm||BGB|823" gives "norm", "", "BGB" and "823"; the empty source is valid, since federal
    // law has none.
    for (int i = 0; i < 3; ++i) {
        const auto strich = rest.find('|');
        if (strich == std::string_view::npos) return std::nullopt;
        teile[i] = rest.substr(0, strich);
        rest.remove_prefix(strich + 1);
    }
    teile[3] = rest;
    if (teile[0] != "norm" || teile[2].empty() || teile[3].empty()) return std::nullopt;
    return Kennungsteile{std::string(teile[1]), std::string(teile[2]), std::string(teile[3])};
}

bool Spotlightbestand::istNorm(std::string_view paragraph) {
    if (paragraph.empty()) return false;
    if (paragraph.front() >= '0' && paragraph.front() <= '9') return true;
    return paragraph.starts_with("Anlage") || paragraph.starts_with("Anhang");
}

std::string Spotlightbestand::titel(std::string_view label, std::string_view gesetz, std::string_view titelSpalte,
                                    std::string_view quelle) {
    std::string text(label);
    text.append(" ").append(gesetz);
    if (!titelSpalte.empty()) text.append(" – ").append(titelSpalte);
    const auto kreis = library::Rechtskreis::ausCode(quelle);
    // A source code that is not recognised adds no suffix, just like federal and supranational
    // law.
    if (kreis && kreis->fall() != library::Rechtskreis::bund && !kreis->istUeberstaatlich())
        text.append(" · ").append(kreis->name());
    return text;
}

std::set<std::string> Spotlightbestand::artikelGesetze(SQLite::Database& db) {
    // One matching outline row is enough to count the whole law as numbered by articles.
    SQLite::Statement abfrage(db,
                              "SELECT DISTINCT gesetz FROM gliederung WHERE quelle = '' AND bezeichnung LIKE 'Art%'");
    std::set<std::string> gesetze;
    while (abfrage.executeStep()) {
        if (auto gesetz = basis::textOderNichts(abfrage.getColumn(0))) gesetze.insert(std::move(*gesetz));
    }
    return gesetze;
}

std::optional<Spotlightbestand::Seite> Spotlightbestand::seite(SQLite::Database& db, std::int64_t nach, int limit,
                                                               const std::set<std::string>& artikelGesetze) {
    // Paging goes by `id`, so gaps in the numbering do no harm. The limit counts rows read, not
    // entries: a full page may yield few entries or none.
    SQLite::Statement abfrage(db,
                              "SELECT id, quelle, gesetz, paragraph, titel, gesetz_lang FROM normen\n"
                              " WHERE id > ? ORDER BY id LIMIT ?");
    abfrage.bind(1, static_cast<std::int64_t>(nach));
    abfrage.bind(2, limit);
    std::optional<Seite> seite;
    while (abfrage.executeStep()) {
        if (!seite) seite.emplace();
        // Set before the filter: if a page held only skipped rows, `letzte` would otherwise stay 0
        // and the pass would start again from the first row.
        seite->letzte = abfrage.getColumn(0).getInt64();
        const auto quelle = basis::textOderNichts(abfrage.getColumn(1));
        const auto gesetz = basis::textOderNichts(abfrage.getColumn(2));
        const auto paragraph = basis::textOderNichts(abfrage.getColumn(3));
        if (!quelle || !gesetz || !paragraph || !istNorm(*paragraph)) continue;
        const auto kreis = library::Rechtskreis::ausCode(*quelle);
        // The set holds bare law names, so the source must be empty too; otherwise a state law
        // sharing a federal law's name would be labelled by articles.
        const bool artikel =
            kreis && kreis->istUeberstaatlich() ? true : quelle->empty() && artikelGesetze.contains(*gesetz);
        const auto label = zitat::Paragraphzeichen::mitZeichen(*paragraph, artikel);
        // The identifier takes the paragraph as stored, not the label, so that splitting it
        // returns the column's value.
        seite->eintraege.push_back(
            {kennung(*quelle, *gesetz, *paragraph),
             titel(label, *gesetz, basis::textOderNichts(abfrage.getColumn(4)).value_or(""), *quelle),
             basis::textOderNichts(abfrage.getColumn(5)).value_or("")});
    }
    return seite;
}

}  // namespace suchindex
