#pragma once
// Importing one federal document into the library. An import run is a sequence of imports on one
// importer; several documents of a run may claim the same law key, and which one owns the key,
// which one moves to a key of its own and which one is added to the law depends on their rank
// and on the order in which they arrive.

#include "library/gesetz_importer.h"
#include "tooling/portal/gii_xml_parser.h"
#include "tooling/portal/portal_einstellungen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tooling {

struct ImportErgebnis {
    // The law key the document was stored under; empty when nothing was stored.
    std::string gesetz;
    // Norm rows written, and outline entries handed to the store step.
    std::int64_t normen = 0;
    std::int64_t gliederung = 0;
    // The document's `jurabk` and `amtabk` values.
    std::vector<std::string> namen;
    std::vector<std::string> amtlich;
    // Why nothing of the document was stored ("keine Norm mit Text"); empty when it was.
    std::string uebersprungen;
    bool operator==(const ImportErgebnis&) const = default;
};

// Reads, parses and stores the document at `datei`. `herkunft` is the address the document was
// obtained from; only a document from the portal brings its attachments. Throws the read error,
// DateiAnlagenFehler, the attachment-store, store-step and database errors; then nothing of the
// document is written, and the run state is as it was before the call.
ImportErgebnis importFromXML(library::GesetzImporter& importer, const std::filesystem::path& datei,
                             const std::optional<std::string>& herkunft, const PortalEinstellungen& portal = {});

// The same under the law key `kuerzel` instead of the document's own, when one is given.
ImportErgebnis dateiImportieren(library::GesetzImporter& importer, const std::filesystem::path& datei,
                                const std::optional<std::string>& kuerzel, const std::optional<std::string>& herkunft,
                                const PortalEinstellungen& portal = {});

// The same for a document whose file the caller has read and parsed already.
ImportErgebnis dokumentImportieren(library::GesetzImporter& importer, const std::filesystem::path& datei,
                                   const GIIXMLParser& leser, GIIXMLParser::Auswertung auswertung,
                                   const std::optional<std::string>& kuerzel,
                                   const std::optional<std::string>& herkunft, const PortalEinstellungen& portal = {});

}  // namespace tooling
