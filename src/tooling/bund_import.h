#pragma once
// The document import as a `bauen` run calls it for each federal document.

#include "tooling/bund_lauf.h"
#include "tooling/portal_einstellungen.h"

namespace tooling {

DokumentImport bundDokumentImport(const PortalEinstellungen& portal);

}  // namespace tooling
