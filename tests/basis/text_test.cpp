#include "basis/text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

using namespace basis;

TEST(Positionen, ConvertsBetweenBytesUtf16AndCharacters) {
    // "ä" is 2 bytes/1 unit, "§" 2 bytes/1 unit, "𝔄" 4 bytes/2 units, "e\u0301" one cluster of 3 bytes, CR LF one cluster.
    std::string text = "ä§𝔄e\u0301\r\nx";
    Positionen p(text);
    EXPECT_EQ(p.zeichenAnzahl(), 6u);
    EXPECT_EQ(p.utf16Laenge(), 9u);
    struct Fall { std::size_t zeichen, byte, utf16; };
    for (Fall f : {Fall{0, 0, 0}, Fall{1, 2, 1}, Fall{2, 4, 2}, Fall{3, 8, 4}, Fall{4, 11, 6}, Fall{5, 13, 8}, Fall{6, 14, 9}}) {
        EXPECT_EQ(p.byteVonZeichen(f.zeichen), f.byte) << f.zeichen;
        EXPECT_EQ(p.zeichenVonByte(f.byte), f.zeichen) << f.byte;
        EXPECT_EQ(p.utf16VonByte(f.byte), f.utf16) << f.byte;
        EXPECT_EQ(p.byteVonUtf16(f.utf16), f.byte) << f.utf16;
    }
    EXPECT_EQ(p.zeichenVonByte(9), 3u);  // inside the combining sequence
    EXPECT_EQ(p.teil(3, 5), "e\u0301\r\n");
}

TEST(Text, CaseMappingUsesRootLocale) {
    EXPECT_EQ(gross("straße"), "STRASSE");
    EXPECT_EQ(klein("ÄÖÜ"), "äöü");
    EXPECT_EQ(nfc("a\u0308"), "ä");
    EXPECT_EQ(trimmen("\u00a0 \n Text \t"), "Text");
    EXPECT_EQ(trimmen(" \n "), "");
}

TEST(Text, InvalidUtf8IsReplacedNotTrusted) {
    EXPECT_EQ(gueltigesUtf8("a\xC3"), "a\xEF\xBF\xBD");
    EXPECT_EQ(gueltigesUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // encoded surrogate
    EXPECT_EQ(gueltigesUtf8("ok §"), "ok §");
    Positionen p("\xFF\xFE");
    EXPECT_EQ(p.zeichenAnzahl(), 2u);
}

TEST(Text, TrimmenCutsWhiteSpaceOnlyNeverBrokenBytes) {
    const std::vector<std::pair<std::string_view, std::string_view>> faelle{
        {"\xE2\x80\x83" "a\xE3\x80\x80", "a"},                           // em space, ideographic space
        {"a\xE2\x80\x83\x80", "a\xE2\x80\x83\x80"},                    // a stray byte after a space stays
        {"\x80\xE2\x80\x83 x", "\x80\xE2\x80\x83 x"},                   // and so does one before it
        {" \xC3 ", "\xC3"},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(trimmen(text), erwartet) << text;
}
