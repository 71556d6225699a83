#include "citations/ocr_correction.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using citations::OCRCorrection::correct;

struct Reparatur {
    std::string gelesen;
    std::string erwartet;
};

void pruefe(std::initializer_list<Reparatur> faelle) {
    for (const auto& f : faelle) EXPECT_EQ(correct(f.gelesen), f.erwartet) << f.gelesen;
}

TEST(OCRCorrection, TextWithoutMisreadingsComesBackUnchanged) {
    pruefe({
        {"", ""},
        {"Der Vertrag ist nichtig.", "Der Vertrag ist nichtig."},
        {"§ 823 Abs. 1 BGB", "§ 823 Abs. 1 BGB"},
        {"Art. 6 Abs. 1 lit. a DSGVO", "Art. 6 Abs. 1 lit. a DSGVO"},
    });
}

TEST(OCRCorrection, SectionSignReadAsDigitOrSymbolBeforeACitation) {
    pruefe({
        {"8 823 BGB", "§ 823 BGB"},
        {"[8 823 BGB]", "[§ 823 BGB]"},
        {"gemäß 8 823 BGB", "gemäß § 823 BGB"},
        {"8 823 Abs. 1", "§ 823 Abs. 1"},
        {"$ 5 Abs. 2", "§ 5 Abs. 2"},
        {"& 5 Satz 2", "§ 5 Satz 2"},
        {"S 12a StrlSchG", "§ 12a StrlSchG"},   // an unknown word shaped like an abbreviation
        {"8 823\nBGB", "§ 823\nBGB"},            // the next word may stand on the next line
        {"8 100 EUR BGB", "§ 100 EUR BGB"},      // the currency word is passed over
        {"8 5 (BGB)", "§ 5 (BGB)"},
        {"8 1, 2 BGB", "§ 1, 2 BGB"},
    });
}

TEST(OCRCorrection, DigitsAndLettersThatAreNoSectionSignStay) {
    pruefe({
        {"S 12 EUR", "S 12 EUR"},
        {"8 100 EUR Strafe", "8 100 EUR Strafe"},
        {"8 100 Personen kamen", "8 100 Personen kamen"},
        {"a8 823 BGB", "a8 823 BGB"},        // part of a word
        {"5.8 823 BGB", "5.8 823 BGB"},      // part of a number
        {"8 823.5", "8 823.5"},
        {"8 823 und so weiter BGB", "8 823 und so weiter BGB"},  // the law is the fourth word
        {"[8 823 und so weiter BGB]", "[8 823 und so weiter BGB]"},
        {"8 823 OLG", "8 823 OLG"},          // a court is no law
        {"8 823 Olg", "8 823 Olg"},
        {"8 12345 BGB", "8 12345 BGB"},      // no paragraph has five digits
    });
}

TEST(OCRCorrection, DoubleSectionSignBeforeAListOfNumbers) {
    pruefe({
        {"§8 12, 13 BGB", "§§ 12, 13 BGB"},
        {"§& 12 , 13a BGB", "§§ 12 , 13a BGB"},
        {"§5 12, 13 Abs. 2", "§§ 12, 13 Abs. 2"},
        {"§$ 12, 13 BGB", "§§ 12, 13 BGB"},
        {"[§8 11, 12 BGB]", "[§8 11, 12 BGB]"},     // a first number of ones only is left alone
        {"§S 1, 2 BGB", "§S 1, 2 BGB"},
        {"§8 12 BGB", "§ 12 BGB"},                  // no list follows: one sign, its curve read as "8"
        {"§8 12, 13 Personen", "§8 12, 13 Personen"},
        {"x§8 12, 13 BGB", "x§8 12, 13 BGB"},
    });
}

TEST(OCRCorrection, DoubleSectionSignOfSansFontsReadAsEightsWhereSeveralProvisionsAndALawFollow) {
    pruefe({
        {"88 187 ff. BGB", "§§ 187 ff. BGB"},
        {"§8 280 Abs. 1, 241 Abs. 2 BGB", "§§ 280 Abs. 1, 241 Abs. 2 BGB"},
        {"nach §8§ 323, 326 BGB", "nach §§ 323, 326 BGB"},
        {"§8§ 323 Abs. 1 BGB", "§§ 323 Abs. 1 BGB"},
        {"Nach §5§ 280, 281 BGB kann", "Nach §§ 280, 281 BGB kann"},
        {"Nach §§8§ 280, 281 BGB kann", "Nach §§ 280, 281 BGB kann"},
        {"§§5§ 323 Abs. 1 BGB", "§§ 323 Abs. 1 BGB"},
        {"§§8§ 12 Personen", "§§8§ 12 Personen"},                 // no law follows
        {"der §5 929 ff. BGB regeln", "der §§ 929 ff. BGB regeln"},
        {"§5 929 BGB", "§ 929 BGB"},                              // one provision: one sign
        {"nach §8 70 Abs. 1 VwGO innerhalb", "nach § 70 Abs. 1 VwGO innerhalb"},
        {"§8 70 Abs. 1 der Satzung", "§8 70 Abs. 1 der Satzung"}, // no law follows
        {"88 12 und 13 StGB", "§§ 12 und 13 StGB"},
        {"88 187 ff. der Satzung", "88 187 ff. der Satzung"},     // no law follows
        {"Seite 88 12, Band 3", "Seite 88 12, Band 3"},
        {"Es waren 88 12 BGB-Fälle", "Es waren 88 12 BGB-Fälle"},  // nothing plural
        {"88 11, 12 BGB", "88 11, 12 BGB"},                       // ones only
        {"1988 12, 13 BGB", "1988 12, 13 BGB"},
        // The second sign read as "58": a number glued to the sign with another one after it.
        {"Nach §58 73 BGB", "Nach §§ 73 BGB"},
        {"§58 73 bis 75 HGB", "§§ 73 bis 75 HGB"},
        {"§58 Abs. 1 BGB", "§58 Abs. 1 BGB"},                     // a real § 58, glued
        {"§ 58 73 BGB", "§ 58 73 BGB"},
        {"§58 11 BGB", "§58 11 BGB"},                             // ones only
        {"§58 73 Personen", "§58 73 Personen"},                   // no law follows
        {"Die Vorschriften der §85 929 ff. BGB regeln", "Die Vorschriften der §§ 929 ff. BGB regeln"},
        {"§85 Abs. 1 BGB", "§85 Abs. 1 BGB"},
        // Both signs read as "858" (Noto Sans): the same proof as for "88".
        {"Nach 858 280, 281 BGB kann", "Nach §§ 280, 281 BGB kann"},
        {"858 929 ff. BGB", "§§ 929 ff. BGB"},
        {"858 12 BGB", "858 12 BGB"},                             // one provision only
        {"858 152,19 Euro an Hamburg", "858 152,19 Euro an Hamburg"},
        {"1858 12, 13 BGB", "1858 12, 13 BGB"},
        // "85" and "58" (Noto Sans) only with "ff." or a list right after the number: they stand in amounts.
        {"Die Vorschriften der 85 929 ff. BGB regeln", "Die Vorschriften der §§ 929 ff. BGB regeln"},
        {"Die Vorschriften der 58 929 ff. BGB regeln", "Die Vorschriften der §§ 929 ff. BGB regeln"},
        {"58 200 Euro und 7 100 Euro nach dem BGB", "58 200 Euro und 7 100 Euro nach dem BGB"},
        {"Biozidproduktfamilie 58 200,00 nach § 5 BGB", "Biozidproduktfamilie 58 200,00 nach § 5 BGB"},
        {"85 12, 13 BGB", "§§ 12, 13 BGB"},
        {"jährlich 85 200 Euro und monatlich 7 100 Euro.Die Anlage 2 zum Sechsten Buch Sozialgesetzbuch",
         "jährlich 85 200 Euro und monatlich 7 100 Euro.Die Anlage 2 zum Sechsten Buch Sozialgesetzbuch"},
        {"bis 85 000 BRZ305 Euro,", "bis 85 000 BRZ305 Euro,"},
        // "§$" (FreeSerif 20 px): no text puts a "$" after a "§".
        {"der §$ 929 ff. BGB regeln", "der §§ 929 ff. BGB regeln"},
        {"§$ 929 Personen", "§$ 929 Personen"},                   // no law follows
        // "§88" (Noto Sans 20 px) and "§§8" (24 px): a third sign read as digits.
        {"richtet sich nach §88 929 ff. BGB im", "richtet sich nach §§ 929 ff. BGB im"},
        {"Die Einziehung folgt aus §§8 73, 73c StGB.", "Die Einziehung folgt aus §§ 73, 73c StGB."},
        {"aus 8§8§ 73, 73c StGB.", "aus §§ 73, 73c StGB."},
        {"Nach 588 280, 281 BGB kann", "Nach §§ 280, 281 BGB kann"},
        {"nach 8585 929 ff. BGB im", "nach §§ 929 ff. BGB im"},
        {"Es waren 5858 280 BGB-Fälle", "Es waren 5858 280 BGB-Fälle"},
        {"nach §58§ 929 ff. BGB im", "nach §§ 929 ff. BGB im"},
        {"entsteht nach §8 11 Abs. 1 GmbHG", "entsteht nach § 11 Abs. 1 GmbHG"},  // ones before "Abs.": a number
        {"§88 Abs. 1 BGB", "§88 Abs. 1 BGB"},
        // The law must close the citation itself, not stand somewhere further on.
        {"88 280, 281 der Akte, vgl. § 249 BGB", "88 280, 281 der Akte, vgl. § 249 BGB"},
        {"58 12, 13 und § 242 BGB", "58 12, 13 und § 242 BGB"},
    });
}

// Amounts, marginal numbers, pages and footnotes of decisions and articles beside a law: no
// repair makes a citation of them.
TEST(OCRCorrection, AmountsMarginalNumbersAndPagesStayAsTheyStand) {
    for (const char* zeile : {
             "Streitwert: 85 000, 12 000 und 3 000 Euro (§ 3 ZPO).",
             "Mieten von 85 929, 500 und 1 000 Euro (§ 535 BGB)",
             "Beträge 58 200, 300 und 400 Euro gemäß § 488 BGB.",
             "Tz. 58 12, 13 BGB",
             "Anm. 58 12, 13 zu § 242 BGB",
             "(Rn. 58 12, 13) und § 242 BGB",
             "Randnummer 85 929 ff. BGB",
             "Seite 58 929 ff. der Akte zu § 433 BGB",
             "vgl. Fn. 88 12, 13 BGB",
             "S. 85 12 ff. BGB",
             "Forderungen über 88 000, 12 500 und 7 000 EUR nach § 286 BGB",
             "im Jahr 85 012 Fälle nach § 263 StGB",
         }) {
        EXPECT_EQ(correct(zeile), zeile);
    }
}

// Sentences as decisions and commentaries write them, with amounts, marginal numbers, dates, case
// numbers and pages beside the laws they cite: none holds a misreading, so none may change.
TEST(OCRCorrection, TextOfDecisionsAndArticlesComesBackUnchanged) {
    std::ifstream datei(std::string(TESSALUMA_FIXTURES) + "/zitat2_ocr_korpus/entscheidungstext.txt");
    ASSERT_TRUE(datei);
    int zeilen = 0;
    for (std::string zeile; std::getline(datei, zeile);) {
        if (zeile.empty() || zeile.starts_with('#')) continue;
        ++zeilen;
        EXPECT_EQ(correct(zeile), zeile);
    }
    EXPECT_GT(zeilen, 50);
}

TEST(OCRCorrection, ASectionSignReadAsFiveBeforeAParagraphAndMisreadDesignatorsAfterANumber) {
    pruefe({
        {"§ 199 Abs. 1 NT. 2 BGB", "§ 199 Abs. 1 Nr. 2 BGB"},
        // A list's comma read as a full stop after the first number of a "§§".
        {"Die Einziehung folgt aus §§ 73. 73c StGB.", "Die Einziehung folgt aus §§ 73, 73c StGB."},
        {"§§ 73a. 74 StGB", "§§ 73a, 74 StGB"},
        {"nach § 73. 74 Personen", "nach § 73. 74 Personen"},
        {"§§ 73. Danach", "§§ 73. Danach"},
        {"§§ 73. 74.5 StGB", "§§ 73. 74.5 StGB"},
        {"NT. 2 BGB", "NT. 2 BGB"},
        {"nach 5 92 Abs. 2 ZPO", "nach § 92 Abs. 2 ZPO"},
        {"nach 5 92 Abs, 2 ZPO", "nach § 92 Abs. 2 ZPO"},
        {"§ 92 Abs, 2 ZPO", "§ 92 Abs. 2 ZPO"},
        {"5 92a Absatz 2", "§ 92a Absatz 2"},
        // A five that counts or numbers stays.
        {"Nr. 5 92 Abs. 2", "Nr. 5 92 Abs. 2"},
        {"Satz 5 92 Abs. 2", "Satz 5 92 Abs. 2"},
        {"§§ 4, 5 92 Abs. 2", "§§ 4, 5 92 Abs. 2"},
        {"3 5 92 Abs. 2", "3 5 92 Abs. 2"},
        {"5 92 Personen", "5 92 Personen"},
        {"5 92 Abs. Text", "5 92 Abs. Text"},
        {"Abs, 2", "Abs, 2"},                                     // no cited number before
        {"§ 5 Nr, 3", "§ 5 Nr, 3"},                               // as a law writes it
    });
}

TEST(OCRCorrection, ASmallLReadAsCapitalIInALawAfterTheCitedNumber) {
    pruefe({
        {"§ 8 Abs. 1 PoIG NRW", "§ 8 Abs. 1 PolG NRW"},
        {"§ 8a PoIG", "§ 8a PolG"},
        {"§ 1 BImSchG", "§ 1 BImSchG"},          // a capital I after a capital letter
        {"Art. 1 IfSG", "Art. 1 IfSG"},
        {"nach PoIG NRW", "nach PoIG NRW"},      // no number before it
        {"im Jahr 2020 MaIs", "im Jahr 2020 MaIs"},  // no law's abbreviation either way
        {"§§ 3 und 4 WpIG", "§§ 3 und 4 WpIG"},      // a law's own capital I: no known law with an "l"
    });
}

TEST(OCRCorrection, AnUnknownLawThatTheRecognisersConfusionsMakeAKnownOneIsThatOne) {
    pruefe({
        {"§ 23 Nr. 1 GYG und § 71 Abs. 1 GYG", "§ 23 Nr. 1 GVG und § 71 Abs. 1 GVG"},
        {"§ 91 Abs. 1 ZP0", "§ 91 Abs. 1 ZPO"},
        {"§ 1 0WiG", "§ 1 OWiG"},
        {"§ 20 UrnwG", "§ 20 UmwG"},
        {"§ 5 Abs. 1 BlmSchG", "§ 5 Abs. 1 BImSchG"},
        {"§ 12a GYG.", "§ 12a GVG."},
        {"Art. 6 Abs. 1 lit. f DSGVYO", "Art. 6 Abs. 1 lit. f DSGVO"},
        {"nach § 92 Abs. 2 ZPOim Urteil", "nach § 92 Abs. 2 ZPO im Urteil"},   // the next word run into it
        {"§ 35 S. 1 VwWVfG", "§ 35 S. 1 VwVfG"},
        {"§ 35 S. 1 VWwWVfG", "§ 35 S. 1 VwVfG"},
        {"§ 1 GmbHG", "§ 1 GmbHG"},
        {"§ 1 Verwaltungsgesetz", "§ 1 Verwaltungsgesetz"},
        {"§ 1 GVG", "§ 1 GVG"},                    // known as it stands
        {"§ 1 IfSG", "§ 1 IfSG"},                  // unknown either way
        {"§ 1 GYM", "§ 1 GYM"},
        {"nach GYG", "nach GYG"},                  // no cited number before it
        {"Band 5 GYG-Bericht", "Band 5 GYG-Bericht"},
    });
}

TEST(OCRCorrection, ALandSuffixWithItsVReadAsY) {
    pruefe({
        {"§ 1 KAG M-Y erlaubt", "§ 1 KAG M-V erlaubt"},
        {"§ 1 KAG MY", "§ 1 KAG MV"},
        {"§ 1 KAG M-Y-Z", "§ 1 KAG M-Y-Z"},      // no suffix with a V either
        {"Der Verein M-Y", "Der Verein M-Y"},    // no law before it
        {"§ 1 KAG NRY", "§ 1 KAG NRY"},
    });
}

TEST(OCRCorrection, AYearOfAUnionActSplitByABlankIsJoined) {
    pruefe({
        {"Art. 5 RL 201 1/83/EU im Einzelnen", "Art. 5 RL 2011/83/EU im Einzelnen"},
        {"Art. 6 Verordnung (EU) 20 16/679", "Art. 6 Verordnung (EU) 2016/679"},
        {"Richtlinie 199 3/13/EWG", "Richtlinie 1993/13/EWG"},
        {"RL 12 3/45/EU", "RL 12 3/45/EU"},            // three digits are no year
        {"RL 190 1/83/EU", "RL 190 1/83/EU"},          // nor is 1901 one of a Union act
        {"VO (EG) Nr. 44/2001", "VO (EG) Nr. 44/2001"},
        {"Seite 201 1/2", "Seite 201 1/2"},            // no act before it
        {"XRL 201 1/83/EU", "XRL 201 1/83/EU"},
    });
}

TEST(OCRCorrection, BarsAfterANumberAreRomanOnes) {
    pruefe({
        {"Art. 3 |", "Art. 3 I"},
        {"§ 5 |l", "§ 5 II"},
        {"§ 5 |I| 2", "§ 5 III 2"},
        {"§ 280 | BGB", "§ 280 I BGB"},
        {"§ 5|", "§ 5I"},
        {"§ 5 Il", "§ 5 Il"},          // no bar, no proof
        {"§ 5 |x", "§ 5 |x"},
        {"Tabelle | Spalte", "Tabelle | Spalte"},
    });
}

TEST(OCRCorrection, RomanNumeralsAfterDesignatorsBecomeDigits) {
    pruefe({
        {"Abs. II", "Abs. 2"},
        {"Satz l", "Satz 1"},
        {"Nr. IV", "Nr. 4"},
        {"Var.III", "Var.3"},
        {"Abs. VVVV", "Abs. 20"},
        {"Abs. IIII", "Abs. 4"},
        {"Halbsatz lI", "Halbsatz 2"},
        {"Absatz X", "Absatz X"},     // not among the letters a misreading produces
        {"Abs. VVVVV", "Abs. VVVVV"}, // more than four letters
        {"Abs. IVa", "Abs. IVa"},
    });
}

TEST(OCRCorrection, RomanNumeralsGluedToAParagraphNumberAreSplitOff) {
    pruefe({
        {"§ 8231", "§ 823 I"},
        {"[§ 5111]", "[§ 5 III]"},
        {"§ 2511", "§ 25 II"},
        {"§ 5234", "§ 523 IV"},
        {"§ 2501", "§ 250 I"},
        {"§§ 3111", "§§ 3 III"},
        {"[§ 25001]", "[§ 2500 I]"},
        {"§8231", "§823 I"},
        {"§ 2500", "§ 2500"},
        {"§ 1234", "§ 1234"},
        {"§ 12345", "§ 12345"},
        {"[§ 30001]", "[§ 30001]"},
        {"§ 99999999999999999999991", "§ 99999999999999999999991"},  // beyond 64 bits
        {"§ \u0668\u0662\u0663\u0661", "§ \u0668\u0662\u0663\u0661"},    // digits of another script
    });
}

TEST(OCRCorrection, LaterRepairsSeeTheEarlierOnes) {
    pruefe({
        {"§8 1234, 5 BGB", "§§ 1234, 5 BGB"},
        {"§8 8231, 13 BGB", "§§ 823 I, 13 BGB"},
        {"8 8231 BGB", "§ 823 I BGB"},
        {"8 823 | BGB", "§ 823 I BGB"},
        {"Abs. 5111", "Abs. 5111"},    // only a number after a section sign is split
    });
}

// Lines as Tesseract 5 (deu+eng, dictionaries off) recognised them from rendered text.
TEST(OCRCorrection, RealRecognisedLinesReadAsTyped) {
    pruefe({
        {"Der Anspruch folgt aus $ 823 Abs. 1 BGB i.V.m. Art. 2 Abs. 1 GG sowie",
         "Der Anspruch folgt aus § 823 Abs. 1 BGB i.V.m. Art. 2 Abs. 1 GG sowie"},
        {"Siehe ferner $ 1004 Abs. 1 Satz 2 BGB analog und Art. 8 EMRK.",
         "Siehe ferner § 1004 Abs. 1 Satz 2 BGB analog und Art. 8 EMRK."},
        {"gemäß §§ 12, 13 BGB sowie $ 280 | BGB", "gemäß §§ 12, 13 BGB sowie § 280 I BGB"},
        {"vgl. $ 242 BGB; $ 15 Abs. 2 Nr. 3 lit. a UWG", "vgl. § 242 BGB; § 15 Abs. 2 Nr. 3 lit. a UWG"},
    });
}

}  // namespace
