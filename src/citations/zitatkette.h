#pragma once
// The parser's intermediate records: a citation chain ("§§ 823 Abs. 1, 826 BGB") with the
// provisions it cites. They live only during one parse; character indices refer to the
// parsed text's character array.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace citations::NormParser {

// The law assumed for citations for which no law is found.
inline constexpr std::string_view standardGesetz = "BGB";

struct Segment {
    std::string paragraph;
    std::optional<std::string> bisParagraph;  // end of "§§ 3 bis 7"
    std::optional<std::string> absatz;
    std::optional<std::string> unterabsatz;
    std::vector<std::string> weitereAbsaetze;  // "Abs. 1 bis 3", "Abs. 1, 2"
    bool absatzFromRoman = false;
    std::optional<std::string> satz;
    std::optional<std::string> nummer;
    std::vector<std::string> weitereNummern;  // "Nr. 1, 2 und 3"
    std::optional<std::string> variante;
    std::optional<std::string> alternative;
    std::optional<std::string> halbsatz;
    std::optional<std::string> buchstabe;
    bool fortfolgende = false;
    std::size_t anfang = 0;
    std::size_t ende = 0;

    // The paragraphs the segment cites: its paragraph, or the expansion of its range.
    std::vector<std::string> paragraphen() const;
};

struct Chain {
    std::vector<Segment> segments;  // never empty
    std::optional<std::string> gesetz;
    bool gesetzVermutet = false;
    bool isArtikel = false;
    std::size_t start = 0;  // the anchor's first character
    std::size_t end = 0;    // behind the law, or behind the last designator without one
    bool schwacherAnker = false;  // "Art" without a full stop
};

}  // namespace citations::NormParser
