#pragma once
// Test helper: the norms of the federal portal's XML export under TESSALUMA_TESTDATEN/gii,
// read with expat. The wording is the plain text content of each norm's <text>: every <P>,
// list term <DT> and table <row> starts a line, <BR/> breaks one, table cells are separated by
// TAB, and a list term is followed by a blank. Footnotes inside the text are left out.

#include <filesystem>
#include <string>
#include <vector>

namespace testhilfe {

struct GiiNorm {
    std::string datei;  // file name relative to the gii folder
    std::string doknr;
    std::string enbez;  // "§ 823", "Art 1", empty for structure nodes
    std::string titel;
    std::string text;   // the wording, trimmed
};

// Every XML file below the gii folder of the test data, sorted.
std::vector<std::filesystem::path> giiDateien();

// The norms of one file in document order. Throws std::runtime_error when the file cannot be
// read or is no well-formed XML.
std::vector<GiiNorm> giiNormenLesen(const std::filesystem::path& datei);

// The first norm of a file (relative to the gii folder) with the given designation.
GiiNorm giiNorm(const std::string& datei, const std::string& enbez);

}  // namespace testhilfe
