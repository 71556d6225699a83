#include "app/ende_zu_ende/testpaket.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "basis/sha256.h"
#include "basis/uuid.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/temporaerer_ordner.h"
#include "tooling/treiber.h"

namespace ende_zu_ende {

namespace fs = std::filesystem;

namespace {

// Packing takes the sanitizer build some twenty seconds, and every scenario is a process of its
// own, so the packages are kept in the build tree, keyed by the library and by the code that
// packs (the tooling and the layers below it).
std::string paketSchluessel(const fs::path& bibliothek) {
    basis::Sha256 digest;
    digest.aktualisieren("format 1\n" + basis::sha256Datei(bibliothek).value_or("") + "\n");
    const fs::path quellen = TESSALUMA_QUELLORDNER;
    std::vector<fs::path> dateien;
    for (const char* ordner : {"basis", "library", "tooling"})
        for (const auto& eintrag : fs::recursive_directory_iterator(quellen / ordner))
            if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
    std::sort(dateien.begin(), dateien.end());
    for (const auto& datei : dateien)
        digest.aktualisieren(fs::relative(datei, quellen).string() + " " + basis::sha256Datei(datei).value_or("") +
                             "\n");
    return digest.hex();
}

}  // namespace

fs::path testpaket(const std::string& version) {
    static const std::string schluessel = paketSchluessel(testhilfe::echteBibliothek());
    const fs::path ablage = TESSALUMA_PAKET_ORDNER;
    const fs::path ziel = ablage / schluessel / version;
    if (fs::exists(ziel)) return ziel;

    testhilfe::TemporaererOrdner bau;
    const fs::path bestand = bau.pfad() / "bestand";
    fs::create_directories(bestand);
    fs::copy_file(testhilfe::echteBibliothek(), bestand / "normen-bund.sqlite3");
    std::ostringstream aus, fehler;
    if (tooling::treiber({"paket", "--bestand", bestand.string(), "--ziel", (bau.pfad() / version).string(),
                          "--version", version, "--teilbestand"},
                         aus, fehler) != 0)
        throw std::runtime_error("paket: " + aus.str() + fehler.str());
    // Packages of an older key go; the new one appears whole, by a rename within the folder.
    std::error_code ignoriert;
    if (fs::exists(ablage))
        for (const auto& eintrag : fs::directory_iterator(ablage))
            if (eintrag.path().filename() != schluessel) fs::remove_all(eintrag.path(), ignoriert);
    fs::create_directories(ziel.parent_path());
    const fs::path teil = ziel.parent_path() / (version + "-" + basis::neueUuid());
    fs::copy(bau.pfad() / version, teil, fs::copy_options::recursive);
    fs::rename(teil, ziel, ignoriert);
    if (ignoriert) fs::remove_all(teil, ignoriert);
    return ziel;
}

}  // namespace ende_zu_ende
