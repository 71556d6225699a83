/*
 * Checks how GesetzImporter finds the norm behind a citation and how it corrects the cited law
 * name. A citation is matched by the normalised key of the law, then through other readings of the
 * name: confusable letters, a Roman numeral left off, an alias, an alias with a year, or a Land
 * suffix. normNachschlagen picks one norm, normKandidaten lists one version per source, and
 * gesetzBerichtigen returns the citation with the stored name. The tests build their own temporary
 * library, so no rows carry over from one to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testhilfe/testbibliothek.h"

using testhilfe::Testbibliothek;
using testhilfe::VollscanZaehler;
using testhilfe::zitiert;

namespace {

using library::GefundeneNorm;
using library::GesetzImporter;

// Keeps two outcomes apart: nullopt means that no norm was found, an empty string that the norm
// exists without text.
std::optional<std::string> inhaltVon(const std::optional<GefundeneNorm>& norm) {
    if (!norm) return std::nullopt;
    return norm->inhalt;
}

// Keeps the order of the versions, so the tests can check the sequence of sources as well as their
// presence.
std::vector<std::string> quellenVon(const std::vector<GesetzImporter::Fassung>& fassungen) {
    std::vector<std::string> quellen;
    for (const auto& f : fassungen) quellen.push_back(f.quelle);
    return quellen;
}

// One row to store for the paragraph under test. The law is given per row because two spellings
// can share a key.
struct Zeile {
    std::string gesetz;
    std::string quelle;
    std::string inhalt;
};

// The name becomes part of the test's name, so it must be unique within the suite and made of
// characters that GoogleTest accepts there, which excludes blanks and hyphens.
struct QuellenFall {
    const char* name;
    std::vector<Zeile> zeilen;
    std::string erwartet;
};

class BesteQuelleTest : public testing::TestWithParam<QuellenFall> {};

// Stores the same paragraph once per row and expects the text of one of them, so the text shows
// which source was chosen.
TEST_P(BesteQuelleTest, NormNachschlagenWaehltDieQuelle) {
    Testbibliothek bibliothek;
    for (const Zeile& z : GetParam().zeilen)
        bibliothek.norm({.gesetz = z.gesetz, .paragraph = "5", .inhalt = z.inhalt, .quelle = z.quelle});
    EXPECT_EQ(inhaltVon(bibliothek.importer().normNachschlagen(zitiert("DSGVO", "5"))), GetParam().erwartet);
}

// The first and third cases store the losing row first, so insertion order cannot explain the
// result. In the last case "DSGVO 2016" loses its year in the key and meets "DSGVO"; read in
// descending order it comes first, and the equally ranked "eu" row does not displace it.
INSTANTIATE_TEST_SUITE_P(
    Quellen, BesteQuelleTest,
    testing::Values(QuellenFall{"BundVorLand", {{"DSGVO", "lby", "Bayern"}, {"DSGVO", "", "Bund"}}, "Bund"},
                    QuellenFall{"EuVorBund", {{"DSGVO", "", "Bund"}, {"DSGVO", "eu", "EU"}}, "EU"},
                    QuellenFall{"ZweiLaenderNachCode", {{"DSGVO", "lby", "Bayern"}, {"DSGVO", "lbw", "BW"}}, "BW"},
                    // EU and Council of Europe rank equal: the first row read (abbreviation descending) stays.
                    QuellenFall{"EuUndEuroparatGleichrangig",
                                {{"DSGVO", "eu", "EU"}, {"DSGVO 2016", "coe", "Europarat"}},
                                "Europarat"}),
    [](const testing::TestParamInfo<QuellenFall>& info) { return std::string(info.param.name); });

TEST(NormNachschlagen, ZweiSchreibweisenEinesSchluesselsDieSpaeterSortierendeGewinnt) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "SGB 9", .paragraph = "2", .inhalt = "arabisch"})
        .norm({.gesetz = "SGB IX", .paragraph = "2", .inhalt = "römisch"});
    auto& importer = bibliothek.importer();
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("SGB IX", "2"))), "römisch");
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("SGB 9", "2"))), "römisch");
    // One version per source: the same source is not listed twice.
    const auto fassungen = importer.normKandidaten(zitiert("sgb 9", "2"));
    // Fatal, because the first element is read next.
    ASSERT_EQ(fassungen.size(), 1u);
    EXPECT_EQ(fassungen[0].inhalt, "römisch");
}

TEST(NormNachschlagen, ArtikelUndParagraphFindenEinander) {
    Testbibliothek bibliothek;
    // The two laws store their articles differently, one as "Art. 5" and one as the bare "6", so
    // the lookup has to add the prefix in one case and strip it in the other.
    bibliothek.norm({.gesetz = "GG", .paragraph = "Art. 5", .inhalt = "Meinungsfreiheit"})
        .norm({.gesetz = "DSGVO", .paragraph = "6", .inhalt = "Rechtmäßigkeit", .quelle = "eu"});
    auto& importer = bibliothek.importer();
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("GG", "5", true))), "Meinungsfreiheit");
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("DSGVO", "Art. 6", true))), "Rechtmäßigkeit");
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("DSGVO", "Artikel 6", true))), "Rechtmäßigkeit");
    // The article is found even if the citation speaks of a paragraph; whether the kind of
    // designation fits is a separate question for bezeichnungsartPasst.
    EXPECT_THAT(quellenVon(importer.normKandidaten(zitiert("GG", "5"))), testing::ElementsAre(""));
}

TEST(NormNachschlagen, KandidatenJeQuelleInDerReihenfolgeDesLesens) {
    Testbibliothek bibliothek;
    // Three sources with the same key. The third is spelled in capitals, so the order by spelling
    // and the order by source can be told apart: sorted by source alone, "lbe" would come first.
    bibliothek
        .norm({.gesetz = "PolG",
               .paragraph = "1",
               .inhalt = "Bayern",
               .quelle = "lby",
               .titel = "Aufgaben",
               .gesetzLang = "Polizeiaufgabengesetz"})
        .norm({.gesetz = "PolG", .paragraph = "1", .inhalt = "BW", .quelle = "lbw", .titel = "Allgemeines"})
        .norm({.gesetz = "POLG", .paragraph = "1", .inhalt = "großgeschrieben", .quelle = "lbe"});
    const auto fassungen = bibliothek.importer().normKandidaten(zitiert("PolG", "1"));
    // Abbreviations descending first ("PolG" after "POLG"), then the source.
    EXPECT_THAT(quellenVon(fassungen), testing::ElementsAre("lbw", "lby", "lbe"));
    // The fields are source, long name, title and text.
    EXPECT_EQ(fassungen[1], (GesetzImporter::Fassung{"lby", "Polizeiaufgabengesetz", "Aufgaben", "Bayern"}));
}

TEST(NormNachschlagen, LeereNormNimmtDenTextDesEinzigenArtikelsMitDiesemParagraphen) {
    Testbibliothek bibliothek;
    // Text of nothing but white space counts as empty and starts the search for "Art. N § 5". Of
    // the four other rows one qualifies: "§ 15" is another paragraph, the text in Article 3 is
    // blank too, and "1 Nr. 2" is no plain article because it contains blanks.
    bibliothek.norm({.gesetz = "ÄndG", .paragraph = "5", .inhalt = " \n", .titel = "Inkrafttreten"})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 1 § 5", .inhalt = "Wortlaut aus Artikel 1", .titel = "Übergang"})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 1 § 15", .inhalt = "anderer Paragraph"})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 3 § 5", .inhalt = "   "})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 1 Nr. 2 § 5", .inhalt = "Artikelteil mit Leerzeichen"});
    auto norm = bibliothek.importer().normNachschlagen(zitiert("ÄndG", "5"));
    ASSERT_TRUE(norm);
    // The title names the place the text was taken from and replaces the empty norm's own title
    // "Inkrafttreten".
    EXPECT_EQ(norm->titel, "Art. 1 § 5 – Übergang");
    EXPECT_EQ(norm->inhalt, "Wortlaut aus Artikel 1");

    // The list of candidates makes the same substitution, so both ways of reading show the same
    // norm.
    const auto fassungen = bibliothek.importer().normKandidaten(zitiert("ÄndG", "5"));
    ASSERT_EQ(fassungen.size(), 1u);
    EXPECT_EQ(fassungen[0].titel, "Art. 1 § 5 – Übergang");
}

TEST(NormNachschlagen, LeereNormOhneTitelDesErsatzesTraegtDessenBezeichnung) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "ÄndG", .paragraph = "5"})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 7 § 5", .inhalt = "Text"});
    // With no title to append, the designation stands alone, without a dash.
    EXPECT_EQ(bibliothek.importer().normNachschlagen(zitiert("ÄndG", "5")), (GefundeneNorm{"Art. 7 § 5", "Text"}));
}

TEST(NormNachschlagen, LeereNormBleibtBeiZweiMoeglichenArtikeln) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "ÄndG", .paragraph = "5", .titel = "Inkrafttreten"})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 1 § 5", .inhalt = "eins"})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 2 § 5", .inhalt = "zwei"});
    // With two articles that would fit there is no telling which is meant, so the norm keeps its
    // own title and its empty text.
    EXPECT_EQ(bibliothek.importer().normNachschlagen(zitiert("ÄndG", "5")), (GefundeneNorm{"Inkrafttreten", ""}));
}

TEST(NormNachschlagen, LeereNormSuchtNurInGesetzUndQuelleDerNorm) {
    Testbibliothek bibliothek;
    // The two possible substitutes fail for different reasons: the first has another source, the
    // second belongs to "AndG", a different law despite the similar name.
    bibliothek.norm({.gesetz = "ÄndG", .paragraph = "5", .quelle = "lby"})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 1 § 5", .inhalt = "Bund"})
        .norm({.gesetz = "AndG", .paragraph = "Art. 1 § 5", .inhalt = "anderes"});
    // An empty string and not nullopt: the norm itself was found, there is just no text to put in
    // its place.
    EXPECT_EQ(inhaltVon(bibliothek.importer().normNachschlagen(zitiert("ÄndG", "5"))), "");
}

TEST(NormNachschlagen, TexterkennungsvariantenDesKuerzels) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BImSchG", .paragraph = "3", .inhalt = "Begriffsbestimmungen"})
        .norm({.gesetz = "IIIIII", .paragraph = "1", .inhalt = "sechs"});
    auto& importer = bibliothek.importer();

    // A capital I, a small l and a vertical bar are interchangeable here, so both misread forms
    // lead to the stored BImSchG.
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("BlmSchG", "3"))), "Begriffsbestimmungen");
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("B|mSchG", "3"))), "Begriffsbestimmungen");
    EXPECT_EQ(importer.gesetzBerichtigen(zitiert("BlmSchG", "3")).gesetz, "BImSchG");
    EXPECT_THAT(quellenVon(importer.normKandidaten(zitiert("BlmSchG", "3"))), testing::ElementsAre(""));

    // Six confusable characters are tried only as written.
    EXPECT_EQ(importer.normNachschlagen(zitiert("llllll", "1")), std::nullopt);
    // The limit concerns the variants alone: an abbreviation of six such characters is still found
    // when it is cited as stored.
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("IIIIII", "1"))), "sechs");
}

// The citation parser reads a Roman numeral after an abbreviation as part of it ("EEMD-ZVAnl I");
// where that belongs to the running text instead, the law without it is meant.
TEST(NormNachschlagen, RoemischeNummerNachDemKuerzel) {
    Testbibliothek bibliothek;
    // Two laws that differ in their numeral alone, and two stored without one. Dropping the
    // numeral too early would merge the first pair; never dropping it would miss the others.
    bibliothek.norm({.gesetz = "EEMD-ZVAnl I", .paragraph = "Anlage 3", .inhalt = "Anlage der ersten"})
        .norm({.gesetz = "EEMD-ZVAnl II", .paragraph = "Anlage 3", .inhalt = "Anlage der zweiten"})
        .norm({.gesetz = "XYZ", .paragraph = "5", .inhalt = "ohne Nummer"})
        .norm({.gesetz = "BImSchG", .paragraph = "3", .inhalt = "Begriffsbestimmungen"});
    auto& importer = bibliothek.importer();
    struct Fall {
        std::string gesetz, paragraph, berichtigt;
    };
    // The full name is tried before the numeral is taken off, so the first two stay as they are.
    // If the shorter name is not stored either, the citation is returned unchanged. "Ia" is no
    // Roman numeral, so "XYZ Ia" is not shortened although XYZ exists.
    for (const Fall& f : {
             Fall{"EEMD-ZVAnl I", "Anlage 3", "EEMD-ZVAnl I"},
             Fall{"EEMD-ZVAnl II", "Anlage 3", "EEMD-ZVAnl II"},
             Fall{"XYZ I", "5", "XYZ"},
             Fall{"BlmSchG IV", "3", "BImSchG"},  // and its text-recognition variant
             Fall{"EEMD-ZVAnl III", "Anlage 3", "EEMD-ZVAnl III"},  // neither stored: left as cited
             Fall{"ABC I", "5", "ABC I"},
             Fall{"XYZ Ia", "5", "XYZ Ia"},
         }) {
        EXPECT_EQ(importer.gesetzBerichtigen(zitiert(f.gesetz, f.paragraph)).gesetz, f.berichtigt) << f.gesetz;
    }
    // The same paragraph is stored under both laws, so a wrong reading of the numeral would show
    // up as the other one's text.
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("EEMD-ZVAnl I", "Anlage 3"))), "Anlage der ersten");
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("EEMD-ZVAnl II", "Anlage 3"))), "Anlage der zweiten");
}

TEST(NormNachschlagen, AliasFuehrtZumGesetz) {
    Testbibliothek bibliothek;
    // The alias is stored in lower case with "ue", while the citations write a capital B and ü.
    // The name has to be folded before the alias is looked up.
    bibliothek.norm({.gesetz = "BGB", .paragraph = "823", .inhalt = "Schadensersatzpflicht"})
        .alias({.alias = "buergerliches gesetzbuch", .gesetz = "BGB"});
    auto& importer = bibliothek.importer();
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("Bürgerliches Gesetzbuch", "823"))), "Schadensersatzpflicht");
    EXPECT_EQ(importer.gesetzBerichtigen(zitiert("Bürgerliches Gesetzbuch", "823")).gesetz, "BGB");
    // The alias decides: its law without the norm gives nothing, with no further step.
    EXPECT_EQ(importer.normNachschlagen(zitiert("Bürgerliches Gesetzbuch", "1")), std::nullopt);
    EXPECT_TRUE(importer.normKandidaten(zitiert("Bürgerliches Gesetzbuch", "1")).empty());
}

TEST(NormNachschlagen, AliasMitJahrNurWennEsDasEinzigeGesetzIst) {
    Testbibliothek bibliothek;
    // The alias is stored with a year alone. A citation without one reaches it by allowing a year
    // after the name.
    bibliothek.norm({.gesetz = "BauO", .paragraph = "5", .inhalt = "Bauordnung"})
        .alias({.alias = "bauordnung 2019", .gesetz = "BauO"});
    auto& importer = bibliothek.importer();
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("Bauordnung", "5"))), "Bauordnung");
    // A name that ends in a year is not extended.
    EXPECT_EQ(importer.normNachschlagen(zitiert("Bauordnung 2020", "5")), std::nullopt);

    // A second dated alias now leads to another law, so the undated name is ambiguous and gives
    // nothing. It is stored in capitals to show that its spelling does not hide it from this
    // check.
    bibliothek.norm({.gesetz = "BauO alt", .paragraph = "5", .inhalt = "alt"})
        .alias({.alias = "BAUORDNUNG 2009", .gesetz = "BauO alt"});
    EXPECT_EQ(importer.normNachschlagen(zitiert("Bauordnung", "5")), std::nullopt);
}

TEST(NormNachschlagen, AusserhalbKommendeZeichenSindKeinePlatzhalter) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BauO", .paragraph = "5", .inhalt = "Bauordnung"})
        .alias({.alias = "bauordnung 2019", .gesetz = "BauO"});
    auto& importer = bibliothek.importer();
    // These are wildcards of SQLite's GLOB. Taken as patterns they could reach the alias:
    // "Bauordnun?" would fit "bauordnung" followed by its year. They must count as plain
    // characters, and the name must come back untouched.
    for (const char* name : {"Bau*", "Bauordnun?", "Bauordnun[a-z]"}) {
        EXPECT_EQ(importer.normNachschlagen(zitiert(name, "5")), std::nullopt) << name;
        EXPECT_EQ(importer.gesetzBerichtigen(zitiert(name, "5")).gesetz, name);
    }
    // The same for paragraphs, here with the LIKE wildcards % and _ as well. As a pattern each of
    // the three would match the stored "5".
    for (const char* paragraph : {"5*", "5%", "_"}) {
        EXPECT_EQ(importer.normNachschlagen(zitiert("BauO", paragraph)), std::nullopt) << paragraph;
    }
}

TEST(NormNachschlagen, GespeichertesKuerzelWirdNichtUeberDenAliasBerichtigt) {
    Testbibliothek bibliothek;
    // "AO" is both a stored abbreviation and an alias of another law. The stored one takes
    // precedence, otherwise the citation would be moved to a law that was not cited.
    bibliothek.norm({.gesetz = "AO", .paragraph = "1", .inhalt = "Abgabenordnung"})
        .norm({.gesetz = "AO-Anpassung", .paragraph = "1", .inhalt = "anders"})
        .alias({.alias = "AO", .gesetz = "AO-Anpassung"});
    EXPECT_EQ(bibliothek.importer().gesetzBerichtigen(zitiert("AO", "1")).gesetz, "AO");
}

TEST(NormNachschlagen, BerichtigenLaesstAlleAnderenFelderStehen) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BImSchG", .paragraph = "3", .inhalt = "x"});
    zitat::NormReference ref = zitiert("BlmSchG", "3");
    // Fields that the lookup does not need are filled in to show that they survive. originalText
    // keeps the misread spelling, because just the law name is corrected.
    ref.absatz = "2";
    ref.originalText = "§ 3 Abs. 2 BlmSchG";
    zitat::NormReference erwartet = ref;
    erwartet.gesetz = "BImSchG";
    EXPECT_EQ(bibliothek.importer().gesetzBerichtigen(ref), erwartet);
}

TEST(Landesrecht, KuerzelMitLandeszusatz) {
    Testbibliothek bibliothek;
    // PolG is stored for two Länder, so a suffix has to select between them. The third law carries
    // its suffix in the stored name itself.
    bibliothek.norm({.gesetz = "PolG", .paragraph = "8", .inhalt = "Generalklausel NRW", .quelle = "lnw"})
        .norm({.gesetz = "PolG", .paragraph = "8", .inhalt = "Generalklausel BW", .quelle = "lbw"})
        .norm({.gesetz = "BauO BE", .paragraph = "3", .inhalt = "Berliner Bauordnung", .quelle = "lbe"});
    auto& importer = bibliothek.importer();

    // The suffix is split off and turned into the source: "PolG NRW" becomes the law "PolG" in
    // "lnw", with the paragraph unchanged.
    auto nrw = importer.landesrechtAufloesen(zitiert("PolG NRW", "8"));
    ASSERT_TRUE(nrw);
    EXPECT_EQ(nrw->quelle, "lnw");
    EXPECT_EQ(nrw->zitat.gesetz, "PolG");
    EXPECT_EQ(nrw->zitat.paragraph, "8");
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("PolG NRW", "8"))), "Generalklausel NRW");
    // "NW" stands for the same Land as "NRW". The row from "lbw" is left out, although it has the
    // same law and paragraph.
    EXPECT_THAT(quellenVon(importer.normKandidaten(zitiert("PolG NW", "8"))), testing::ElementsAre("lnw"));

    // The other suffix of the Land is tried when the bare name is not stored there.
    auto berlin = importer.landesrechtAufloesen(zitiert("BauO Bln", "3"));
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->zitat.gesetz, "BauO BE");
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("BauO Bln", "3"))), "Berliner Bauordnung");

    // Nothing is resolved if the name has no suffix, or if the law is not stored for the suffix
    // given; the lookup does not move on to another Land.
    EXPECT_EQ(importer.landesrechtAufloesen(zitiert("PolG", "8")), std::nullopt);
    EXPECT_EQ(importer.landesrechtAufloesen(zitiert("PolG HE", "8")), std::nullopt);
}

TEST(Landesrecht, BekannterVollerNameWirdNichtZerlegt) {
    Testbibliothek bibliothek;
    // The same citation could be read as "PolG" in "lnw" or as a law stored under the full name.
    // The full name comes first, so it is not split.
    bibliothek.norm({.gesetz = "PolG", .paragraph = "8", .inhalt = "Land", .quelle = "lnw"})
        .norm({.gesetz = "PolG NRW", .paragraph = "8", .inhalt = "so gespeichert"});
    auto& importer = bibliothek.importer();
    EXPECT_EQ(importer.landesrechtAufloesen(zitiert("PolG NRW", "8")), std::nullopt);
    EXPECT_EQ(inhaltVon(importer.normNachschlagen(zitiert("PolG NRW", "8"))), "so gespeichert");

    // An alias for the full name blocks the split in the same way, even though "KAG" is stored in
    // "lbw" and the split would succeed.
    bibliothek.alias({.alias = "KAG BW", .gesetz = "KAG", .quelle = "lbw"})
        .norm({.gesetz = "KAG", .paragraph = "1", .inhalt = "Kommunalabgaben", .quelle = "lbw"});
    EXPECT_EQ(importer.landesrechtAufloesen(zitiert("KAG BW", "1")), std::nullopt);
}

TEST(NormNachschlagen, UnbekanntesGesetz) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "x"});
    auto& importer = bibliothek.importer();
    EXPECT_EQ(importer.normNachschlagen(zitiert("XYZG", "1")), std::nullopt);
    EXPECT_EQ(importer.normTextNachschlagen(zitiert("XYZG", "1")), std::nullopt);
    EXPECT_TRUE(importer.normKandidaten(zitiert("XYZG", "1")).empty());
    // Returns the text alone, and finds the law in lower case like the other lookups by key.
    EXPECT_EQ(importer.normTextNachschlagen(zitiert("bgb", "1")), "x");
}

TEST(Bezeichnungsart, AusDerGliederung) {
    Testbibliothek bibliothek;
    // The designations say how a law counts its provisions: as articles, as paragraphs or, for an
    // annex, as neither. The group entry for 823 contradicts the norm entry on purpose.
    bibliothek.gliederung({.gesetz = "GG", .art = "norm", .bezeichnung = "Art 5", .paragraph = "5"})
        .gliederung({.gesetz = "BGB", .art = "norm", .bezeichnung = "§ 823", .paragraph = "823"})
        .gliederung({.gesetz = "BGB", .reihenfolge = 1, .art = "gruppe", .bezeichnung = "Art 823", .paragraph = "823"})
        .gliederung({.gesetz = "EGBGB", .art = "norm", .bezeichnung = "Art. 1", .paragraph = "Art. 1"})
        .gliederung({.gesetz = "AnlG", .art = "norm", .bezeichnung = "Anlage 1", .paragraph = "Anlage 1"});
    auto& importer = bibliothek.importer();

    // A mismatch is reported just where a norm entry clearly names the other kind: "GG" with "Art
    // 5" rejects a paragraph citation. An annex, or a law without an outline, gives no evidence
    // and therefore passes. "gg" passes for that reason too, since no outline is stored under this
    // spelling.
    const std::vector<std::pair<zitat::NormReference, bool>> faelle{
        {zitiert("GG", "5", true), true},
        {zitiert("GG", "5", false), false},
        {zitiert("GG", "Art. 5", false), false},
        {zitiert("BGB", "823", false), true},
        {zitiert("BGB", "823", true), false},  // the group entry does not count
        {zitiert("EGBGB", "1", true), true},
        {zitiert("AnlG", "Anlage 1", true), true},
        {zitiert("OhneGliederung", "1", true), true},
        {zitiert("gg", "5", false), true},  // the law as written, not its key
    };
    for (const auto& [ref, erwartet] : faelle) {
        EXPECT_EQ(importer.bezeichnungsartPasst(ref), erwartet) << ref.gesetz << " " << ref.paragraph;
    }
}

TEST(GesetzImporterListen, GesetzeMitAnzahlUndDerQuelle) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "a", .gesetzLang = "Bürgerliches Gesetzbuch"})
        .norm({.gesetz = "BGB", .paragraph = "2", .inhalt = "b", .gesetzLang = "Bürgerliches Gesetzbuch"})
        .norm({.gesetz = "BGB",
               .paragraph = "1",
               .inhalt = "c",
               .quelle = "lby",
               .gesetzLang = "Bürgerliches Gesetzbuch"})
        .norm({.gesetz = "AO", .paragraph = "1", .inhalt = "d", .gesetzLang = "Abgabenordnung"});
    auto& importer = bibliothek.importer();
    // The counts are added up over the sources: two norms with the empty source and one from "lby"
    // make 3 for the BGB.
    EXPECT_EQ(importer.gesetzeMitAnzahl(), (std::vector<GesetzImporter::GesetzMitAnzahl>{
                                               {"AO", "Abgabenordnung", 1}, {"BGB", "Bürgerliches Gesetzbuch", 3}}));
    EXPECT_EQ(importer.gesetzeDerQuelle("lby"), (std::set<std::string>{"BGB"}));
    EXPECT_TRUE(importer.schluesselVorhanden("BGB"));
    // Expects the normalised key and does not form it from its argument, so callers have to
    // normalise first.
    EXPECT_FALSE(importer.schluesselVorhanden("bgb"));
}

TEST(NamenInQuelle, AliasUndGespeicherteSchreibweise) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "StVO", .paragraph = "1", .inhalt = "x"})
        .norm({.gesetz = "SGB IX", .paragraph = "1", .inhalt = "y", .quelle = "lby"})
        .alias({.alias = "strassenverkehrsordnung", .gesetz = "StVO"});
    auto& db = bibliothek.db();
    EXPECT_EQ(GesetzImporter::aliasInQuelle("Straßenverkehrsordnung", "", db), "StVO");
    // Without an alias in that source the folded name is returned, in lower case and with ss for
    // ß, not the name as passed.
    EXPECT_EQ(GesetzImporter::aliasInQuelle("Straßenverkehrsordnung", "lby", db), "strassenverkehrsordnung");
    // The beginning of an alias is not enough; "strasse" comes back as a name without an alias.
    EXPECT_EQ(GesetzImporter::aliasInQuelle("Straße", "", db), "strasse");

    // Compares by key within one source, so case and the form of the numeral do not matter. Unlike
    // aliasInQuelle it reports a miss as nullopt.
    EXPECT_EQ(GesetzImporter::gespeicherteSchreibweise("stvo", "", db), "StVO");
    EXPECT_EQ(GesetzImporter::gespeicherteSchreibweise("sgb 9", "lby", db), "SGB IX");
    EXPECT_EQ(GesetzImporter::gespeicherteSchreibweise("stvo", "lby", db), std::nullopt);
}

TEST(NormNachschlagen, DatenbankfehlerGebenDasLeereErgebnis) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "x"})
        .gliederung({.gesetz = "BGB", .art = "norm", .bezeichnung = "Art 1", .paragraph = "1"});
    // Dropping the tables makes the queries fail while the connection stays usable, which stands
    // in for a damaged library.
    bibliothek.db().exec("DROP TABLE normen");
    bibliothek.db().exec("DROP TABLE gliederung");
    auto& importer = bibliothek.importer();
    EXPECT_EQ(importer.normNachschlagen(zitiert("BGB", "1")), std::nullopt);
    EXPECT_TRUE(importer.normKandidaten(zitiert("BGB", "1")).empty());
    EXPECT_EQ(importer.gesetzBerichtigen(zitiert("BGB", "1")).gesetz, "BGB");
    // The dropped outline said "Art 1" and would have rejected this paragraph citation. The result
    // is true because a failed read counts as no evidence.
    EXPECT_TRUE(importer.bezeichnungsartPasst(zitiert("BGB", "1")));
    EXPECT_TRUE(importer.gesetzeMitAnzahl().empty());
    EXPECT_FALSE(importer.schluesselVorhanden("BGB"));
    // The exception among these calls: here the database error reaches the caller, who has to
    // handle it.
    EXPECT_THROW(importer.gesetzeDerQuelle(""), SQLite::Exception);
}

TEST(NormNachschlagen, JedeAbfrageNutztEinenIndex) {
    Testbibliothek bibliothek;
    // Laws with odd numbers have the empty source, the others "lby". Aliases and outline rows are
    // added so that the statements below have rows to find in those tables as well.
    for (int i = 0; i < 50; ++i) {
        const std::string n = std::to_string(i);
        bibliothek.norm({.gesetz = "G" + n, .paragraph = n, .inhalt = "Text " + n, .quelle = i % 2 ? "" : "lby"})
            .alias({.alias = "alias " + n, .gesetz = "G" + n});
        bibliothek.gliederung(
            {.gesetz = "G" + n, .reihenfolge = i, .art = "norm", .bezeichnung = "§ " + n, .paragraph = n});
    }
    // Rows for the special steps: a Land suffix, an empty norm with its substitute, and an alias
    // that ends in a year.
    bibliothek.norm({.gesetz = "PolG", .paragraph = "8", .inhalt = "NRW", .quelle = "lnw"})
        .norm({.gesetz = "ÄndG", .paragraph = "5"})
        .norm({.gesetz = "ÄndG", .paragraph = "Art. 1 § 5", .inhalt = "Ersatz"});
    bibliothek.alias({.alias = "bauordnung 2019", .gesetz = "G3"});
    auto& importer = bibliothek.importer();

    // Starts counting after the inserts. The results of the calls are ignored, since the test is
    // about how SQLite reaches the rows.
    VollscanZaehler zaehler(bibliothek.db());
    importer.normNachschlagen(zitiert("G7", "7"));
    // Runs the extra query that looks for a substitute text.
    importer.normNachschlagen(zitiert("ÄndG", "5"));
    importer.normKandidaten(zitiert("Gl1", "3"));  // through every step down to the Land suffix
    importer.normNachschlagen(zitiert("PolG NRW", "8"));
    // Gets to G3 through the alias with a year, a search by the beginning of the alias that must
    // use an index too.
    importer.normNachschlagen(zitiert("Bauordnung", "3"));
    importer.gesetzBerichtigen(zitiert("Alias 4", "4"));
    importer.bezeichnungsartPasst(zitiert("G9", "9", true));
    importer.schluesselVorhanden("G1");
    // Guards against an empty record: without statements the check for scans would pass and prove
    // nothing.
    EXPECT_GT(zaehler.anweisungen, 10);
    EXPECT_THAT(zaehler.scans, testing::IsEmpty());
}

}  // namespace
