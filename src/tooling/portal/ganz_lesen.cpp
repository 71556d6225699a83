/*
 * Reads a file into memory after checking its type, and reports each failure under the name its
 * user knows instead of the path that was read.
 */
#include "tooling/portal/ganz_lesen.h"

#include "basis/dateien.h"

#include <system_error>
#include <utility>

namespace tooling {

std::string ganzLesen(const std::filesystem::path& pfad, const std::filesystem::path& benannt) {
    std::error_code fehler;
    const auto status = std::filesystem::status(pfad, fehler);
    // A directory gets its own code before the general test below, which would otherwise report it
    // as an invalid argument.
    if (!fehler && std::filesystem::is_directory(status)) fehler = std::make_error_code(std::errc::is_a_directory);
    if (!fehler && !std::filesystem::is_regular_file(status))
        fehler = std::make_error_code(std::errc::invalid_argument);
    if (fehler) throw std::filesystem::filesystem_error("Datei nicht lesbar", benannt, fehler);
    auto bytes = basis::dateiLesen(pfad);
    if (!bytes) {
        throw std::filesystem::filesystem_error("Datei nicht lesbar", benannt,
                                                std::make_error_code(std::errc::io_error));
    }
    return std::move(*bytes);
}

}  // namespace tooling
