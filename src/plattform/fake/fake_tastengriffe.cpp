#include "plattform/fake/fake_tastengriffe.h"

#include <vector>

namespace plattform {

int FakeTastengriffe::greifen(std::uint32_t kennung, std::uint32_t tastencode, std::uint32_t modifikatoren) {
    const std::pair taste{tastencode, modifikatoren};
    if (auto v = verweigern.find(taste); v != verweigern.end()) return v->second;
    for (const auto& [k, t] : gegriffen)
        if (t == taste) return belegt;
    gegriffen[kennung] = taste;
    return 0;
}

void FakeTastengriffe::druecken(std::uint32_t tastencode, std::uint32_t modifikatoren) {
    // Handlers may release grabs: the presses are collected first, as the real grabs queue them.
    std::vector<std::uint32_t> kennungen;
    for (const auto& [k, t] : gegriffen)
        if (t == std::pair{tastencode, modifikatoren}) kennungen.push_back(k);
    for (auto k : kennungen) empfaenger.melden(k);
}

}  // namespace plattform
