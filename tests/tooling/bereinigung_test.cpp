#include "tooling/bereinigung.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testhilfe/testbibliothek.h"

namespace {

using testhilfe::Testbibliothek;
using tooling::Bereinigung::Fall;
using tooling::Bereinigung::Unklar;

struct Mitglied {
    std::string gesetz;
    bool mitStand = false;
};

// Every member holds the same two norms, so the members form one group of identical wording.
void gruppe(Testbibliothek& bib, const std::vector<Mitglied>& mitglieder, const std::string& quelle = "") {
    for (const auto& mitglied : mitglieder) {
        bib.norm({.gesetz = mitglied.gesetz, .paragraph = "1", .inhalt = "Erster Text", .quelle = quelle});
        bib.norm({.gesetz = mitglied.gesetz, .paragraph = "2", .inhalt = "Zweiter Text", .quelle = quelle});
        if (mitglied.mitStand)
            bib.stand({.gesetz = mitglied.gesetz, .quelle = quelle, .typ = "Stand", .kommentar = "zuletzt geändert"});
    }
}

struct PlanFall {
    const char* name;
    std::vector<Mitglied> mitglieder;
    std::vector<Fall> faelle;
    std::vector<Unklar> unklar;
};

TEST(Bereinigung, Plane) {
    const std::vector<PlanFall> tabelle = {
        {"Standangaben entscheiden", {{"AO", true}, {"AO 1977"}}, {{"", "AO", "AO 1977", 2, "trägt Standangaben"}}, {}},
        {"ohne Standangaben der Name ohne Jahreszahl",
         {{"AO"}, {"AO 1977"}},
         {{"", "AO", "AO 1977", 2, "ohne Jahreszahl"}},
         {}},
        {"Standangaben gehen vor der Jahreszahl",
         {{"AO"}, {"AO 1977", true}},
         {{"", "AO 1977", "AO", 2, "trägt Standangaben"}},
         {}},
        {"beide mit Standangaben", {{"AO", true}, {"AO 1977", true}}, {}, {{"", {"AO", "AO 1977"}, 2}}},
        {"beide mit Jahreszahl", {{"StVO 2013"}, {"StVO 1970"}}, {}, {{"", {"StVO 1970", "StVO 2013"}, 2}}},
        {"eine Jahreszahl ohne Leerraum zählt nicht",
         {{"AO1977"}, {"AO 1977"}},
         {{"", "AO1977", "AO 1977", 2, "ohne Jahreszahl"}},
         {}},
        {"drei Mitglieder, eines mit Standangaben",
         {{"A"}, {"B", true}, {"C"}},
         {{"", "B", "A", 2, "trägt Standangaben"}, {"", "B", "C", 2, "trägt Standangaben"}},
         {}},
        {"nur bewusst gleichlautende Gesetze", {{"WZG§4NATOBEK"}, {"WZG§4NLDBEK 1975"}}, {}, {}},
        {"nur teilweise bewusst gleichlautend",
         {{"WZG§4NATOBEK"}, {"WZG§4NLDBEK 1975"}, {"WZG"}},
         {},
         {{"", {"WZG", "WZG§4NATOBEK", "WZG§4NLDBEK 1975"}, 2}}},
    };
    for (const auto& fall : tabelle) {
        Testbibliothek bib;
        gruppe(bib, fall.mitglieder);
        const auto plan = tooling::Bereinigung::plane(bib.pfad());
        EXPECT_EQ(plan.faelle, fall.faelle) << fall.name;
        EXPECT_EQ(plan.unklar, fall.unklar) << fall.name;
    }
}

TEST(Bereinigung, PlaneOhneGruppenUndOhneDatei) {
    Testbibliothek bib;
    bib.norm({.gesetz = "A", .paragraph = "1", .inhalt = "a"}).norm({.gesetz = "B", .paragraph = "1", .inhalt = "b"});
    // The same wording in two sources is no group.
    gruppe(bib, {{"C"}}, "");
    gruppe(bib, {{"C"}}, "lby");
    const auto plan = tooling::Bereinigung::plane(bib.pfad());
    EXPECT_TRUE(plan.faelle.empty());
    EXPECT_TRUE(plan.unklar.empty());
    EXPECT_ANY_THROW(tooling::Bereinigung::plane(bib.pfad() + "-fehlt"));
}

}  // namespace
