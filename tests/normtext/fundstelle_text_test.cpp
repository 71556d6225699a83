/*
 * Checks the plain texts made from a norm: the copy with heading and wording, the choice of
 * paragraphs for that wording, and the labels for amendment notes. The tests share no state, and
 * each compares complete strings, so separators and trimming are covered as well.
 */
#include "normtext/aenderungsnachweise.h"
#include "normtext/fundstelle_text.h"

#include <gtest/gtest.h>

using namespace normtext;

namespace {

struct KopieFall {
    const char* name;
    std::string label, titel, wortlaut;
    std::string erwartet;
};

class MitWortlaut : public testing::TestWithParam<KopieFall> {};

TEST_P(MitWortlaut, BuildsHeadingBlankLineAndWording) {
    const auto& f = GetParam();
    EXPECT_EQ(FundstelleText::mitWortlaut(f.label, f.titel, f.wortlaut), f.erwartet);
}

// A part that is empty after trimming takes its separator with it: no title means no dash, and no
// wording means no blank line at the end.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MitWortlaut,
    testing::Values(KopieFall{"vollstaendig", " § 823 BGB\t", " Schadensersatzpflicht ", "\n(1) Wer …\n",
                              "§ 823 BGB – Schadensersatzpflicht\n\n(1) Wer …"},
                    KopieFall{"titelNurLeerzeichen", "§ 1 GG", "   ", "Text", "§ 1 GG\n\nText"},
                    KopieFall{"titelLeer", "§ 1 GG", "", "Text", "§ 1 GG\n\nText"},
                    KopieFall{"wortlautNurLeerraum", "§ 1 GG", "Würde", " \n \n", "§ 1 GG – Würde"},
                    // Only blanks and tabs are trimmed from label and title.
                    KopieFall{"zeilenumbruchImTitelBleibt", "§ 1", "Titel\n", "", "§ 1 – Titel\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The designation is one above the id, so absatz(1, …) stands for paragraph "2".
AbsatzExtractor::Absatz absatz(std::int64_t id, std::string fullText) {
    return {id, id + 1, std::to_string(id + 1), "", std::move(fullText)};
}

TEST(Wortlaut, CitedParagraphsElseFirstOtherElseWholeText) {
    AbsatzExtractor::ExtractionResult zwei;
    zwei.hervorgehoben = {absatz(1, "(2) Zwei."), absatz(2, "(3) Drei.")};
    zwei.others = {absatz(0, "(1) Eins.")};
    zwei.hasAbsaetze = true;
    EXPECT_EQ(FundstelleText::wortlaut(zwei), "(2) Zwei.\n\n(3) Drei.");

    AbsatzExtractor::ExtractionResult keiner;
    // Nothing is cited here, so only the first of the other paragraphs is used, not all of them.
    keiner.others = {absatz(0, "(1) Eins."), absatz(1, "(2) Zwei.")};
    keiner.hasAbsaetze = true;
    EXPECT_EQ(FundstelleText::wortlaut(keiner), "(1) Eins.");

    AbsatzExtractor::ExtractionResult ohne;
    ohne.fullText = "Ganzer Text.";
    EXPECT_EQ(FundstelleText::wortlaut(ohne), "Ganzer Text.");
}

TEST(Aenderungsnachweise, TitleTooltipAndAccessibilityValue) {
    std::vector<std::string> eine{"Eingefügt durch Art. 1"};
    std::vector<std::string> drei{"A\nzweite Zeile", "B", "C"};
    EXPECT_EQ(Aenderungsnachweise::titel(eine), "Änderungsnachweis");
    EXPECT_EQ(Aenderungsnachweise::titel({"A", "B"}), "2 Änderungsnachweise");
    EXPECT_EQ(Aenderungsnachweise::titel(drei), "3 Änderungsnachweise");
    // The tooltip sets a blank line between notes, the accessibility value a single space. A line
    // break inside a note survives in both.
    EXPECT_EQ(Aenderungsnachweise::hilfetext(drei), "A\nzweite Zeile\n\nB\n\nC");
    EXPECT_EQ(Aenderungsnachweise::bedienhilfeWert(drei), "A\nzweite Zeile B C");
}

}  // namespace
