#include "library/gesetzesverzeichnis.h"

#include "lesen_testbibliothek.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace verzeichnis = library::Gesetzesverzeichnis;
using verzeichnis::Eintrag;
using library::FussnotenEintrag;

std::string wiederholt(const std::string& zeichen, std::size_t anzahl) {
    std::string text;
    for (std::size_t i = 0; i < anzahl; ++i) text += zeichen;
    return text;
}

TEST(Gesetzesverzeichnis, OeffnenLegtKeineFehlendeBibliothekAn) {
    TemporaererOrdner ordner;
    const std::filesystem::path pfad = ordner.datei("normen.sqlite3");
    try {
        verzeichnis::oeffnen(pfad);
        FAIL() << "a missing library must not open";
    } catch (const SQLite::Exception& fehler) {
        EXPECT_STREQ(fehler.what(), "Keine Datenbank vorhanden");
    }
    EXPECT_EQ(verzeichnis::stand(pfad, "BGB", ""), library::GesetzesStand{});
    EXPECT_TRUE(verzeichnis::fussnoten(pfad, "BGB", "", std::nullopt).empty());
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST(Gesetzesverzeichnis, EinzelaufrufeOeffnenDieBibliothekLesend) {
    Testbibliothek bibliothek;
    bibliothek.norm("BGB", "1", "").stand("BGB", "", "stand", "Zuletzt geändert").fussnote("BGB", "", "", "Gesamtnote");
    EXPECT_EQ(verzeichnis::stand(bibliothek.pfad(), "bgb", "").standZeile(), "Stand: Zuletzt geändert");
    EXPECT_THAT(verzeichnis::fussnoten(bibliothek.pfad(), "BGB", "", std::nullopt),
                testing::ElementsAre(FussnotenEintrag{"", "Gesamtnote"}));
}

TEST(Gesetzesverzeichnis, NamensaufloesungUeberAliasUndGespeicherteSchreibweise) {
    Testbibliothek bibliothek;
    bibliothek.norm("SGB IX", "1", "Selbstbestimmung", "", "Titel").alias("teilhabegesetz", "SGB IX");
    bibliothek.alias("polizeigesetz", "PolG", "lnw").norm("PolG", "1", "NRW", "lnw");
    auto& db = bibliothek.db();

    for (const char* name : {"SGB IX", "sgb 9", "SGB  IX", "Teilhabegesetz", "TEILHABEGESETZ"}) {
        auto norm = verzeichnis::norm(db, name, "", "1");
        ASSERT_TRUE(norm) << name;
        EXPECT_EQ(norm->inhalt, "Selbstbestimmung") << name;
    }
    EXPECT_EQ(verzeichnis::norm(db, "SGB IX", "lby", "1"), std::nullopt);
    EXPECT_EQ(verzeichnis::norm(db, "SGB IX", "", "2"), std::nullopt);

    EXPECT_EQ(verzeichnis::aliasAufloesen(db, "Teilhabegesetz", ""), "SGB IX");
    EXPECT_EQ(verzeichnis::aliasAufloesen(db, "Polizeigesetz", "lnw"), "PolG");
    EXPECT_EQ(verzeichnis::aliasAufloesen(db, "Polizeigesetz", ""), "Polizeigesetz");
    EXPECT_EQ(verzeichnis::aliasAufloesen(db, "sgb 9", ""), "sgb 9");
}

TEST(Gesetzesverzeichnis, FlachesNormenverzeichnisInSpeicherreihenfolge) {
    Testbibliothek bibliothek;
    bibliothek.norm("G", "5", "", "", "Fünf")
        .norm("G", "Anlage 1", "")
        .norm("G", "Art. 3", "")
        .norm("G", "1", "", "", "Eins")
        .norm("G", "Anhang II", "")
        .norm("R", "5", "", "eu")
        .norm("R", "5", "", "coe")
        .norm("L", "5", "", "lby")
        .norm("X", "5", "", "unbekannt");
    auto& db = bibliothek.db();

    EXPECT_THAT(verzeichnis::normenVerzeichnis(db, "G", ""),
                testing::ElementsAre(Eintrag{0, "norm", 0, "", "Fünf", "§ 5", "5"},
                                     Eintrag{1, "norm", 0, "", "", "Anlage 1", "Anlage 1"},
                                     Eintrag{2, "norm", 0, "", "", "Art. 3", "Art. 3"},
                                     Eintrag{3, "norm", 0, "", "Eins", "§ 1", "1"},
                                     Eintrag{4, "norm", 0, "", "", "Anhang II", "Anhang II"}));
    const std::vector<std::pair<std::string, std::string>> quellen{
        {"R", "eu"}, {"R", "coe"}, {"L", "lby"}, {"X", "unbekannt"}};
    const std::vector<std::string> bezeichnungen{"Art. 5", "Art. 5", "§ 5", "§ 5"};
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        auto liste = verzeichnis::normenVerzeichnis(db, quellen[i].first, quellen[i].second);
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].bezeichnung, bezeichnungen[i]) << quellen[i].second;
    }
    EXPECT_TRUE(verzeichnis::gliederung(db, "G", "").empty());
}

TEST(Gesetzesverzeichnis, GespeicherteGliederungNachReihenfolge) {
    Testbibliothek bibliothek;
    bibliothek.norm("BGB", "1", "")
        .gliederung("BGB", "", 2, "norm", "§ 1", "1", "Beginn der Rechtsfähigkeit", 2)
        .gliederung("BGB", "", 1, "gruppe", "", "", "Allgemeiner Teil", 1, "Buch 1")
        .gliederung("BGB", "lby", 0, "gruppe", "", "", "anderes Land");
    const auto eintraege = verzeichnis::gliederung(bibliothek.db(), "bgb", "");
    EXPECT_THAT(eintraege, testing::ElementsAre(Eintrag{1, "gruppe", 1, "Buch 1", "Allgemeiner Teil", "", ""},
                                                Eintrag{2, "norm", 2, "", "Beginn der Rechtsfähigkeit", "§ 1", "1"}));
    EXPECT_TRUE(eintraege[0].istGruppe());
    EXPECT_FALSE(eintraege[1].istGruppe());
}

TEST(Gesetzesverzeichnis, WeggefalleneNormen) {
    Testbibliothek bibliothek;
    bibliothek.norm("G", "1", "(weggefallen)")
        .norm("G", "2", "§ 2 (aufgehoben)")
        .norm("G", "3", "Die Vorschrift ist aufgehoben, soweit sie Kosten regelt.")
        .norm("G", "4", "(weggefallen)" + wiederholt(" ", 48))  // 61 characters
        .norm("G", "5", "(weggefallen)" + wiederholt(" ", 47))  // 60 characters
        .norm("G", "6", "Geltende Fassung")
        .norm("G", "1", "(weggefallen)", "lby");
    EXPECT_EQ(verzeichnis::weggefalleneNormen(bibliothek.db(), "G", ""), (std::set<std::string>{"1", "2", "5"}));
}

TEST(Gesetzesverzeichnis, GrosseNormenAbMehrAls20000Zeichen) {
    Testbibliothek bibliothek;
    // Umlauts take two bytes each: the limit counts characters, not bytes.
    bibliothek.norm("G", "genau", wiederholt("ä", 20000))
        .norm("G", "groesser", wiederholt("ä", 20001))
        .norm("G", "klein", "kurz");
    EXPECT_EQ(verzeichnis::grosseNormen(bibliothek.db(), "G", ""), (std::set<std::string>{"groesser"}));
}

TEST(Gesetzesverzeichnis, Fussnoten) {
    Testbibliothek bibliothek;
    bibliothek.norm("G", "1", "")
        .fussnote("G", "", "5", "erste zu 5")
        .fussnote("G", "", "", "Gesetz")
        .fussnote("G", "", "5", "zweite zu 5")
        .fussnote("G", "lby", "5", "Land");
    auto& db = bibliothek.db();

    EXPECT_THAT(verzeichnis::fussnoten(db, "G", "", "5"),
                testing::ElementsAre(FussnotenEintrag{"5", "erste zu 5"}, FussnotenEintrag{"5", "zweite zu 5"}));
    EXPECT_THAT(verzeichnis::fussnoten(db, "G", "", std::nullopt), testing::ElementsAre(FussnotenEintrag{"", "Gesetz"}));
    const auto jeParagraph = verzeichnis::fussnotenJeParagraph(db, "G", "");
    ASSERT_EQ(jeParagraph.size(), 2u);
    EXPECT_THAT(jeParagraph.at("5"), testing::ElementsAre(FussnotenEintrag{"5", "erste zu 5"},
                                                          FussnotenEintrag{"5", "zweite zu 5"}));
    EXPECT_THAT(jeParagraph.at(""), testing::ElementsAre(FussnotenEintrag{"", "Gesetz"}));
}

TEST(Gesetzesverzeichnis, StandDesGesetzes) {
    Testbibliothek bibliothek;
    bibliothek.norm("EStG", "1", "")
        .stand("EStG", "", "Inkrafttreten", "2027-01-01")
        .stand("EStG", "", "Verkuendung", "BGBl. I Nr. 5")
        .stand("EStG", "", "stand", "Neugefasst;");
    const auto stand = verzeichnis::stand(bibliothek.db(), "estg", "");
    EXPECT_EQ(stand.kennzeichnung("2026-12-31"), "Noch nicht in Kraft – gilt ab 01.01.2027 · verkündet: BGBl. I Nr. 5");
    EXPECT_EQ(stand.standZeile(), "Stand: Neugefasst");
    EXPECT_EQ(verzeichnis::stand(bibliothek.db(), "EStG", "lby"), library::GesetzesStand{});
}

TEST(Gesetzesverzeichnis, AliasZieleGefaltetOderGrossgeschrieben) {
    Testbibliothek bibliothek;
    bibliothek.alias("bgb", "BGB").alias("BGB", "BGB-Land", "lby").alias("bgbx", "Anderes");
    for (const char* name : {"bgb", "BGB", "Bgb"}) {
        EXPECT_THAT(verzeichnis::aliasZiele(bibliothek.db(), name),
                    testing::UnorderedElementsAre(verzeichnis::AliasZiel{"BGB", ""},
                                                  verzeichnis::AliasZiel{"BGB-Land", "lby"}))
            << name;
    }
}

TEST(Gesetzesverzeichnis, UnlesbareZeilenGebenDasLeereErgebnis) {
    Testbibliothek bibliothek;
    bibliothek.norm("G", "1", "(weggefallen)").fussnote("G", "", "1", "Note").stand("G", "", "stand", "x");
    auto& db = bibliothek.db();
    // A library from an older build whose outline holds a level that is not a number.
    bibliothek.gliederung("G", "", 0, "norm", "§ 1", "1");
    db.exec("UPDATE gliederung SET stufe = 'eins'");
    EXPECT_TRUE(verzeichnis::gliederung(db, "G", "").empty());

    db.exec("DROP TABLE gesetz_stand");
    db.exec("DROP TABLE norm_fussnote");
    EXPECT_EQ(verzeichnis::stand(db, "G", ""), library::GesetzesStand{});
    EXPECT_TRUE(verzeichnis::fussnoten(db, "G", "", "1").empty());
    EXPECT_TRUE(verzeichnis::fussnotenJeParagraph(db, "G", "").empty());
    EXPECT_EQ(verzeichnis::weggefalleneNormen(db, "G", ""), (std::set<std::string>{"1"}));
}

TEST(Gesetzesverzeichnis, AbfragenEinesGesetzesNutzenIndizes) {
    Testbibliothek bibliothek;
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        bibliothek.norm("G" + n, "1", "Kündigung " + n, i % 2 ? "" : "lby", "Titel")
            .stand("G" + n, "", "stand", n)
            .fussnote("G" + n, "", "1", n)
            .alias("alias " + n, "G" + n)
            .gliederung("G" + n, "", 0, "norm", "§ 1", "1");
    }
    auto& db = bibliothek.db();

    VollscanZaehler zaehler(db);
    verzeichnis::stand(db, "g7", "");
    verzeichnis::norm(db, "G7", "", "1");
    verzeichnis::normenVerzeichnis(db, "G7", "");
    verzeichnis::gliederung(db, "G7", "");
    verzeichnis::weggefalleneNormen(db, "G7", "");
    verzeichnis::grosseNormen(db, "G7", "");
    verzeichnis::fussnotenJeParagraph(db, "G7", "");
    verzeichnis::fussnoten(db, "G7", "", "1");
    verzeichnis::aliasZiele(db, "Alias 7");
    verzeichnis::aliasAufloesen(db, "Alias 7", "");
    EXPECT_EQ(verzeichnis::normenSuchen(db, "G7", "", "kündigung", 60).size(), 1u);
    EXPECT_GT(zaehler.anweisungen, 15);
    EXPECT_THAT(zaehler.scans, testing::IsEmpty());
}

}  // namespace
