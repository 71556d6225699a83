#pragma once
// A norm's wording divided into its numbered paragraphs ("(1)", "(2)", „(2a)“ at a line start),
// and the paragraphs that a citation names set apart from the others.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace normtext::AbsatzExtractor {

struct Absatz {
    std::int64_t id = 0;          // position among all paragraphs of the text, from 0
    std::int64_t nummer = 0;      // the leading digits of the designation ("2" of "2a")
    std::string bezeichnung;      // as written between the parentheses: "1", "12", "2a"
    std::string text;             // the wording without the marker, trimmed
    std::string fullText;         // the wording with the marker, „(2a) Text“, trimmed
    bool operator==(const Absatz&) const = default;
};

struct ExtractionResult {
    std::vector<Absatz> hervorgehoben;  // the cited paragraphs, in text order
    std::vector<Absatz> others;         // all other paragraphs, in text order
    std::int64_t anzahlDavor = 0;       // how many of `others` come before the first cited one
    bool hasAbsaetze = false;           // the text has at least one paragraph marker
    std::string fullText;               // the whole text as given
    bool operator==(const ExtractionResult&) const = default;
};

// The paragraphs of a text; empty when no line begins with a marker. Text before the first
// marker belongs to no paragraph.
std::vector<Absatz> absaetze(std::string_view text);

// The text before the first marker, trimmed; empty when there is none or no marker at all (then
// the whole text is unnumbered). It belongs to no paragraph, but it is part of the wording.
std::string vorspann(std::string_view text);

// Sets apart the paragraphs named by the designations ("2", "2a"; case and leading zeros do
// not matter). Unknown designations select nothing.
ExtractionResult extract(std::string_view text, const std::vector<std::string>& gewuenscht);
ExtractionResult extract(std::string_view text, const std::optional<std::string>& gewuenscht);

}  // namespace normtext::AbsatzExtractor
