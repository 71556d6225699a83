#pragma once
// The folder of a federal document and the files it names. Both sides are compared as real paths,
// with symlinks resolved, so that a link inside the folder that points elsewhere counts as
// outside.

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace tooling {

class Dokumentordner {
public:
    // Throws std::filesystem::filesystem_error when the folder's real path cannot be found.
    explicit Dokumentordner(const std::filesystem::path& ordner);

    const std::filesystem::path& ordner() const { return ordner_; }

    // The real path of the name resolved against the folder when it lies below the folder;
    // nothing when it leads outside. Whether a file exists there is not asked. Fails with the
    // error of resolving the path.
    std::optional<std::filesystem::path> darin(std::string_view name, std::error_code& fehler) const;

private:
    std::filesystem::path ordner_;
    std::filesystem::path echt_;
};

}  // namespace tooling
