#pragma once
// What a `bauen` run keeps of its documents besides the laws themselves: each written law's origin
// and the names each document gives its law, for the name file.

#include <filesystem>
#include <vector>

#include "tooling/import/bund_lauf.h"
#include "tooling/import/herkunft.h"
#include "tooling/pflege/namenspflege.h"

namespace tooling {

struct Laufnachlese {
    // Written law → the address of its document.
    Herkunft herkunft;
    // One per document read, in the run's order.
    std::vector<QuellDokument> dokumente;
};

// Wraps the document import so that it notes both. A document directly in `xmlOrdner` is named
// by its `doknr`, one in a sub-folder by that folder. An origin is noted only for a document that
// was stored and has one; a failed import notes no origin.
DokumentImport mitNachlese(DokumentImport importieren, const std::filesystem::path& xmlOrdner, Laufnachlese& nachlese);

}  // namespace tooling
