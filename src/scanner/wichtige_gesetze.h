#pragma once
// The laws a citation without a law most likely means, most important first: a guessed "§ 12" is
// tried in these laws before all others.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scanner::WichtigeGesetze {

inline constexpr std::array<std::string_view, 36> liste{
    "DSGVO", "AEUV",  "EUV",  "GRCh",      "EuGVVO", "Rom I", "Rom II", "BGB",    "StGB", "GG",    "ZPO",  "StPO",
    "HGB",   "VwVfG", "VwGO", "AO",        "BauGB",  "InsO",  "FamFG",  "BetrVG", "AktG", "GmbHG", "GWB",  "KSchG",
    "EStG",  "UrhG",  "VVG",  "ProdHaftG", "AGG",    "ArbGG", "SGB",    "StVG",   "StVO", "OWiG",  "UStG", "GVG"};

// The list folded for comparison, same order; made on first use.
const std::vector<std::string>& gefaltet();

}  // namespace scanner::WichtigeGesetze
