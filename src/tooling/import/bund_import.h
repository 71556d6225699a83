#pragma once
// The document import as a `bauen` run calls it for each federal document.

#include "tooling/import/bund_lauf.h"
#include "tooling/portal/portal_einstellungen.h"

namespace tooling {

DokumentImport bundDokumentImport(const PortalEinstellungen& portal);

}  // namespace tooling
