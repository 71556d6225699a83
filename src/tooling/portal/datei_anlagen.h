#pragma once
// The files that a federal document names in the wording of its norms, taken as the law's
// attachments: only from a document of the portal, only from inside its own folder, only PDFs and
// images.

#include "library/anlagen_speicher.h"
#include "library/gesetz_importer.h"
#include "tooling/portal/datei_anlagen_fehler.h"
#include "tooling/portal/parsed_norm.h"
#include "tooling/portal/portal_einstellungen.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tooling {

// Paragraph key to the file names its wording names, as the reader collects them.
using DateiListe = std::map<std::string, std::vector<std::string>>;

// Lower-case file extension to the MIME type stored with the attachment.
const std::map<std::string, std::string>& mimeTypen();

// The attachments of the written paragraphs (`paragraphen`) with their bytes, ordered by
// paragraph key and then as named. A document without origin has none. Throws
// DateiAnlagenFehler for an origin outside the portal (before anything is read) and for a name
// outside `ordner` or of another type; a file that cannot be read gives
// std::filesystem::filesystem_error naming it. The first error ends the whole reading.
std::vector<library::AnlagenSpeicher::Eintrag> dateiAnlagenLesen(
    library::GesetzImporter& importer, const std::vector<ParsedGliederung>& gliederung, const DateiListe& dateien,
    const std::filesystem::path& ordner, const std::string& gesetz, const std::optional<std::string>& herkunft,
    const std::set<std::string>& paragraphen, const PortalEinstellungen& portal = {});

}  // namespace tooling
