/*
 * Checks which stretch of a paragraph gets marked for a citation by sentence, number, letter,
 * variant, alternative or sub-paragraph. Each table row pairs a text and its cited parts with the
 * wording expected; pruefen converts the parts, asks AbsatzHervorhebung::bereich for a range and
 * compares that range's text. The fallbacks count as much as the hits: a part missing inside a
 * cited sentence leaves the sentence marked, while inside a cited sub-paragraph it leaves nothing
 * marked.
 */
#include "normtext/absatz_hervorhebung.h"

#include "bereichstexte.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace normtext;
using AbsatzHervorhebung::Zitatteile;

namespace {

// The cited stretch as text, "<keiner>" when nothing is found.
std::string hervorgehoben(const std::string& text, const Zitatteile& teile) {
    auto b = AbsatzHervorhebung::bereich(text, teile);
    return b ? bereichstexte(text, {*b}).front() : "<keiner>";
}

// The cited parts as a table states them; a plain pointer for the letter keeps the tables
// free of optional strings, which GCC 12 mistakes for uninitialised when it optimises.
struct Teile {
    std::optional<std::int64_t> satz = std::nullopt;
    std::optional<std::int64_t> nummer = std::nullopt;
    std::optional<std::int64_t> variante = std::nullopt;
    std::optional<std::int64_t> alternative = std::nullopt;
    const char* buchstabe = nullptr;
    std::optional<std::int64_t> unterabsatz = std::nullopt;

    Zitatteile zitatteile() const {
        Zitatteile t{satz, nummer, variante, alternative, std::nullopt, unterabsatz};
        // The letter's place in the list above stays empty and is filled only here, since building
        // a std::string from a null pointer is undefined.
        if (buchstabe) t.buchstabe = buchstabe;
        return t;
    }
};

Teile satz(std::int64_t s) { return {.satz = s}; }
Teile nummer(std::int64_t n) { return {.nummer = n}; }
Teile buchstabe(const char* b) { return {.buchstabe = b}; }
Teile unterabsatz(std::int64_t u) { return {.unterabsatz = u}; }

struct Fall {
    const char* name;
    std::string text;
    Teile teile;
    std::string erwartet;
};

void pruefen(std::span<const Fall> faelle) {
    for (const auto& f : faelle) EXPECT_EQ(hervorgehoben(f.text, f.teile.zitatteile()), f.erwartet) << f.name;
}

}  // namespace

TEST(AbsatzHervorhebung, SentencesByNumberOrBySplitting) {
    const std::string nummeriert = "¹Der erste Satz. ²Der zweite Satz.";
    // One raised number alone does not count as numbering, so "¹Erster Satz. Zweiter Satz." is
    // split at its full stops and sentence 2 is "Zweiter Satz.". A sentence number that does not
    // exist, such as 3 of two or 0, gives the whole text instead of nothing.
    const Fall faelle[] = {
        {"zweiter Satz", nummeriert, satz(2), "Der zweite Satz."},
        {"erster Satz mit Blank", nummeriert, satz(1), "Der erste Satz. "},
        {"fehlender Satz gibt den Absatz", nummeriert, satz(3), nummeriert},
        {"eine Hochzahl zählt nicht", "¹Erster Satz. Zweiter Satz.", satz(2), "Zweiter Satz."},
        {"Exponent und Fußnotenzeichen", "Fläche x² hier. Siehe ¹⁾ dort. Dritter ²⁾.", satz(3), "Dritter ²⁾."},
        {"ohne Satzzeichen", "Nur ein Satz ohne Punkt", satz(1), "Nur ein Satz ohne Punkt"},
        {"Satz 0", "Erster. Zweiter.", satz(0), "Erster. Zweiter."},
    };
    pruefen(faelle);
}

TEST(AbsatzHervorhebung, SentenceMarkers) {
    auto marken = AbsatzHervorhebung::satzmarken("¹Größe zählt. ²Äußeres ¹²Zwölf");
    ASSERT_EQ(marken.size(), 3u);
    // A range counts characters, not bytes. It starts after its raised number and ends, half-open,
    // where the next one begins: "¹" is character 0 and "²" is 14, so sentence 1 is 1 to 14,
    // trailing blank included.
    EXPECT_EQ(marken[0], (AbsatzHervorhebung::Satzmarke{1, {1, 14}}));
    EXPECT_EQ(marken[1], (AbsatzHervorhebung::Satzmarke{2, {15, 23}}));
    EXPECT_EQ(marken[2], (AbsatzHervorhebung::Satzmarke{12, {25, 30}}));

    for (const char* text : {"¹Ein Satz.", "x² und y³", "¹⁾ und ²⁾", "¹) und ²)", "Ohne"}) {
        EXPECT_TRUE(AbsatzHervorhebung::satzmarken(text).empty()) << text;
    }
    // a number too large to read is no marker
    EXPECT_EQ(AbsatzHervorhebung::satzmarken("¹A ⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹ B ²C").size(), 2u);
    // satzBereich reports a missing sentence as nullopt; the fallback to the whole paragraph
    // belongs to bereich.
    EXPECT_EQ(AbsatzHervorhebung::satzBereich("¹A ²B", 3), std::nullopt);
    EXPECT_EQ(AbsatzHervorhebung::satzBereich("Eins. Zwei.", 2), (Zeichenbereich{6, 11}));
}

TEST(AbsatzHervorhebung, NumbersAndLettersInListLines) {
    const std::string nummern = "1. erstens\n2. zweitens\n3. drittens";
    const std::string gemischt = "1. Satz\na) eins\nb) zwei\naa) tief\n2. Satz";
    // An item keeps the deeper lines below it: letter b includes "aa)", and number 1 ends only
    // before "2.". Without a cited sentence a missing number gives nothing, but a missing letter
    // falls back to the number that was found. With sentence 2 cited, the search stays inside it,
    // so "2. b" in sentence 1 is passed over.
    const Fall faelle[] = {
        {"Nummer 2", nummern, nummer(2), "2. zweitens"},
        {"Nummer fehlt", nummern, nummer(4), "<keiner>"},
        {"Nummer fehlt mit Satz", nummern, {.satz = 1, .nummer = 4}, nummern},
        {"Nummer mit Buchstaben", gemischt, nummer(1), "1. Satz\na) eins\nb) zwei\naa) tief"},
        {"Buchstabe in Nummer", gemischt, {.nummer = 1, .buchstabe = "B"}, "b) zwei\naa) tief"},
        {"Buchstabe fehlt in Nummer", gemischt, {.nummer = 2, .buchstabe = "a"}, "2. Satz"},
        {"Buchstaben ohne Nummern", "a) eins\nb) zwei", buchstabe("b"), "b) zwei"},
        {"Buchstabe fehlt", "a) eins\nb) zwei", buchstabe("c"), "<keiner>"},
        {"3a. ist nicht Nummer 3", "3a. x\n3. y", nummer(3), "3. y"},
        {"im zitierten Satz", "¹Erstens:\n1. a\n2. b ²Zweitens:\n1. c\n2. d", {.satz = 2, .nummer = 2}, "2. d"},
        {"Buchstabe mit Klammerüberschrift und Regel",
         "7.\n(Haftung)\na)\n(Leben)\nein Ausschluss;\nb)\n(Grobes)\nanderes;\nSchluss.",
         {.nummer = 7, .buchstabe = "a"},
         "a)\n(Leben)\nein Ausschluss;"},
    };
    pruefen(faelle);
}

TEST(AbsatzHervorhebung, TermsAndLabelsInRunningText) {
    // A list of terms is tried before a label: in the first row number 2 gives the whole term "wer
    // Nr. 2 verletzt", not a stretch starting at "Nr. 2". After "Dazu gehören" the terms are
    // counted from that phrase on, which makes alternative 2 "Äxte". A label's stretch stops
    // before a comma or semicolon.
    const Fall faelle[] = {
        {"Begriffe vor Label", "Ordnungswidrig handelt, wer Nr. 2 verletzt, oder fahrlässig handelt", nummer(2),
         "wer Nr. 2 verletzt"},
        {"letzter Begriff mit Punkt", "Dazu gehören Waffen, Munition und Sprengstoff.", {.alternative = 3},
         "Sprengstoff."},
        {"Reihenfolge der Phrasen", "Waffen sind Schusswaffen. Dazu gehören Messer, Äxte und Keulen.",
         {.alternative = 2}, "Äxte"},
        {"oder trennt", "Erfasst sind Hunde oder Katzen", {.variante = 2}, "Katzen"},
        {"Label Buchst.", "nach Buchst. c, soweit", buchstabe("c"), "Buchst. c"},
        {"Label lit. ohne Groß/Klein", "gemäß LIT. D; sonst", buchstabe("d"), "LIT. D"},
        {"Label Nr.", "gemäß Nr. 3 gilt", nummer(3), "Nr. 3 gilt"},
        {"Label Variante", "Die 5. Variante gilt", {.variante = 5}, "5. Variante gilt"},
        {"nichts gefunden", "Einfacher Text", {.alternative = 4}, "<keiner>"},
        {"nichts gefunden im Satz", "Erster Satz. Zweiter Satz.", {.satz = 2, .alternative = 4}, "Zweiter Satz."},
        {"nichts zitiert", "Text", {}, "<keiner>"},
    };
    pruefen(faelle);
}

TEST(AbsatzHervorhebung, SubParagraphs) {
    const std::string text = "Erster Teil. Noch einer.\nZweiter Teil. Mit zwei Sätzen.";
    // Sentences are counted inside the sub-paragraph: sentence 2 of sub-paragraph 2 is the fourth
    // of the whole text. Sub-paragraphs count from 1, and the first one keeps its line break.
    const Fall faelle[] = {
        {"Unterabsatz 0", text, unterabsatz(0), "<keiner>"},
        {"Unterabsatz 3", text, unterabsatz(3), "<keiner>"},
        {"Unterabsatz 1", text, unterabsatz(1), "Erster Teil. Noch einer.\n"},
        {"Unterabsatz 2", text, unterabsatz(2), "Zweiter Teil. Mit zwei Sätzen."},
        {"Satz im Unterabsatz", text, {.satz = 2, .unterabsatz = 2}, "Mit zwei Sätzen."},
        {"Satz fehlt im Unterabsatz", text, {.satz = 3, .unterabsatz = 2}, "<keiner>"},
        {"Label fehlt im Unterabsatz", text, {.alternative = 9, .unterabsatz = 2}, "<keiner>"},
    };
    pruefen(faelle);
}

TEST(AbsatzHervorhebung, TakesThePartsOfACitation) {
    zitat::NormReference z;
    z.satz = std::string("2");
    // Not a number, so it must drop out as nullopt without disturbing the parts around it.
    z.nummer = std::string("x");
    z.buchstabe = std::string("b");
    z.unterabsatz = std::string("1");
    auto teile = Zitatteile::aus(z);
    EXPECT_EQ(teile.satz, 2);
    EXPECT_EQ(teile.nummer, std::nullopt);
    EXPECT_EQ(teile.buchstabe, "b");
    EXPECT_EQ(teile.unterabsatz, 1);
    EXPECT_EQ(teile.variante, std::nullopt);
}
