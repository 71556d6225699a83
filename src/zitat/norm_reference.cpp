/*
 * Stores one citation and derives its printed forms, its comparison keys and its numeric values
 * from the same fields. Display text and `schluessel` both draw on `unterangabenDurchlaufen`,
 * which fixes the order and abbreviations of the sub-units, so a change there alters printed
 * citations and keys together. The law is upper-cased only in the keys, while the printed forms
 * keep it as stored. Nothing is cached: a changed public field shows in the next call.
 */
#include "zitat/norm_reference.h"

#include "basis/ganzzahl.h"
#include "basis/roman_numeral.h"
#include "basis/text.h"
#include "zitat/paragraphzeichen.h"

namespace zitat {
namespace {

// The separator goes before each part except the first, so an empty list gives "" and a single
// part stays bare.
std::string verbunden(const std::vector<std::string>& teile, std::string_view trenner) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) text += trenner;
        text += teile[i];
    }
    return text;
}

// A missing field and one that does not read as an integer both end as an absent value.
std::optional<std::int64_t> dezimal(const std::optional<std::string>& feld) {
    return feld ? basis::ganzzahlLesen(*feld) : std::nullopt;
}

}  // namespace

// The parameters hide the members of the same name, so `stelle.value_or(range)` reads the two
// arguments, not the members being built.
NormReference::NormReference(std::string gesetz, std::string paragraph, std::optional<std::string> absatz,
                             std::optional<std::string> unterabsatz, std::optional<std::string> satz,
                             std::optional<std::string> nummer, std::optional<std::string> variante,
                             std::optional<std::string> alternative, std::optional<std::string> halbsatz,
                             std::optional<std::string> buchstabe, bool fortfolgende, bool gesetzVermutet,
                             bool isArtikel, GeteilterText originalText, Textbereich range,
                             std::optional<Textbereich> stelle)
    : gesetz(std::move(gesetz)),
      paragraph(std::move(paragraph)),
      absatz(std::move(absatz)),
      unterabsatz(std::move(unterabsatz)),
      satz(std::move(satz)),
      nummer(std::move(nummer)),
      variante(std::move(variante)),
      alternative(std::move(alternative)),
      halbsatz(std::move(halbsatz)),
      buchstabe(std::move(buchstabe)),
      fortfolgende(fortfolgende),
      gesetzVermutet(gesetzVermutet),
      isArtikel(isArtikel),
      originalText(std::move(originalText)),
      range(range),
      stelle(stelle.value_or(range)) {}

// A sub-unit that is present but empty is still visited. `unterabsatz` is left out on purpose of
// the shared order: `schluessel` adds it itself, the printed forms go without it.
template <typename Besucher>
void NormReference::unterangabenDurchlaufen(Besucher besuchen) const {
    auto angabe = [&](std::string_view kuerzel, const std::optional<std::string>& wert) {
        if (wert) besuchen(kuerzel, *wert);
    };
    angabe("Abs. ", absatz);
    angabe("S. ", satz);
    angabe("Hs. ", halbsatz);
    angabe("Nr. ", nummer);
    angabe("Var. ", variante);
    angabe("Alt. ", alternative);
    angabe("lit. ", buchstabe);
}

std::vector<std::string> NormReference::unterangaben() const {
    std::vector<std::string> teile;
    unterangabenDurchlaufen([&](std::string_view kuerzel, const std::string& wert) {
        teile.push_back(std::string(kuerzel).append(wert));
    });
    return teile;
}

// "ff." is added here and not in the walk, which keeps it out of `schluessel`: "§ 242 BGB" and "§
// 242 ff. BGB" have the same key.
std::vector<std::string> NormReference::angaben() const {
    auto teile = unterangaben();
    if (fortfolgende) teile.emplace_back("ff.");
    return teile;
}

std::string NormReference::anzeigeParagraph() const { return Paragraphzeichen::mitZeichen(paragraph, isArtikel); }

std::string NormReference::description() const {
    std::vector<std::string> teile{anzeigeParagraph()};
    // The temporary list lives until the loop ends, so its strings can be moved out.
    for (auto& angabe : angaben()) teile.push_back(std::move(angabe));
    teile.push_back(gesetz);
    return verbunden(teile, " ");
}

std::string NormReference::kurzbezeichnung() const { return anzeigeParagraph() + " " + gesetz; }

// The leading letter keeps § 6 and Art. 6 apart. With paragraph "5", Abs. 1, S. 2 and UAbs. 3 the
// result is "P5|Abs. 1|S. 2|UAbs. 3".
std::string NormReference::schluessel() const {
    // Written directly rather than from `unterangaben`: the parser builds one key per record.
    std::string text(1, isArtikel ? 'A' : 'P');
    text.append(paragraph).append("|");
    // The bar after the paragraph is already written, so the first sub-unit must not add another;
    // without sub-units that bar stays at the end.
    bool erste = true;
    auto anhaengen = [&](std::string_view kuerzel, const std::string& wert) {
        if (!erste) text += '|';
        erste = false;
        text.append(kuerzel).append(wert);
    };
    unterangabenDurchlaufen(anhaengen);
    // Two records that differ only here print the same description but get different keys.
    if (unterabsatz) anhaengen("UAbs. ", *unterabsatz);
    return text;
}

std::string NormReference::schluesselMitGesetz() const { return basis::gross(gesetz) + "|" + schluessel(); }

// Has no closing bar, so it never equals `schluesselMitGesetz` of the same record: "BGB|P242"
// against "BGB|P242|".
std::string NormReference::normSchluessel() const {
    return basis::gross(gesetz) + "|" + (isArtikel ? "A" : "P") + paragraph;
}

// Carries no article flag: § 5 and Art. 5 of one law give the same pair.
std::pair<std::string, std::string> NormReference::gesetzUndParagraph() const {
    return {basis::gross(gesetz), paragraph};
}

std::optional<std::int64_t> NormReference::absatzZahl() const {
    if (!absatz) return std::nullopt;
    // Decimal reading goes first; "IV" fails it and is then read as a Roman numeral, giving 4.
    if (auto zahl = basis::ganzzahlLesen(*absatz)) return zahl;
    return basis::RomanNumeral::parse(*absatz);
}

std::optional<std::int64_t> NormReference::satzZahl() const { return dezimal(satz); }
std::optional<std::int64_t> NormReference::unterabsatzZahl() const { return dezimal(unterabsatz); }
std::optional<std::int64_t> NormReference::nummerZahl() const { return dezimal(nummer); }
std::optional<std::int64_t> NormReference::varianteZahl() const { return dezimal(variante); }
std::optional<std::int64_t> NormReference::alternativeZahl() const { return dezimal(alternative); }

NormReference NormReference::abgewandelt(std::optional<std::string> neuesGesetz,
                                         std::optional<std::string> neuerParagraph,
                                         std::optional<bool> neuVermutet,
                                         std::optional<GeteilterText> neuerOriginalText) const {
    // The copy shares the buffer of the chain text. `range` and `stelle` are kept even when the
    // text is replaced, so they still refer to the text that was parsed.
    NormReference kopie = *this;
    // Only an absent argument keeps the old value; an empty string is a value and overwrites the
    // field.
    if (neuesGesetz) kopie.gesetz = std::move(*neuesGesetz);
    if (neuerParagraph) kopie.paragraph = std::move(*neuerParagraph);
    if (neuVermutet) kopie.gesetzVermutet = *neuVermutet;
    if (neuerOriginalText) kopie.originalText = std::move(*neuerOriginalText);
    return kopie;
}

}  // namespace zitat
