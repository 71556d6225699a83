#pragma once
// What `ZeduviRerivodoro bauen` is asked to do, read from its options.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tooling {

struct BauenAuftrag {
    // Source codes as `--quellen` takes them ("bund"), in the order given, each once.
    std::vector<std::string> quellen;
    // The folder of the federal portal's XML documents.
    std::filesystem::path xml;
    // The folder of the per-source databases ("normen-bund.sqlite3").
    std::filesystem::path bestand = "bestand";
    // A document in the sub-folder S of `xml` comes from this address + S + "/xml.zip".
    std::optional<std::string> herkunftBasis;
    std::string portalUrl = "https://www.gesetze-im-internet.de/";
    // Workers that read documents ahead of the writer.
    std::size_t threads = 1;
    // Each skipped document is named as it is met, not only counted per reason at the end.
    bool ausfuehrlich = false;
};

// The list of the documents a run skipped, in the bestand.
inline constexpr const char* uebersprungenListe = "uebersprungen-bund.txt";

// The options of `bauen --help`, one per line, with their defaults.
std::string bauenOptionen();

// Reads and checks the options; a wrong call throws `Aufruffehler`.
BauenAuftrag bauenAuftragLesen(const std::vector<std::string>& argumente);

}  // namespace tooling
