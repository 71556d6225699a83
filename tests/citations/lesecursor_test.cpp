/*
 * Checks the cursor that reads small pieces of a citation, such as keywords, numbers, Roman
 * numerals, letters and dashes. Each reader either consumes its piece and returns it or fails and
 * leaves the cursor where it was, so that a caller can try another reader at the same place. The
 * tests therefore compare both the result and the text still unread.
 */
#include "citations/lesecursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using citations::Keyword;
using citations::Zeichentext;
using citations::NormParser::Leser;

namespace {

// A text with a cursor at its start; `rest` is what the cursor has not read yet.
struct Lesung {
    // Members are built in the order of their declaration, not of this list. zeichen needs text
    // and leser needs zeichen, so the declarations must keep that order.
    explicit Lesung(std::string t) : text(std::move(t)), zeichen(text), leser{zeichen} {}
    std::string rest() const { return std::string(zeichen.teil(leser.position, zeichen.anzahl())); }

    std::string text;
    Zeichentext zeichen;
    Leser leser;
};

}  // namespace

TEST(Leser, KeywordsMatchFirstFormWithAsciiCaseFolding) {
    // "Abs." stands before "Abs" so that the full stop is consumed with the keyword: "Abs. 2" has
    // to leave " 2" and not ". 2".
    const auto absatz = Keyword::liste({"Absatz", "Abs.", "Abs"});
    const auto nummer = Keyword::liste({"Nummern", "Nummer", "Nrn.", "Nrn", "Nr.", "Ziffern", "Ziffer", "Ziff."});
    const auto und = Keyword::liste({"und", "sowie"});
    const auto satz = Keyword::liste({"Satz", "S."});
    const auto der = Keyword::liste({"der", "des"});
    struct Fall {
        std::string text;
        // Points to one of the lists above, which live until the test ends.
        const citations::KeywordListe* woerter;
        std::optional<std::string> rest;  // nothing: no match, cursor unchanged
    };
    for (const Fall& f : {
             Fall{"Abs. 2", &absatz, " 2"},
             Fall{"ABS. 2", &absatz, " 2"},
             Fall{"Abs.2", &absatz, "2"},
             Fall{"Abs 2", &absatz, " 2"},
             Fall{"Absatz 2", &absatz, " 2"},
             Fall{"Absätze", &absatz, std::nullopt},  // "Abs" followed by a letter
             Fall{"Nrn. 1", &nummer, " 1"},           // "Nrn." before "Nr."
             Fall{"Nr.1", &nummer, "1"},
             Fall{"S.2", &satz, "2"},
             Fall{"Sowie", &und, ""},
             Fall{"derart", &der, std::nullopt},
             Fall{"ÄBS.", &absatz, std::nullopt},
             Fall{"Ab", &absatz, std::nullopt},
         }) {
        Lesung l(f.text);
        const bool passt = l.leser.passt(*f.woerter);
        EXPECT_EQ(passt, f.rest.has_value()) << f.text;
        // Without a match the whole text must still be unread, which is why the input itself is
        // the fallback.
        EXPECT_EQ(l.rest(), f.rest.value_or(f.text)) << f.text;
    }
    // Only ASCII capitals are folded: a capital umlaut never matches its small form.
    Lesung umlaut("Ä");
    EXPECT_FALSE(umlaut.leser.passt(Keyword::liste({"ä"})));
}

TEST(Leser, ParagraphStyleNumbers) {
    struct Fall {
        std::string text;
        std::optional<std::string> nummer;
        std::string rest;
    };
    // A full stop belongs to the number only if a digit follows: "3.1.2" is read whole, "3. Fall"
    // stops after 3. One or two small letters may follow, but only if no further letter does, so
    // "20abc" gives 20. "ff" is left unread because it means the following provisions, while a
    // single f counts as a suffix.
    for (const Fall& f : {
             Fall{"823 BGB", "823", " BGB"},
             Fall{"3.1.2 x", "3.1.2", " x"},
             Fall{"3. Fall", "3", ". Fall"},
             Fall{"5a BGB", "5a", " BGB"},
             Fall{"5a)", "5a", ")"},
             Fall{"5ff", "5", "ff"},
             Fall{"5f", "5f", ""},
             Fall{"5aB", "5", "aB"},
             Fall{"20aa", "20aa", ""},
             Fall{"20abc", "20", "abc"},
             Fall{"5A", "5", "A"},
             Fall{"x5", std::nullopt, "x5"},
             Fall{"²³", "²³", ""},
         }) {
        Lesung l(f.text);
        EXPECT_EQ(l.leser.nummerLesen(), f.nummer) << f.text;
        EXPECT_EQ(l.rest(), f.rest) << f.text;
    }
}

TEST(Leser, RomanNumeralsFromOneToTwenty) {
    struct Fall {
        std::string text;
        std::optional<int> wert;
        std::string rest;
    };
    // The numeral must be in capitals and must not run into a letter or digit; a full stop after
    // it is fine. XXI is 21 and out of range. The spelling is not checked strictly: IIX reads as
    // 8, ten less two ones.
    for (const Fall& f : {
             Fall{"IV 2", 4, " 2"},
             Fall{"XX", 20, ""},
             Fall{"XXI", std::nullopt, "XXI"},
             Fall{"IVa", std::nullopt, "IVa"},
             Fall{"IV2", std::nullopt, "IV2"},
             Fall{"iv", std::nullopt, "iv"},
             Fall{"IIX.", 8, "."},
             Fall{"", std::nullopt, ""},
         }) {
        Lesung l(f.text);
        EXPECT_EQ(l.leser.roemischeZahlLesen(), f.wert) << f.text;
        EXPECT_EQ(l.rest(), f.rest) << f.text;
    }
}

TEST(Leser, SmallReadersRestoreTheCursorWhenTheyFail) {
    const auto satz = Keyword::liste({"Satz", "S."});
    const auto alternative = Keyword::liste({"Alternative", "Alt."});
    const auto buchstabe = Keyword::liste({"Buchstabe", "Buchst.", "lit."});
    using Leseart = std::function<std::optional<std::string>(Leser&)>;
    struct Fall {
        std::string text;
        Leseart lesen;
        std::optional<std::string> ergebnis;
        std::string rest;
    };
    // The wrappers give readers with different parameters one signature, so a single table can
    // drive them. They hold references to the keyword lists above.
    const Leseart angabe = [&](Leser& l) { return l.angabeLesen(satz); };
    const Leseart ordinal = [&](Leser& l) { return l.ordinalangabeLesen(alternative); };
    const Leseart lit = [&](Leser& l) { return l.buchstabeLesen(buchstabe); };
    const Leseart zusatz = [](Leser& l) { return l.paragraphZusatzLesen(); };
    const Leseart absatz = [](Leser& l) {
        // The suffix makes visible whether the number was written as a Roman numeral, which the
        // text "3" alone would not show.
        auto a = l.absatzLesen();
        return a ? std::optional<std::string>(a->text + (a->fromRoman ? " (römisch)" : "")) : std::nullopt;
    };
    // In "S. x" and "lit. ab" the keyword fits and only the value fails, so the reader has to go
    // back to before the keyword. An ordinal needs its full stop, a letter must stand alone and is
    // returned in lower case, and a Roman numeral is read only without "Abs." before it.
    for (const Fall& f : {
             Fall{"S. 2 BGB", angabe, "2", " BGB"},
             Fall{"Satz\n3", angabe, "3", ""},
             Fall{"S. x", angabe, std::nullopt, "S. x"},
             Fall{"2. Alt. BGB", ordinal, "2", " BGB"},
             Fall{"2.Alt.", ordinal, "2", ""},
             Fall{"2 Alt.", ordinal, std::nullopt, "2 Alt."},
             Fall{"lit. a BGB", lit, "a", " BGB"},
             Fall{"Buchst. B", lit, "b", ""},
             Fall{"lit. ab", lit, std::nullopt, "lit. ab"},
             Fall{" § 2 GG", zusatz, "2", " GG"},
             Fall{" § x", zusatz, std::nullopt, " § x"},
             Fall{"Abs. 2a S. 1", absatz, "2a", " S. 1"},
             Fall{"III 2", absatz, "3 (römisch)", " 2"},
             Fall{"Abs. IV", absatz, std::nullopt, "Abs. IV"},
         }) {
        Lesung l(f.text);
        EXPECT_EQ(f.lesen(l.leser), f.ergebnis) << f.text;
        EXPECT_EQ(l.rest(), f.rest) << f.text;
    }
}

TEST(Leser, DashesAndDigits) {
    // The en dash and em dash take three bytes each in UTF-8 but must be consumed as one
    // character, otherwise the 5 would not come next.
    for (std::string strich : {"-", "–", "—"}) {
        Lesung l(strich + "5");
        EXPECT_TRUE(l.leser.strichLesen()) << strich;
        EXPECT_EQ(l.leser.ziffernLesen(), "5");
    }
    Lesung kein("~5");
    EXPECT_FALSE(kein.leser.strichLesen());
    // The failed dash reader left the cursor on "~", so there is no digit to read.
    EXPECT_EQ(kein.leser.ziffernLesen(), std::nullopt);
}
