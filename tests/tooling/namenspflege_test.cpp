/*
 * Checks how outdated law names are found by comparing the names that source documents list with
 * the names stored in the library. The list of documents passes through a JSON file, written by
 * schreibeErhebung and read by ladeErhebung, while bestand supplies the stored counts; veraltete
 * takes both and reports. The last test covers the number parser NormKopf::nummer.
 */
#include "tooling/pflege/namenspflege.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "basis/dateien.h"
#include "testhilfe/testbibliothek.h"
#include "tooling/portal/norm_kopf.h"

using testhilfe::TemporaererOrdner;
using testhilfe::Testbibliothek;

namespace {

using tooling::QuellDokument;
using tooling::VeralteterName;
namespace Namenspflege = tooling::Namenspflege;

// One table row: documents and stored counts go in, the expected report comes out. The name is
// printed on failure, since the rows share one assertion.
struct VeralteteFall {
    const char* name;
    std::vector<QuellDokument> dokumente;
    std::map<std::string, std::int64_t> bestand;
    std::vector<VeralteterName> erwartet;
};

TEST(Namenspflege, Veraltete) {
    // A name is reported when one document alone lists it, it is stored, it is nobody's official
    // abbreviation, and an official abbreviation of that document is stored as well. Names are
    // compared folded: in the second row "Gueg" matches the stored "GÜG" with 12 norms and
    // "GrdstVG" matches "GRDSTVG", so "Gueg" is reported with 12. "GrundstVG" is not stored and
    // drops out.
    const std::vector<VeralteteFall> faelle = {
        {"gefaltet verglichen, gemeldet in der Schreibweise des Dokuments",
         {{"gueg", {"GÜG", "Gueg"}, {"GÜG"}}},
         {{"GÜG", 12}},
         {}},
        {"ein nur gelisteter Name, der in anderer Form gespeichert ist",
         {{"gueg", {"Gueg", "GrundstVG"}, {"GrdstVG"}}},
         {{"GÜG", 12}, {"GRDSTVG", 30}},
         {{"Gueg", "gueg", {"GrdstVG"}, 12}}},
        {"zwei Dokumente listen den Namen",
         {{"a", {"Alt", "A"}, {"A"}}, {"b", {"alt", "B"}, {"B"}}},
         {{"A", 1}, {"B", 2}, {"ALT", 3}},
         {}},
        {"zwei Einträge mit derselben Kennung zählen als ein Nutzer",
         {{"a", {"Alt", "A"}, {"A"}}, {"a", {"Alt"}, {"A"}}},
         {{"A", 1}, {"Alt", 3}},
         {{"Alt", "a", {"A"}, 3}}},
        {"ein Name, der irgendwo amtliche Abkürzung ist",
         {{"a", {"A", "B"}, {"A"}}, {"b", {"X"}, {"b"}}},
         {{"A", 1}, {"B", 2}},
         {}},
        {"amtliche Abkürzung nicht gespeichert", {{"a", {"Alt", "A"}, {"A"}}}, {{"Alt", 3}}, {}},
        {"ohne amtliche Abkürzung", {{"a", {"Alt"}, {}}}, {{"Alt", 3}}, {}},
        {"leerer Name und nur einmal gemeldet, sortiert nach Codepunkten",
         {{"a", {"", "b-alt", "ZZ", "zz", "A"}, {"A"}}, {"c", {"C-alt"}, {"C"}}},
         {{"A", 1}, {"ZZ", 5}, {"b-alt", 6}, {"C", 1}, {"c-alt", 2}, {"", 9}},
         {{"C-alt", "c", {"C"}, 2}, {"ZZ", "a", {"A"}, 5}, {"b-alt", "a", {"A"}, 6}}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Namenspflege::veraltete(fall.dokumente, fall.bestand), fall.erwartet) << fall.name;
    }
}

TEST(Namenspflege, SchreibenUndLesenGibtGleicheDokumente) {
    TemporaererOrdner ordner;
    // Neither folder exists yet, so writing has to create both.
    const auto datei = ordner.pfad() / "neu" / "tiefer" / "namen-bund.json";
    const std::vector<QuellDokument> dokumente = {
        {"bgb", {"BGB"}, {"BGB"}}, {"gueg", {"GÜG", "Gueg"}, {}}, {"leer", {}, {"L"}}};
    Namenspflege::schreibeErhebung(dokumente, datei);
    EXPECT_EQ(Namenspflege::ladeErhebung(datei), dokumente);

    // Replacing keeps no temporary file behind.
    Namenspflege::schreibeErhebung({dokumente[0]}, datei);
    // One document instead of three: the second write replaces the content and does not append.
    EXPECT_EQ(Namenspflege::ladeErhebung(datei).size(), 1u);
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(datei.parent_path()), std::filesystem::directory_iterator{}),
        1);
}

TEST(Namenspflege, DieDateiHaeltDieMitgliederSortiertUndEingerueckt) {
    TemporaererOrdner ordner;
    const auto datei = ordner.pfad() / "namen.json";
    Namenspflege::schreibeErhebung({{"bgb", {"BGB"}, {"BGB"}}, {"x", {}, {}}}, datei);
    // Compared as exact text: members in alphabetical order, two spaces per level, empty lists on
    // one line and a line break at the end. A change of the layout fails here even if the data
    // still reads back the same.
    EXPECT_EQ(*basis::dateiLesen(datei),
              "[\n"
              "  {\n"
              "    \"amtabk\": [\n"
              "      \"BGB\"\n"
              "    ],\n"
              "    \"namen\": [\n"
              "      \"BGB\"\n"
              "    ],\n"
              "    \"slug\": \"bgb\"\n"
              "  },\n"
              "  {\n"
              "    \"amtabk\": [],\n"
              "    \"namen\": [],\n"
              "    \"slug\": \"x\"\n"
              "  }\n"
              "]\n");
}

TEST(Namenspflege, LesenVerlangtEinenTextSlugUndTextlisten) {
    TemporaererOrdner ordner;
    const auto datei = ordner.pfad() / "namen.json";
    // A list that is null or absent reads as empty, and unknown members such as "weiteres" are
    // ignored.
    basis::dateiAtomarSchreiben(datei, R"([{"slug":"a","namen":null,"weiteres":1},{"slug":"b","amtabk":["B"]}])");
    EXPECT_EQ(Namenspflege::ladeErhebung(datei), (std::vector<QuellDokument>{{"a", {}, {}}, {"b", {}, {"B"}}}));

    // In turn: no content, an object instead of the list, an element that is no object, a missing
    // slug, a slug that is no text, a text instead of a list, a number inside a list, and JSON
    // that breaks off.
    for (const char* kaputt : {"", "{}", "[1]", R"([{"namen":["A"]}])", R"([{"slug":3}])",
                               R"([{"slug":"a","namen":"A"}])", R"([{"slug":"a","amtabk":[1]}])", "[{\"slug\":"}) {
        basis::dateiAtomarSchreiben(datei, kaputt);
        EXPECT_THROW(Namenspflege::ladeErhebung(datei), std::runtime_error) << kaputt;
    }
    EXPECT_THROW(Namenspflege::ladeErhebung(ordner.pfad() / "fehlt.json"), std::runtime_error);
}

TEST(Namenspflege, BestandZaehltDieNormenJeGespeichertemNamen) {
    Testbibliothek bib;
    bib.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "a"})
        .norm({.gesetz = "BGB", .paragraph = "2", .inhalt = "b"})
        .norm({.gesetz = "GÜG", .paragraph = "1", .inhalt = "c"})
        .norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "d", .quelle = "lby"});
    bib.db().exec("INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt) VALUES ('', '', '1', '', 'e')");
    // BGB counts 2, not 3, because its third norm belongs to lby. The row with the empty law name
    // is left out.
    EXPECT_EQ(Namenspflege::bestand(bib.pfad(), ""), (std::map<std::string, std::int64_t>{{"BGB", 2}, {"GÜG", 1}}));
    EXPECT_TRUE(Namenspflege::bestand(bib.pfad(), "lbw").empty());

    TemporaererOrdner ordner;
    const auto fehlt = ordner.datei("fehlt.sqlite3");
    EXPECT_THROW(Namenspflege::bestand(fehlt, ""), SQLite::Exception);
    // Opening for reading must not create the database, otherwise a mistyped path would leave an
    // empty one behind.
    EXPECT_FALSE(std::filesystem::exists(fehlt));
}

TEST(NormKopf, ErsteNummerMitBuchstabe) {
    // The first number counts, together with a letter directly behind it, in lower case: "§ 5b
    // Abs. 2" gives "5b" and ignores the 2. Without a digit there is no result.
    const std::vector<std::pair<const char*, std::optional<std::string>>> faelle = {
        {"§ 12A BGB", "12a"}, {"Art. 3", "3"}, {"§ 5b Abs. 2", "5b"}, {"Anlage", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(tooling::NormKopf::nummer(text), erwartet) << text;
}

}  // namespace
