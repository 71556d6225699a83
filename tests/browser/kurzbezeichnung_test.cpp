#include "browser/kurzbezeichnung.h"

#include <gtest/gtest.h>

namespace browser {
namespace {

TEST(Kurzbezeichnung, KuerztLangeBezeichnungenUndNenntDasLand) {
    struct Fall {
        const char* gesetz;
        const char* quelle;
        const char* langname;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"ABCDEFGHIJKLMNOP", "", "", "ABCDEFGHIJKLMNOP"},       // 16 stay whole
        {"ABCDEFGHIJKLMNOPQ", "", "", "ABCDEFGHIJKLMNO…"},      // 17 become 15 and the ellipsis
        {"Verordnung zur Abcdefg", "", "", "Verordnung zur…"},  // the blank at the cut goes
        {"SGV-NRW-2232-01", "lnw", "Schulgesetz für das Land Nordrhein-Westfalen", "Schulgesetz für… · NRW"},
        {"BayBO", "lby", "Bayerische Bauordnung", "BayBO · Bayern"},
        {"BGB", "", "Bürgerliches Gesetzbuch", "BGB"},
        {"DSGVO", "eu", "Datenschutz-Grundverordnung", "DSGVO"},
        {"EMRK", "coe", "", "EMRK"},
        {"XYZ", "zz", "", "XYZ"},  // a code that names no jurisdiction has no suffix
        // Characters, not bytes: 16 umlauts stay, the 17th cuts; a combining mark stays with its letter.
        {"ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄ", "", "", "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄ"},
        {"ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖ", "", "", "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ…"},
        {"abcdefghijklmne\u0301xy", "", "", "abcdefghijklmne\u0301…"},
    };
    for (const auto& f : faelle) EXPECT_EQ(kurzbezeichnung(f.gesetz, f.quelle, f.langname), f.erwartet) << f.gesetz;
}

TEST(Kurzbezeichnung, HinweisNenntLangnamenUndWarumDasGesetzAngebotenWird) {
    EXPECT_EQ(schnellwahlHinweis(true, "BGB", "Zivilprozessordnung"),
              "Zivilprozessordnung – oft zusammen mit BGB geöffnet");
    EXPECT_EQ(schnellwahlHinweis(false, "BGB", "Zivilprozessordnung"), "Zivilprozessordnung – zuletzt geöffnet");
    EXPECT_EQ(schnellwahlHinweis(false, "BGB", ""), "zuletzt geöffnet");
    EXPECT_EQ(schnellwahlHinweis(true, "StGB", ""), "oft zusammen mit StGB geöffnet");
}

}  // namespace
}  // namespace browser
