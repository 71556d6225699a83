#pragma once
// A fresh folder below the system's temporary folder, removed with everything in it at the end
// of the test.

#include "basis/uuid.h"

#include <filesystem>
#include <string>
#include <system_error>

class TemporaererOrdner {
public:
    TemporaererOrdner() : pfad_(std::filesystem::temp_directory_path() / ("tessaluma-test-" + basis::neueUuid())) {
        std::filesystem::create_directories(pfad_);
    }
    ~TemporaererOrdner() {
        std::error_code ignoriert;
        std::filesystem::remove_all(pfad_, ignoriert);
    }
    TemporaererOrdner(const TemporaererOrdner&) = delete;
    TemporaererOrdner& operator=(const TemporaererOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::string datei(const std::string& name) const { return (pfad_ / name).string(); }

private:
    std::filesystem::path pfad_;
};
