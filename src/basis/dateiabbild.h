#pragma once
// A file mapped read-only into memory, for reading a large file once from front to back: the
// pages already read can be given back, so that what the file occupies in memory stays small.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace basis {

class Dateiabbild {
public:
    // Throws std::filesystem::filesystem_error with the system's error.
    explicit Dateiabbild(const std::filesystem::path& pfad);
    ~Dateiabbild();
    Dateiabbild(const Dateiabbild&) = delete;
    Dateiabbild& operator=(const Dateiabbild&) = delete;

    std::string_view inhalt() const { return {static_cast<const char*>(anfang_), groesse_}; }
    // The bytes before `bis` will not be read again; their pages go back to the system (a later
    // read would fetch them from the file anew).
    void freigeben(std::size_t bis);

private:
    void* anfang_ = nullptr;
    std::size_t groesse_ = 0;
    std::size_t freigegeben_ = 0;
};

}  // namespace basis
