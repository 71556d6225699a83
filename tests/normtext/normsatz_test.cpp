/*
 * Checks how stuecke cuts a styled wording into prose, enumerations, tables and a closing
 * signature block, in text order. Most cases run through bild, which turns the pieces into one
 * string that can be compared at a glance but drops the styles. The later tests therefore compare
 * StilText values directly, to show that styles survive cuts inside a run. The last one covers
 * ausschnitt, which slices by means of an offset map.
 */
#include "normtext/normsatz.h"

#include <gtest/gtest.h>

#include <string>

using namespace normtext;
using namespace normtext::Normsatz;

namespace {

// A compact picture of the pieces: F[prose] G[marker|body; …] T[[cell|cell][…]] S[line; …].
std::string bild(const std::vector<Stueck>& stuecke) {
    // A piece holds one of the alternatives, so one branch fires per piece. "; " separates lines,
    // while a "\n" inside S[…] means several text lines merged into one signature line.
    std::string out;
    for (const auto& s : stuecke) {
        if (const auto* f = std::get_if<Fliesstext>(&s)) out += "F[" + f->text.reinerText() + "]";
        if (const auto* g = std::get_if<Gegliedert>(&s)) {
            out += "G[";
            for (std::size_t i = 0; i < g->zeilen.size(); ++i)
                out += (i ? "; " : "") + g->zeilen[i].marke.reinerText() + "|" + g->zeilen[i].rumpf.reinerText();
            out += "]";
        }
        if (const auto* t = std::get_if<Tabelle>(&s)) {
            out += "T[";
            for (const auto& zeile : t->zeilen) {
                out += "[";
                for (std::size_t i = 0; i < zeile.size(); ++i) out += (i ? "|" : "") + zeile[i].reinerText();
                out += "]";
            }
            out += "]";
        }
        if (const auto* z = std::get_if<Schlusszeichnung>(&s)) {
            out += "S[";
            for (std::size_t i = 0; i < z->zeilen.size(); ++i) out += (i ? "; " : "") + z->zeilen[i].reinerText();
            out += "]";
        }
    }
    return out;
}

struct NormsatzFall {
    const char* name;
    std::string wortlaut;
    std::string erwartet;
};

class NormsatzStuecke : public ::testing::TestWithParam<NormsatzFall> {};

TEST_P(NormsatzStuecke, CutsTheWordingIntoItsPieces) {
    EXPECT_EQ(bild(stuecke(StilText(GetParam().wortlaut))), GetParam().erwartet);
}

std::string aufzaehlung(int zeilen) {
    std::string s;
    for (int i = 1; i <= zeilen; ++i) s += (i > 1 ? "\n" : "") + std::to_string(i % 100) + ". Punkt";
    return s;
}

// Line feeds next to a table or signature block belong to no piece. A line without a marker keeps
// its place with an empty marker, as in "|weiter". Each stretch of prose around a table is judged
// by itself, so the same wording can hold two enumerations.
INSTANTIATE_TEST_SUITE_P(
    Faelle, NormsatzStuecke,
    ::testing::Values(
        NormsatzFall{"leer", "", ""},
        NormsatzFall{"prosa", "Ein Satz.\nNoch einer.", "F[Ein Satz.\nNoch einer.]"},
        NormsatzFall{"absaetze", "(1) Eins.\n(2) Zwei:\n1. a\n2. b", "G[(1)|Eins.; (2)|Zwei:; 1.|a; 2.|b]"},
        NormsatzFall{"zeilen ohne marke bleiben zeilen", "(1) Eins\nweiter", "G[(1)|Eins; |weiter]"},
        NormsatzFall{"401 zeilen sind prosa", aufzaehlung(401), "F[" + aufzaehlung(401) + "]"},
        NormsatzFall{"tabelle zwischen prosa", "Vorher:\na\tb\nc\t\nNachher.", "F[Vorher:]T[[a|b][c|]]F[Nachher.]"},
        NormsatzFall{"jede prosa fuer sich", "(1) eins\n(2) zwei\nx\ty\nDazwischen.\n1. a\n2. b",
             "G[(1)|eins; (2)|zwei]T[[x|y]]G[|Dazwischen.; 1.|a; 2.|b]"},
        NormsatzFall{"nur tabelle", "a\tb", "T[[a|b]]"},
        NormsatzFall{"schlusszeichnung nach satz", "Das Gesetz tritt in Kraft.\n\nDer Ministerpräsident\nMax Mustermann",
             "F[Das Gesetz tritt in Kraft.]S[Der Ministerpräsident\nMax Mustermann]"},
        NormsatzFall{"schlusszeichnung nach aufzaehlung",
             "(1) Eins.\n(2) Zwei.\nHannover, den 12. März 2020\nDer Ministerpräsident\n  Weil",
             "G[(1)|Eins.; (2)|Zwei.]S[Hannover, den 12. März 2020; Der Ministerpräsident\n  Weil]"},
        NormsatzFall{"schlusszeichnung nach tabelle", "a\tb\nDer Satz endet.\nDie Landesregierung\nMax Mustermann",
             "T[[a|b]]F[Der Satz endet.]S[Die Landesregierung\nMax Mustermann]"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "nur tabelle" becomes
        // "nur_tabelle". Names must still differ after the replacement. The cast is needed because
        // std::isalnum is undefined for negative char values.
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(Normsatz, FourHundredLinesAreStillLaidOutAsAnEnumeration) {
    // Upper edge of the enumeration limit; the case with 401 lines above falls back to prose.
    auto s = stuecke(StilText(aufzaehlung(400)));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(std::get<Gegliedert>(s[0]).zeilen.size(), 400u);
}

TEST(Normsatz, PlainProseIsTheWholeWordingWithItsStyles) {
    Stil fett;
    fett.gewicht = Schriftgewicht::halbfett;
    StilText satz("Wer ");
    satz.anhaengen("vorsätzlich", fett);
    satz.anhaengen(" handelt.");
    auto s = stuecke(satz);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(std::get<Fliesstext>(s[0]).text, satz);
}

TEST(Normsatz, PiecesKeepTheStylesOfTheWording) {
    Stil rot;
    rot.vordergrund = Farbe{"betonung", 1.0};
    // "(1) Äpfel ¹Satz\n(2) x": the highlight starts inside the first body and ends in the second marker.
    StilText satz("(1) Äpfel ");
    // The run covers the end of the first body, the line feed and "(2". It must come out as two
    // parts, "¹Satz" and "(2", with the line feed in neither and the ")" after it unstyled.
    satz.anhaengen("¹Satz\n(2", rot);
    satz.anhaengen(") x");
    auto s = stuecke(satz);
    ASSERT_EQ(s.size(), 1u);
    const auto& zeilen = std::get<Gegliedert>(s[0]).zeilen;
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].art, Absatzgliederung::Art::absatz());
    StilText rumpf("Äpfel ");
    rumpf.anhaengen("¹Satz", rot);
    EXPECT_EQ(zeilen[0].rumpf, rumpf);
    StilText marke("(2", rot);
    marke.anhaengen(")");
    EXPECT_EQ(zeilen[1].marke, marke);
    EXPECT_EQ(zeilen[1].rumpf, StilText("x"));
}

TEST(Normsatz, TableCellsAreCutAcrossRunsAndClusters) {
    Stil kursiv;
    kursiv.betont = true;
    // A run that spans a TAB, a combining accent and a CR LF inside the prose.
    StilText satz("Vor\r\nher\nA\u0308");
    satz.anhaengen("b\tc", kursiv);
    satz.anhaengen("\t€\n");
    // CR LF ends no line, so "Vor\r\nher" is a single prose line. The row's first cell joins the
    // accented letter with the "b" of the next run, and the closing line feed adds no third piece.
    auto s = stuecke(satz);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(std::get<Fliesstext>(s[0]).text, StilText("Vor\r\nher"));
    const auto& zeile = std::get<Tabelle>(s[1]).zeilen.at(0);
    ASSERT_EQ(zeile.size(), 3u);
    StilText erste("A\u0308");
    erste.anhaengen("b", kursiv);
    EXPECT_EQ(zeile[0], erste);
    EXPECT_EQ(zeile[1], StilText("c", kursiv));
    EXPECT_EQ(zeile[2], StilText("€"));
}

TEST(Normsatz, SlicesNeedBothBoundsInTheMap) {
    StilText satz("abc");
    // Only the offsets 0 and 2 are known here. A range with an unknown bound gives an empty text
    // instead of a nearby slice, even where the character exists, as for {1, 2}.
    Offsetkarte karte{{0, {0, 0}}, {2, {0, 2}}};
    EXPECT_EQ(ausschnitt(satz, {0, 2}, karte), StilText("ab"));
    EXPECT_TRUE(ausschnitt(satz, {0, 3}, karte).leer());
    EXPECT_TRUE(ausschnitt(satz, {1, 2}, karte).leer());
}

}  // namespace
