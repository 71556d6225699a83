/*
 * Checks the word tests that decide whether a reference is followed by another law named in words,
 * as in "§ 5 des Gesetzes zur …". fremdesGesetzFolgt reads the text after the reference, and
 * istBezeichnungswort judges a single word as a number or designation such as "Abs.".
 */
#include "normtext/verweise.h"

#include <gtest/gtest.h>

using namespace normtext::Verweise;

namespace {

struct VerweiswortFall {
    const char* folgetext;
    bool fremd;
};

class FremdesGesetzFolgt : public testing::TestWithParam<VerweiswortFall> {};

TEST_P(FremdesGesetzFolgt, TellsALawNamedInWords) {
    EXPECT_EQ(fremdesGesetzFolgt(GetParam().folgetext), GetParam().fremd) << GetParam().folgetext;
}

// Designations are passed over until "des" or "der", and the word after it must be capitalised and
// not a part of a law such as "Absatzes". In the last two rows that word is the thirteenth and the
// twelfth, so only the second is still seen.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FremdesGesetzFolgt,
    testing::Values(VerweiswortFall{" des Gesetzes zur Statistik", true},
                    VerweiswortFall{" Abs. 2 der Verordnung über", true},
                    VerweiswortFall{" des Bundesgesetzes,", true},
                    VerweiswortFall{" und 4 Nr. 2a der Satzung", true},
                    VerweiswortFall{" Satz 1 des Absatzes 2", false},
                    VerweiswortFall{" des Satzes 2", false},
                    VerweiswortFall{" des „Absatzes“ 2", false},  // trimmed of punctuation it is still "Absatzes"
                    VerweiswortFall{" der Verordnung", true},
                    VerweiswortFall{" des gleichen Gesetzes", false},  // lower case: no name
                    VerweiswortFall{" des", false},                    // nothing follows
                    VerweiswortFall{" gilt entsprechend", false},
                    VerweiswortFall{"", false},
                    VerweiswortFall{" Abs. 2 und 3", false},  // only designation words
                    VerweiswortFall{" Abs. 2; der Verordnung", true},
                    // Only the first twelve words are looked at.
                    VerweiswortFall{" 1 2 3 4 5 6 7 8 9 10 11 des Gesetzes", false},
                    VerweiswortFall{" 1 2 3 4 5 6 7 8 9 10 des Gesetzes", true}));

struct WortFall {
    const char* wort;
    bool bezeichnung;
};

class IstBezeichnungswort : public testing::TestWithParam<WortFall> {};

TEST_P(IstBezeichnungswort, NumbersAndDesignationWords) {
    EXPECT_EQ(istBezeichnungswort(GetParam().wort), GetParam().bezeichnung) << GetParam().wort;
}

// Digits may carry one lower-case letter, so "12a" passes but "2A" and "a2" do not. Words match
// exactly, with case and full stop. "Absatzes" fails here, so refusing " des Absatzes 2" as a law
// can't rest on this test alone.
INSTANTIATE_TEST_SUITE_P(Faelle, IstBezeichnungswort,
                         testing::Values(WortFall{"2", true}, WortFall{"12a", true}, WortFall{"²", true},
                                         WortFall{"ff.", true}, WortFall{"Abs.", true}, WortFall{"sowie", true},
                                         WortFall{"2A", false}, WortFall{"a2", false}, WortFall{"abs.", false},
                                         WortFall{"2.", false}, WortFall{"Absatzes", false}, WortFall{"", false}));

}  // namespace
