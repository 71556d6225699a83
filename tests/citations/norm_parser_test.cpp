/*
 * Checks the parser that finds citations of legal provisions in running text and returns one
 * record for each provision. A chain starts at an anchor such as "§", "Art." or "Anlage", expands
 * its lists and ranges, and takes the law named at its end; a chain without one borrows it from
 * elsewhere in the text or falls back to the BGB. Equal citations are then reduced to one.
 * parseWithin returns only chains that touch given byte ranges. Most tests compare the records as
 * lines of text, the later ones also byte positions and limits on the output.
 */
#include "citations/norm_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using citations::NormParser::parse;
using citations::NormParser::parseWithin;
using zitat::NormReference;
using zitat::Textbereich;

namespace {

// One line per citation: its description, "(vermutet)" when the law was assumed.
std::vector<std::string> zeilen(const std::vector<NormReference>& referenzen) {
    std::vector<std::string> ergebnis;
    for (const NormReference& r : referenzen) {
        // The mark keeps an assumed BGB apart from one that the text names, since the two would
        // otherwise give the same line.
        ergebnis.push_back(r.description() + (r.gesetzVermutet ? " (vermutet)" : ""));
    }
    return ergebnis;
}

// An empty list of expected lines means that the text holds no citation.
struct Fall {
    std::string text;
    std::vector<std::string> erwartet;
};

// Compares whole lists, so the order of the records and any surplus record count too.
void pruefen(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) EXPECT_EQ(zeilen(parse(f.text)), f.erwartet) << f.text;
}

// The byte range of the first occurrence of `teil` in `text`.
Textbereich bereichVon(const std::string& text, const std::string& teil) {
    // The range includes its start and excludes its end. `teil` must occur in the text, as a
    // failed search is not caught here.
    const std::size_t von = text.find(teil);
    return {von, von + teil.size()};
}

}  // namespace

TEST(NormParser, ChainsOfProvisions) {
    // A bare number after a sub-paragraph can mean two things, and its size decides. In "§ 823
    // Abs. 1, 2" the 2 is smaller than 823 and becomes a sub-paragraph; in "§ 5 Abs. 1, 8" the 8
    // is larger than 5 and starts § 8. The law at the end applies to every provision before it.
    pruefen({
        {"§§ 823, 826 BGB", {"§ 823 BGB", "§ 826 BGB"}},
        {"§ 823 Abs. 1, 2 BGB", {"§ 823 Abs. 1 BGB", "§ 823 Abs. 2 BGB"}},
        {"§ 5 Abs. 1, 8 BGB", {"§ 5 Abs. 1 BGB", "§ 8 BGB"}},
        {"§ 5 und § 7 StGB", {"§ 5 StGB", "§ 7 StGB"}},
        {"§ 1, § 2 BGB", {"§ 1 BGB", "§ 2 BGB"}},
        {"§ 4 sowie 6 HGB", {"§ 4 HGB", "§ 6 HGB"}},
        {"§ 5 Abs. 1, Abs. 2 und III BGB", {"§ 5 Abs. 1 BGB", "§ 5 Abs. 2 BGB", "§ 5 Abs. 3 BGB"}},
        {"Art. 5 § 2 GG", {"Art. 5 § 2 GG"}},
        {"§ 5 Abs. 1 und 2 Nr. 3 und Nr. 4 BGB", {"§ 5 Abs. 1 BGB", "§ 5 Abs. 2 Nr. 3 BGB", "§ 5 Abs. 2 Nr. 4 BGB"}},
    });
}

TEST(NormParser, RangesOfParagraphsAndSubParagraphs) {
    // The end of a range is weighed against the paragraph in the same way, unless "Abs." is
    // repeated before it, which settles the matter. "§ 5 Abs. 2 bis 30" thus runs from § 5 to §
    // 30, too far to write out, and leaves the two ends, each with Abs. 2. Ends with letters are
    // not counted through, so 5a to 5c leaves out 5b. If the end cannot be read, the start remains
    // alone.
    pruefen({
        {"§ 823 Abs. 1 bis 3 BGB", {"§ 823 Abs. 1 BGB", "§ 823 Abs. 2 BGB", "§ 823 Abs. 3 BGB"}},
        // The paragraph 1 is smaller than the end 3: paragraphs 1 to 3, each with Abs. 1.
        {"§ 1 Abs. 1 bis 3 BGB", {"§ 1 Abs. 1 BGB", "§ 2 Abs. 1 BGB", "§ 3 Abs. 1 BGB"}},
        {"§ 1 Abs. 1 bis Abs. 3 BGB", {"§ 1 Abs. 1 BGB", "§ 1 Abs. 2 BGB", "§ 1 Abs. 3 BGB"}},
        // Sub-paragraphs 1 to 20 span more than 11 steps: only the ends.
        {"§ 40 Abs. 1 bis 20 BGB", {"§ 40 Abs. 1 BGB", "§ 40 Abs. 20 BGB"}},
        {"§ 4 Abs. 1 bis 20 BGB", {"§ 4 Abs. 1 BGB", "§ 20 Abs. 1 BGB"}},
        {"§ 5 Abs. 2 bis 30 BGB", {"§ 5 Abs. 2 BGB", "§ 30 Abs. 2 BGB"}},
        {"§§ 1 bis 3 BGB", {"§ 1 BGB", "§ 2 BGB", "§ 3 BGB"}},
        {"§§ 1 – 3 BGB", {"§ 1 BGB", "§ 2 BGB", "§ 3 BGB"}},
        {"§§ 1-3 BGB", {"§ 1 BGB", "§ 2 BGB", "§ 3 BGB"}},
        {"§§ 5a bis 5c BGB", {"§ 5a BGB", "§ 5c BGB"}},
        {"§§ 1 bis 30 BGB", {"§ 1 BGB", "§ 30 BGB"}},
        // After "bis" a "§" is not read: two chains, the first taking the law of the second.
        {"§ 1 bis § 5 BGB", {"§ 1 BGB", "§ 5 BGB"}},
        {"§ 1 Abs. 2 bis Abs. x BGB", {"§ 1 Abs. 2 BGB"}},
    });
    // From 1 to 12 is 11 steps, which is still written out in full.
    const auto zwoelf = parse("§§ 1 bis 12 BGB");
    ASSERT_EQ(zwoelf.size(), 12u);
    EXPECT_EQ(zwoelf.back().paragraph, "12");
}

TEST(NormParser, NumberLists) {
    // The plural "Nrn." keeps the following numbers in the list even when they exceed the
    // paragraph, as 5 and 9 do after § 3. After the singular, "1 bis 4" becomes a range of
    // paragraphs from 3 to 4, each with Nr. 1.
    pruefen({
        // A singular "Nr." ends the list: the "2" after "und" is the next paragraph.
        {"§ 3 Nr. 1 und 2 BGB", {"§ 3 Nr. 1 BGB", "§ 2 BGB"}},
        {"§ 3 Nrn. 1 und 2 BGB", {"§ 3 Nr. 1 BGB", "§ 3 Nr. 2 BGB"}},
        {"§ 3 Nr. 1 und Nr. 2 BGB", {"§ 3 Nr. 1 BGB", "§ 3 Nr. 2 BGB"}},
        {"§ 3 Nr. 1 bis 4 BGB", {"§ 3 Nr. 1 BGB", "§ 4 Nr. 1 BGB"}},
        {"§ 3 Nrn. 1 bis 4 BGB", {"§ 3 Nr. 1 BGB", "§ 3 Nr. 2 BGB", "§ 3 Nr. 3 BGB", "§ 3 Nr. 4 BGB"}},
        {"§ 3 Nrn. 1, 5 oder 9 BGB", {"§ 3 Nr. 1 BGB", "§ 3 Nr. 5 BGB", "§ 3 Nr. 9 BGB"}},
        {"§ 3 Nrn. 1 bis 40 BGB", {"§ 3 Nr. 1 BGB", "§ 3 Nr. 40 BGB"}},
        // A number followed by its own designators starts a new provision.
        {"§ 3 Nrn. 1 und 2 Abs. 4 BGB", {"§ 3 Nr. 1 BGB", "§ 2 Abs. 4 BGB"}},
        {"§ 5 Abs. 1 Ziff. 3 BGB", {"§ 5 Abs. 1 Nr. 3 BGB"}},
    });
}

TEST(NormParser, DesignatorsAfterAProvision) {
    // A bare number after a Roman sub-paragraph is its sentence, so "II 2" gives Abs. 2 S. 2.
    // After "Abs. 2" a bare 2 is skipped, and the law behind it is still found. "Fall" is recorded
    // as a variant, and letters are put in lower case.
    pruefen({
        {"§ 5 II 2 BGB", {"§ 5 Abs. 2 S. 2 BGB"}},
        {"§ 5 Abs. 2 2 BGB", {"§ 5 Abs. 2 BGB"}},
        {"§ 823 Abs. 1 S. 2 BGB", {"§ 823 Abs. 1 S. 2 BGB"}},
        {"Art. 6 Abs. 1 lit. a DSGVO", {"Art. 6 Abs. 1 lit. a DSGVO"}},
        {"Art. 6 Abs. 1 Buchst. F DSGVO", {"Art. 6 Abs. 1 lit. f DSGVO"}},
        {"§ 242 ff. BGB", {"§ 242 ff. BGB"}},
        {"§ 5ff BGB", {"§ 5 ff. BGB"}},
        {"§ 5 Abs. 1 2. Alt. BGB", {"§ 5 Abs. 1 Alt. 2 BGB"}},
        {"§ 5 Abs. 1 3. Fall BGB", {"§ 5 Abs. 1 Var. 3 BGB"}},
        {"§ 5 Abs. 2 Satz 3 Halbsatz 1 Nummer 4 Variante 2 Alternative 1 BGB",
         {"§ 5 Abs. 2 S. 3 Hs. 1 Nr. 4 Var. 2 Alt. 1 BGB"}},
        {"§ 5 ABS. 2 BGB", {"§ 5 Abs. 2 BGB"}},
        {"§ 20aa Abs. 3.1 BGB", {"§ 20aa Abs. 3.1 BGB"}},
    });
    // This is checked on the fields themselves, because the lines compared elsewhere show only the
    // description.
    const auto mitUnterabsatz = parse("Art. 5 Abs. 2 UAbs. 1 DSGVO");
    ASSERT_EQ(mitUnterabsatz.size(), 1u);
    EXPECT_EQ(mitUnterabsatz[0].unterabsatz, "1");
    EXPECT_TRUE(mitUnterabsatz[0].isArtikel);
}

TEST(NormParser, AnchorsThatAreNone) {
    // "Art" without a full stop and "Anlage" are ordinary words too, so they count only if a law
    // can be found for them; "§" alone is enough to assume one. An anchor must not follow directly
    // on a letter, as in "DieArt.", and the inflected "Artikeln" and "Anlagen" are no anchors.
    pruefen({
        {"", {}},
        {"Kein Zitat in diesem Satz.", {}},
        {"§", {}},
        {"§§§ und §", {}},
        {"Artikeln 3 BGB", {}},
        {"DieArt. 3 GG", {}},
        {"Art 5 der Satzung", {}},
        {"Art 5G", {}},
        {"Anlage 3 des Vertrags", {}},
        {"Anlagen 3 BGB", {}},
    });
}

TEST(NormParser, ArticleAndAnnexAnchors) {
    // An annex may have a number, a Roman numeral, a capital letter or no designation at all. An
    // ordinal counts only in front of something that is a law, so "des 2. Vertrags" leaves the
    // annex without one and it is dropped.
    pruefen({
        {"Art.3 GG", {"Art. 3 GG"}},
        {"Artikel 3 GG", {"Art. 3 GG"}},
        {"Artt. 3, 4 GG", {"Art. 3 GG", "Art. 4 GG"}},
        {"Art 5 GG", {"Art. 5 GG"}},
        // The weak "Art" stays where a neighbour names the law.
        {"§ 1 BGB und Art 5", {"§ 1 BGB", "Art. 5 BGB"}},
        {"Anlage 3 BGB", {"Anlage 3 BGB"}},
        {"Anlage 3 zum BGB", {"Anlage 3 BGB"}},
        {"Anlage 3 der StVO", {"Anlage 3 StVO"}},
        {"Anhang IV BGB", {"Anhang IV BGB"}},
        {"Anlage B StVO", {"Anlage B StVO"}},
        {"Anlage zur StVO", {"Anlage StVO"}},
        // A numbered ordinance keeps its ordinal, as the library files it.
        {"Anhang 1 der 18. BImSchV", {"Anhang 1 18. BImSchV"}},
        {"Anlage 2 zur 4.\nBImSchV", {"Anlage 2 4. BImSchV"}},
        {"Anlage 3 des 2. Vertrags", {}},
    });
    const auto anhang = parse("Lärm nach Anhang 1 der 18. BImSchV messen");
    ASSERT_EQ(anhang.size(), 1u);
    // The original text covers the article and ordinal before the law but stops ahead of "messen".
    EXPECT_EQ(anhang[0].originalText, "Anhang 1 der 18. BImSchV");
}

TEST(NormParser, LawsAreCompletedAcrossTheText) {
    // BGB is the last resort and the only law marked as assumed. A law taken from a neighbouring
    // chain or from the running text carries no mark. The last two cases leave one record because
    // duplicates are compared after the law has its canonical spelling.
    pruefen({
        {"gemäß § 5 Abs. 2", {"§ 5 Abs. 2 BGB (vermutet)"}},
        // No law in the chain: the first known law anywhere in the text.
        {"Nach dem StGB gilt § 5 Abs. 2.", {"§ 5 Abs. 2 StGB"}},
        // A neighbour before when none follows.
        {"§ 1 HGB; ferner § 2", {"§ 1 HGB", "§ 2 HGB"}},
        // An introductory act that names no known law keeps the default, whatever else the text names.
        {"Art. 1 Einführungsgesetz zum Foo; § 5 StGB", {"Art. 1 BGB (vermutet)", "§ 5 StGB"}},
        {"§ 823 BGB … § 823 BGB", {"§ 823 BGB"}},
        {"§ 823 BGB und § 823 bgb", {"§ 823 BGB"}},
    });
}

TEST(NormParser, LawNamesAfterTheChain) {
    // Written-out names may be inflected and may follow an article. An introductory act turns the
    // law it names into its own abbreviation, BGB into EGBGB. SGB keeps a numeral only as a Roman
    // one in range directly after the abbreviation. Courts and journals such as BGH and NJW are
    // not laws, so the default applies. For EU acts the bracket, "Nr." and the ending /EU or /EWG
    // are skipped. An ordinal needs whitespace before the abbreviation, hence "18.BImSchV" is not
    // recognized.
    pruefen({
        {"§ 823 Bürgerliches Gesetzbuch", {"§ 823 BGB"}},
        {"§ 823 des Bürgerlichen Gesetzbuches", {"§ 823 BGB"}},
        {"Art. 5 des Grundgesetzes", {"Art. 5 GG"}},
        {"§ 5 der Straßenverkehrs-Ordnung", {"§ 5 StVO"}},
        {"Art. 229 Einführungsgesetz zum Bürgerlichen Gesetzbuch", {"Art. 229 EGBGB"}},
        {"Art. 3 Einführungsgesetz zum BGB", {"Art. 3 EGBGB"}},
        {"§ 5 SGB V", {"§ 5 SGB V"}},
        {"§ 5 SGB 5", {"§ 5 SGB"}},
        {"§ 5 SGB XXI", {"§ 5 SGB"}},
        {"§ 5 Sozialgesetzbuch IX", {"§ 5 SGB"}},
        {"§ 3 GO BReg", {"§ 3 GO BReg"}},
        {"§ 3 GO NRW", {"§ 3 GO NRW"}},
        {"§ 3 GO", {"§ 3 GO"}},
        {"§ 5 PolG NRW", {"§ 5 PolG NRW"}},
        {"§ 1 KAG M-V", {"§ 1 KAG M-V"}},
        {"Art. 6 DS-GVO", {"Art. 6 DSGVO"}},
        {"Art. 47 Charta", {"Art. 47 GRCh"}},
        {"§ 1 Rbgb", {"§ 1 BGB"}},
        {"§ 1 rbgb", {"§ 1 BGB (vermutet)"}},
        {"§ 3 StrlSchG", {"§ 3 StrlSchG"}},
        {"§ 5 BGH", {"§ 5 BGB (vermutet)"}},
        {"§ 5 NJW", {"§ 5 BGB (vermutet)"}},
        {"§ 5 Satzungsbestimmungsgesetz", {"§ 5 BGB (vermutet)"}},
        {"Art. 6 Verordnung (EU) 2016/679", {"Art. 6 VO 2016/679"}},
        {"Art. 6 der VO (EU) Nr. 2016/679", {"Art. 6 VO 2016/679"}},
        {"Art. 5 RL 2011/83/EU", {"Art. 5 RL 2011/83"}},
        {"Art. 3 Richtlinie 93/13/EWG", {"Art. 3 RL 1993/13"}},
        {"§ 2 der 18. BImSchV", {"§ 2 18. BImSchV"}},
        {"§ 5 Abs. 1 Nr. 2 der 4. BImSchV", {"§ 5 Abs. 1 Nr. 2 4. BImSchV"}},
        {"§ 5 der 2. Kammer", {"§ 5 BGB (vermutet)"}},
        {"§ 5 der 18.BImSchV", {"§ 5 BGB (vermutet)"}},
    });
}

TEST(NormParser, LawsNumberedWithARomanNumeralAfterTheAbbreviation) {
    // The numeral is taken only after exactly one blank, within the range up to XX, and with no
    // letter or digit attached. A line break ends the name, since a numeral on the next line may
    // be a heading, as in "II. Begründung". A full stop directly after the numeral does no harm.
    pruefen({
        {"Anlage 3 EEMD-ZVAnl I", {"Anlage 3 EEMD-ZVAnl I"}},
        {"Anlage 3 EEMD-ZVAnl II.", {"Anlage 3 EEMD-ZVAnl II"}},
        {"§ 2 WWSUVtrAnl VIII, § 3 WWSUVtrAnl I", {"§ 2 WWSUVtrAnl VIII", "§ 3 WWSUVtrAnl I"}},
        {"Art. 1 GenfRKAbkZProt III regelt", {"Art. 1 GenfRKAbkZProt III"}},
        {"§ 5 SGB IX", {"§ 5 SGB IX"}},
        // A known law never takes a numeral, nor does one that does not stand alone.
        {"§ 823 BGB I", {"§ 823 BGB"}},
        {"§ 3 GG II", {"§ 3 GG"}},
        {"§ 5 EEMD-ZVAnl Ia", {"§ 5 EEMD-ZVAnl"}},
        {"§ 5 EEMD-ZVAnl I2", {"§ 5 EEMD-ZVAnl"}},
        {"§ 5 EEMD-ZVAnl XXI", {"§ 5 EEMD-ZVAnl"}},
        {"§ 5 EEMD-ZVAnl  I", {"§ 5 EEMD-ZVAnl"}},
        {"§ 5 EEMD-ZVAnl\nII. Begründung", {"§ 5 EEMD-ZVAnl"}},
        {"§ 5 EEMD-ZVAnl Ich", {"§ 5 EEMD-ZVAnl"}},
        {"§ 2 der 18. BImSchV", {"§ 2 18. BImSchV"}},
    });
}

TEST(NormParser, ChainTextAndPlacesAreBytesOfTheTextHandedIn) {
    // Multi-byte characters before the citations: umlauts, "§", combining marks, an emoji sequence.
    const std::string text = "Straße, Ärger, e\u0301, 👩\u200d👩\u200d👧: §§ 823, 826 BGB; ferner Art. 5 GG";
    // The characters before the first citation take more bytes than code points, and the emoji
    // sequence more code points than visible characters. Positions counted in any unit but bytes
    // would therefore miss the expected ranges.
    const auto referenzen = parse(text);
    ASSERT_EQ(referenzen.size(), 3u);
    const Textbereich kette = bereichVon(text, "§§ 823, 826 BGB");
    // Both records share the range and text of the whole chain; only `stelle` tells them apart.
    for (int i : {0, 1}) {
        EXPECT_EQ(referenzen[i].range, kette);
        EXPECT_EQ(referenzen[i].originalText, "§§ 823, 826 BGB");
    }
    // The first place includes the anchor and the last one the law, while the comma between them
    // belongs to neither.
    EXPECT_EQ(referenzen[0].stelle, bereichVon(text, "§§ 823"));
    EXPECT_EQ(referenzen[1].stelle, bereichVon(text, "826 BGB"));
    EXPECT_EQ(referenzen[2].range, bereichVon(text, "Art. 5 GG"));
    EXPECT_EQ(text.substr(referenzen[2].range.von, referenzen[2].range.bis - referenzen[2].range.von), "Art. 5 GG");

    // Separators that lead nowhere are not part of the chain.
    const auto wobei = parse("§ 5, wobei");
    ASSERT_EQ(wobei.size(), 1u);
    EXPECT_EQ(wobei[0].originalText, "§ 5");
    // "§" takes two bytes in UTF-8, so "§ 5" ends at 4, before the comma.
    EXPECT_EQ(wobei[0].range, (Textbereich{0, 4}));
}

TEST(NormParser, LensKeepsChainsThatTouchARange) {
    const std::string text = "§ 1 BGB und § 2 StGB";
    const Textbereich erste = bereichVon(text, "§ 1 BGB");    // bytes 0..8
    const Textbereich zweite = bereichVon(text, "§ 2 StGB");  // bytes 13..22
    struct Linse {
        std::vector<Textbereich> bereiche;
        std::vector<std::string> erwartet;
    };
    // No range at all means no restriction. Bytes 10 to 11 lie in "und" and touch neither chain.
    // The empty range at 5 lies inside the first chain but shares neither its start nor its end,
    // so it selects nothing. A range may reach beyond the end of the text.
    for (const Linse& l : {
             Linse{{}, {"§ 1 BGB", "§ 2 StGB"}},
             Linse{{{0, text.size()}}, {"§ 1 BGB", "§ 2 StGB"}},
             Linse{{{3, 5}}, {"§ 1 BGB"}},
             Linse{{{10, 11}}, {}},
             Linse{{{10, 11}, {15, 16}}, {"§ 2 StGB"}},
             // Touching only at a shared boundary is no overlap.
             Linse{{{erste.bis, erste.bis + 2}}, {}},
             Linse{{{zweite.von - 2, zweite.von}}, {}},
             // The same start or the same end is enough, even for an empty range.
             Linse{{{zweite.von, zweite.von}}, {"§ 2 StGB"}},
             Linse{{{erste.bis, erste.bis}}, {"§ 1 BGB"}},
             Linse{{{5, 5}}, {}},
             Linse{{{zweite.von, zweite.bis + 7}}, {"§ 2 StGB"}},
         }) {
        EXPECT_EQ(zeilen(parseWithin(text, l.bereiche)), l.erwartet) << ::testing::PrintToString(l.erwartet);
    }
    // A single range can be handed in without a list.
    EXPECT_EQ(zeilen(parseWithin(text, Textbereich{3, 5})), std::vector<std::string>{"§ 1 BGB"});
}

// A citation that stands twice: the lens on the second one must find it there, not lose it to
// the first one as a duplicate.
TEST(NormParser, LensOnARepeatedCitationKeepsThePlaceUnderTheLens) {
    const std::string text = "Nach § 5 UWG ist die Werbung unlauter.\nDie Abwägung nach § 5 UWG fällt anders aus.";
    const Textbereich zeile1 = bereichVon(text, "§ 5 UWG");
    const Textbereich zeile2{text.rfind("§ 5 UWG"), text.rfind("§ 5 UWG") + std::string_view("§ 5 UWG").size()};
    // Makes sure that the two places really differ, as otherwise the cases below would prove
    // nothing.
    ASSERT_GT(zeile2.von, text.find('\n'));
    // One byte, the blank after the two bytes of "§", so that each lens touches a single citation.
    const Textbereich linseZeile1{zeile1.von + 2, zeile1.von + 3};
    const Textbereich linseZeile2{zeile2.von + 2, zeile2.von + 3};
    struct Linse {
        std::string name;
        std::vector<Textbereich> bereiche;
        Textbereich erwartet;
    };
    for (const Linse& l : {
             Linse{"line 2", {linseZeile2}, zeile2},
             Linse{"line 1", {linseZeile1}, zeile1},
             Linse{"both lines", {linseZeile1, linseZeile2}, zeile1},
             Linse{"both lines, second range first", {linseZeile2, linseZeile1}, zeile1},
             Linse{"no range: the whole text", {}, zeile1},
         }) {
        const auto referenzen = parseWithin(text, l.bereiche);
        // Stops here on a mismatch, because the next checks read the first element.
        ASSERT_EQ(zeilen(referenzen), std::vector<std::string>{"§ 5 UWG"}) << l.name;
        EXPECT_EQ(referenzen[0].range, l.erwartet) << l.name;
        EXPECT_EQ(referenzen[0].stelle, l.erwartet) << l.name;
    }
    const auto ganz = parse(text);
    ASSERT_EQ(zeilen(ganz), std::vector<std::string>{"§ 5 UWG"});
    EXPECT_EQ(ganz[0].range, zeile1);
}

TEST(NormParser, AnyInputReturns) {
    struct Eingabe {
        std::string name;
        std::string text;
        std::size_t zitate;
    };
    std::string zehntausendZeichen;
    for (int i = 0; i < 10000; ++i) zehntausendZeichen += "§";
    // The repeats all name the same article, so they add a single record to that of §1, however
    // many there are.
    std::string artikelInWoertern;  // anchors inside one long word after a chain
    for (int i = 0; i < 20000; ++i) artikelInWoertern += "Art.1Z.";
    std::string einfuehrung = "§ 1 ";
    // Each act names another one as its object, 20,000 deep. The parser has to get through this
    // without running out of stack.
    for (int i = 0; i < 20000; ++i) einfuehrung += "Einführungsgesetz zum ";
    // The strings with NUL bytes are given a length, since a plain literal would end at the first
    // NUL. A NUL between "§" and the number prevents a citation; one after the number does not.
    for (const Eingabe& e : {
             Eingabe{"empty", "", 0},
             Eingabe{"one MB without a citation", std::string(1 << 20, 'x'), 0},
             Eingabe{"invalid UTF-8", "\xFF\xC3(§ 5 BGB \xE2\x82 §\xF0\x9F 6", 1},
             Eingabe{"NUL bytes", std::string("\0§\0 5 BGB\0", 11), 0},
             Eingabe{"NUL after the number", std::string("§ 5\0BGB", 8), 1},
             Eingabe{"10,000 paragraph signs", zehntausendZeichen, 0},
             Eingabe{"anchors in a long word", "§1 " + artikelInWoertern, 2},
             Eingabe{"nested introductory acts", einfuehrung, 1},
             Eingabe{"lone combining marks", "§\u0301 5 BGB \u0301\u0301", 0},
         }) {
        EXPECT_EQ(parse(e.text).size(), e.zitate) << e.name;
    }
    const auto ungueltig = parse("\xFF\xC3(§ 5 BGB");
    ASSERT_EQ(ungueltig.size(), 1u);
    // The two invalid bytes and the bracket count as one byte each, so the citation starts at 3
    // and its 8 bytes end at 11.
    EXPECT_EQ(ungueltig[0].range, (Textbereich{3, 11}));
}

TEST(NormParser, LongChainsAndHostileRangesStayBounded) {
    // Every record of a chain carries the chain's text; 20,000 of them must not copy it each.
    std::string kette = "§ 1";
    // Every number is larger than the one before and follows a bare paragraph, so each becomes a
    // paragraph of its own.
    for (int i = 2; i <= 20000; ++i) kette += ", " + std::to_string(i);
    kette += " BGB";
    const auto viele = parse(kette);
    ASSERT_EQ(viele.size(), 20000u);
    EXPECT_EQ(viele.back().description(), "§ 20000 BGB");
    EXPECT_EQ(viele.back().originalText.size(), kette.size());

    // Three full ranges multiplied out: the first 144 records of the provision.
    const auto produkt = parse("§§ 1 bis 12 Abs. 1 bis Abs. 12 Nrn. 1 bis 12 BGB");
    // The full product would be 12 * 12 * 12 = 1728 records. The numbers change fastest and the
    // paragraphs slowest, so the limit of 144 is reached just as § 1 is complete.
    ASSERT_EQ(produkt.size(), 144u);
    EXPECT_EQ(produkt.front().description(), "§ 1 Abs. 1 Nr. 1 BGB");
    EXPECT_EQ(produkt.back().description(), "§ 1 Abs. 12 Nr. 12 BGB");
    // A provision with thousands of sub-paragraphs yields no more than 144 records either.
    std::string absaetze = "§ 40 Abs. 1";
    // Each further "bis" extends the range by one step, so no single range is long and only the
    // limit on records stops the growth.
    for (int i = 2; i <= 20000; ++i) absaetze += " bis Abs. " + std::to_string(i);
    const auto begrenzt = parse(absaetze + " BGB");
    ASSERT_EQ(begrenzt.size(), 144u);
    EXPECT_EQ(begrenzt.back().description(), "§ 40 Abs. 144 BGB");
    // Repeated ranges add no duplicate records.
    EXPECT_EQ(parse("§ 40 Abs. 1 bis 3 bis 3 bis 3 BGB").size(), 3u);
}
