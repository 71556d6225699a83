/*
 * Checks where Satzzaehlung ends a sentence in German legal text. The case tables compare
 * sentences as strings, one table per topic: full stops that end nothing, quotes and brackets, and
 * list lines. The last test checks the raw character ranges and the cuts between them, which the
 * strings would hide.
 */
#include "normtext/satzzaehlung.h"

#include "bereichstexte.h"

#include "basis/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace normtext;

namespace {

// Turns the ranges into their texts, so the tables below can spell out sentences instead of
// offsets.
std::vector<std::string> saetze(const std::string& text) { return bereichstexte(text, Satzzaehlung::saetze(text)); }

}  // namespace

TEST(Satzzaehlung, FullStopsThatEndNoSentence) {
    struct Fall { const char* text; std::vector<std::string> saetze; };
    // The word before and the word after a full stop both matter. "1. Januar" stays whole, but "um
    // 5. Dann" is cut; a unit as in "5 g." may end a sentence, while the unknown "5 k." may not. A
    // lower-case word after the stop prevents a cut.
    const Fall faelle[] = {
        {"Das ist ein Satz. Das ist ein zweiter.", {"Das ist ein Satz.", "Das ist ein zweiter."}},
        // abbreviations, ordinals, Roman numerals
        {"Nach § 5 Abs. 2 gilt das.", {"Nach § 5 Abs. 2 gilt das."}},
        {"Siehe BGBl. I S. 5 und vgl. Art. 3.", {"Siehe BGBl. I S. 5 und vgl. Art. 3."}},
        {"Am 1. Januar gilt das.", {"Am 1. Januar gilt das."}},
        {"Die 2. Kammer entscheidet.", {"Die 2. Kammer entscheidet."}},
        {"Teil II. Abschnitt 3", {"Teil II. Abschnitt 3"}},
        {"Er kam um 5. Dann ging er.", {"Er kam um 5.", "Dann ging er."}},
        {"Ab dem 18. Lebensjahr gilt es.", {"Ab dem 18. Lebensjahr gilt es."}},
        {"Es gilt bis 2024. Danach nicht.", {"Es gilt bis 2024.", "Danach nicht."}},
        // single letters
        {"Das gilt z. B. Der Text", {"Das gilt z. B. Der Text"}},
        {"nach Buchstabe a. Der Text", {"nach Buchstabe a.", "Der Text"}},
        {"nach lit. b. Der Text", {"nach lit. b.", "Der Text"}},
        {"Es kostet 5 g. Der Rest", {"Es kostet 5 g.", "Der Rest"}},
        {"Es misst 2,5 m. Der Rest", {"Es misst 2,5 m.", "Der Rest"}},
        {"Es misst 5 k. Der Rest", {"Es misst 5 k. Der Rest"}},
        // what follows the full stop
        {"Ein Satz. kein Anfang", {"Ein Satz. kein Anfang"}},
        {"Ein Satz. „Zitat“ folgt.", {"Ein Satz.", "„Zitat“ folgt."}},
        {"Ein Satz. § 3 gilt.", {"Ein Satz.", "§ 3 gilt."}},
        {"3.5 Meter. Weiter", {"3.5 Meter.", "Weiter"}},
        {"Ende (siehe oben). Weiter", {"Ende (siehe oben).", "Weiter"}},
    };
    // The streamed text names the failing case, and EXPECT lets the remaining cases run.
    for (const auto& f : faelle) EXPECT_EQ(saetze(f.text), f.saetze) << f.text;
}

TEST(Satzzaehlung, QuestionsQuotesAndClosingMarks) {
    struct Fall { const char* text; std::vector<std::string> saetze; };
    // Stops inside quotes or brackets do not cut, and neither does the closing mark after them. A
    // note mark directly behind the stop, such as "¹" or "[*]", stays with the sentence it
    // follows.
    const Fall faelle[] = {
        {"Wer? Niemand! dann", {"Wer?", "Niemand! dann"}},
        {"Er sagte „Nein. Ja.“ Dann", {"Er sagte „Nein. Ja.“ Dann"}},
        {"(vgl. Satz 2. Auch hier) Dann", {"(vgl. Satz 2. Auch hier) Dann"}},
        {"Er rief \"Halt. Stopp.\" Dann", {"Er rief \"Halt. Stopp.\" Dann"}},
        {"Er las »Ende. Aus.« Dann", {"Er las »Ende. Aus.« Dann"}},
        {"Satz eins.¹ Satz zwei.", {"Satz eins.¹", "Satz zwei."}},
        {"Text.[*] Weiter", {"Text.[*]", "Weiter"}},
        {"Er sagte: „Nein.“ Dann", {"Er sagte: „Nein.“ Dann"}},
        {"Ende. ) Rest. Neu", {"Ende. ) Rest.", "Neu"}},  // a stray ")" leaves the depth at 0
    };
    for (const auto& f : faelle) EXPECT_EQ(saetze(f.text), f.saetze) << f.text;
}

TEST(Satzzaehlung, ListLinesAndLineBreaks) {
    struct Fall { const char* text; std::vector<std::string> saetze; };
    // List items belong to the sentence that introduces them, up to the last list line. So
    // "Zwischen." between items 1 and 2 stays inside, while "Der Schluss." after the last item
    // starts anew. A "(1)" marker opens no list, and its paragraph is cut normally.
    const Fall faelle[] = {
        {"Die Liste:\n1. erstens.\n2. zweitens.\nDer Schluss.",
         {"Die Liste:\n1. erstens.\n2. zweitens.", "Der Schluss."}},
        {"Erster Satz.\nZweiter Satz.", {"Erster Satz.", "Zweiter Satz."}},
        {"Erster Satz.\nweiter klein.", {"Erster Satz.\nweiter klein."}},
        {"1. Ein Punkt. Noch einer.\n2. zwei", {"1. Ein Punkt. Noch einer.\n2. zwei"}},
        {"Vorweg. Dann:\n1. a.\nZwischen.\n2. b.", {"Vorweg.", "Dann:\n1. a.\nZwischen.\n2. b."}},
        {"(1) Erster Absatz. Noch ein Satz.", {"(1) Erster Absatz.", "Noch ein Satz."}},
        {"2. Der Rest folgt.", {"2. Der Rest folgt."}},
    };
    for (const auto& f : faelle) EXPECT_EQ(saetze(f.text), f.saetze) << f.text;
}

// Ranges are half-open and count characters. In "  Äpfel. Birnen.  " the first runs from 0 to 8,
// the blank at 8 belongs to none, and the second runs from 9 to the end at 18.
TEST(Satzzaehlung, RangesCoverTheTextFromStartToEnd) {
    EXPECT_TRUE(Satzzaehlung::saetze("").empty());
    EXPECT_TRUE(Satzzaehlung::saetze("   \n ").empty());
    EXPECT_EQ(Satzzaehlung::saetze("Ohne Satzzeichen"), (std::vector<Zeichenbereich>{{0, 16}}));
    // leading white space belongs to the first sentence, trailing to the last; none in between
    EXPECT_EQ(Satzzaehlung::saetze("  Äpfel. Birnen.  "), (std::vector<Zeichenbereich>{{0, 8}, {9, 18}}));

    auto grenzen = Satzzaehlung::satzgrenzen(basis::zeichenListe("Eins.¹  \n Zwei. Drei"));
    // Each cut pairs the end of one sentence with the start of the next: "Eins.¹" ends at 6, white
    // space fills 6 to 9, and "Zwei" starts at 10.
    EXPECT_EQ(grenzen, (std::vector<Satzzaehlung::Schnitt>{{6, 10}, {15, 16}}));
}
