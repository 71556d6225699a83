#pragma once
// A fresh folder below the system's temporary folder, removed with everything in it at the end
// of the test.

#include <filesystem>
#include <string>

namespace testhilfe {

class TemporaererOrdner {
public:
    TemporaererOrdner();
    ~TemporaererOrdner();
    TemporaererOrdner(const TemporaererOrdner&) = delete;
    TemporaererOrdner& operator=(const TemporaererOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::string datei(const std::string& name) const { return (pfad_ / name).string(); }

private:
    std::filesystem::path pfad_;
};

}  // namespace testhilfe
