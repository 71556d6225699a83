#pragma once
// The read side of the law library for whole laws: over an open connection it reads, for one law
// of one source, its status, a norm, its table of contents, its repealed and very long norms, its
// footnotes and aliases; and it searches the library for laws and for words in a law.
// Every per-law read first resolves the requested name to the one stored in that source (an alias,
// or another written form of the same law key). No read fails towards the caller: a failed read
// gives the empty result named at the operation.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "library/fussnoten_eintrag.h"
#include "library/gefundene_norm.h"
#include "library/gesetzes_stand.h"

namespace library::Gesetzesverzeichnis {

// One law of one source as lists show it.
struct Gesetz {
    std::string gesetz;      // the abbreviation as stored in `normen`
    std::string gesetzLang;  // empty when none is known
    std::string quelle;
    long long anzahlNormen = 0;
    bool hatInhaltsverzeichnis = false;

    std::string id() const { return quelle + "|" + gesetz; }
    bool operator==(const Gesetz&) const = default;
};

// One entry of a law's table of contents.
struct Eintrag {
    long long reihenfolge = 0;
    std::string art;  // "gruppe" or "norm"
    long long stufe = 0;
    std::string bez;
    std::string titel;
    std::string bezeichnung;
    std::string paragraph;

    long long id() const { return reihenfolge; }
    bool istGruppe() const { return art == "gruppe"; }
    bool operator==(const Eintrag&) const = default;
};

// One hit of the word search in a law.
struct Treffer {
    std::string paragraph;
    std::string bezeichnung;
    std::string titel;
    std::string auszug;  // empty when the wording gives none

    const std::string& id() const { return paragraph; }
    bool operator==(const Treffer&) const = default;
};

// A law an alias stands for.
struct AliasZiel {
    std::string gesetz;
    std::string quelle;
    bool operator==(const AliasZiel&) const = default;
};

// What opening reports when there is no library file at the path.
inline constexpr std::string_view keineDatenbank = "Keine Datenbank vorhanden";
// Norms with more characters than this are shown in sections.
inline constexpr long long grosseNormGrenze = 20000;
// Characters shown on each side of a word-search hit.
inline constexpr std::size_t auszugRadius = 110;

// Opens the library file read-only, else read-write. A missing file is never created: that throws
// an SQLite::Exception with the message `keineDatenbank`; other failures throw the error of the
// read-write attempt.
std::unique_ptr<SQLite::Database> oeffnen(const std::filesystem::path& pfad);

// The name every per-law read uses: an alias of that source gives its target, and the written form
// stored for the same law key wins over the name as given ("bgb" → "BGB").
std::string gespeicherterName(SQLite::Database& db, std::string_view gesetz, std::string_view quelle);

// The name under which the library stores the law when `gesetz` is an alias of a law of that
// source, else `gesetz` unchanged.
std::string aliasAufloesen(SQLite::Database& db, std::string_view gesetz, std::string_view quelle);

GesetzesStand stand(SQLite::Database& db, std::string_view gesetz, std::string_view quelle);
std::optional<GefundeneNorm> norm(SQLite::Database& db, std::string_view gesetz, std::string_view quelle,
                                  std::string_view paragraph);
// The designation of the paragraph's first norm entry in the law's outline ("Art 1" in the GG);
// nothing for a law without an outline or a paragraph it does not list.
std::optional<std::string> normBezeichnung(SQLite::Database& db, std::string_view gesetz, std::string_view quelle,
                                           std::string_view paragraph);
// The norms in storage order, labelled "§ 5", or "Art. 5" in EU and Council of Europe law.
std::vector<Eintrag> normenVerzeichnis(SQLite::Database& db, std::string_view gesetz, std::string_view quelle);
// The stored outline; empty for a law without one.
std::vector<Eintrag> gliederung(SQLite::Database& db, std::string_view gesetz, std::string_view quelle);
std::set<std::string> weggefalleneNormen(SQLite::Database& db, std::string_view gesetz, std::string_view quelle);
// Norms whose wording is longer than `grosseNormGrenze` characters.
std::set<std::string> grosseNormen(SQLite::Database& db, std::string_view gesetz, std::string_view quelle);
std::map<std::string, std::vector<FussnotenEintrag>> fussnotenJeParagraph(SQLite::Database& db, std::string_view gesetz,
                                                                          std::string_view quelle);
// The footnotes of one norm, or without a paragraph those of the law as a whole.
std::vector<FussnotenEintrag> fussnoten(SQLite::Database& db, std::string_view gesetz, std::string_view quelle,
                                        std::optional<std::string_view> paragraph);
// The alias rows of every source whose alias equals the folded or the upper-cased name, in the
// order they were stored.
std::vector<AliasZiel> aliasZiele(SQLite::Database& db, std::string_view name);

// One-call forms over a connection of their own; without a library they give the empty result.
GesetzesStand stand(const std::filesystem::path& pfad, std::string_view gesetz, std::string_view quelle);
std::vector<FussnotenEintrag> fussnoten(const std::filesystem::path& pfad, std::string_view gesetz,
                                        std::string_view quelle, std::optional<std::string_view> paragraph);

// Laws whose folded abbreviation or long name contains the folded text: the law whose abbreviation
// equals it first, then by number of norms and abbreviation.
std::vector<Gesetz> gesetzeSuchen(SQLite::Database& db, std::string_view text, std::size_t limit);
// Norms of one law whose folded title or wording contains the folded text, title hits first, each
// with an excerpt of its wording around the first occurrence.
std::vector<Treffer> normenSuchen(SQLite::Database& db, std::string_view gesetz, std::string_view quelle,
                                  std::string_view text, std::size_t limit);
// One law by abbreviation, of the given source when it has one.
std::optional<Gesetz> gesetzFinden(SQLite::Database& db, std::string_view kuerzel,
                                   std::optional<std::string_view> quelle);

// The wording around the first occurrence of the folded search text, `radius` characters to each
// side, with "…" where it is cut; nothing when the text does not occur.
std::optional<std::string> auszug(std::string_view inhalt, std::string_view suchtext, std::size_t radius);

}  // namespace library::Gesetzesverzeichnis

template <>
struct std::hash<library::Gesetzesverzeichnis::Gesetz> {
    std::size_t operator()(const library::Gesetzesverzeichnis::Gesetz& g) const noexcept;
};
template <>
struct std::hash<library::Gesetzesverzeichnis::Eintrag> {
    std::size_t operator()(const library::Gesetzesverzeichnis::Eintrag& e) const noexcept;
};
template <>
struct std::hash<library::Gesetzesverzeichnis::Treffer> {
    std::size_t operator()(const library::Gesetzesverzeichnis::Treffer& t) const noexcept;
};
