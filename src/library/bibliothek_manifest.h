#pragma once
// The manifest shipped beside the library file ("bibliothek.json"): which library it describes,
// the size and SHA-256 digest of that file, and the comparison of dotted version numbers.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace library {

// A manifest that cannot be read or decoded.
class ManifestFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BibliothekManifest {
    std::string version;                         // dotted numbers
    std::string gebaut;                          // ISO 8601 internet date-time, parsed where compared
    std::int64_t normen = 0;
    std::map<std::string, std::int64_t> quellen; // norms per source; federal law under "bund"
    std::string datei;                           // name of the library file
    std::int64_t groesse = 0;                    // 0 or less: no check data
    std::string sha256;                          // lower-case hex; empty: no check data
    std::int64_t format = 0;
    std::string mindestApp;

    static constexpr char dateiname[] = "bibliothek.json";
    static constexpr std::int64_t aktuellesFormat = 1;

    bool operator==(const BibliothekManifest&) const = default;

    // Every key is required with a value of its kind; further keys are ignored. Throw ManifestFehler.
    static BibliothekManifest laden(const std::filesystem::path& pfad);
    static BibliothekManifest dekodieren(std::string_view json);
    // Indented, one member per line, keys sorted (also inside `quellen`).
    std::string jsonDaten() const;

    // Checks the file against `groesse` and `sha256`: nothing when it passes, else one of
    // "Datei fehlt", "nicht lesbar", "Größe stimmt nicht (<read> statt <groesse>)",
    // "Prüfsumme stimmt nicht". Reads the file in 4 MiB chunks; never throws.
    std::optional<std::string> pruefen(const std::filesystem::path& datei) const;
    // The same check under the name the build tooling uses.
    std::optional<std::string> passt(const std::filesystem::path& datei) const { return pruefen(datei); }

    struct Pruefsumme {
        std::string hex;
        std::uint64_t bytes = 0;
    };
    // Throws std::system_error when the file cannot be opened or read.
    static Pruefsumme dateiPruefsumme(const std::filesystem::path& pfad);
    static std::string dateiPruefsummeHex(const std::filesystem::path& pfad) { return dateiPruefsumme(pfad).hex; }

    // "1..10.x" → {1, 10, 0}: empty pieces dropped, pieces that are no whole number count as 0.
    static std::vector<std::int64_t> versionsteile(std::string_view version);
    // True when a is greater than b, piece by piece; missing pieces count as 0.
    static bool istNeuer(std::string_view a, std::string_view b);
};

}  // namespace library
