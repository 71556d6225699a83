/*
 * Joins a path to the configured test data folder after checking that the folder exists.
 */
#include "testhilfe/testdaten.h"

#include <stdexcept>

namespace testhilfe {

std::filesystem::path testdaten(const std::filesystem::path& teil) {
    const std::filesystem::path ordner(TESSALUMA_TESTDATEN);
    std::error_code fehler;
    if (!std::filesystem::is_directory(ordner, fehler)) {
        throw std::runtime_error("Testdaten fehlen: " + ordner.string() +
                                 " (TESSALUMA_TESTDATEN beim Konfigurieren auf den Ordner setzen)");
    }
    // Joining an empty part would leave a trailing slash.
    return teil.empty() ? ordner : ordner / teil;
}

}  // namespace testhilfe
