#pragma once
// A real library for the tests of the windows: built once per test program, in a temporary
// folder, by the build tooling's own import from the portal XML of the test data — BGB (2023),
// StGB, GG, GmbHG with its PDF and the 18. BImSchV with its GIFs: norms, outline, footnotes,
// status lines and attachments as the program will find them.

#include <string>

namespace testhilfe {

// The path of the library file; the first call builds it. Throws when the import fails.
const std::string& echteBibliothek();

}  // namespace testhilfe
