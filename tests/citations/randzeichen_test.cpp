/*
 * A single table drives ohneRandzeichen with a text and the set of signs to strip from it. A text
 * made up of such signs alone comes out empty.
 */
#include "citations/randzeichen.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(Randzeichen, StripsOnlyTheGivenSignsAndOnlyAtTheEnds) {
    struct Fall {
        std::string_view text;
        std::string_view zeichen;
        std::string_view erwartet;
    };
    // "(Abs.)" keeps its full stop because the set passed with it has none.
    for (const Fall& f : {Fall{"(BGB),", citations::satzzeichen, "BGB"}, Fall{"[Abs.]", citations::satzzeichen, "Abs"},
                          Fall{"(Abs.)", ",;:()", "Abs."}, Fall{"a.b", citations::satzzeichen, "a.b"},
                          Fall{".,;:()[]", citations::satzzeichen, ""}, Fall{"", citations::satzzeichen, ""},
                          Fall{"§ 5", citations::satzzeichen, "§ 5"}}) {
        EXPECT_EQ(citations::ohneRandzeichen(f.text, f.zeichen), f.erwartet) << f.text;
    }
}
