/*
 * Checks the two steps that deal with table rows in plain text. bloecke divides a text into prose
 * and tables, where a line with a TAB is a row, and returns character ranges instead of copies.
 * tabulatorZeile turns a row with the portal's own cell separator into such a TAB row.
 */
#include "normtext/tabellenzeilen.h"

#include <gtest/gtest.h>

using namespace normtext;
using namespace normtext::Tabellenzeilen;

namespace {

using Zeile = std::vector<Zeichenbereich>;

struct BlockFall {
    const char* name;
    std::string text;
    std::vector<Block> erwartet;
};

class Bloecke : public testing::TestWithParam<BlockFall> {};

TEST_P(Bloecke, CutsTextIntoProseAndTableRuns) {
    EXPECT_EQ(bloecke(GetParam().text), GetParam().erwartet);
}

// Line feeds between blocks belong to none of them. One blank line leaves an empty stretch between
// two tables, which splits them but gives no prose; with two blank lines the stretch is the single
// line feed at 4, hence the prose {4, 5}. A row has one cell more than it has TABs, so a lone "\t"
// gives two empty cells.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Bloecke,
    testing::Values(
        BlockFall{"leer", "", {}},
        BlockFall{"nurProsa", "abc", {Fliesstext{{0, 3}}}},
        BlockFall{"tabelleDannProsa", "a\tb\nc", {Tabelle{{Zeile{{0, 1}, {2, 3}}}}, Fliesstext{{4, 5}}}},
        BlockFall{"prosaDannTabelle", "x\na\tb", {Fliesstext{{0, 1}}, Tabelle{{Zeile{{2, 3}, {4, 5}}}}}},
        BlockFall{"eineLeerzeileTrenntTabellen", "a\tb\n\nc\td",
                  {Tabelle{{Zeile{{0, 1}, {2, 3}}}}, Tabelle{{Zeile{{5, 6}, {7, 8}}}}}},
        BlockFall{"zweiLeerzeilenGebenProsaDerLaengeEins", "a\tb\n\n\nc\td",
                  {Tabelle{{Zeile{{0, 1}, {2, 3}}}}, Fliesstext{{4, 5}}, Tabelle{{Zeile{{6, 7}, {8, 9}}}}}},
        BlockFall{"tabAmZeilenendeGibtLeereZelle", "a\t", {Tabelle{{Zeile{{0, 1}, {2, 2}}}}}},
        BlockFall{"nurTabGibtZweiLeereZellen", "\t", {Tabelle{{Zeile{{0, 0}, {1, 1}}}}}},
        BlockFall{"leereMittelzelle", "a\t\tb", {Tabelle{{Zeile{{0, 1}, {2, 2}, {3, 4}}}}}},
        BlockFall{"mehrereZeilenEinerTabelle", "a\tb\nc\td\ne",
                  {Tabelle{{Zeile{{0, 1}, {2, 3}}, Zeile{{4, 5}, {6, 7}}}}, Fliesstext{{8, 9}}}},
        // Offsets are characters, not bytes: "Ä" and "§" are two bytes each.
        BlockFall{"zaehltZeichen", "Äß\t§\nü", {Tabelle{{Zeile{{0, 2}, {3, 4}}}}, Fliesstext{{5, 6}}}},
        // CR LF is one character and ends no line.
        BlockFall{"crlfEndetKeineZeile", "a\r\nb\tc", {Tabelle{{Zeile{{0, 3}, {4, 5}}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bloecke, TextWithoutTabIsOneProseBlockWhateverItsLines) {
    std::string text = "(1) Erstens\n\n2. zweitens\n   \nDer Ministerpräsident";
    auto b = bloecke(text);
    ASSERT_EQ(b.size(), 1u);
    // Blank lines and markers cut nothing here: all 50 characters, line feeds included, form one
    // range.
    EXPECT_EQ(std::get<Fliesstext>(b[0]).bereich, (Zeichenbereich{0, 50}));
}

struct ZeilenFall {
    const char* name;
    std::string ein;
    std::string aus;
};

class TabulatorZeile : public testing::TestWithParam<ZeilenFall> {};

TEST_P(TabulatorZeile, ConvertsPortalRows) {
    EXPECT_EQ(tabulatorZeile(GetParam().ein), GetParam().aus);
}

// Kept as a string of its own because a hex escape swallows following hex digits: written in one
// literal, the "b" or "c" of the next cell would become part of it.
const std::string E = "\xEE\x80\x80";

// The first row splits into "a", " b " and two empty cells; trimming and dropping the empty end
// leaves "a\tb". Empty cells in the middle stay so that columns don't shift. Without a separator
// even the outer blanks are kept, and trimming leaves line feeds alone.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TabulatorZeile,
    testing::Values(ZeilenFall{"trimmtUndKapptLeereZellenAmEnde", "a" + E + " b " + E + E, "a\tb"},
                    ZeilenFall{"behaeltLeereMittelzelle", "a" + E + E + "c", "a\t\tc"},
                    ZeilenFall{"nurLeereZellen", " " + E + "\t" + E + "\u00A0", ""},
                    ZeilenFall{"ohneTrennerUnveraendert", "  a\tb  ", "  a\tb  "},
                    ZeilenFall{"zeilenumbruchBleibt", "a\n" + E + "b", "a\n\tb"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
