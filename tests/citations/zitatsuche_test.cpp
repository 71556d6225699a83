/*
 * Pins how a search query is split into paragraph numbers and words, and when it counts as naming
 * an article. Both tests walk a table of queries and print the query that fails; they share no
 * state.
 */
#include "citations/zitatsuche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace suche = citations::Zitatsuche;
using Liste = std::vector<std::string>;

// Numbers come out with small letters, words in capitals with "ß" as "SS". A repeated number is
// kept once, a repeated word twice. A bare number after "Abs." is dropped altogether, so "§ 12
// Abs. 2 StVO" leaves 12 and STVO.
TEST(Zitatsuche, SplitsQueriesIntoParagraphNumbersAndWords) {
    struct Fall {
        std::string anfrage;
        Liste paragraphs, woerter;
    };
    const Fall faelle[] = {
        {"823 bgb", {"823"}, {"BGB"}},
        {"§ 12 Abs. 2 StVO", {"12"}, {"STVO"}},
        {"art 3 gg", {"3"}, {"GG"}},
        {"Art3 GG", {"3"}, {"GG"}},
        {"§§ 823, 826 BGB", {"823", "826"}, {"BGB"}},
        // The sub-unit word stays in force: 826 is no paragraph any more.
        {"823 Abs. 1, 826 BGB", {"823"}, {"BGB"}},
        {"12a/13 VwGO", {"12a", "13"}, {"VWGO"}},
        {"823 823", {"823"}, {}},
        {"Bürgerliches Gesetzbuch", {}, {"BÜRGERLICHES", "GESETZBUCH"}},
        {"Straßenverkehrsgesetz", {}, {"STRASSENVERKEHRSGESETZ"}},
        {"", {}, {}},
        {" §, / . ; () [] ", {}, {}},
        {"\u0668\u0662\u0663 BGB", {"\u0668\u0662\u0663"}, {"BGB"}},  // Arabic-Indic digits
        {"Art. II GG", {}, {"GG"}},
        {"Arten", {}, {"ARTEN"}},
        {"art.5", {}, {"ART.5"}},
        {"BGB bgb", {}, {"BGB", "BGB"}},
        {"§ 5 Abs. 2a BGB", {"5"}, {"2A", "BGB"}},   // after a sub-unit word a number with a letter is a word
        {"§\t5\tBGB", {"5"}, {"BGB"}},
        {"§ 3.1 StVO", {"3"}, {"STVO"}},            // the run of letters and digits ends at the inner point
        {"5-7 BGB", {"5"}, {"BGB"}},
        {"§§ 4Bund", {"4bund"}, {}},
        {"(§ 823) [BGB]", {"823"}, {"BGB"}},
        {"823\u00a0BGB", {"823"}, {}},              // only the blank separates
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(suche::zerlegen(f.anfrage), (suche::Zitat{f.paragraphs, f.woerter})) << f.anfrage;
    }
}

// A digit or point may touch the word, as in "ART3", but a further letter undoes it, as in
// "Artt.". The answer does not depend on a number being found: "art.5" names an article here,
// though zerlegen returns it as the plain word ART.5.
TEST(Zitatsuche, ArticleIsNamedOnlyByTheWholeWordArtOrArtikel) {
    struct Fall {
        std::string anfrage;
        bool artikel;
    };
    const Fall faelle[] = {
        {"Art. 3 GG", true}, {"Artikel 5", true}, {"ART3", true}, {"3 art", true}, {"art.5", true},
        {"Artt. 1 und 2", false}, {"§ 3", false}, {"Kunst", false}, {"Arten", false}, {"", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(suche::nenntArtikel(f.anfrage), f.artikel) << f.anfrage;
}

}  // namespace
