#pragma once
// The norms of the federal portal's XML export under TESSALUMA_TESTDATEN/gii, so that tests see
// real norm text without copying it into the repository. `giiNormenLesen` gives every norm element
// as it stands in the file; `giiWortlaut` gives the wording that the library build stores, read by
// the build's own portal reader.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testhilfe {

struct GiiNorm {
    std::string datei;  // file name relative to the gii folder
    std::string doknr;
    std::string enbez;  // "§ 823", "Art 1", empty for structure nodes
    std::string titel;
    // The plain text content of the norm's <text>: every <P>, list term <DT> and table <row>
    // starts a line, <BR/> breaks one, table cells are separated by TAB, and a list term is
    // followed by a blank. Footnotes inside the text are left out. Trimmed.
    std::string text;
    // Every <P> of the text with its markup dropped and <BR/> as a line break, white space as
    // it stands.
    std::vector<std::string> absaetze;
};

// The gii folder of the test data.
std::filesystem::path giiOrdner();

// Every XML file below the gii folder of the test data, sorted.
std::vector<std::filesystem::path> giiDateien();

// The norms of one file in document order. Throws std::runtime_error when the file cannot be
// read or is no well-formed XML.
std::vector<GiiNorm> giiNormenLesen(const std::filesystem::path& datei);

// The first norm of a file (relative to the gii folder) with the given designation. Throws
// std::runtime_error when there is none.
GiiNorm giiNorm(const std::string& datei, const std::string& enbez);

// The first paragraph of the first norm `enbez` ("§ 79a", "Art 2") of a file whose text begins
// with `anfang` ("(3)"; empty takes the first). Empty when the file, the norm or the paragraph
// is missing.
std::string giiAbsatz(const std::filesystem::path& datei, std::string_view enbez, std::string_view anfang);

// The wording that the library build stores for the first norm with this designation ("§ 5",
// "Art 1", "Anhang EV"), absent when there is none or the file is no well-formed XML.
std::optional<std::string> giiWortlaut(const std::filesystem::path& datei, const std::string& enbez);

}  // namespace testhilfe
