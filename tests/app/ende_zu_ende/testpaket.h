#pragma once
// What `paket --ziel` writes for the real library of the tests (testhilfe::echteBibliothek), so that
// the program installs it at launch as it installs the library it ships.

#include <filesystem>
#include <string>

namespace ende_zu_ende {

// The folder of the package of that version, made once per build tree, library and version; throws
// when the driver fails.
std::filesystem::path testpaket(const std::string& version);

}  // namespace ende_zu_ende
