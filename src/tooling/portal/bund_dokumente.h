#pragma once
// Which federal documents a `bauen` run reads, in which order, and where each comes from.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tooling {

// The attributes of a document's root element.
struct Dokumentkopf {
    std::string doknr;
    std::string builddate;
};

// Nothing when the file cannot be read or breaks off before its root element is complete.
std::optional<Dokumentkopf> dokumentkopfLesen(const std::filesystem::path& datei);

struct BundDokument {
    std::filesystem::path pfad;
    std::optional<std::string> herkunft;
};

struct Dokumentauswahl {
    // In byte order of the path.
    std::vector<BundDokument> lesen;
    // Older versions of a document read in its latest version: (path, why).
    std::vector<std::pair<std::filesystem::path, std::string>> uebersprungen;
};

// Every "*.xml" file below `ordner`, in byte order of the path. Of the documents with the same root
// `doknr` only the one with the latest `builddate` is read (the first in path order on a tie):
// in one run a later version would otherwise become an addition to the earlier one. With
// `herkunftBasis`, a document in the sub-folder S comes from herkunftBasis + S + "/xml.zip";
// documents directly in `ordner` have no origin. Throws std::filesystem::filesystem_error.
Dokumentauswahl bundDokumenteWaehlen(const std::filesystem::path& ordner,
                                     const std::optional<std::string>& herkunftBasis);

}  // namespace tooling
