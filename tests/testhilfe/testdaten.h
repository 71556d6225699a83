#pragma once
// The real test data: the folder TESSALUMA_TESTDATEN names (../shared/testdaten beside the
// sources unless the build was configured otherwise). A test that needs it and finds it missing
// fails with one line naming the setting; it is never skipped, so a run without the data cannot
// pass as a run that checked it.

#include <filesystem>

namespace testhilfe {

// `teil` below the test data folder. Throws std::runtime_error when the folder is missing.
std::filesystem::path testdaten(const std::filesystem::path& teil = {});

}  // namespace testhilfe
