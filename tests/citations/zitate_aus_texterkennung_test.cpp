// Text recognition repairs and the citation parser together, on real norm wording and on lines
// as Tesseract recognised them: what a reader sees cited must come out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citations/norm_parser.h"
#include "citations/ocr_correction.h"
#include "testhilfe/gii_normen.h"
#include "testhilfe/testdaten.h"

namespace {

using citations::NormParser::parse;
using citations::OCRCorrection::correct;

std::vector<std::string> beschreibungen(const std::vector<zitat::NormReference>& zitate) {
    std::vector<std::string> texte;
    for (const auto& z : zitate) texte.push_back(z.description() + (z.gesetzVermutet ? " (vermutet)" : ""));
    return texte;
}

std::string testdatei(const std::string& name) {
    return (testhilfe::testdaten("gii") / name).string();
}

struct Absatz {
    std::string datei, enbez, anfang;
    std::vector<std::string> zitate;
};

// Paragraphs of the federal export, each checked by hand against what a reader sees cited.
const Absatz realeAbsaetze[] = {
    {"bgb_BJNR001950896_2023-12-31.xml", "§ 79a", "(3)", {"Art. 21 VO 2016/679"}},
    {"bgb_BJNR001950896_2023-12-31.xml", "§ 357", "(5)", {"Art. 246a § 1 Abs. 2 S. 1 Nr. 2 EGBGB"}},
    {"bgb_BJNR001950896_2023-12-31.xml", "§ 327u", "(5)", {"§ 377 HGB"}},
    {"stgb_BJNR001270871_2022-12-08.xml", "§ 75", "(3)", {"§ 136 BGB"}},
    {"stgb_BJNR001270871_2022-12-08.xml", "§ 75", "(4)", {"§ 111d Abs. 1 S. 2 StPO", "§ 91 InsO"}},
    {"stgb_BJNR001270871_2022-12-08.xml", "§ 46b", "(3)", {"§ 207 StPO"}},
    {"gmbhg/BJNR004770892.xml", "§ 42", "(1)", {"§ 242 HGB", "§ 264 HGB"}},
    {"gmbhg/BJNR004770892.xml", "§ 51b", "", {"§ 132 Abs. 1 AktG", "§ 132 Abs. 3 AktG", "§ 132 Abs. 4 AktG"}},
    {"gmbhg/BJNR004770892.xml", "§ 42a", "(4)", {"§ 325 Abs. 2a HGB"}},
    {"uwg_2004_BJNR141400004_2023-03-14.xml", "§ 12", "(1)", {"§ 935 ZPO", "§ 940 ZPO"}},
    {"uwg_2004_BJNR141400004_2023-03-14.xml", "§ 19", "(3)", {"Art. 21 VO 2017/2394"}},
    {"bdsg_2018_BJNR209710017_2022-07-19.xml", "§ 1", "(6)", {"Art. 2 VO 2016/679"}},
};

TEST(ZitateAusTexterkennung, RealNormParagraphsGiveTheCitationsAReaderSees) {
    for (const auto& absatz : realeAbsaetze) {
        std::string text = testhilfe::giiAbsatz(testdatei(absatz.datei), absatz.enbez, absatz.anfang);
        ASSERT_FALSE(text.empty()) << absatz.datei << " " << absatz.enbez << " " << absatz.anfang;
        // Correct wording needs no repair, and the repairs must not make it cite anything else.
        EXPECT_EQ(correct(text), text);
        EXPECT_EQ(beschreibungen(parse(correct(text))), absatz.zitate) << text;
    }
}

struct Zeile {
    std::string erkannt, getippt;
};

// Lines as Tesseract 5 (deu+eng, dictionaries off) recognised them from rendered text, and the
// same lines as typed.
const Zeile erkannteZeilen[] = {
    {"Der Anspruch folgt aus $ 823 Abs. 1 BGB i.V.m. Art. 2 Abs. 1 GG sowie",
     "Der Anspruch folgt aus § 823 Abs. 1 BGB i.V.m. Art. 2 Abs. 1 GG sowie"},
    {"Der Anspruch folgt aus $ 823 Abs. 1 BGB i.\\.m. Art. 2 Abs. 1 GG sowie",
     "Der Anspruch folgt aus § 823 Abs. 1 BGB i.V.m. Art. 2 Abs. 1 GG sowie"},
    {"Siehe ferner $ 1004 Abs. 1 Satz 2 BGB analog und Art. 8 EMRK.",
     "Siehe ferner § 1004 Abs. 1 Satz 2 BGB analog und Art. 8 EMRK."},
    {"gemäß §§ 12, 13 BGB sowie $ 280 | BGB", "gemäß §§ 12, 13 BGB sowie § 280 I BGB"},
    {"vgl. $ 242 BGB; $ 15 Abs. 2 Nr. 3 lit. a UWG", "vgl. § 242 BGB; § 15 Abs. 2 Nr. 3 lit. a UWG"},
    // Real paragraphs of the federal export above, rendered and recognised.
    {"(4) In den Fällen des $ 111d Absatz 1 Satz 2 der Strafprozessordnung findet $ 91 der Insolvenzordnung "
     "keine Anwendung.",
     "(4) In den Fällen des § 111d Absatz 1 Satz 2 der Strafprozessordnung findet § 91 der Insolvenzordnung "
     "keine Anwendung."},
    {"Für die gerichtliche Entscheidung über das Auskunfts- und Einsichtsrecht findet $ 132 Abs. 1, 3 und 4 des "
     "Aktiengesetzes entsprechende Anwendung.",
     "Für die gerichtliche Entscheidung über das Auskunfts- und Einsichtsrecht findet § 132 Abs. 1, 3 und 4 des "
     "Aktiengesetzes entsprechende Anwendung."},
    {"(6) $ 377 des Handelsgesetzbuchs bleibt unberührt.", "(6) § 377 des Handelsgesetzbuchs bleibt unberührt."},
};

TEST(ZitateAusTexterkennung, RepairedRecognisedLinesCiteWhatTheTypedLinesCite) {
    for (const auto& zeile : erkannteZeilen) {
        auto erwartet = parse(zeile.getippt);
        ASSERT_FALSE(erwartet.empty()) << zeile.getippt;
        // The same records, places and texts included.
        EXPECT_EQ(parse(correct(zeile.erkannt)), erwartet) << zeile.erkannt;
    }
    // Unrepaired, the first line cites only the article.
    EXPECT_EQ(beschreibungen(parse(erkannteZeilen[0].erkannt)), (std::vector<std::string>{"Art. 2 Abs. 1 GG"}));
}

}  // namespace
