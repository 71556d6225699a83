/*
 * Answers questions about one law of one source from the library database: its status, norms,
 * outline and footnotes. The queries on a single law first resolve the given name to the stored
 * spelling, then bind it together with the source, and hand back owned values. A failed read
 * yields the same empty result as a law without matching rows, so callers cannot tell the two
 * apart. The overloads that take a path open the library for one call and delegate to those that
 * take a connection. The hash functions at the end let the result types serve as keys in unordered
 * containers.
 */
#include "library/gesetzesverzeichnis.h"

#include <sqlite3.h>

#include <cstdint>
#include <utility>

#include "basis/sqlite.h"
#include "basis/text.h"
#include "library/falten.h"
#include "library/gesetz_importer.h"
#include "library/lesehilfen.h"
#include "library/quellen_gruppe.h"
#include "zitat/paragraphzeichen.h"

namespace library::Gesetzesverzeichnis {

namespace {

// Turns a failed opening into null, which the path overloads answer with an empty result instead
// of an exception.
std::unique_ptr<SQLite::Database> oeffnenOderNichts(const std::filesystem::path& pfad) {
    try {
        return oeffnen(pfad);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A statement over one law of one source; binds the resolved name and the source as ?1 and ?2.
SQLite::Statement gesetzesAbfrage(SQLite::Database& db, const char* sql, std::string_view gesetz,
                                  std::string_view quelle) {
    // Plain placeholders are numbered in the order they appear, so the SQL passed in must name the
    // law first and the source second. Further values are bound by the caller from index 3 on.
    SQLite::Statement abfrage(db, sql);
    abfrage.bind(1, gespeicherterName(db, gesetz, quelle));
    abfrage.bind(2, std::string(quelle));
    return abfrage;
}

// European and international law numbers its provisions as articles.
std::string bezeichnungImVerzeichnis(const std::string& paragraph, std::string_view quelle) {
    return zitat::Paragraphzeichen::mitZeichen(paragraph, istUeberstaatlicheQuelle(quelle));
}

// Expects the paragraph in column 0 and the text in column 1; both footnote queries select them in
// this order.
FussnotenEintrag fussnoteAusZeile(const SQLite::Statement& abfrage) {
    return {lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1))};
}

}  // namespace

// Resolves in two steps: the alias within the source first, then the spelling under which that
// name is stored. If the alias lookup throws, the given name goes into the second step; if no
// stored spelling is found, the name from the first step is returned. An exception from the second
// step reaches the caller.
std::string gespeicherterName(SQLite::Database& db, std::string_view gesetz, std::string_view quelle) {
    std::string name;
    try {
        name = GesetzImporter::aliasInQuelle(gesetz, quelle, db);
    } catch (const std::exception&) {
        name = std::string(gesetz);
    }
    if (auto gespeichert = GesetzImporter::gespeicherteSchreibweise(name, quelle, db)) return *gespeichert;
    return name;
}

std::unique_ptr<SQLite::Database> oeffnen(const std::filesystem::path& pfad) {
    if (auto db = basis::oeffneLesend(pfad)) return db;
    // Read-write only for a file that exists, so that no reader leaves an empty library behind.
    std::error_code fehler;
    // The error code overload does not throw; if the check itself fails it returns false, so that
    // case also ends in the exception below.
    if (!std::filesystem::exists(pfad, fehler)) throw SQLite::Exception(std::string(keineDatenbank), SQLITE_CANTOPEN);
    return basis::oeffne(pfad, basis::Zugriff::aendern);
}

// Unlike gespeicherterName, this keeps the caller's spelling when no alias leads elsewhere, and
// also gives up at once when the alias lookup throws, without looking for a stored spelling.
std::string aliasAufloesen(SQLite::Database& db, std::string_view gesetz, std::string_view quelle) {
    std::string ziel;
    try {
        ziel = GesetzImporter::aliasInQuelle(gesetz, quelle, db);
    } catch (const std::exception&) {
        return std::string(gesetz);
    }
    // The target is compared with the folded input, so a difference in case alone does not count
    // as a redirection.
    if (ziel == falten(gesetz)) return std::string(gesetz);
    if (auto gespeichert = GesetzImporter::gespeicherteSchreibweise(ziel, quelle, db)) return *gespeichert;
    return ziel;
}

GesetzesStand stand(SQLite::Database& db, std::string_view gesetz, std::string_view quelle) {
    return lesen::oderLeer(GesetzesStand{}, [&] {
        auto abfrage = gesetzesAbfrage(db, "SELECT typ, kommentar FROM gesetz_stand WHERE gesetz = ? AND quelle = ?",
                                       gesetz, quelle);
        std::vector<GesetzesStand::Zeile> zeilen;
        while (abfrage.executeStep()) {
            zeilen.push_back({lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1))});
        }
        return GesetzesStand(zeilen);
    });
}

std::optional<GefundeneNorm> norm(SQLite::Database& db, std::string_view gesetz, std::string_view quelle,
                                  std::string_view paragraph) {
    // The return type is spelled out because the lambda returns both nullopt and a GefundeneNorm,
    // from which no common type could be deduced.
    return lesen::oderLeer(std::optional<GefundeneNorm>{}, [&]() -> std::optional<GefundeneNorm> {
        auto abfrage = gesetzesAbfrage(
            db, "SELECT titel, inhalt FROM normen WHERE gesetz = ? AND quelle = ? AND paragraph = ? LIMIT 1", gesetz,
            quelle);
        abfrage.bind(3, std::string(paragraph));
        if (!abfrage.executeStep()) return std::nullopt;
        return GefundeneNorm{lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1))};
    });
}

// Takes the label from the outline, not from the norm itself. If the paragraph occurs there more
// than once, the entry with the lowest position decides.
std::optional<std::string> normBezeichnung(SQLite::Database& db, std::string_view gesetz, std::string_view quelle,
                                           std::string_view paragraph) {
    return lesen::oderLeer(std::optional<std::string>{}, [&]() -> std::optional<std::string> {
        auto abfrage = gesetzesAbfrage(db,
                                       "SELECT bezeichnung FROM gliederung WHERE gesetz = ? AND quelle = ?"
                                       " AND art = 'norm' AND paragraph = ? ORDER BY reihenfolge LIMIT 1",
                                       gesetz, quelle);
        abfrage.bind(3, std::string(paragraph));
        if (!abfrage.executeStep()) return std::nullopt;
        auto bezeichnung = lesen::textOderLeer(abfrage.getColumn(0));
        // An empty label is reported like a missing entry, so a returned value has at least one
        // character.
        if (bezeichnung.empty()) return std::nullopt;
        return bezeichnung;
    });
}

// Builds a flat table of contents from the norms themselves, in the order of their ids, without
// reading the outline.
std::vector<Eintrag> normenVerzeichnis(SQLite::Database& db, std::string_view gesetz, std::string_view quelle) {
    return lesen::oderLeer(std::vector<Eintrag>{}, [&] {
        auto abfrage = gesetzesAbfrage(
            db, "SELECT paragraph, titel FROM normen\n WHERE gesetz = ? AND quelle = ? ORDER BY id", gesetz, quelle);
        std::vector<Eintrag> eintraege;
        while (abfrage.executeStep()) {
            std::string paragraph = lesen::textOderLeer(abfrage.getColumn(0));
            Eintrag eintrag;
            // The size before the insertion is the running position: 0 for the first norm, 1 for
            // the second.
            eintrag.reihenfolge = static_cast<long long>(eintraege.size());
            eintrag.art = "norm";
            eintrag.titel = lesen::text(abfrage.getColumn(1));
            // The label must be built before the paragraph is moved into the entry on the next
            // line.
            eintrag.bezeichnung = bezeichnungImVerzeichnis(paragraph, quelle);
            eintrag.paragraph = std::move(paragraph);
            eintraege.push_back(std::move(eintrag));
        }
        return eintraege;
    });
}

std::vector<Eintrag> gliederung(SQLite::Database& db, std::string_view gesetz, std::string_view quelle) {
    return lesen::oderLeer(std::vector<Eintrag>{}, [&] {
        auto abfrage = gesetzesAbfrage(db,
                                       "SELECT reihenfolge, art, stufe, bez, titel, bezeichnung, paragraph"
                                       " FROM gliederung WHERE gesetz = ? AND quelle = ? ORDER BY reihenfolge",
                                       gesetz, quelle);
        std::vector<Eintrag> eintraege;
        while (abfrage.executeStep()) {
            // The values are assigned by position, so the column order of the query must match the
            // field order of Eintrag.
            eintraege.push_back({lesen::ganzzahl(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1)),
                                 lesen::ganzzahl(abfrage.getColumn(2)), lesen::text(abfrage.getColumn(3)),
                                 lesen::text(abfrage.getColumn(4)), lesen::text(abfrage.getColumn(5)),
                                 lesen::text(abfrage.getColumn(6))});
        }
        return eintraege;
    });
}

std::set<std::string> weggefalleneNormen(SQLite::Database& db, std::string_view gesetz, std::string_view quelle) {
    return lesen::oderLeer(std::set<std::string>{}, [&] {
        // The SQL filter only narrows the candidates to short texts; istWeggefallen decides.
        auto abfrage = gesetzesAbfrage(db,
                                       "SELECT paragraph, inhalt FROM normen WHERE gesetz = ? AND quelle = ?"
                                       " AND (inhalt LIKE '%aufgehoben%' OR inhalt LIKE '%weggefallen%')"
                                       " AND length(inhalt) <= 60",
                                       gesetz, quelle);
        std::set<std::string> paragraphen;
        while (abfrage.executeStep()) {
            std::string paragraph = lesen::text(abfrage.getColumn(0));
            // A text such as "§ 12 aufgehoben durch Gesetz" passes the SQL filter but not this
            // test, because words remain after "aufgehoben".
            if (NormStand::istWeggefallen(lesen::text(abfrage.getColumn(1)))) paragraphen.insert(std::move(paragraph));
        }
        return paragraphen;
    });
}

// SQLite's length() counts characters of a text, not bytes, and the comparison is strict: a norm
// of exactly grosseNormGrenze characters is not included.
std::set<std::string> grosseNormen(SQLite::Database& db, std::string_view gesetz, std::string_view quelle) {
    return lesen::oderLeer(std::set<std::string>{}, [&] {
        auto abfrage = gesetzesAbfrage(
            db, "SELECT paragraph FROM normen WHERE gesetz = ? AND quelle = ? AND length(inhalt) > ?", gesetz, quelle);
        abfrage.bind(3, static_cast<std::int64_t>(grosseNormGrenze));
        std::set<std::string> paragraphen;
        while (abfrage.executeStep()) {
            // Rows whose paragraph is NULL or not stored as text are left out, since they could
            // not be matched to a norm by name.
            if (abfrage.getColumn(0).isText()) paragraphen.insert(abfrage.getColumn(0).getString());
        }
        return paragraphen;
    });
}

// Reads the footnotes of the whole law with one query and groups them, which spares a query per
// norm. Paragraphs without footnotes have no key in the map.
std::map<std::string, std::vector<FussnotenEintrag>> fussnotenJeParagraph(SQLite::Database& db, std::string_view gesetz,
                                                                          std::string_view quelle) {
    using Karte = std::map<std::string, std::vector<FussnotenEintrag>>;
    return lesen::oderLeer(Karte{}, [&] {
        auto abfrage = gesetzesAbfrage(db, "SELECT paragraph, text FROM norm_fussnote WHERE gesetz = ? AND quelle = ?",
                                       gesetz, quelle);
        Karte karte;
        while (abfrage.executeStep()) {
            FussnotenEintrag eintrag = fussnoteAusZeile(abfrage);
            // The key is still intact here: std::move is only a cast, and the entry is emptied
            // inside push_back, after the map has looked up or copied the key.
            karte[eintrag.paragraph].push_back(std::move(eintrag));
        }
        return karte;
    });
}

std::vector<FussnotenEintrag> fussnoten(SQLite::Database& db, std::string_view gesetz, std::string_view quelle,
                                        std::optional<std::string_view> paragraph) {
    return lesen::oderLeer(std::vector<FussnotenEintrag>{}, [&] {
        auto abfrage = gesetzesAbfrage(
            db, "SELECT paragraph, text FROM norm_fussnote WHERE gesetz = ? AND quelle = ? AND paragraph = ?", gesetz,
            quelle);
        // Without a paragraph the condition stays in the query and is compared with the fallback
        // value; it does not widen the result to the whole law.
        abfrage.bind(3, std::string(paragraph.value_or("")));
        std::vector<FussnotenEintrag> liste;
        while (abfrage.executeStep()) liste.push_back(fussnoteAusZeile(abfrage));
        return liste;
    });
}

// Takes no source, so one name can lead to laws in several sources; they come in rowid order.
std::vector<AliasZiel> aliasZiele(SQLite::Database& db, std::string_view name) {
    return lesen::oderLeer(std::vector<AliasZiel>{}, [&] {
        // Matches an alias stored either folded or in upper case. A row is returned once even when
        // both forms are equal, as for a name made of digits.
        SQLite::Statement abfrage(db, "SELECT gesetz, quelle FROM gesetz_alias WHERE alias IN (?, ?) ORDER BY rowid");
        abfrage.bind(1, falten(name));
        abfrage.bind(2, basis::gross(name));
        std::vector<AliasZiel> ziele;
        while (abfrage.executeStep()) {
            ziele.push_back({lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1))});
        }
        return ziele;
    });
}

GesetzesStand stand(const std::filesystem::path& pfad, std::string_view gesetz, std::string_view quelle) {
    auto db = oeffnenOderNichts(pfad);
    // The result owns its strings, so it stays valid after the connection closes at the end of the
    // function.
    return db ? stand(*db, gesetz, quelle) : GesetzesStand{};
}

std::vector<FussnotenEintrag> fussnoten(const std::filesystem::path& pfad, std::string_view gesetz,
                                        std::string_view quelle, std::optional<std::string_view> paragraph) {
    auto db = oeffnenOderNichts(pfad);
    return db ? fussnoten(*db, gesetz, quelle, paragraph) : std::vector<FussnotenEintrag>{};
}

}  // namespace library::Gesetzesverzeichnis

namespace {

// The shifts of the previous value make the result depend on the order of the parts, so swapping
// two fields generally changes the hash. Unsigned overflow wraps and is intended here.
std::size_t mischen(std::size_t wert, std::size_t teil) {
    return wert ^ (teil + 0x9e3779b97f4a7c15ULL + (wert << 6) + (wert >> 2));
}

// The comma fold runs from left to right, feeding each result into the next step, and hashes every
// part with std::hash of its own type.
template <typename... Teile>
std::size_t hashAus(const Teile&... teile) {
    std::size_t wert = 0;
    ((wert = mischen(wert, std::hash<Teile>{}(teile))), ...);
    return wert;
}

}  // namespace

// Equal objects must have equal hashes, so a field that equality ignores must not be added here.
// The values suit containers in memory, not storage, since std::hash may differ between programs.
std::size_t std::hash<library::Gesetzesverzeichnis::Gesetz>::operator()(
    const library::Gesetzesverzeichnis::Gesetz& g) const noexcept {
    return hashAus(g.gesetz, g.gesetzLang, g.quelle, g.anzahlNormen, g.hatInhaltsverzeichnis);
}

// The position takes part, so the same heading at two places in an outline normally gets two
// different hashes.
std::size_t std::hash<library::Gesetzesverzeichnis::Eintrag>::operator()(
    const library::Gesetzesverzeichnis::Eintrag& e) const noexcept {
    return hashAus(e.reihenfolge, e.art, e.stufe, e.bez, e.titel, e.bezeichnung, e.paragraph);
}

// The excerpt takes part too, so hits on the same paragraph with different excerpts normally hash
// differently.
std::size_t std::hash<library::Gesetzesverzeichnis::Treffer>::operator()(
    const library::Gesetzesverzeichnis::Treffer& t) const noexcept {
    return hashAus(t.paragraph, t.bezeichnung, t.titel, t.auszug);
}
