/*
 * Decodes LZFSE streams and compares the output, or the refusal as Fehler, with what is expected.
 * Streams are read from stored files, put together from small helpers, or made from stored ones by
 * cutting, flipping or rewriting bytes. The block helpers leave out the end mark, so cases can
 * join several blocks and append one mark themselves. The last case packs its own data and takes
 * the output through a sink instead of as one string.
 */
#include "basis/lzfse.h"
#include "basis/lzfse_kopf.h"
#include "basis/lzfse_schreiber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "lzfse_beispiele.h"

using basis::lzfse::dekodieren;
using basis::lzfse::Fehler;

namespace {

// Binary mode, so no byte is translated. An empty file sets the fail bit of out, since nothing is
// inserted, but str() still gives the empty string that is wanted.
std::string lesen(const std::filesystem::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    EXPECT_TRUE(in) << pfad;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Lowest byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
std::string le32(std::uint32_t wert) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(wert >> (8 * i));
    return s;
}

// Takes numbers rather than a literal, so that zero bytes are kept and values above 0x7F need no
// casts.
std::string bytes(std::initializer_list<unsigned> liste) {
    std::string s;
    for (unsigned b : liste) s += static_cast<char>(b);
    return s;
}

const std::string endmarke = "bvx$";
// The end opcode is 0x06 with seven more bytes; the payload has to stop right after the eighth.
const std::string lzvnEnde = bytes({0x06, 0, 0, 0, 0, 0, 0, 0});

// A header of 12 bytes: the magic, the decoded size and the payload size. rohBytes is the caller's
// claim and is not checked here, which lets cases declare a wrong one.
std::string lzvnBlock(const std::string& nutzdaten, std::uint32_t rohBytes) {
    return "bvxn" + le32(rohBytes) + le32(static_cast<std::uint32_t>(nutzdaten.size())) + nutzdaten;
}

struct Beispiel {
    const char* strom;
    const char* original;
};

// Every stream of the test data with the file it decodes to.
const std::vector<Beispiel> alleBeispiele = {
    {"empty.bin.lzfse", "empty.bin"},
    {"one_byte.bin.lzfse", "one_byte.bin"},
    {"seven_bytes.bin.lzfse", "seven_bytes.bin"},
    {"small_text_lt4096.txt.lzfse", "small_text_lt4096.txt"},
    {"german_legal_repeated_100KiB.txt.lzfse", "german_legal_repeated_100KiB.txt"},
    {"random_64KiB.bin.lzfse", "random_64KiB.bin"},
    {"concat_bvxn_bvx-_bvx2.lzfse", "concat_bvxn_bvx-_bvx2.expected"},
    {"independent/libfmos_lzfse.1", "independent/libfmos_lzfse.1.decoded_by_reference"},
};

// An entropy-coded block of `anzahl` equal triples: `l` literals "a", then `m` bytes from `d`
// back (d = 0: the previous distance). Each table holds a single symbol, so no state takes bits,
// and values below 16 (distances below 4) take no extra bits: both bit streams stay empty.
std::string gleicheTripel(std::uint32_t l, std::uint32_t m, std::uint32_t d, std::uint32_t anzahl) {
    namespace detail = basis::lzfse::detail;
    // l and m must stay below 16 and d below 4, because they serve directly as symbols and no
    // extra bits are written. Fields not set here keep their defaults.
    detail::Blockkopf k;
    k.rohBytes = anzahl * (l + m);
    // Literals are coded in groups of four, one for each literal state, so the count is rounded
    // up: one literal gives (1 + 3) / 4 * 4 = 4, eight stay 8. The surplus is decoded but never
    // copied to the output.
    k.literale = (anzahl * l + 3) / 4 * 4;
    k.treffer = anzahl;
    k.literalBytes = 8;
    k.lmdBytes = 8;
    // A single symbol takes the whole table, so its frequency equals the number of states.
    k.literalHaeufigkeit['a'] = detail::literalZustaende;
    k.lHaeufigkeit[l] = detail::lZustaende;
    k.mHaeufigkeit[m] = detail::mZustaende;
    k.dHaeufigkeit[d] = detail::dZustaende;
    // The 16 zero bytes are the two payloads of 8 bytes declared above.
    return detail::kopfV2Schreiben(k) + std::string(16, '\0');
}

// The blocks of a stream without its end mark.
std::string bloecke(const std::string& strom) { return strom.substr(0, strom.size() - endmarke.size()); }

}  // namespace

TEST(Lzfse, EveryStreamOfTheTestDataDecodesToItsOriginal) {
    for (const auto& b : alleBeispiele) {
        SCOPED_TRACE(b.strom);
        const std::string original = lesen(beispiele() / b.original);
        const std::string ergebnis = dekodieren(lesen(beispiele() / b.strom), reichlich);
        EXPECT_EQ(ergebnis.size(), original.size());
        // The size is compared on its own first; this check then says no more than yes or no, so
        // that binary content is not printed.
        EXPECT_TRUE(ergebnis == original);
    }
}

TEST(Lzfse, BareLzvnStreamWrappedInABlock) {
    const std::string roh = lesen(beispiele() / "independent/libfmos_lzvn.1");
    EXPECT_EQ(dekodieren(lesen(beispiele() / "independent/libfmos_lzvn.1.wrapped_bvxn.lzfse"), reichlich),
              "My compressed file\n");
    // The same bare stream wrapped here: 19 is the length of the text with its line break.
    EXPECT_EQ(dekodieren(lzvnBlock(roh, 19) + endmarke, reichlich), "My compressed file\n");
}

TEST(Lzfse, BlocksOfSeveralStreamsFollowEachOtherBeforeOneEndMark) {
    const std::string text = lesen(beispiele() / "german_legal_repeated_100KiB.txt");
    const std::string zufall = lesen(beispiele() / "random_64KiB.bin");
    const std::string textBloecke = bloecke(lesen(beispiele() / "german_legal_repeated_100KiB.txt.lzfse"));
    const std::string zufallBloecke = bloecke(lesen(beispiele() / "random_64KiB.bin.lzfse"));
    // Entropy-coded text and random data alternate and repeat, so a block must decode the same
    // whatever came before it.
    const std::string strom = textBloecke + zufallBloecke + textBloecke + textBloecke + zufallBloecke + endmarke;
    EXPECT_TRUE(dekodieren(strom, reichlich) == text + zufall + text + text + zufall);
}

TEST(Lzfse, SpelledOutHeaderDecodesLikeThePackedOne) {
    // The encoder writes only packed headers; write the same block with the spelled-out one.
    const std::string strom = lesen(beispiele() / "german_legal_repeated_100KiB.txt.lzfse");
    // g.groesse is the length of the packed header, that is, where the payload starts. The payload
    // is taken over unchanged below.
    const auto g = basis::lzfse::detail::kopfV2Lesen(strom);
    const auto& k = g.kopf;
    // The fields up to offset 50, then 20 + 20 + 64 + 256 frequencies of two bytes make 770; the
    // last two bytes are padding and stay zero.
    std::string kopf(772, '\0');
    auto setzen32 = [&](std::size_t pos, std::uint32_t w) { kopf.replace(pos, 4, le32(w)); };
    auto setzen16 = [&](std::size_t pos, std::uint16_t w) {
        kopf[pos] = static_cast<char>(w);
        kopf[pos + 1] = static_cast<char>(w >> 8);
    };
    kopf.replace(0, 4, "bvx1");
    setzen32(4, k.rohBytes);
    // The payload is the literal stream followed by the L, M, D stream, so its size is the sum of
    // both.
    setzen32(8, k.literalBytes + k.lmdBytes);
    setzen32(12, k.literale);
    setzen32(16, k.treffer);
    setzen32(20, k.literalBytes);
    setzen32(24, k.lmdBytes);
    // The cast keeps the bit pattern if the value is negative.
    setzen32(28, static_cast<std::uint32_t>(k.literalEndBits));
    for (int i = 0; i < 4; ++i) setzen16(32 + 2 * i, k.literalZustand[i]);
    setzen32(40, static_cast<std::uint32_t>(k.lmdEndBits));
    setzen16(44, k.lZustand);
    setzen16(46, k.mZustand);
    setzen16(48, k.dZustand);
    std::size_t pos = 50;
    // The tables follow in the order L, M, D, literals. All entries are two bytes wide, so another
    // order would still fill the header but give the symbols wrong frequencies.
    for (auto f : k.lHaeufigkeit) setzen16(pos, f), pos += 2;
    for (auto f : k.mHaeufigkeit) setzen16(pos, f), pos += 2;
    for (auto f : k.dHaeufigkeit) setzen16(pos, f), pos += 2;
    for (auto f : k.literalHaeufigkeit) setzen16(pos, f), pos += 2;
    const std::string v1 = kopf + strom.substr(g.groesse);
    EXPECT_TRUE(dekodieren(v1, reichlich) == lesen(beispiele() / "german_legal_repeated_100KiB.txt"));
}

// Distance code 0 repeats the block's previous distance. A block starts without one, and the
// distance in force must name a byte already written after every triple, even one that copies
// no match: a conforming decoder refuses the stream otherwise.
TEST(Lzfse, EveryTriplesDistanceMustExistEvenWithoutAMatch) {
    struct Fall {
        const char* name;
        std::string bloecke;
        const char* ergebnis;  // or the error's text when refused
        bool abgelehnt;
    };
    // In the accepted case with distance 3, four bytes are already written, so it points inside
    // the output; after one literal the same distance does not and is refused, although nothing
    // would be copied. In the case of two blocks the first writes seven bytes at distance 1, and
    // the second must not inherit that distance.
    const std::vector<Fall> faelle = {
        {"literals only, distance 1", gleicheTripel(4, 0, 1, 2), "aaaaaaaa", false},
        {"literals only, distance 3 after four literals", gleicheTripel(4, 0, 3, 1), "aaaa", false},
        {"literals only, code 0 at the block's start", gleicheTripel(4, 0, 0, 2),
         "Abstandscode 0 (voriger Abstand) vor dem ersten Abstand im Block", true},
        {"a match, code 0 at the block's start", gleicheTripel(4, 3, 0, 1),
         "Abstandscode 0 (voriger Abstand) vor dem ersten Abstand im Block", true},
        {"code 0 at the start of a block after one with a distance",
         gleicheTripel(4, 3, 1, 1) + gleicheTripel(4, 0, 0, 1),
         "Abstandscode 0 (voriger Abstand) vor dem ersten Abstand im Block", true},
        {"literals only, distance 3 after one literal", gleicheTripel(1, 0, 3, 1), "Trefferabstand vor dem Anfang",
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string strom = f.bloecke + endmarke;
        if (!f.abgelehnt) {
            EXPECT_EQ(dekodieren(strom, reichlich), f.ergebnis);
            continue;
        }
        try {
            dekodieren(strom, reichlich);
            ADD_FAILURE() << "accepted";
        } catch (const Fehler& e) {
            // The whole text is compared, so a stream refused for some other reason does not pass.
            EXPECT_EQ(std::string(e.what()), std::string("LZFSE: ") + f.ergebnis);
        }
    }
}

TEST(Lzfse, LzvnOpcodes) {
    struct Fall {
        const char* name;
        std::string nutzdaten;
        std::string erwartet;
    };
    // Traced for the first case: 0xE4 copies four literals; 0x10 has no literals, match length 2 +
    // 3 = 5 and, with the next byte, distance 4, which turns "abcd" into "abcdabcda". In the
    // third, 0xA8 0x11 0x00 takes one literal and then 1 + 3 = 4 bytes from distance 4. Matches
    // may overlap their own output, as 16 bytes from distance 2 do in the long match.
    const std::vector<Fall> faelle = {
        {"short literal run, short distance", bytes({0xE4, 'a', 'b', 'c', 'd', 0x10, 0x04}), "abcdabcda"},
        {"literals inside a short-distance opcode", bytes({0x80, 0x02, 'x', 'y'}), "xyxyx"},
        {"medium distance", bytes({0xE3, 'a', 'b', 'c', 0xA8, 0x11, 0x00, 'd'}), "abcdabcd"},
        {"large distance", bytes({0xE3, 'x', 'y', 'z', 0x0F, 0x03, 0x00}), "xyzxyzx"},
        {"previous distance with literals", bytes({0xE3, 'x', 'y', 'z', 0x0F, 0x03, 0x00, 0x46, 'q'}), "xyzxyzxqzxq"},
        {"short match at the previous distance", bytes({0xE2, 'a', 'b', 0x00, 0x02, 0xF2}), "abababa"},
        {"long match at the previous distance", bytes({0xE2, 'a', 'b', 0x00, 0x02, 0xF0, 0x00}),
         "ababababababababababa"},
        {"long literal run", bytes({0xE0, 0x00}) + "0123456789abcdef", "0123456789abcdef"},
        {"no-operation opcodes", bytes({0xE1, 'a', 0x0E, 0x16, 0xE1, 'b'}), "ab"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The declared size is taken from the expected output, so a new case needs no number of
        // its own.
        const auto n = static_cast<std::uint32_t>(f.erwartet.size());
        const std::string nutz = f.nutzdaten + lzvnEnde;
        EXPECT_EQ(dekodieren(lzvnBlock(nutz, n) + endmarke, reichlich), f.erwartet);
        // The block's declared size must be met exactly.
        EXPECT_THROW(dekodieren(lzvnBlock(nutz, n + 1) + endmarke, reichlich), Fehler);
        // For an empty output n - 1 would wrap to 4294967295.
        if (n > 0) {
            EXPECT_THROW(dekodieren(lzvnBlock(nutz, n - 1) + endmarke, reichlich), Fehler);
        }
    }
}

TEST(Lzfse, BrokenLzvnIsRefused) {
    struct Fall {
        const char* name;
        std::string nutzdaten;
    };
    // 0xE5 announces five literals and two follow; 0x00 0x05 reaches five bytes back when one is
    // written; 0xF1 wants the previous distance before there is one.
    const std::vector<Fall> faelle = {
        {"undefined opcode 0x1E", bytes({0xE1, 'a', 0x1E}) + lzvnEnde},
        {"undefined opcode 0x70", bytes({0xE1, 'a', 0x70}) + lzvnEnde},
        {"undefined opcode 0xD0", bytes({0xE1, 'a', 0xD0}) + lzvnEnde},
        {"previous distance before any distance", bytes({0xE1, 'a', 0xF1}) + lzvnEnde},
        {"distance before the start", bytes({0xE1, 'a', 0x00, 0x05}) + lzvnEnde},
        {"distance zero", bytes({0xE1, 'a', 0x00, 0x00}) + lzvnEnde},
        {"medium distance zero", bytes({0xE1, 'a', 0xA0, 0x00, 0x00}) + lzvnEnde},
        {"literals cut short", bytes({0xE5, 'a', 'b'})},
        {"no end opcode", bytes({0xE1, 'a'})},
        {"end opcode cut short", bytes({0xE1, 'a', 0x06, 0, 0})},
        {"bytes after the end opcode", bytes({0xE1, 'a'}) + lzvnEnde + "x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The declared size of 1 fits the single "a". Where the end opcode is missing, cut short
        // or followed by a byte, the size is thus met and the end alone must cause the refusal.
        EXPECT_THROW(dekodieren(lzvnBlock(f.nutzdaten, 1) + endmarke, reichlich), Fehler);
    }
}

TEST(Lzfse, CutStreamsAreRefused) {
    for (const auto& b : alleBeispiele) {
        SCOPED_TRACE(b.strom);
        const std::string strom = lesen(beispiele() / b.strom);
        // Every cut of the small streams; of the large ones a spread plus both ends.
        const std::size_t schritt = strom.size() > 4096 ? 97 : 1;
        // Stops one short of the full length, which would be a valid stream. Length 0 is included:
        // no input at all is refused too.
        for (std::size_t laenge = 0; laenge < strom.size(); ++laenge) {
            // A stream of 10000 bytes is cut at lengths 0 to 64, at multiples of 97 and at 9936 to
            // 9999.
            if (laenge % schritt != 0 && laenge > 64 && laenge + 64 < strom.size()) continue;
            EXPECT_THROW(dekodieren(strom.substr(0, laenge), reichlich), Fehler) << "length " << laenge;
        }
    }
}

TEST(Lzfse, FlippedBitsNeverCrash) {
    // A flip in literal bytes can give other valid output; anything else must end in Fehler,
    // never in a crash (the sanitizer build checks every access).
    for (const auto& b : alleBeispiele) {
        SCOPED_TRACE(b.strom);
        const std::string strom = lesen(beispiele() / b.strom);
        // Every bit of the small streams; of the large ones the header closely, the rest sparsely
        // (the fuzz target covers the rest).
        const std::size_t bits = strom.size() * 8;
        const bool gross = strom.size() > 1024;
        // In a large stream the first 40 bytes are flipped bit by bit, then about 40 more flips
        // are spread over the rest. More than 1024 bytes are at least 8200 bits, so bits / 40 is
        // never 0 and the loop moves on.
        for (std::size_t bit = 0; bit < bits; bit += !gross ? 1 : bit < 40 * 8 ? 1 : bits / 40) {
            std::string kaputt = strom;
            kaputt[bit / 8] = static_cast<char>(kaputt[bit / 8] ^ (1 << (bit % 8)));
            try {
                // The limit of 16 MiB bounds the output when a flip enlarges a size or a match
                // length. Both outcomes are accepted, a result within the limit or Fehler.
                const std::string ergebnis = dekodieren(kaputt, std::size_t{1} << 24);
                EXPECT_LE(ergebnis.size(), std::size_t{1} << 24);
            } catch (const Fehler&) {
            }
        }
    }
}

TEST(Lzfse, FlipsInBlockHeadersAreRefused) {
    const std::string text = lesen(beispiele() / "german_legal_repeated_100KiB.txt.lzfse");
    const std::string verkettet = lesen(beispiele() / "concat_bvxn_bvx-_bvx2.lzfse");
    struct Fall {
        const char* name;
        // A reference: the streams must be declared before the table and outlive it.
        const std::string& strom;
        std::size_t byte;
    };
    // Offsets count from the start of the stream: 0 to 3 are the first block's magic, 4 to 7 its
    // decoded size and, for LZVN, 8 to 11 the payload size. In the joined stream the stored block
    // starts at 1510, so its size is at 1514.
    const std::vector<Fall> faelle = {
        {"magic of an entropy-coded block", text, 3},
        {"decoded size of an entropy-coded block", text, 5},
        {"end mark", text, text.size() - 1},
        {"magic of an LZVN block", verkettet, 0},
        {"decoded size of an LZVN block", verkettet, 4},
        {"payload size of an LZVN block", verkettet, 8},
        {"decoded size of a stored block", verkettet, 1510 + 4},
    };
    for (const auto& f : faelle) {
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE(std::string(f.name) + ", bit " + std::to_string(bit));
            std::string kaputt = f.strom;
            kaputt[f.byte] = static_cast<char>(kaputt[f.byte] ^ (1 << bit));
            // Unlike a flip among the literals, none of the eight flips in such a byte may pass as
            // other valid output.
            EXPECT_THROW(dekodieren(kaputt, reichlich), Fehler);
        }
    }
}

TEST(Lzfse, OutputLimitAndOversizedClaims) {
    const std::string text = lesen(beispiele() / "german_legal_repeated_100KiB.txt.lzfse");
    // The text is exactly 100 KiB, so the limit is inclusive: 102400 is enough, and one byte less
    // is refused.
    EXPECT_EQ(dekodieren(text, 102400).size(), 102400u);
    EXPECT_THROW(dekodieren(text, 102399), Fehler);
    EXPECT_THROW(dekodieren(text, 0), Fehler);

    // Claims of gigabytes from a few bytes are refused before any memory is taken, whatever
    // the limit.
    const std::size_t ohneGrenze = static_cast<std::size_t>(-1);
    std::string riesigerTextblock = text;
    // Replaces the decoded size behind the four bytes of magic and leaves the rest of the block
    // intact.
    riesigerTextblock.replace(4, 4, le32(0xFFFFFFF0u));
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"stored block", "bvx-" + le32(0xFFFFFFF0u) + "abc" + endmarke},
        {"LZVN block", lzvnBlock(bytes({0xE1, 'a'}) + lzvnEnde, 0xFFFFFFF0u) + endmarke},
        {"entropy-coded block", riesigerTextblock},
        {"LZVN block with a payload size past the input", "bvxn" + le32(1) + le32(0xFFFFFFF0u) + endmarke},
    };
    for (const auto& [name, strom] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_THROW(dekodieren(strom, ohneGrenze), Fehler);
    }
    // An unknown magic is refused, although a proper end mark follows.
    EXPECT_THROW(dekodieren("bvx?" + endmarke, reichlich), Fehler);
}

// Handed on in pieces, the output is the same, while the decoder keeps only a window of it;
// a stream cut off or over its limit still fails.
TEST(Lzfse, DecodesIntoASinkPieceByPiece) {
    std::string daten;
    std::uint32_t zahl = 1;
    // 12 MiB is more than the 8 MiB allowed for one piece below, so output handed over all at once
    // would fail the test.
    while (daten.size() < (std::size_t{12} << 20)) {
        // Unsigned arithmetic wraps, so the sequence and with it the data are the same on each run
        // and platform.
        zahl = zahl * 1103515245u + 12345u;
        // Text that repeats from far back, with noise between, so that matches cross pieces.
        daten += "§ " + std::to_string(zahl % 5000) + " Abs. " + std::to_string(zahl % 7) + " ";
        // The noise byte comes from the top bits, because the lowest bits of such a generator
        // repeat after a few steps.
        if (zahl % 13 == 0) daten += std::string(1, static_cast<char>(zahl >> 24));
    }
    const std::string strom = basis::lzfse::verpacken(daten);
    std::string zusammen;
    std::size_t groessterTeil = 0, zuletztGelesen = 0, stuecke = 0;
    const std::uint64_t gesamt =
        dekodieren(strom, reichlich, [&](std::string_view teil, std::size_t gelesen) {
            zusammen += teil;
            groessterTeil = std::max(groessterTeil, teil.size());
            // The second argument is how much of the stream has been read so far: it may stay the
            // same between two pieces but never fall, nor pass the stream's size.
            EXPECT_GE(gelesen, zuletztGelesen);
            EXPECT_LE(gelesen, strom.size());
            zuletztGelesen = gelesen;
            ++stuecke;
        });
    // The return value is the sum of all pieces, not the size of the last one.
    EXPECT_EQ(gesamt, daten.size());
    EXPECT_TRUE(zusammen == daten);
    EXPECT_GT(stuecke, 2u);
    EXPECT_LT(groessterTeil, std::size_t{8} << 20);

    const auto nichts = [](std::string_view, std::size_t) {};
    EXPECT_THROW(dekodieren(strom.substr(0, strom.size() / 2), reichlich, nichts), Fehler);
    // The limit counts the whole output, not just what the window holds, so one byte too few is
    // refused here as well.
    EXPECT_THROW(dekodieren(strom, daten.size() - 1, nichts), Fehler);
}
