#include "tooling/pflege/nachbesserung.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testhilfe/testbibliothek.h"
#include "tooling/import/gespeicherte_gesetze.h"
#include "tooling/import/speichern.h"
#include "tooling/satznummern/satznummern_anwenden.h"

namespace {

using testhilfe::Testbibliothek;

std::string inhalt(SQLite::Database& db, const std::string& gesetz, int nummer = 0) {
    SQLite::Statement abfrage(db, "SELECT inhalt FROM normen WHERE gesetz = ? ORDER BY id LIMIT 1 OFFSET ?");
    abfrage.bind(1, gesetz);
    abfrage.bind(2, nummer);
    return abfrage.executeStep() ? abfrage.getColumn(0).getString() : "<keine Zeile>";
}

std::optional<std::string> beleg(SQLite::Database& db, const std::string& gesetz) {
    SQLite::Statement abfrage(
        db, "SELECT absaetze || '|' || ifnull(beleg, '') FROM satzzaehlung_berechnet WHERE gesetz = ?");
    abfrage.bind(1, gesetz);
    if (!abfrage.executeStep()) return std::nullopt;
    return abfrage.getColumn(0).getString();
}

// Stores the text as the store step does: numbered, with its proof.
void nummeriert(Testbibliothek& bib, const std::string& gesetz, const std::string& text) {
    bib.norm({.gesetz = gesetz,
              .paragraph = "1",
              .inhalt = tooling::satznummernMitBeleg(bib.importer(), text, gesetz, "", "1")});
}

TEST(Textregeln, SchreibtNurNormenZurueckDieSichAendern) {
    Testbibliothek bib;
    bib.norm({.gesetz = "A", .paragraph = "1", .inhalt = "Nach §12Die Frist läuft."});
    nummeriert(bib, "B", "(1) Das gilt. Das auch.");
    bib.norm({.gesetz = "C", .paragraph = "1", .inhalt = "¹Nur ein Satz."});
    bib.norm({.gesetz = "D", .paragraph = "5", .inhalt = "Gemäß §3Der Text. Noch ein Satz."});
    bib.norm({.gesetz = "D", .paragraph = "5", .inhalt = "Zweite Fassung nach §3Der Text. Noch einer."});
    bib.norm({.gesetz = "E", .paragraph = "1", .inhalt = "(1) Nach §4aDie Regel gilt. Sie gilt immer."});
    bib.norm({.gesetz = "F", .paragraph = "1", .inhalt = "Nach § 3 gilt Anlage 2Das Weitere."});
    bib.norm({.gesetz = "G", .paragraph = "1", .inhalt = "Ohne Befund."});
    const std::string bVorher = inhalt(bib.db(), "B");
    const auto bBeleg = beleg(bib.db(), "B");
    ASSERT_TRUE(bBeleg);

    EXPECT_EQ(tooling::wendeTextregelnAn(bib.importer()), 5);

    const auto wortlaut = [&](const std::string& gesetz) {
        return tooling::wortlautOhneSatznummern(bib.importer(), inhalt(bib.db(), gesetz), gesetz, "", "1");
    };
    EXPECT_EQ(wortlaut("A"), "Nach §12 Die Frist läuft.");
    // Selected for its numbers, but its wording passes the rules: untouched, proof kept.
    EXPECT_EQ(inhalt(bib.db(), "B"), bVorher);
    EXPECT_EQ(beleg(bib.db(), "B"), bBeleg);
    EXPECT_EQ(wortlaut("C"), "Nur ein Satz.");
    // A paragraph stored twice is written without numbers and without a proof.
    EXPECT_EQ(inhalt(bib.db(), "D", 0), "Gemäß §3 Der Text. Noch ein Satz.");
    EXPECT_EQ(inhalt(bib.db(), "D", 1), "Zweite Fassung nach §3 Der Text. Noch einer.");
    EXPECT_EQ(beleg(bib.db(), "D"), std::nullopt);
    // A unique paragraph is numbered afresh with a proof of its own.
    EXPECT_NE(inhalt(bib.db(), "E"), "(1) Nach §4a Die Regel gilt. Sie gilt immer.");
    EXPECT_EQ(wortlaut("E"), "(1) Nach §4a Die Regel gilt. Sie gilt immer.");
    EXPECT_TRUE(beleg(bib.db(), "E"));
    EXPECT_EQ(inhalt(bib.db(), "F"), "Nach § 3 gilt Anlage 2Das Weitere.");

    // What the store step would have stored already: a second run finds nothing more.
    EXPECT_EQ(tooling::wendeTextregelnAn(bib.importer()), 0);
    // And the sentence-number pass agrees with every text written here.
    EXPECT_EQ(tooling::wendeSatznummernAn(bib.importer()).normen(), 0);
}

TEST(Textregeln, EinFehlerNimmtDieGanzeNachbesserungZurueck) {
    Testbibliothek bib;
    bib.norm({.gesetz = "A", .paragraph = "1", .inhalt = "Nach §12Die Frist läuft."});
    nummeriert(bib, "B", "(1) Das gilt. Das auch.");
    // A proof for a paragraph that is now stored twice cannot be undone.
    bib.norm({.gesetz = "B", .paragraph = "1", .inhalt = "¹Noch einer."});
    EXPECT_THROW(tooling::wendeTextregelnAn(bib.importer()), tooling::SatznummernFehler);
    EXPECT_EQ(inhalt(bib.db(), "A"), "Nach §12Die Frist läuft.");
    EXPECT_EQ(inhalt(bib.db(), "B", 1), "¹Noch einer.");
}

TEST(Textregeln, StartetNichtInEinerOffenenTransaktion) {
    Testbibliothek bib;
    bib.norm({.gesetz = "A", .paragraph = "1", .inhalt = "Nach §12Die Frist läuft."});
    EXPECT_THROW(bib.importer().mitSicherungspunkt([&] { tooling::wendeTextregelnAn(bib.importer()); }),
                 SQLite::Exception);
    EXPECT_EQ(inhalt(bib.db(), "A"), "Nach §12Die Frist läuft.");
}

}  // namespace
