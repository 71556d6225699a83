#include "browser/gliederungszeilen.h"

#include <gtest/gtest.h>

#include "browser/gliederung.h"
#include "browser/gliederung_bausteine.h"

namespace browser {
namespace {

using namespace gliederung_bausteine;

// Buch 1 (Kauf, Miete) and Buch 2 (Straßenverkehr), with a norm before them.
std::vector<ZweigZeiger> kleinerBaum() {
    return baumBauen({
        norm(1, "1", "Anwendungsbereich"),
        gruppe(2, 1, "Allgemeiner Teil", "Buch 1"),
        gruppe(3, 2, "Kauf", "Titel 1"),
        norm(4, "433", "Vertragstypische Pflichten beim Kaufvertrag"),
        norm(5, "434", "Sachmangel"),
        gruppe(6, 2, "Miete", "Titel 2"),
        norm(7, "535", "Inhalt und Hauptpflichten des Mietvertrags"),
        gruppe(8, 1, "Änderungen im Straßenverkehr", "Buch 2"),
        norm(9, "900", "Übergang"),
    });
}

TEST(SichtbareZeilen, OhneFilterFolgenSieDemAufklappen) {
    const auto baum = kleinerBaum();
    struct Fall {
        std::set<long long> aufgeklappt;
        const char* zeilen;
    };
    const Fall faelle[] = {
        {{}, "1 2 8"},
        {{2}, "1 2 3 6 8"},
        {{2, 3}, "1 2 3 4 5 6 8"},
        {{3}, "1 2 8"},  // an open group inside a closed one stays hidden
        {{2, 6, 8}, "1 2 3 6 7 8 9"},
        {{4, 99}, "1 2 8"},  // ids of norms or of nothing change nothing
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ids(sichtbareZeilen(baum, "", f.aufgeklappt)), f.zeilen);
        EXPECT_EQ(ids(sichtbareZeilen(baum, " \t  ", f.aufgeklappt)), f.zeilen) << "a blank filter is no filter";
    }
}

TEST(SichtbareZeilen, FilterZeigtTrefferMitAllemDarunterUnabhaengigVomAufklappen) {
    const auto baum = kleinerBaum();
    struct Fall {
        const char* filter;
        const char* zeilen;
    };
    const Fall faelle[] = {
        {"kauf", "3 4 5"},                 // the group "Kauf" with all below, each row once
        {"  MIETE\t", "6 7"},              // trimmed, any case; the title "Mietvertrags" is inside the group
        {"sachmangel", "5"},               // a norm without its groups
        {"§ 434", "5"},                    // a norm's designation
        {"§ 535", "6 7"},                  // also the range label of the group holding only § 535
        {"buch 2", "8 9"},                 // a group's heading
        {"§§ 433–434", "3 4 5"},           // a group's range label
        {"änderungen im straßen", "8 9"},  // umlauts and ß lower-cased alike
        {"ÄNDERUNGEN", "8 9"},
        {"nichts davon", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(ids(sichtbareZeilen(baum, f.filter, {})), f.zeilen) << f.filter;
}

}  // namespace
}  // namespace browser
