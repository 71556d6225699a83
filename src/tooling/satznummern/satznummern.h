#pragma once
// Sentence numbers in stored norm texts: a run of superscript digits (¹, ², ³ …) in front of
// every sentence of a paragraph. The numbering only ever inserts such runs and reports each one,
// so that the proof record can take them out again exactly. Positions count user-perceived
// characters; the reported marks carry UTF-8 byte offsets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/regex.h"
#include "tooling/satznummern/satznummern_beleg.h"

namespace tooling::Satznummern {

struct Ergebnis {
    std::string text;
    // Paragraphs (pieces of Hochstellung::absatzweiseTeilen, from 0) that received a number.
    std::vector<std::int64_t> absaetze;
    std::int64_t nummern = 0;
    std::vector<SatznummernBeleg::Marke> marken;
    bool operator==(const Ergebnis&) const = default;
};

// EU laws whose articles are numbered like federal law.
inline constexpr std::array<std::string_view, 3> euVertraege{"AEUV", "EUV", "GRCh"};
// Designations of norms that hold no running text worth numbering; plain prefixes.
inline constexpr std::array<std::string_view, 14> ausgenommeneTitel{
    "Anlage",      "Anl.",   "Anhang",    "Muster",     "Formblatt",      "Vordruck",      "Tabelle",
    "Verzeichnis", "Inhalt", "Übersicht", "Gliederung", "Eingangsformel", "Schlussformel", "Schlußformel"};
// Superscript digits followed by one of these are a footnote sign or a fraction, not a number.
inline constexpr std::array<std::string_view, 3> nachzeichen{"⁾", ")", "/"};
// What may stand between a sentence's final punctuation and the end of a unit.
inline constexpr std::array<std::string_view, 11> schliessendeZeichen{"\u201C", "\u201D", "\"", "«", "»", "'",
                                                                      "´",      "*",      "⁾",  "[", "]"};

// The first line of a closing formula („Ausgefertigt …“, „Der Senat“, „Berlin, den 3. …“).
// Compiled once; a pattern that does not compile throws on first use.
const basis::Regex& schlussformel();
// A paragraph marker such as "(1)" or "(3a)" at the start of a unit.
const basis::Regex& absatzmarke();

// The numbered text and every inserted number. Cannot fail; a norm that is not numbered comes
// back unchanged with an empty result.
Ergebnis gesetzt(std::string_view text, std::string_view gesetz, std::string_view quelle, std::string_view paragraph);

// The column form of paragraph positions: "0,2,5"; empty for none.
std::string tabellenform(const std::vector<std::int64_t>& absaetze);

// Whether `nachher` is `vorher` with nothing but runs of superscript digits inserted, each at the
// start of `nachher` or right after white space.
bool belegt(std::string_view vorher, std::string_view nachher);

// --- The steps of the numbering, each on its own for the tests. Character lists are texts split
// into user-perceived characters (basis::zeichenListe). ---

// Whether a norm of that law, source and designation is numbered at all.
bool gilt(std::string_view gesetz, std::string_view quelle, std::string_view paragraph);

// The character position from which on nothing is numbered: the closing signature block or the
// first later line that opens a closing formula; the end of a text without line feed.
std::size_t nummernzoneEnde(const std::vector<std::string>& zeichen);

// One inserted number, its byte offset counted from the unit's start.
struct Einfuegung {
    std::size_t zeichen = 0;  // insertion point, a character position in the unit
    std::size_t utf8 = 0;     // offset of the digits in the numbered unit
    std::string ziffern;
};
// The numbered unit, or nothing when the unit is refused as a whole.
struct NummerierteEinheit {
    std::string text;
    std::vector<Einfuegung> einfuegungen;
};
std::optional<NummerierteEinheit> einheitNummerieren(const std::vector<std::string>& einheit);

// A run of superscript digits at the start or after white space that is not followed by ")", "⁾"
// or "/".
bool hatSatznummern(const std::vector<std::string>& einheit);
// Back over white space, closing characters and superscript digits, the first other character
// is ".", "?" or "!".
bool endetMitSatzzeichen(const std::vector<std::string>& einheit);
// Where the number of the sentence beginning at `satzanfang` goes: past a paragraph marker at the
// unit's start, then past white space.
std::size_t einfuegestelle(const std::vector<std::string>& einheit, std::size_t satzanfang);
// A number may stand before a character that is no white space, superscript digit or ")", "⁾",
// "/", at the unit's start or right after white space.
bool einfuegestelleZulaessig(const std::vector<std::string>& einheit, std::size_t stelle);

}  // namespace tooling::Satznummern
