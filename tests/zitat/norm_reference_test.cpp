/*
 * Pins down how a legal reference turns its fields into display text, comparison keys and numbers.
 * The tests fill a reference field by field and compare complete strings, so a change in order,
 * separator or prefix shows up at once. Display text and keys are checked side by side because
 * they deliberately differ: some fields appear in only one of them. The last tests cover
 * construction and altered copies, including the text positions a reference carries.
 */
#include "zitat/norm_reference.h"

#include <gtest/gtest.h>

using zitat::NormReference;
using zitat::Textbereich;

namespace {

// Sets only law and paragraph. The other fields keep their defaults, so the expected strings
// contain just what a test adds itself.
NormReference bgb(std::string paragraph) {
    NormReference r;
    r.gesetz = "BGB";
    r.paragraph = std::move(paragraph);
    return r;
}

}  // namespace

TEST(NormReference, DescriptionAndKeysFollowTheFixedOrderOfSubUnits) {
    NormReference alles = bgb("823");
    alles.absatz = "1";
    alles.unterabsatz = "2";
    alles.satz = "3";
    alles.halbsatz = "1";
    alles.nummer = "4";
    alles.variante = "2";
    alles.alternative = "1";
    alles.buchstabe = "a";
    EXPECT_EQ(alles.description(), "§ 823 Abs. 1 S. 3 Hs. 1 Nr. 4 Var. 2 Alt. 1 lit. a BGB");
    // The key puts UAbs. last, although the field is set second, and the description above omits
    // it altogether. The law is missing here too; normSchluessel and schluesselMitGesetz put it in
    // front.
    EXPECT_EQ(alles.schluessel(), "P823|Abs. 1|S. 3|Hs. 1|Nr. 4|Var. 2|Alt. 1|lit. a|UAbs. 2");

    NormReference dsgvo = bgb("6");
    dsgvo.gesetz = "DSGVO";
    dsgvo.isArtikel = true;
    dsgvo.absatz = "1";
    dsgvo.buchstabe = "a";
    EXPECT_EQ(dsgvo.description(), "Art. 6 Abs. 1 lit. a DSGVO");
    // The prefix A or P comes from isArtikel, so article 6 and paragraph 6 get different keys.
    EXPECT_EQ(dsgvo.schluessel(), "A6|Abs. 1|lit. a");
    EXPECT_EQ(dsgvo.normSchluessel(), "DSGVO|A6");
    EXPECT_EQ(dsgvo.kurzbezeichnung(), "Art. 6 DSGVO");
}

TEST(NormReference, BareParagraphKeepsTheBarAndFollowingMarkStaysOutOfTheKey) {
    NormReference r = bgb("242");
    EXPECT_EQ(r.description(), "§ 242 BGB");
    // The bar after the paragraph stays even with no sub-unit behind it, so a bare paragraph gives
    // "P242|" and not "P242".
    EXPECT_EQ(r.schluessel(), "P242|");
    r.fortfolgende = true;
    r.gesetzVermutet = true;
    r.range = {4, 9};
    EXPECT_EQ(r.description(), "§ 242 ff. BGB");
    EXPECT_EQ(r.angaben(), std::vector<std::string>{"ff."});
    // Neither the following mark, the presumed-law flag nor the range enters the key, so
    // references differing only in these compare equal by key.
    EXPECT_EQ(r.schluessel(), "P242|");
}

TEST(NormReference, SubSubParagraphIsKeyedButNotShown) {
    NormReference r = bgb("5");
    r.absatz = "2";
    r.unterabsatz = "1";
    EXPECT_EQ(r.schluessel(), "P5|Abs. 2|UAbs. 1");
    EXPECT_EQ(r.unterangaben(), std::vector<std::string>{"Abs. 2"});
    EXPECT_EQ(r.description(), "§ 5 Abs. 2 BGB");
}

TEST(NormReference, LawKeysIgnoreCaseWithFullUpperCasing) {
    NormReference klein = bgb("1");
    klein.gesetz = "Bgb";
    EXPECT_EQ(klein.schluesselMitGesetz(), bgb("1").schluesselMitGesetz());
    NormReference scharf = bgb("1");
    scharf.gesetz = "Straßeng";
    // Upper-casing turns ß into SS, which lengthens the word; a conversion character by character
    // could not produce this.
    EXPECT_EQ(scharf.schluesselMitGesetz(), "STRASSENG|P1|");
    // The pair carries the plain paragraph, without the P prefix and the bar of the key.
    EXPECT_EQ(scharf.gesetzUndParagraph(), (std::pair<std::string, std::string>{"STRASSENG", "1"}));
}

TEST(NormReference, LabelsOfArticlesAndAnnexes) {
    struct Fall {
        std::string paragraph;
        bool artikel;
        std::string label;
    };
    // Text that already begins with Art., Anlage or Anhang is shown unchanged whatever the flag
    // says. Only a bare number such as "5 § 2" depends on isArtikel.
    for (const Fall& f :
         {Fall{"5 § 2", true, "Art. 5 § 2"}, Fall{"Anlage 3", true, "Anlage 3"}, Fall{"Anlage 3", false, "Anlage 3"},
          Fall{"Art. 5", true, "Art. 5"}, Fall{"Art. 5", false, "Art. 5"}, Fall{"Anhang II", false, "Anhang II"}}) {
        NormReference r = bgb(f.paragraph);
        r.isArtikel = f.artikel;
        EXPECT_EQ(r.anzeigeParagraph(), f.label) << f.paragraph;
    }
}

TEST(NormReference, NumbersAreDecimalOnlyExceptTheRomanSubParagraph) {
    struct Fall {
        std::optional<std::string> wert;
        std::optional<std::int64_t> dezimal;
        std::optional<std::int64_t> absatz;
    };
    // The whole text must be an optional single sign followed by decimal digits. Blanks, letters,
    // a superscript digit or a value one above INT64_MAX yield no number instead of a partial or
    // clamped one. "II" gives 2 for absatz alone.
    for (const Fall& f : {
             Fall{std::nullopt, std::nullopt, std::nullopt},
             Fall{"12", 12, 12},
             Fall{"+7", 7, 7},
             Fall{"-3", -3, -3},
             Fall{"2a", std::nullopt, std::nullopt},
             Fall{"II", std::nullopt, 2},
             Fall{"", std::nullopt, std::nullopt},
             Fall{"+", std::nullopt, std::nullopt},
             Fall{"+-1", std::nullopt, std::nullopt},
             Fall{" 1", std::nullopt, std::nullopt},
             Fall{"²", std::nullopt, std::nullopt},
             Fall{"9223372036854775807", INT64_MAX, INT64_MAX},
             Fall{"9223372036854775808", std::nullopt, std::nullopt},
         }) {
        NormReference r = bgb("1");
        // One value goes into all six fields, so a single row shows that only absatzZahl treats
        // Roman numerals differently.
        r.absatz = r.satz = r.unterabsatz = r.nummer = r.variante = r.alternative = f.wert;
        std::string fall = f.wert.value_or("(absent)");
        EXPECT_EQ(r.absatzZahl(), f.absatz) << fall;
        EXPECT_EQ(r.satzZahl(), f.dezimal) << fall;
        EXPECT_EQ(r.unterabsatzZahl(), f.dezimal) << fall;
        EXPECT_EQ(r.nummerZahl(), f.dezimal) << fall;
        EXPECT_EQ(r.varianteZahl(), f.dezimal) << fall;
        EXPECT_EQ(r.alternativeZahl(), f.dezimal) << fall;
    }
}

TEST(NormReference, ConstructorTakesTheChainAsPlaceWhenNoneIsGiven) {
    NormReference ohne("BGB", "823", "1", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, false, false, false, "§ 823 Abs. 1 BGB", Textbereich{3, 21});
    // Without a final argument, stelle takes over the range of the whole chain, {3, 21}; the
    // second object passes its own {3, 10}.
    EXPECT_EQ(ohne.stelle, (Textbereich{3, 21}));
    NormReference mit("BGB", "823", "1", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, false, false, false, "§ 823 Abs. 1 BGB", Textbereich{3, 21},
                      Textbereich{3, 10});
    EXPECT_EQ(mit.stelle, (Textbereich{3, 10}));
    EXPECT_EQ(mit.absatz, "1");
}

TEST(NormReference, ModifiedCopyChangesOnlyTheGivenFields) {
    NormReference r = bgb("823");
    r.absatz = "1";
    r.gesetzVermutet = true;
    r.originalText = "§ 823 Abs. 1";
    r.range = {2, 16};
    r.stelle = {2, 9};

    NormReference nurGesetz = r.abgewandelt("StGB");
    // Comparing with a full copy that differs only in gesetz also catches unintended changes to
    // fields not named here.
    NormReference erwartet = r;
    erwartet.gesetz = "StGB";
    EXPECT_EQ(nurGesetz, erwartet);

    NormReference alles = r.abgewandelt("GG", "1", false, "Art. 1 GG");
    EXPECT_EQ(alles.paragraph, "1");
    EXPECT_FALSE(alles.gesetzVermutet);
    EXPECT_EQ(alles.originalText, "Art. 1 GG");
    // Replacing the paragraph does not reset the sub-units: absatz "1" from § 823 survives in the
    // copy, as do both text positions.
    EXPECT_EQ(alles.absatz, "1");
    EXPECT_EQ(alles.range, r.range);
    EXPECT_EQ(alles.stelle, r.stelle);
}
