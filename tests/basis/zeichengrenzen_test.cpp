#include "basis/zeichengrenzen.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// The boundaries as ICU's break iterator finds them over the whole text.
std::vector<std::size_t> nachIcu(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    it->setText(ut, status);
    std::vector<std::size_t> grenzen{0};
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) grenzen.push_back(static_cast<std::size_t>(p));
    utext_close(ut);
    if (grenzen.back() != text.size()) grenzen.push_back(text.size());
    return grenzen;
}

}  // namespace

TEST(Zeichengrenzen, AgreeWithIcuOnJoiningSequences) {
    for (std::string_view text : {
             "§ 823 Abs. 1 BGB",
             "Mängel\r\nund\n\rFüße",
             "e\u0301 und a\u0308\u0323",          // combining marks
             "\u0301am Anfang",                    // a mark with nothing to carry it
             "👩\u200d👩\u200d👧 Familie 👍🏽",  // emoji sequence and skin tone
             "🇩🇪🇪🇺🇦",                         // regional indicator pairs and one left over
             "한국어 \u1100\u1161\u11a8",          // Hangul syllables and jamo
             "क्षत्रिय",                            // Devanagari conjuncts
             "\u0600\u0661 Prepend",               // prepended concatenation mark
             "\r\u0308\n\u0308x",                  // marks after line breaks stay apart
             "ok\xC3(\xE2\x82 \xF0\x9F",           // invalid UTF-8
         }) {
        EXPECT_EQ(basis::zeichenAnfaenge(text), nachIcu(text)) << text;
        EXPECT_EQ(basis::zeichenZaehlen(text), nachIcu(text).size() - 1) << text;
    }
}

TEST(Zeichengrenzen, AgreeWithIcuOnRandomMixtures) {
    // Pieces that interact across their borders; random strings of them probe the hand-over
    // between the local rule and ICU.
    const std::vector<std::string> teile{"a", "§", " ", "\r", "\n", "\u0301", "\u200d", "👩", "🇩", "\u1100",
                                         "\u1161", "\u11a8", "क", "\u094d", "\u0600", "ä", "\xC3", "\t", "\u0903"};
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<std::size_t> wahl(0, teile.size() - 1);
    for (int runde = 0; runde < 2000; ++runde) {
        std::string text;
        for (int k = 0; k < 12; ++k) text += teile[wahl(zufall)];
        ASSERT_EQ(basis::zeichenAnfaenge(text), nachIcu(text)) << ::testing::PrintToString(text);
    }
}

TEST(Zeichengrenzen, LongAsciiRunsMeetJoiningSequencesAtEveryOffset) {
    // Plain ASCII is split in blocks; what follows a block must still join the right character.
    for (std::string_view fuge : {"\r\n", "\u0301", "\u200d👧", "\n\u0308", "🇩🇪", "\r"}) {
        for (std::size_t vorne = 0; vorne < 20; ++vorne) {
            const std::string text = std::string(vorne, 'a') + std::string(fuge) + std::string(vorne % 9 + 8, 'b') +
                                     std::string(fuge) + "\u0301" + std::string(17, 'c');
            ASSERT_EQ(basis::zeichenAnfaenge(text), nachIcu(text)) << ::testing::PrintToString(text);
        }
    }
}

TEST(Zeichengrenzen, EmptyTextHasOnlyItsEnd) {
    EXPECT_EQ(basis::zeichenAnfaenge(""), std::vector<std::size_t>{0});
    EXPECT_EQ(basis::zeichenZaehlen(""), 0u);
}
