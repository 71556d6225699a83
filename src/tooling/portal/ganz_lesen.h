#pragma once

#include <filesystem>
#include <string>

namespace tooling {

// The whole file, which must be a regular one. Throws std::filesystem::filesystem_error naming
// `benannt` (the file as its user names it): the error of the file's status, "is a directory"
// or "invalid argument" for anything but a regular file, or an I/O error.
std::string ganzLesen(const std::filesystem::path& pfad, const std::filesystem::path& benannt);

}  // namespace tooling
