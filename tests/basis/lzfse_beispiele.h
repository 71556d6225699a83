#pragma once
// The LZFSE streams the reference encoder wrote, which both the decoder's and the writer's tests read.

#include <cstddef>
#include <filesystem>

#include "testhilfe/testdaten.h"

inline std::filesystem::path beispiele() {
    return testhilfe::testdaten("lzfse");
}
// An output limit no stored stream comes near.
inline constexpr std::size_t reichlich = std::size_t{1} << 30;
