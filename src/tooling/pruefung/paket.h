#pragma once
// `ZeduviRerivodoro paket`: merges the per-source databases, packs the library with its manifest
// and ships both into the target folder only when the consistency check finds nothing wrong.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tooling {

struct PaketAuftrag {
    // The folder of the per-source databases; the merged library is written there too.
    std::filesystem::path bestand = "bestand";
    // Receives "normen.sqlite3.lzfse" and "bibliothek.json"; created when missing.
    std::filesystem::path ziel;
    // The library's version; without one the UTC build day "yyyy.M.d".
    std::optional<std::string> version{};
    // A library of only some laws: samples of laws it lacks are left out of the check.
    bool teilbestand = false;
};

std::string paketOptionen();
// Throws `Aufruffehler` for a wrong call.
PaketAuftrag paketAuftragLesen(const std::vector<std::string>& argumente);

// Returns a `Rueckgabe`: `fertig` when the package shipped, `fehlgeschlagen` when a finding was
// not in order (then nothing in the target folder changed). Merge and file errors are thrown.
int paketBauen(const PaketAuftrag& auftrag, std::ostream& aus);

// The version the packed library states as the least program version it needs.
std::string programmVersion();

}  // namespace tooling
