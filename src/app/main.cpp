// The program entry. Until the windows exist it installs the shipped law library, reports what
// it installed and where the library lives.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"
#include "library/pfade.h"
#include "library/seed_database.h"
#include "plattform/omp_grenze.h"

namespace {

// The shipped resources: "share/tessaluma" beside the installed program's "bin", else the build
// tree's, where `scripts/run` puts a library built from the test data.
std::filesystem::path mitgelieferteDaten() {
    std::array<char, 4096> puffer{};
    const auto laenge = readlink("/proc/self/exe", puffer.data(), puffer.size() - 1);
    if (laenge > 0) {
        const auto installiert =
            std::filesystem::path(std::string(puffer.data(), static_cast<std::size_t>(laenge))).parent_path() / ".." /
            "share" / "tessaluma";
        std::error_code fehler;
        if (std::filesystem::is_directory(installiert, fehler)) return installiert;
    }
    return TESSALUMA_BAUORDNER_DATEN;
}

std::optional<std::filesystem::path> vorhanden(const std::filesystem::path& pfad) {
    std::error_code fehler;
    if (std::filesystem::is_regular_file(pfad, fehler)) return pfad;
    return std::nullopt;
}

}  // namespace

int main() {
    plattform::mitOmpGrenzeNeuStarten();
    const std::filesystem::path bibliothek = library::bibliotheksPfad();
    const auto daten = mitgelieferteDaten();
    auto paket = vorhanden(daten / "normen.sqlite3.lzfse");
    if (!paket) paket = vorhanden(daten / "normen.sqlite3");
    const auto manifest = vorhanden(daten / library::BibliothekManifest::dateiname);
    try {
        if (library::SeedDatabase::bereitstellen(bibliothek, paket, manifest)) {
            const auto stand = library::BibliothekStand::laden(bibliothek);
            std::cout << "Tessaluma: Gesetzesbibliothek installiert aus " << paket->string();
            if (stand) std::cout << " (Version " << stand->version << ", " << stand->normen << " Normen)";
            std::cout << "\n";
        } else if (!paket) {
            std::cout << "Tessaluma: keine mitgelieferte Gesetzesbibliothek in " << daten.string() << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "Tessaluma: " << e.what() << "\n";
    }
    std::cout << "Tessaluma: Gesetzesbibliothek unter " << bibliothek.string() << "\n";
    return 0;
}
