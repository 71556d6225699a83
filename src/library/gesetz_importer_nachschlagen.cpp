// The lookups of a citation in the library: the law key under which the law is filed, the
// written forms that text recognition may have confused, aliases and Land suffixes; the paragraph
// with and without the article prefix; the choice among the sources that carry the norm; and the
// repair of norms whose stored wording is empty. Nothing here writes to the library.
#include "library/gesetz_importer.h"

#include "basis/regex.h"
#include "basis/sqlite.h"
#include "basis/text.h"
#include "library/falten.h"
#include "library/kuerzel.h"
#include "library/lesehilfen.h"
#include "library/quellen_gruppe.h"
#include "library/rechtskreis.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace library {

namespace {

using zitat::NormReference;

// Gives the law key that is compared with the column gesetz_norm. The search methods below expect
// a key that has passed through here, not a name as cited.
std::string K(std::string_view kuerzel) { return kuerzelNormalisieren(kuerzel); }

// The designation as cited and as it may be stored: "5" ↔ "Art. 5", "Artikel 5" → "5".
std::array<std::string, 2> paragraphVarianten(std::string_view p) {
    if (p.starts_with("Art. ")) return {std::string(p), std::string(p.substr(5))};
    if (p.starts_with("Artikel ")) return {std::string(p), std::string(p.substr(8))};
    return {std::string(p), "Art. " + std::string(p)};
}

// Fills the two neighbouring placeholders ab and ab + 1, so the statement must have "IN (?, ?)" at
// that place and count its later parameters from ab + 2.
void bindeVarianten(SQLite::Statement& abfrage, int ab, std::string_view p) {
    const auto varianten = paragraphVarianten(p);
    abfrage.bind(ab, varianten[0]);
    abfrage.bind(ab + 1, varianten[1]);
}

// Wording made up of nothing but blanks counts as empty too.
bool istLeer(std::string_view text) { return basis::trimmen(text).empty(); }

// Text recognition confuses I, l and |; these are the written forms it may have meant, the name
// itself first. More than five such characters are not worth 3^n probes.
std::vector<std::string> ocrVarianten(std::string_view name) {
    static constexpr std::array<std::string_view, 3> verwechselbar{"I", "l", "|"};
    // The name is split into characters rather than bytes, so that replacing one position cannot
    // cut through a multi-byte letter.
    std::vector<std::string> zeichen = basis::zeichenListe(name);
    std::vector<std::size_t> stellen;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        if (std::ranges::find(verwechselbar, zeichen[i]) != verwechselbar.end()) stellen.push_back(i);
    }
    std::vector<std::string> varianten{std::string(name)};
    // Five positions already give 3^5 = 243 variants, each of which may cost a database query in
    // ocrSchreibweise.
    if (stellen.empty() || stellen.size() > 5) return varianten;

    std::size_t kombinationen = 1;
    for (std::size_t k = 0; k < stellen.size(); ++k) kombinationen *= 3;
    for (std::size_t c = 0; c < kombinationen; ++c) {
        // The counter is read as a number in base 3, one digit per position. For "Il" the value 5
        // gives the digits 2 and 1, which writes "|l".
        std::size_t rest = c;
        for (std::size_t stelle : stellen) {
            zeichen[stelle] = verwechselbar[rest % 3];
            rest /= 3;
        }
        std::string variante;
        for (const std::string& z : zeichen) variante += z;
        // One combination spells the name itself, which already stands first in the list.
        if (variante != name) varianten.push_back(std::move(variante));
    }
    return varianten;
}

// The name without a Roman numeral after its last blank ("EEMD-ZVAnl I" → "EEMD-ZVAnl"), when it has one.
std::optional<std::string> ohneRoemischeNummer(std::string_view name) {
    const std::size_t blank = name.rfind(' ');
    // There must be text on both sides of the blank; a name that starts or ends with its only
    // blank has no numeral to take off.
    if (blank == std::string_view::npos || blank == 0 || blank + 1 == name.size()) return std::nullopt;
    const std::string_view nummer = name.substr(blank + 1);
    // Only the letters are checked, not whether they form a proper numeral, and they must be
    // capitals: "XYZ i" keeps its ending.
    if (nummer.find_first_not_of("IVXLCDM") != std::string_view::npos) return std::nullopt;
    return std::string(name.substr(0, blank));
}

// The lookups over one connection. Each read that fails counts as "no row", so that a chain of
// steps goes on with its next step.
class Nachschlagen {
public:
    // Keeps a reference only, so the connection must outlive this object. The callers below create
    // one for the length of a single lookup.
    explicit Nachschlagen(SQLite::Database& db) : db_(db) {}

    // The best stored norm across sources: EU and Council of Europe, then federal law, then the
    // Länder by code.
    std::optional<GefundeneNorm> besteNorm(const std::string& schluessel, std::string_view p) const {
        struct Zeile {
            std::string gesetz, quelle, paragraph, titel, inhalt;
        };
        auto gewaehlt = lesen::oderLeer(std::optional<Zeile>{}, [&]() -> std::optional<Zeile> {
            SQLite::Statement abfrage(db_,
                                      "SELECT gesetz, quelle, paragraph, titel, inhalt FROM normen"
                                      " WHERE gesetz_norm = ? AND paragraph IN (?, ?) ORDER BY gesetz DESC");
            abfrage.bind(1, schluessel);
            bindeVarianten(abfrage, 2, p);
            std::optional<Zeile> beste;
            // Has no meaning until beste is filled; the comparison below tests beste first for
            // that reason.
            QuellenGruppe besterRang;
            while (abfrage.executeStep()) {
                Zeile zeile{lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1)),
                            lesen::text(abfrage.getColumn(2)), lesen::text(abfrage.getColumn(3)),
                            lesen::text(abfrage.getColumn(4))};
                QuellenGruppe rang = quellenGruppe(zeile.quelle);
                // Only a strictly better rank replaces the row held so far. Among rows of equal
                // rank the first one stays, which by the sort order is the one with the greatest
                // gesetz.
                if (!beste || rang < besterRang) {
                    beste = std::move(zeile);
                    besterRang = std::move(rang);
                }
            }
            return beste;
        });
        if (!gewaehlt) return std::nullopt;
        // The repair comes after the choice of source. An empty norm in the best source is
        // therefore filled from that same law and source or stays empty; it does not give way to
        // wording from a lower-ranked source.
        return leereNormErsetzen(gewaehlt->gesetz, gewaehlt->quelle, gewaehlt->paragraph,
                                 {std::move(gewaehlt->titel), std::move(gewaehlt->inhalt)});
    }

    // One version per source, in the order in which the sources are first met.
    std::vector<GesetzImporter::Fassung> fassungenZuSchluessel(const std::string& schluessel,
                                                               std::string_view p) const {
        struct Zeile {
            std::string gesetz, quelle, gesetzLang, paragraph, titel, inhalt;
        };
        auto zeilen = lesen::oderLeer(std::vector<Zeile>{}, [&] {
            // The sort by gesetz comes first because it decides which row of a source is kept when
            // several of its laws share the key: the one with the greatest name.
            SQLite::Statement abfrage(db_,
                                      "SELECT gesetz, quelle, gesetz_lang, paragraph, titel, inhalt FROM normen"
                                      " WHERE gesetz_norm = ? AND paragraph IN (?, ?)"
                                      " ORDER BY gesetz DESC, quelle ASC");
            abfrage.bind(1, schluessel);
            bindeVarianten(abfrage, 2, p);
            std::vector<Zeile> ersteJeQuelle;
            while (abfrage.executeStep()) {
                Zeile zeile{lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1)),
                            lesen::text(abfrage.getColumn(2)), lesen::text(abfrage.getColumn(3)),
                            lesen::text(abfrage.getColumn(4)), lesen::text(abfrage.getColumn(5))};
                // A linear search over the kept rows preserves the order of first meeting, which a
                // set of sources would lose.
                const bool quelleBekannt = std::any_of(ersteJeQuelle.begin(), ersteJeQuelle.end(),
                                                       [&](const Zeile& z) { return z.quelle == zeile.quelle; });
                if (!quelleBekannt) ersteJeQuelle.push_back(std::move(zeile));
            }
            return ersteJeQuelle;
        });
        std::vector<GesetzImporter::Fassung> fassungen;
        for (Zeile& zeile : zeilen) {
            // The source is still read here, so it may be moved into the result only after this
            // call.
            GefundeneNorm norm = leereNormErsetzen(zeile.gesetz, zeile.quelle, zeile.paragraph,
                                                   {std::move(zeile.titel), std::move(zeile.inhalt)});
            fassungen.push_back({std::move(zeile.quelle), std::move(zeile.gesetzLang), std::move(norm.titel),
                                 std::move(norm.inhalt)});
        }
        return fassungen;
    }

    // Some laws store a federal § 5 empty and its wording under "Art. 1 § 5" (an article that
    // holds the paragraph); when exactly one such norm has wording, it stands in.
    GefundeneNorm leereNormErsetzen(const std::string& gesetz, const std::string& quelle, std::string_view p,
                                    GefundeneNorm norm) const {
        // A norm with wording is returned untouched. So is one whose designation already begins
        // with "Art", since the search below looks for a paragraph inside an article.
        if (!istLeer(norm.inhalt) || p.empty() || p.starts_with("Art")) return norm;
        const std::string endung = " § " + std::string(p);
        auto ersatz = lesen::oderLeer(std::optional<GefundeneNorm>{}, [&]() -> std::optional<GefundeneNorm> {
            SQLite::Statement abfrage(db_,
                                      "SELECT paragraph, titel, inhalt FROM normen"
                                      " WHERE gesetz = ? AND quelle = ? AND paragraph LIKE ? ESCAPE '\\'");
            abfrage.bind(1, gesetz);
            abfrage.bind(2, quelle);
            // The escaping keeps a % or _ in the cited paragraph literal and relies on the ESCAPE
            // clause above. For "5" the pattern is "Art. % § 5".
            abfrage.bind(3, "Art. %" + basis::likeMaskieren(endung));
            std::optional<GefundeneNorm> einziger;
            int zaehler = 0;
            while (abfrage.executeStep()) {
                const std::string paragraph = lesen::text(abfrage.getColumn(0));
                std::string titel = lesen::text(abfrage.getColumn(1));
                std::string inhalt = lesen::text(abfrage.getColumn(2));
                // LIKE ignores the case of ASCII letters, so "§ 5A" would also match a search for
                // "§ 5a"; the ending is compared again exactly. The 5 is the length of "Art. " and
                // the size test keeps the substr below in range.
                if (!paragraph.ends_with(endung) || paragraph.size() < 5 + endung.size()) continue;
                const std::string_view artikel =
                    std::string_view(paragraph).substr(5, paragraph.size() - 5 - endung.size());
                // For "Art. 1 § 5" the part in between is "1". A blank in it, as in "Art. 1 § 2 §
                // 5", means a deeper nesting that does not count, and a candidate without wording
                // cannot help.
                if (artikel.empty() || artikel.find(' ') != std::string_view::npos || istLeer(inhalt)) continue;
                // With a second candidate the right one cannot be told, so the norm stays empty
                // rather than showing the wording of the wrong article.
                if (++zaehler > 1) return std::nullopt;
                // The heading names the place the wording was taken from, such as "Art. 1 § 5 –
                // Titel", and replaces the heading of the empty norm.
                einziger = GefundeneNorm{titel.empty() ? paragraph : paragraph + " – " + titel, std::move(inhalt)};
            }
            return einziger;
        });
        return ersatz ? std::move(*ersatz) : norm;
    }

    bool schluesselVorhanden(const std::string& schluessel) const {
        // A failed read answers false and so looks the same as a key that is not stored.
        return lesen::oderLeer(false, [&] {
            SQLite::Statement abfrage(db_, "SELECT 1 FROM normen WHERE gesetz_norm = ? LIMIT 1");
            abfrage.bind(1, schluessel);
            return abfrage.executeStep();
        });
    }

    // The first text-recognition variant of the name whose law key the library holds.
    std::optional<std::string> ocrSchreibweise(std::string_view name) const {
        // The name as written is the first variant, so it wins over any reinterpretation. A result
        // therefore also means that the name is known as it stands, which landesrecht and its
        // callers use.
        for (std::string& variante : ocrVarianten(name)) {
            if (schluesselVorhanden(K(variante))) return std::move(variante);
        }
        return std::nullopt;
    }

    // The law an alias stands for; an alias stored with a year after a blank also counts for the
    // name without the year when it is the only such law.
    std::optional<std::string> aliasGesetz(std::string_view name) const {
        // An alias is looked up in two written forms, folded and in capitals; a row stored in any
        // other mixture is not found here.
        const std::string gefaltet = falten(name);
        const std::string gross = basis::gross(name);
        auto direkt = lesen::oderLeer(std::optional<std::string>{}, [&]() -> std::optional<std::string> {
            // When several sources define the alias, the source that sorts first decides.
            SQLite::Statement abfrage(db_,
                                      "SELECT gesetz FROM gesetz_alias WHERE alias IN (?, ?) ORDER BY quelle ASC LIMIT 1");
            abfrage.bind(1, gefaltet);
            abfrage.bind(2, gross);
            if (!abfrage.executeStep()) return std::nullopt;
            return lesen::text(abfrage.getColumn(0));
        });
        if (direkt) return direkt;

        static const basis::Regex jahrAmEnde(R"(\s\d{4}$)");
        // A name that already ends in a year has had its exact chance above; a second year is not
        // appended.
        if (jahrAmEnde.findet(name)) return std::nullopt;
        return lesen::oderLeer(std::optional<std::string>{}, [&]() -> std::optional<std::string> {
            // The name comes from outside: its own * ? [ must not act as wildcards.
            SQLite::Statement abfrage(db_, "SELECT DISTINCT gesetz FROM gesetz_alias WHERE alias GLOB ? OR alias GLOB ?");
            // GLOB distinguishes upper and lower case, so both forms need a pattern. The name
            // "abc" finds the alias "abc 2021" but not "abc 21" or "abc neu".
            abfrage.bind(1, basis::globMaskieren(gefaltet) + " [0-9][0-9][0-9][0-9]");
            abfrage.bind(2, basis::globMaskieren(gross) + " [0-9][0-9][0-9][0-9]");
            std::optional<std::string> einziges;
            while (abfrage.executeStep()) {
                // DISTINCT merges rows that lead to the same law, so several years of one law
                // still give a result, while two different laws give none.
                if (einziges) return std::nullopt;
                einziges = lesen::text(abfrage.getColumn(0));
            }
            return einziges;
        });
    }

    // A Land law cited with the Land's suffix ("PolG NRW"), unless the whole name is known as
    // written. `nameBekannt` lets a caller that already asked say so.
    std::optional<GesetzImporter::Landesrecht> landesrecht(const NormReference& ref,
                                                           std::optional<bool> nameBekannt = std::nullopt) const {
        auto zusatz = Rechtskreis::ausKuerzelZusatz(ref.gesetz);
        if (!zusatz) return std::nullopt;
        // These two searches are the costly part, with up to 243 keys to probe, and are skipped
        // when the caller supplies the answer.
        if (!nameBekannt) nameBekannt = ocrSchreibweise(ref.gesetz) || aliasGesetz(ref.gesetz);
        if (*nameBekannt) return std::nullopt;

        const std::string code(zusatz->rechtskreis.code());
        // The names are tried in the order given, and the first one stored in that Land's source
        // wins.
        for (const std::string& name : zusatz->namen) {
            auto gespeichert = lesen::oderLeer(std::optional<std::string>{}, [&]() -> std::optional<std::string> {
                SQLite::Statement abfrage(db_,
                                          "SELECT gesetz FROM normen WHERE quelle = ? AND gesetz_norm = ?"
                                          " ORDER BY gesetz DESC LIMIT 1");
                abfrage.bind(1, code);
                abfrage.bind(2, K(name));
                if (!abfrage.executeStep()) return std::nullopt;
                return lesen::text(abfrage.getColumn(0));
            });
            // The citation takes over the spelling found in the database, not the one that was
            // tried; everything else about the citation is left to abgewandelt.
            if (gespeichert) return GesetzImporter::Landesrecht{ref.abgewandelt(*gespeichert), code};
        }
        return std::nullopt;
    }

private:
    SQLite::Database& db_;
};

}  // namespace

// Goes from the most literal reading to the freest and stops at the first norm found. A known law
// without the cited paragraph does not end the search at once: the alias is still tried, but the
// Land suffix is not.
std::optional<GefundeneNorm> GesetzImporter::normNachschlagen(const NormReference& ref) {
    const Nachschlagen suche(db());
    const std::string schluessel = K(ref.gesetz);
    if (auto norm = suche.besteNorm(schluessel, ref.paragraph)) return norm;

    const auto ocr = suche.ocrSchreibweise(ref.gesetz);
    // A variant with the same key would only repeat the search that has just failed.
    if (ocr && K(*ocr) != schluessel) {
        if (auto norm = suche.besteNorm(K(*ocr), ref.paragraph)) return norm;
    }
    const auto alias = suche.aliasGesetz(ref.gesetz);
    // An alias settles which law is meant, so its result is final even when that law lacks the
    // paragraph.
    if (alias) return suche.besteNorm(K(*alias), ref.paragraph);

    // No alias was found at this point, so the outcome of the variant search alone says whether
    // the name is known, and landesrecht need not repeat both searches.
    const auto land = suche.landesrecht(ref, ocr.has_value());
    if (!land) return std::nullopt;
    for (Fassung& fassung : suche.fassungenZuSchluessel(K(land->zitat.gesetz), ref.paragraph)) {
        // Other sources may hold a law under the same key. Only the Land named by the suffix
        // counts, whatever its rank.
        if (fassung.quelle == land->quelle) return GefundeneNorm{std::move(fassung.titel), std::move(fassung.inhalt)};
    }
    return std::nullopt;
}

std::optional<std::string> GesetzImporter::normTextNachschlagen(const NormReference& ref) {
    auto norm = normNachschlagen(ref);
    // A norm that is stored without wording gives an empty text, not an empty optional.
    if (!norm) return std::nullopt;
    return std::move(norm->inhalt);
}

// Must keep the same order of steps as normNachschlagen, or the two would answer one citation from
// different laws. An empty list here plays the part of the missing norm there.
std::vector<GesetzImporter::Fassung> GesetzImporter::normKandidaten(const NormReference& ref) {
    const Nachschlagen suche(db());
    const std::string schluessel = K(ref.gesetz);
    if (auto fassungen = suche.fassungenZuSchluessel(schluessel, ref.paragraph); !fassungen.empty()) return fassungen;

    const auto ocr = suche.ocrSchreibweise(ref.gesetz);
    if (ocr && K(*ocr) != schluessel) {
        if (auto fassungen = suche.fassungenZuSchluessel(K(*ocr), ref.paragraph); !fassungen.empty()) {
            return fassungen;
        }
    }
    const auto alias = suche.aliasGesetz(ref.gesetz);
    if (alias) return suche.fassungenZuSchluessel(K(*alias), ref.paragraph);

    const auto land = suche.landesrecht(ref, ocr.has_value());
    if (!land) return {};
    std::vector<Fassung> fassungen = suche.fassungenZuSchluessel(K(land->zitat.gesetz), ref.paragraph);
    // Drops versions from other sources that share the key, so at most one version remains.
    std::erase_if(fassungen, [&](const Fassung& f) { return f.quelle != land->quelle; });
    return fassungen;
}

NormReference GesetzImporter::gesetzBerichtigen(const NormReference& ref) {
    const Nachschlagen suche(db());
    // A known law key ends the correction here, before aliases are asked. If the spelling is
    // unchanged, the citation goes back as it came.
    if (auto ocr = suche.ocrSchreibweise(ref.gesetz)) {
        return *ocr == ref.gesetz ? ref : ref.abgewandelt(std::move(*ocr));
    }
    if (auto alias = suche.aliasGesetz(ref.gesetz)) return ref.abgewandelt(std::move(*alias));
    // A numeral that the citation parser read as part of the name may belong to the running text
    // ("§ 5 XYZ I habe …"): the law without it, when the library knows that one.
    if (auto kuerzer = ohneRoemischeNummer(ref.gesetz)) {
        // The shortened name runs through the whole correction again, including a further numeral.
        // The recursion ends because the name gets shorter with each call.
        const NormReference berichtigt = gesetzBerichtigen(ref.abgewandelt(*kuerzer));
        // A changed name shows that the inner call found something. An unchanged one may mean
        // either a known law or no find at all, and the key decides: "XYZ I" becomes "XYZ" only if
        // "XYZ" is stored, and otherwise the citation keeps its numeral.
        if (berichtigt.gesetz != *kuerzer || suche.schluesselVorhanden(K(*kuerzer))) return berichtigt;
    }
    return ref;
}

std::optional<GesetzImporter::Landesrecht> GesetzImporter::landesrechtAufloesen(const NormReference& ref) {
    // No earlier search has been made here, so landesrecht checks for itself whether the whole
    // name is already known.
    return Nachschlagen(db()).landesrecht(ref);
}

bool GesetzImporter::bezeichnungsartPasst(const NormReference& ref) {
    // A failed read counts as a match, so that a citation is not turned down for lack of
    // information.
    return lesen::oderLeer(true, [&] {
        SQLite::Statement abfrage(db(),
                                  "SELECT bezeichnung FROM gliederung"
                                  " WHERE gesetz = ? AND paragraph IN (?, ?) AND art = 'norm'");
        // The name is compared as written, not by its law key. A different spelling finds no rows,
        // and the answer is then true.
        abfrage.bind(1, ref.gesetz);
        bindeVarianten(abfrage, 2, ref.paragraph);
        bool zeilenGesehen = false;
        while (abfrage.executeStep()) {
            zeilenGesehen = true;
            const std::string bezeichnung = lesen::text(abfrage.getColumn(0));
            const bool artikel = bezeichnung.starts_with("Art");
            const bool paragraph = bezeichnung.starts_with("§");
            // One fitting row is enough, and a designation that begins with neither form cannot
            // speak against the citation.
            if ((!artikel && !paragraph) || (artikel && ref.isArtikel) || (paragraph && !ref.isArtikel)) return true;
        }
        return !zeilenGesehen;
    });
}

std::vector<GesetzImporter::GesetzMitAnzahl> GesetzImporter::gesetzeMitAnzahl() {
    return lesen::oderLeer(std::vector<GesetzMitAnzahl>{}, [&] {
        // Grouping covers the long name too, so a law stored with two long names appears twice,
        // each with its own count. Rows without a paragraph value are not counted.
        SQLite::Statement abfrage(db(),
                                  "SELECT gesetz, gesetz_lang, count(paragraph) FROM normen"
                                  " GROUP BY gesetz, gesetz_lang ORDER BY gesetz ASC");
        std::vector<GesetzMitAnzahl> gesetze;
        while (abfrage.executeStep()) {
            gesetze.push_back({lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1)),
                               lesen::ganzzahl(abfrage.getColumn(2))});
        }
        return gesetze;
    });
}

bool GesetzImporter::schluesselVorhanden(const std::string& schluessel) {
    return Nachschlagen(db()).schluesselVorhanden(schluessel);
}

std::set<std::string> GesetzImporter::gesetzeDerQuelle(const std::string& quelle) {
    // Runs without lesen::oderLeer, so an empty set means that the source holds no norms and not
    // that the read failed.
    SQLite::Statement abfrage(db(), "SELECT DISTINCT gesetz FROM normen WHERE quelle = ?");
    abfrage.bind(1, quelle);
    std::set<std::string> gesetze;
    while (abfrage.executeStep()) gesetze.insert(lesen::text(abfrage.getColumn(0)));
    return gesetze;
}

std::string GesetzImporter::aliasInQuelle(std::string_view name, std::string_view quelle, SQLite::Database& db) {
    const std::string gefaltet = falten(name);
    SQLite::Statement abfrage(db, "SELECT gesetz FROM gesetz_alias WHERE alias IN (?, ?) AND quelle = ?");
    abfrage.bind(1, gefaltet);
    abfrage.bind(2, basis::gross(name));
    abfrage.bind(3, std::string(quelle));
    if (abfrage.executeStep()) return lesen::text(abfrage.getColumn(0));
    // The fallback is the folded form, not a stored spelling, and the caller cannot tell from the
    // result whether an alias was found.
    return gefaltet;
}

std::optional<std::string> GesetzImporter::gespeicherteSchreibweise(std::string_view name, std::string_view quelle,
                                                                    SQLite::Database& db) {
    const std::string gefaltet = falten(name);
    // Returns the stored spelling, not the folded one, and takes the first match when several fold
    // alike.
    const auto gleichGefaltet = [&](const std::vector<std::string>& kuerzel) -> std::optional<std::string> {
        for (const std::string& k : kuerzel) {
            if (falten(k) == gefaltet) return k;
        }
        return std::nullopt;
    };
    const auto ersteSpalte = [](SQLite::Statement& abfrage) {
        std::vector<std::string> kuerzel;
        while (abfrage.executeStep()) kuerzel.push_back(lesen::text(abfrage.getColumn(0)));
        return kuerzel;
    };

    auto mitSchluessel = lesen::oderLeer(std::vector<std::string>{}, [&] {
        SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz FROM normen WHERE quelle = ? AND gesetz_norm = ?");
        abfrage.bind(1, std::string(quelle));
        abfrage.bind(2, K(name));
        return ersteSpalte(abfrage);
    });
    // Several spellings may share one key. The one that folds like the name is preferred; without
    // it the first row stands in, whose position the query does not fix.
    if (!mitSchluessel.empty()) return gleichGefaltet(mitSchluessel).value_or(mitSchluessel.front());

    // Reached when the key finds nothing or its query fails. All names of the source are read
    // because the full folding exists only in memory, and the result stays empty if none folds
    // alike.
    auto alleDerQuelle = lesen::oderLeer(std::vector<std::string>{}, [&] {
        SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz FROM normen WHERE quelle = ?");
        abfrage.bind(1, std::string(quelle));
        return ersteSpalte(abfrage);
    });
    return gleichGefaltet(alleDerQuelle);
}

}  // namespace library
