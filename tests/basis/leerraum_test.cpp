#include "basis/leerraum.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace {

TEST(Leerraum, BlanksTrimmenKeepsLineBreaksAndBrokenBytes) {
    const std::vector<std::pair<std::string_view, std::string_view>> faelle{
        {"", ""},
        {" \t ", ""},
        {"\t a b \t", "a b"},
        {"\xC2\xA0" "Abs. 1\xE3\x80\x80", "Abs. 1"},      // no-break space, ideographic space
        {"\xE2\x80\x83" "x\xE2\x80\x89", "x"},            // em space, thin space
        {"\n a \n", "\n a \n"},                            // a line break is no blank
        {" \xE2\x80\xA8 ", "\xE2\x80\xA8"},                // line separator stays
        {" \xC3 ", "\xC3"},                                 // a broken sequence is kept, not trimmed
        {"\xE2\x80 ", "\xE2\x80"},                          // truncated blank is no blank
        {"ä ", "ä"},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(basis::blanksTrimmen(text), erwartet) << text;
}

}  // namespace
