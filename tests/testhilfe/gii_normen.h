#pragma once
// The norms of the federal portal's XML export under TESSALUMA_TESTDATEN/gii, read with expat, so
// that tests see real norm text without copying it into the repository. One pass over a file
// gives each norm's wording in the forms the tests compare against.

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
    // The wording as the library stores it: one line per paragraph, list item and line break,
    // table rows as lines whose cells are separated by TAB, white space runs as one blank.
    std::string wortlaut;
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

// The wording of the first norm with this designation that has any, absent when there is none or
// the file cannot be read.
std::optional<std::string> giiWortlaut(const std::filesystem::path& datei, const std::string& enbez);

}  // namespace testhilfe
