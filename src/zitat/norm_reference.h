#pragma once
// One parsed citation such as "§ 823 Abs. 1 S. 2 BGB": the law, the paragraph or article, its
// sub-units, whether the law was written or assumed, and where the citation stands in the
// parsed text. The citation parser produces it; the lookups, the result panel and the law
// browser read it.

#include "zitat/geteilter_text.h"
#include "zitat/textbereich.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zitat {

class NormReference {
public:
    // Law abbreviation as resolved by the parser ("BGB", "SGB V", "PolG NRW", "VO 2016/679").
    std::string gesetz;
    // "823", "5a", "3.1", "5 § 2" (a paragraph inside an article), "Anlage 1", "Anhang".
    std::string paragraph;
    std::optional<std::string> absatz;       // "2", "2a"; a Roman numeral is stored as digits
    std::optional<std::string> unterabsatz;  // "UAbs."
    std::optional<std::string> satz;
    std::optional<std::string> nummer;
    std::optional<std::string> variante;
    std::optional<std::string> alternative;
    std::optional<std::string> halbsatz;
    std::optional<std::string> buchstabe;  // one lower-case letter
    bool fortfolgende = false;             // "f." or "ff." followed
    bool gesetzVermutet = false;           // no law was found; the default law stands in
    bool isArtikel = false;
    // The whole citation chain the record came from, exactly as written, and its span. The
    // records of one chain share the text.
    GeteilterText originalText;
    Textbereich range;
    // The part of the chain that cites this record's provision; lies within `range`.
    Textbereich stelle;

    NormReference() = default;
    // Without a `stelle` the record's place is the whole chain.
    NormReference(std::string gesetz, std::string paragraph, std::optional<std::string> absatz,
                  std::optional<std::string> unterabsatz, std::optional<std::string> satz,
                  std::optional<std::string> nummer, std::optional<std::string> variante,
                  std::optional<std::string> alternative, std::optional<std::string> halbsatz,
                  std::optional<std::string> buchstabe, bool fortfolgende, bool gesetzVermutet, bool isArtikel,
                  GeteilterText originalText, Textbereich range, std::optional<Textbereich> stelle = std::nullopt);

    bool operator==(const NormReference&) const = default;

    // "§ 823 Abs. 1 S. 2 BGB", "§ 242 ff. BGB": the record's text form wherever one is printed.
    std::string description() const;
    // The present sub-units as "Abs. 1", "S. 2", "Hs. 1", "Nr. 3", "Var. 2", "Alt. 1", "lit. a",
    // in this order; the sub-sub-paragraph is not among them.
    std::vector<std::string> unterangaben() const;
    // `unterangaben`, then "ff." when the following paragraphs are meant.
    std::vector<std::string> angaben() const;
    std::string anzeigeParagraph() const;
    std::string kurzbezeichnung() const;  // "§ 823 BGB"

    // "P823|Abs. 1|S. 2", "A6|Abs. 1|lit. a", "P242|": the cited provision without law and place.
    std::string schluessel() const;
    // The upper-cased law, "|", `schluessel`: two records with the same value cite the same thing.
    std::string schluesselMitGesetz() const;
    std::string normSchluessel() const;  // "BGB|P823"
    std::pair<std::string, std::string> gesetzUndParagraph() const;

    // The sub-units as integers; absent when missing or not a decimal number. A sub-paragraph
    // is also read as a Roman numeral.
    std::optional<std::int64_t> absatzZahl() const;
    std::optional<std::int64_t> satzZahl() const;
    std::optional<std::int64_t> unterabsatzZahl() const;
    std::optional<std::int64_t> nummerZahl() const;
    std::optional<std::int64_t> varianteZahl() const;
    std::optional<std::int64_t> alternativeZahl() const;

    // A copy in which each given value replaces its field; everything else, the places
    // included, stays as it is.
    NormReference abgewandelt(std::optional<std::string> gesetz, std::optional<std::string> paragraph = std::nullopt,
                              std::optional<bool> gesetzVermutet = std::nullopt,
                              std::optional<GeteilterText> originalText = std::nullopt) const;

private:
    // Calls `besuchen(kuerzel, wert)` for each present sub-unit of `unterangaben`, in its order.
    template <typename Besucher>
    void unterangabenDurchlaufen(Besucher besuchen) const;
};

}  // namespace zitat
