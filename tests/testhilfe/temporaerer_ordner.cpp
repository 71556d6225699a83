/*
 * Creates a folder with a fresh UUID in its name; the destructor deletes it recursively and drops
 * errors instead of throwing.
 */
#include "testhilfe/temporaerer_ordner.h"

#include <system_error>

#include "basis/uuid.h"

namespace testhilfe {

TemporaererOrdner::TemporaererOrdner()
    : pfad_(std::filesystem::temp_directory_path() / ("tessaluma-test-" + basis::neueUuid())) {
    std::filesystem::create_directories(pfad_);
}

TemporaererOrdner::~TemporaererOrdner() {
    std::error_code ignoriert;
    std::filesystem::remove_all(pfad_, ignoriert);
}

}  // namespace testhilfe
