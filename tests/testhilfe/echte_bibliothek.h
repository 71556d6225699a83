#pragma once
// A real library for the tests of the windows, built by the build tooling's own import from the
// portal XML of the test data — BGB (2023), StGB, GG, GmbHG with its PDF and the 18. BImSchV with
// its GIFs: norms, outline, footnotes, status lines and attachments as the program will find them.
// Since every test case runs as a process of its own, it is built once per build tree and kept in
// the build folder, keyed by a digest of the test data and of the import code.

#include <string>

namespace testhilfe {

// The path of this test program's own copy of the library file, in a temporary folder, so tests
// may write to it. The first call copies it (and builds the shared file when it is missing).
// Throws when the import fails.
const std::string& echteBibliothek();
// A copy of its own with the stored state of a collection built in March 2026, the norm counts the
// library's own.
const std::string& echteBibliothekMitStand();

}  // namespace testhilfe
