// Feeds arbitrary bytes to what the desktop search hands the program: search terms (one per
// line) must find items or nothing, never fail, and an identifier that splits must build back to
// itself.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "suchindex/indexdatei.h"
#include "suchindex/spotlightbestand.h"

namespace {

const std::filesystem::path& pfad() {
    static const auto p = std::filesystem::temp_directory_path() /
                          ("fuzz-suchbegriffe-" + std::to_string(static_cast<long>(::getpid())) + ".sqlite3");
    return p;
}

void aufraeumen() {
    std::error_code ignoriert;
    for (const char* endung : {"", "-wal", "-shm"}) std::filesystem::remove(pfad().string() + endung, ignoriert);
}

suchindex::Indexdatei& index() {
    static auto offen = [] {
        // The path first, so that it outlives the clean-up at exit.
        const auto& datei = pfad();
        std::atexit(aufraeumen);
        auto i = suchindex::Indexdatei::oeffnen(datei);
        if (!i) std::abort();
        i->leeren();
        i->eintragen({{"norm||BGB|823", "§ 823 BGB – Schadensersatzpflicht", "Bürgerliches Gesetzbuch"},
                      {"norm||GG|1", "Art. 1 GG – Schutz der Menschenwürde", "Grundgesetz"},
                      {"norm|lby|BayDSG|5", "§ 5 BayDSG – … · Bayern", ""}});
        return i;
    }();
    return *offen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    const std::string_view text(reinterpret_cast<const char*>(daten), laenge);
    std::vector<std::string> begriffe;
    std::size_t anfang = 0;
    while (anfang <= text.size() && begriffe.size() < 32) {
        const auto ende = std::min(text.find('\n', anfang), text.size());
        begriffe.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    try {
        if (index().suchen(begriffe).size() > suchindex::Indexdatei::hoechstTreffer) std::abort();
        index().nachKennungen(begriffe);
    } catch (...) {
        std::abort();
    }
    if (const auto teile = suchindex::Spotlightbestand::zerlegeKennung(text)) {
        if (suchindex::Spotlightbestand::kennung(teile->quelle, teile->gesetz, teile->paragraph) != text) std::abort();
    }
    return 0;
}
