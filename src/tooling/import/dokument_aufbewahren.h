#pragma once
// Copies of documents that a later document of the same import run may push off their law key,
// so that they can be imported again under a key of their own.

#include "library/gesetz_importer.h"
#include "tooling/portal/datei_anlagen.h"

#include <filesystem>

namespace tooling {

// Copies the document and the attachment files it names into a new folder inside the run's
// archive folder, each file under the name the document uses, and returns the copy's path.
// Names leading outside the document's real folder (also through a symlink), and names of
// missing or non-regular files, are left out. Throws std::filesystem::filesystem_error.
std::filesystem::path dokumentAufbewahren(library::GesetzImporter& importer, const std::filesystem::path& datei,
                                          const DateiListe& dateien);

}  // namespace tooling
