/*
 * Checks how a footnote placement written out by hand becomes styled runs, by three routes: a
 * built-in paragraph style, a caller's styler that learns whether a run is cited, and a styler
 * that receives whole pieces. The small builders produce the expected runs, and most checks
 * compare complete run lists, so text, style and the borders between runs count together. No
 * placing happens here; the pieces and their hints are the input.
 */
#include "normtext/fussnoten_satz.h"

#include "normtext/farbrollen.h"

#include <gtest/gtest.h>

using namespace normtext;
using namespace normtext::Fussnoten;

namespace {

// Cited and uncited wording share size and serif and differ only in weight and colour role. Runs
// are compared with their whole style, so a change to either field in the setter has to be
// repeated here.
Stil absatzStil(bool imZitat) {
    Stil s;
    s.groesse = 13;
    s.serif = true;
    s.gewicht = imZitat ? Schriftgewicht::halbfett : Schriftgewicht::normal;
    s.vordergrund = Farbe{std::string(imZitat ? Farbrolle::hervorhebung : Farbrolle::tinte), 1.0};
    return s;
}

// Hints stand in the system font even inside the serif wording.
Stil hinweisStil(double groesse) {
    Stil s;
    s.groesse = groesse;
    s.systemschrift = true;
    s.gewicht = Schriftgewicht::normal;
    s.vordergrund = Farbe{std::string(Farbrolle::tinteLeise), 1.0};
    return s;
}

Lauf normal(std::string t) { return {std::move(t), absatzStil(false)}; }
Lauf zitiert(std::string t) { return {std::move(t), absatzStil(true)}; }
// The blank before the bracket belongs to the hint's run, so the wording before it ends without
// one.
Lauf hinweis(std::string h, double groesse = 13 * hinweisFaktor) {
    return {" [Fußnote: " + std::move(h) + "]", hinweisStil(groesse)};
}

struct AbsatztextFall {
    const char* name;
    Verortung verortung;
    // Half-open range in the joined text of the pieces, hints not counted: 3 to 5 in "Aa Bb Cc" is
    // "Bb". Without a value nothing is cited.
    std::optional<Zeichenbereich> zitiert;
    std::vector<Lauf> erwartet;
};

class Absatztext : public testing::TestWithParam<AbsatztextFall> {};

TEST_P(Absatztext, CutsPiecesAtTheCitedRange) {
    const auto& f = GetParam();
    std::string text;
    for (const auto& s : f.verortung.stuecke) text += s.text;
    EXPECT_EQ(absatztext(f.verortung, f.zitiert, text, 13).laeufe(), f.erwartet);
}

// In the second case 3 to 8 covers "Bb" and " Cc", which stay two runs because the hints of the
// first piece stand between them. The last case needs counting by characters: bytes 3 to 5 of "Ää
// Öö" would start in the middle of the "ä".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Absatztext,
    testing::Values(
        AbsatztextFall{"zitatInDerMitte", {{{"Aa Bb Cc", {"H"}}}, {}}, Zeichenbereich{3, 5},
             {normal("Aa "), zitiert("Bb"), normal(" Cc"), hinweis("H")}},
        AbsatztextFall{"zitatUeberStueckgrenze", {{{"Aa Bb", {"H1", "H2"}}, {" Cc Dd", {}}}, {}}, Zeichenbereich{3, 8},
             // Hints of one piece in one style form a single run.
             {normal("Aa "), zitiert("Bb"), hinweis("H1] [Fußnote: H2"), zitiert(" Cc"), normal(" Dd")}},
        AbsatztextFall{"ohneZitatGanzeStuecke", {{{"Aa", {"H"}}, {" Bb", {}}}, {}}, std::nullopt,
             {normal("Aa"), hinweis("H"), normal(" Bb")}},
        AbsatztextFall{"leeresStueckGibtKeinenLauf", {{{"", {"H"}}, {"Aa", {}}}, {}}, std::nullopt, {hinweis("H"), normal("Aa")}},
        AbsatztextFall{"zaehltZeichen", {{{"Ää Öö", {}}}, {}}, Zeichenbereich{3, 5}, {normal("Ää "), zitiert("Öö")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Absatztext, HintsScaleWithTheSizeButRunsStayAtThirteen) {
    Verortung v{{{"Aa", {"H"}}}, {}};
    auto laeufe = absatztext(v, std::nullopt, "Aa", 13.5).laeufe();
    ASSERT_EQ(laeufe.size(), 2u);
    EXPECT_EQ(laeufe[0], normal("Aa"));
    // The factor is 0.82: 13.5 gives 11.07 and 13 gives 10.66. The product is floating point,
    // hence the tolerance.
    EXPECT_NEAR(*laeufe[1].stil.groesse, 11.07, 1e-9);
    EXPECT_NEAR(*absatztext(v, std::nullopt, "Aa", 13).laeufe()[1].stil.groesse, 10.66, 1e-9);
}

TEST(AbsatztextGesetzt, HandsEachRunToTheStyler) {
    Verortung v{{{"Aa Bb", {"H"}}, {" Cc", {}}}, {}};
    std::vector<std::pair<std::string, bool>> gesehen;
    auto stil = [&](std::string_view lauf, bool imZitat) {
        gesehen.emplace_back(std::string(lauf), imZitat);
        Stil s;
        s.betont = imZitat;
        return StilText(std::string(lauf), s);
    };
    StilText t = absatztextGesetzt(v, Zeichenbereich{3, 8}, "Aa Bb Cc", 13, stil);
    // The styler sees wording only. The hint appears in the plain text below but not in this list.
    EXPECT_EQ(gesehen, (std::vector<std::pair<std::string, bool>>{{"Aa ", false}, {"Bb", true}, {" Cc", true}}));
    EXPECT_EQ(t.reinerText(), "Aa Bb [Fußnote: H] Cc");
}

TEST(Dokumenttext, StylesEachPieceThenItsHints) {
    // The entry in amEnde is there to show that the setter leaves it out: the expected runs do not
    // contain "ohne Ort".
    Verortung v{{{"Aa", {"H1", "H2"}}, {" Bb", {}}}, {"ohne Ort"}};
    auto stil = [](std::string_view stueck) {
        Stil s;
        s.betont = true;
        return StilText(std::string(stueck), s);
    };
    Stil betont;
    betont.betont = true;
    auto laeufe = dokumenttext(v, stil, 13.5).laeufe();
    EXPECT_EQ(laeufe, (std::vector<Lauf>{{"Aa", betont},
                                         {" [Fußnote: H1] [Fußnote: H2]", hinweisStil(13.5 * hinweisFaktor)},
                                         {" Bb", betont}}));
}

}  // namespace
