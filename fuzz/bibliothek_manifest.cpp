// Feeds arbitrary bytes to the reader of the library manifest ("bibliothek.json"): it must either
// decode or throw its own error, and what it decodes must come back unchanged from its own JSON.
#include "library/bibliothek_manifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    using library::BibliothekManifest;
    try {
        const auto manifest =
            BibliothekManifest::dekodieren(std::string_view(reinterpret_cast<const char*>(daten), laenge));
        if (BibliothekManifest::dekodieren(manifest.jsonDaten()) != manifest) std::abort();
        BibliothekManifest::versionsteile(manifest.version);
        BibliothekManifest::istNeuer(manifest.version, manifest.mindestApp);
    } catch (const library::ManifestFehler&) {
    }
    return 0;
}
