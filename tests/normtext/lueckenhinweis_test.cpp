/*
 * Checks the note that is inserted where a norm or one of its paragraphs has no wording. First
 * comes the test of what counts as empty, then the insertion: which note is chosen from the law,
 * source, norm number and title, where it goes, and how it is styled. The expected notes are
 * spelled out at the top, so a change of their wording has to be made here too. Each insertion
 * case is also run on its own result.
 */
#include "normtext/lueckenhinweis.h"

#include <gtest/gtest.h>

using namespace normtext;

namespace {

const std::string ungeklaert =
    "[Anm. Tessaluma: Im mitgelieferten Bestand steht hier kein Wortlaut. Die Ursache ist noch ungeklärt.]";

// The word goes in lower case and without brackets, however the title writes it.
std::string status(const std::string& wort) {
    return "[Anm. Tessaluma: Die Stelle ist als „" + wort +
           "“ gekennzeichnet; weiterer Wortlaut wird im mitgelieferten Bestand nicht wiedergegeben.]";
}

// This note and the next belong to single spots of one law, § 1 and § 4 paragraph 2; elsewhere the
// general notes apply.
const std::string aenderungsbestimmungen =
    "[Anm. Tessaluma: Die Originalverkündung enthält hier Änderungsbestimmungen (BGBl. I 2002 S. 684–685), deren "
    "Wortlaut die verwendete Quelle nicht wiedergibt.]";
const std::string inkrafttreten =
    "[Anm. Tessaluma: Die verwendete Quelle enthält hier keinen Wortlaut. Die Originalverkündung enthält eine "
    "Regelung zum Inkrafttreten von Art. 1 Nr. 5 am 1. Februar 2002 (BGBl. I 2002 S. 685).]";

struct LeerFall {
    const char* text;
    bool leer;
};

class IstLeer : public testing::TestWithParam<LeerFall> {};

TEST_P(IstLeer, TellsGapsFromWording) {
    EXPECT_EQ(Lueckenhinweis::istLeer(GetParam().text), GetParam().leer) << GetParam().text;
}

// One ellipsis, written as a single character or as three full stops, is empty, and so are dashes
// with blanks between them. Four full stops are not, and a single letter is enough to make
// wording.
INSTANTIATE_TEST_SUITE_P(Faelle, IstLeer,
                         testing::Values(LeerFall{"", true}, LeerFall{" \n\n ", true}, LeerFall{"...", true},
                                         LeerFall{" … ", true}, LeerFall{"– –", true}, LeerFall{"-\t—", true},
                                         LeerFall{"....", false}, LeerFall{"(weggefallen)", false},
                                         LeerFall{"- x", false}));

struct LueckenFall {
    const char* name;
    std::string text;
    // Without a value the wording is taken from the styled text itself.
    std::optional<std::string> wortlaut;
    std::string gesetz, quelle, paragraph, titel;
    std::string erwartet;  // plain text of the result
};

class Ergaenzen : public testing::TestWithParam<LueckenFall> {};

TEST_P(Ergaenzen, InsertsTheNoteOnceWhereTheWordingIsMissing) {
    const auto& f = GetParam();
    StilText ein(f.text);
    StilText einmal = Lueckenhinweis::ergaenzen(ein, f.wortlaut, f.gesetz, f.quelle, f.paragraph, f.titel);
    EXPECT_EQ(einmal.reinerText(), f.erwartet);
    // The second run gets the same arguments, including the old wording, and has to recognise the
    // note already present. Comparing the styled texts also catches a changed run, not just a
    // doubled note.
    StilText zweimal = Lueckenhinweis::ergaenzen(einmal, f.wortlaut, f.gesetz, f.quelle, f.paragraph, f.titel);
    EXPECT_EQ(zweimal, einmal);
}

// A title gives the status note only if nothing but the status word remains once blanks, brackets
// and case are ignored; "(weggefallen) §§ 3 bis 5" gets the general one. The law matches in either
// case, but a source of "lby" switches its special notes off. Existing text is followed by a blank
// and then the note, whereas an empty text gets the note alone. Two empty paragraphs each receive
// one, and the first insertion must not shift the place of the other. In the last case the empty
// wording is not in the styled text, so the note goes to the front.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ergaenzen,
    testing::Values(
        LueckenFall{"leerOhneTitel", "", std::nullopt, "BGB", "", "5", "", ungeklaert},
        LueckenFall{"auslassungMitStatustitel", "…", std::nullopt, "BGB", "", "5", "(weggefallen)", "… " + status("weggefallen")},
        LueckenFall{"titelGrossUndEckig", "...", std::nullopt, "BGB", "", "5", " [Aufgehoben] ", "... " + status("aufgehoben")},
        LueckenFall{"titelMitZusatzIstKeinStatus", "–", std::nullopt, "BGB", "", "5", "(weggefallen) §§ 3 bis 5", "– " + ungeklaert},
        LueckenFall{"zeilenumbruecheSindLeer", "\n\n", std::nullopt, "BGB", "", "5", "Frei", "\n\n " + status("frei")},
        LueckenFall{"wortlautMitBuchstabenBleibt", "(weggefallen)", std::nullopt, "BGB", "", "5", "weggefallen", "(weggefallen)"},
        LueckenFall{"aabgParagraphEins", "", std::nullopt, "aabg", "", "1", "", aenderungsbestimmungen},
        LueckenFall{"aabgNurBundesrecht", "", std::nullopt, "AABG", "lby", "1", "", ungeklaert},
        LueckenFall{"aabgAndereNorm", "", std::nullopt, "AABG", "", "2", "", ungeklaert},
        LueckenFall{"leererAbsatz", "(1) Eins.\n(2) …\n(3) Drei.", std::nullopt, "BGB", "", "5", "",
             "(1) Eins.\n(2) … " + ungeklaert + "\n(3) Drei."},
        LueckenFall{"zweiLeereAbsaetzeVonHintenEingefuegt", "(1) -\n(2) Zwei.\n(3) ...", std::nullopt, "BGB", "", "5", "Entfallen",
             "(1) - " + status("entfallen") + "\n(2) Zwei.\n(3) ... " + status("entfallen")},
        LueckenFall{"aabgParagraphVierAbsatzZwei", "(1) Eins.\n(2) …", std::nullopt, "AABG", "", "4", "",
             "(1) Eins.\n(2) … " + inkrafttreten},
        LueckenFall{"aabgParagraphVierAbsatzEins", "(1) …\n(2) Zwei.", std::nullopt, "AABG", "", "4", "",
             "(1) … " + ungeklaert + "\n(2) Zwei."},
        LueckenFall{"ohneLeereAbsaetzeUnveraendert", "(1) Eins.\n(2) Zwei.", std::nullopt, "BGB", "", "5", "",
             "(1) Eins.\n(2) Zwei."},
        // The caller's plain wording decides; the styled text is where the note goes.
        LueckenFall{"gegebenerWortlaut", "…", std::string("…"), "BGB", "", "5", "", "… " + ungeklaert},
        LueckenFall{"wortlautNichtAmAnfang", "Titel", std::string(""), "BGB", "", "5", "", ungeklaert + "Titel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ergaenzen, TheNoteIsEmphasisedAndTheRestKeepsItsStyle) {
    Stil fett;
    fett.gewicht = Schriftgewicht::fett;
    StilText ein("(1) Eins.\n(2) …", fett);
    // Appended in the same style on purpose: the border between runs 0 and 2 below then comes from
    // the inserted note.
    ein.anhaengen("\n(3) Drei.", fett);
    auto aus = Lueckenhinweis::ergaenzen(ein, std::nullopt, "BGB", "", "5", "");
    ASSERT_EQ(aus.laeufe().size(), 3u);
    EXPECT_EQ(aus.laeufe()[0], (Lauf{"(1) Eins.\n(2) …", fett}));
    Stil betont;
    betont.betont = true;
    // The separating blank belongs to the note's run, and the note does not take over the bold
    // weight around it.
    EXPECT_EQ(aus.laeufe()[1], (Lauf{" " + ungeklaert, betont}));
    EXPECT_EQ(aus.laeufe()[2], (Lauf{"\n(3) Drei.", fett}));
}

}  // namespace
