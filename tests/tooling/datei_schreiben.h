#pragma once
// A source file laid out for a test, with the folders above it.

#include <filesystem>
#include <fstream>
#include <string>

inline void schreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << inhalt;
}
