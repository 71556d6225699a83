#pragma once
// SHA-256 fed in chunks, written as lower-case hex.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace basis {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    // A copy carries on from the same running state, so one copy can be finished while the
    // other is fed further.
    Sha256(const Sha256& andere);
    Sha256& operator=(const Sha256& andere);

    void aktualisieren(const void* daten, std::size_t laenge);
    void aktualisieren(std::string_view daten) { aktualisieren(daten.data(), daten.size()); }
    // Finishes the digest; the object cannot be fed afterwards.
    std::string hex();

private:
    struct Zustand;
    std::unique_ptr<Zustand> zustand_;
};

std::string sha256Hex(std::string_view daten);
// Reads the file in chunks; nothing when it cannot be read.
std::optional<std::string> sha256Datei(const std::filesystem::path& pfad);

}  // namespace basis
