#include "testhilfe/echte_bibliothek.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "basis/datum.h"
#include "basis/sha256.h"
#include "basis/uuid.h"
#include "library/bibliothek_stand.h"
#include "library/gesetz_importer.h"
#include "testhilfe/gii_normen.h"
#include "testhilfe/temporaerer_ordner.h"
#include "tooling/import/dokument_import.h"
#include "tooling/portal/portal_einstellungen.h"

namespace testhilfe {

namespace {

namespace fs = std::filesystem;

// Raised when the file is to be built anew although neither the test data nor the import code
// changed (for example when the list of documents below changes its meaning).
constexpr int kFormat = 1;

// (file below the gii folder, the portal folder it comes from)
constexpr std::pair<const char*, const char*> kDokumente[] = {
    {"bgb_BJNR001950896_2023-12-31.xml", "bgb"},    {"stgb_BJNR001270871_2022-12-08.xml", "stgb"},
    {"gg_BJNR000010949_2022-12-27.xml", "gg"},      {"gmbhg/BJNR004770892.xml", "gmbhg"},
    {"bimschv_18/BJNR015880991.xml", "bimschv_18"},
};

// What the import reads: each document, and for a document in a folder of its own every file
// beside it (its attachments).
std::vector<fs::path> eingaben() {
    std::vector<fs::path> dateien;
    for (const auto& [datei, ordnerName] : kDokumente) {
        const fs::path pfad = giiOrdner() / datei;
        if (pfad.parent_path() == giiOrdner()) {
            dateien.push_back(pfad);
            continue;
        }
        for (const auto& eintrag : fs::directory_iterator(pfad.parent_path()))
            if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// The code that writes the library: the layers the import is built on. A change there may change
// the file, so it leads to a new one.
std::vector<fs::path> importcode() {
    const fs::path quellen = TESSALUMA_QUELLORDNER;
    std::vector<fs::path> dateien;
    for (const char* ordner : {"basis", "zitat", "library", "citations", "normtext", "tooling"})
        for (const auto& eintrag : fs::recursive_directory_iterator(quellen / ordner))
            if (eintrag.is_regular_file() && eintrag.path().parent_path().filename() != "views")
                dateien.push_back(eintrag.path());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

void einrechnen(basis::Sha256& digest, const std::vector<fs::path>& dateien, const fs::path& basis) {
    for (const auto& datei : dateien) {
        const auto inhalt = basis::sha256Datei(datei);
        if (!inhalt) throw std::runtime_error("nicht lesbar: " + datei.string());
        digest.aktualisieren(fs::relative(datei, basis).string() + " " + *inhalt + "\n");
    }
}

std::string schluessel() {
    basis::Sha256 digest;
    digest.aktualisieren("format " + std::to_string(kFormat) + "\n");
    einrechnen(digest, eingaben(), giiOrdner());
    einrechnen(digest, importcode(), TESSALUMA_QUELLORDNER);
    return digest.hex();
}

void importieren(const std::string& pfad) {
    library::GesetzImporter importer(pfad);
    const tooling::PortalEinstellungen portal;
    for (const auto& [datei, ordnerName] : kDokumente)
        tooling::importFromXML(importer, giiOrdner() / datei, portal.basisUrl() + ordnerName + "/xml.zip", portal);
}

// Holds an exclusive flock on a file of the cache folder while it lives, so that test processes
// started side by side build the library once and the others wait for it.
class Sperre {
public:
    explicit Sperre(const fs::path& pfad) : fd_(::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "open " + pfad.string());
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) {
                const int fehler = errno;
                ::close(fd_);
                throw std::system_error(fehler, std::generic_category(), "flock " + pfad.string());
            }
    }
    ~Sperre() { ::close(fd_); }
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

private:
    int fd_;
};

// The shared copy in the build tree, built when no file for the current input exists. It is
// written under a temporary name and renamed, so a reader never sees half a library; older
// copies are removed then.
fs::path gemeinsameBibliothek() {
    const fs::path ordner = TESSALUMA_TESTBIBLIOTHEK_ORDNER;
    fs::create_directories(ordner);
    const fs::path ziel = ordner / ("normen-" + schluessel() + ".sqlite3");
    if (fs::exists(ziel)) return ziel;

    const Sperre sperre(ordner / "bau.lock");
    if (fs::exists(ziel)) return ziel;
    const fs::path bau = ordner / ("bau-" + basis::neueUuid());
    fs::create_directories(bau);
    try {
        importieren((bau / "normen.sqlite3").string());
        fs::rename(bau / "normen.sqlite3", ziel);
    } catch (...) {
        std::error_code ignoriert;
        fs::remove_all(bau, ignoriert);
        throw;
    }
    std::error_code ignoriert;
    fs::remove_all(bau, ignoriert);
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        const auto name = eintrag.path().filename().string();
        if (eintrag.path() != ziel && name.starts_with("normen-")) fs::remove(eintrag.path(), ignoriert);
    }
    return ziel;
}

struct Bibliothek {
    TemporaererOrdner ordner;
    std::string pfad = ordner.datei("normen.sqlite3");

    Bibliothek() { fs::copy_file(gemeinsameBibliothek(), pfad); }
};

struct BibliothekMitStand {
    TemporaererOrdner ordner;
    std::string pfad = ordner.datei("normen.sqlite3");

    BibliothekMitStand() {
        fs::copy_file(gemeinsameBibliothek(), pfad);
        const auto zaehlung = library::BibliothekStand::zaehlen(pfad);
        library::BibliothekStand{.version = "2026.03",
                                 .gebaut = *basis::iso8601Lesen("2026-03-15T12:00:00Z"),
                                 .normen = zaehlung.normen,
                                 .quellen = zaehlung.quellen}
            .schreiben(fs::path(pfad));
    }
};

}  // namespace

const std::string& echteBibliothek() {
    // Kept until the program ends, so every test of the program reads the same file.
    static const auto bibliothek = std::make_unique<Bibliothek>();
    return bibliothek->pfad;
}

const std::string& echteBibliothekMitStand() {
    static const auto bibliothek = std::make_unique<BibliothekMitStand>();
    return bibliothek->pfad;
}

}  // namespace testhilfe
