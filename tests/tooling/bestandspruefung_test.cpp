/*
 * Checks the inspection of a finished library. pruefe() takes the library and, if given, a package
 * and a manifest, and returns findings in a fixed order, each with a name, a verdict and a
 * message; the result is in order as long as no finding failed. The fixture keeps the files in a
 * temporary folder, Quelldatenbank fills the library, and manifest() writes the counts to compare
 * with. Where a test has to drop a table or try one rule closely, it calls the single check on the
 * open database instead.
 */
#include "tooling/pruefung/bestandspruefung.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "basis/dateien.h"
#include "basis/sqlite.h"
#include "befund_ausgabe.h"
#include "library/bibliothek_manifest.h"
#include "quelldatenbank.h"
#include "testhilfe/temporaerer_ordner.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::TemporaererOrdner;
namespace pruefung = tooling::Bestandspruefung;
using pruefung::Befund;

// Passed wherever sample texts are not the subject; otherwise findings for them would be added to
// the expected lists.
const std::vector<pruefung::Stichprobe> keineProben;

std::vector<std::string> namen(const pruefung::Ergebnis& ergebnis) {
    std::vector<std::string> liste;
    for (const auto& befund : ergebnis.befunde) liste.push_back(befund.name);
    return liste;
}

// Returns the first finding of that name, or null if the check reported none. The pointer leads
// into the given result, so with a temporary such as pruefen() it may be used only within the same
// expression.
const Befund* befund(const pruefung::Ergebnis& ergebnis, const std::string& name) {
    auto stelle =
        std::find_if(ergebnis.befunde.begin(), ergebnis.befunde.end(), [&](const Befund& b) { return b.name == name; });
    return stelle == ergebnis.befunde.end() ? nullptr : &*stelle;
}

class Pruefe : public ::testing::Test {
protected:
    // These two only name the paths. A test that wants a library or a manifest has to create the
    // file first.
    fs::path bestand() const { return ordner.pfad() / "normen.sqlite3"; }
    fs::path manifestPfad() const { return ordner.pfad() / "bibliothek.json"; }

    // Federal law is called "bund" here, while its rows carry an empty source. Size and checksum
    // are not set, so this manifest suits the tests of counts, not those with a package. Calling
    // it again replaces the earlier file.
    void manifest(const std::map<std::string, std::int64_t>& quellen, const std::string& version = "2026.1.2") {
        library::BibliothekManifest m;
        m.version = version;
        m.gebaut = "2026-01-02T03:04:05Z";
        m.quellen = quellen;
        m.datei = "normen.sqlite3.lzfse";
        m.format = 1;
        m.mindestApp = "0.1.0";
        basis::dateiAtomarSchreiben(manifestPfad(), m.jsonDaten());
    }

    pruefung::Ergebnis pruefen(const std::vector<pruefung::Stichprobe>& proben = keineProben) {
        // With neither package nor manifest there is nothing to compare with, so the findings
        // "Paket" and "Zahlen" are left out altogether.
        return pruefung::pruefe(bestand(), std::nullopt, std::nullopt, proben);
    }

    TemporaererOrdner ordner;
};

TEST_F(Pruefe, EineGesundeBibliothekInDerReihenfolgeDerPruefungen) {
    // The object is a temporary and ends with this statement, before pruefe() opens the file.
    Quelldatenbank(bestand())
        .normen("", "BGB", 3)
        .normen("lnw", "LBO NRW", 2)
        .nummerierteNorm("", "GG", "1", "(1) Das gilt. Das auch.")
        .alias("bgb 2002", "BGB", "")
        .vorgemerkt("", "ALT", "2026-01-01")
        .vorgemerkt("lnw", "ALT NRW", "2026-01-01")
        .vorgemerkt("lnw", "ALT2 NRW", "2026-01-01");
    // Three norms of BGB and one of GG make 4 for "bund", two of LBO NRW make 2 for "lnw",
    // together the 6 reported under "Normen".
    manifest({{"bund", 4}, {"lnw", 2}});
    const auto ergebnis = pruefung::pruefe(bestand(), std::nullopt, manifestPfad(), keineProben);
    // Comparing the whole list fixes the order of the checks as well as their wording. Under
    // "Vorgemerkt" the source with more laws comes first, lnw with 2 before Bund with 1.
    const std::vector<Befund> erwartet{
        {"Unversehrtheit", true, "ok"},
        {"Normen", true, "6 in 2 Quellen"},
        {"Quellen", true, "Bund 4, lnw 2"},
        {"Zahlen", true, "wie im Manifest 2026.1.2"},
        {"Doppelgänger", true, "keine"},
        {"Satznummern", true, "1 Belege unverändert"},
        {"Auffangnamen", true, "1 führen auf ein vorhandenes Gesetz"},
        {"Vorgemerkt", true,
         "3 Gesetze fehlten im letzten Lauf (lnw 2, Bund 1) — fehlen sie im nächsten wieder, fallen sie weg"},
        {"Selbst befristet", true, "keine"},
    };
    EXPECT_EQ(ergebnis.befunde, erwartet);
    EXPECT_TRUE(ergebnis.istInOrdnung());
    EXPECT_TRUE(ergebnis.fehler().empty());
    // A result without findings counts as in order.
    EXPECT_TRUE(pruefung::Ergebnis{}.istInOrdnung());
}

TEST_F(Pruefe, ManifestPaketUndBestandFehlen) {
    Quelldatenbank(bestand()).normen("", "BGB", 1);
    EXPECT_EQ(namen(pruefen()).front(), "Unversehrtheit");
    for (const auto& name : namen(pruefen())) EXPECT_TRUE(name != "Paket" && name != "Zahlen") << name;

    const auto fehlt = ordner.pfad() / "fehlt.json";
    // The library's own path stands in as the package. Without a readable manifest there is no
    // checksum to hold it against, so "Unversehrtheit" follows directly after the manifest finding
    // and no "Paket" appears.
    const auto ohneManifest = pruefung::pruefe(bestand(), bestand(), fehlt, keineProben);
    EXPECT_EQ(ohneManifest.befunde.front(), (Befund{"Manifest", false, "nicht lesbar: " + fehlt.string()}));
    EXPECT_EQ(ohneManifest.befunde.at(1).name, "Unversehrtheit");
    EXPECT_FALSE(ohneManifest.istInOrdnung());
    EXPECT_EQ(ohneManifest.fehler(), std::vector<Befund>{ohneManifest.befunde.front()});

    const auto keinBestand = ordner.pfad() / "kein.sqlite3";
    // If the library cannot be opened, the inspection stops there: samples are requested, yet the
    // one finding is all that comes back.
    const auto nichtOffen = pruefung::pruefe(keinBestand, std::nullopt, std::nullopt, pruefung::stichproben());
    const std::vector<Befund> nurBestand{{"Bestand", false, "nicht zu öffnen: " + keinBestand.string()}};
    EXPECT_EQ(nichtOffen.befunde, nurBestand);
    // The inspection must not create the file it was asked to look at.
    EXPECT_FALSE(fs::exists(keinBestand));
}

TEST_F(Pruefe, PaketGegenManifest) {
    Quelldatenbank(bestand()).normen("", "BGB", 1);
    const auto paket = ordner.pfad() / "paket.bin";
    // Ten bytes, matching the size set in the manifest below.
    basis::dateiAtomarSchreiben(paket, "0123456789");
    library::BibliothekManifest m;
    m.version = "1";
    m.quellen = {{"bund", 1}};
    m.groesse = 10;
    m.sha256 = library::BibliothekManifest::dateiPruefsummeHex(paket);
    basis::dateiAtomarSchreiben(manifestPfad(), m.jsonDaten());
    auto ergebnis = pruefung::pruefe(bestand(), paket, manifestPfad(), keineProben);
    EXPECT_EQ(ergebnis.befunde.front(), (Befund{"Paket", true, "Prüfsumme stimmt (10 Bytes)"}));
    // Only the last digit changes and the length stays ten, so the size still fits and the
    // checksum alone reveals the difference.
    basis::dateiAtomarSchreiben(paket, "0123456788");
    ergebnis = pruefung::pruefe(bestand(), paket, manifestPfad(), keineProben);
    EXPECT_EQ(ergebnis.befunde.front(), (Befund{"Paket", false, "Prüfsumme stimmt nicht"}));
}

TEST_F(Pruefe, LeereBibliothekUndZahlenGegenDasManifest) {
    Quelldatenbank db(bestand());
    manifest({{"bund", 10}, {"lnw", 5}, {"lsa", 0}});
    auto ergebnis = pruefung::pruefe(bestand(), std::nullopt, manifestPfad(), keineProben);
    EXPECT_EQ(*befund(ergebnis, "Normen"), (Befund{"Normen", false, "0 in 0 Quellen"}));
    // With no rows there are no sources to list, so this finding is left out instead of being
    // reported as empty.
    EXPECT_EQ(befund(ergebnis, "Quellen"), nullptr);

    // Differences count in both directions: lnw has 4 norms where the manifest says 5, and lby has
    // 2 but no entry at all, hence "statt nichts".
    db.normen("", "BGB", 10).normen("lnw", "A", 4).normen("lby", "B", 2);
    manifest({{"bund", 10}, {"lnw", 5}});
    ergebnis = pruefung::pruefe(bestand(), std::nullopt, manifestPfad(), keineProben);
    EXPECT_EQ(*befund(ergebnis, "Zahlen"), (Befund{"Zahlen", false, "lnw: 4 statt 5; lby: 2 statt nichts"}));
    EXPECT_EQ(*befund(ergebnis, "Quellen"), (Befund{"Quellen", true, "Bund 10, lnw 4, lby 2"}));

    // The counts of the other sources now agree. What remains is lsa, which the manifest lists
    // with 0 while the library holds no row of it; the sets of sources must match, not just the
    // numbers.
    manifest({{"bund", 10}, {"lby", 2}, {"lnw", 4}, {"lsa", 0}});
    ergebnis = pruefung::pruefe(bestand(), std::nullopt, manifestPfad(), keineProben);
    EXPECT_EQ(*befund(ergebnis, "Zahlen"), (Befund{"Zahlen", false, "lsa: 0 statt 0"}));
}

TEST_F(Pruefe, Doppelgaenger) {
    Quelldatenbank db(bestand());
    // These two laws may share their wording and are not reported. The pair of federal laws below
    // is reported, although its text is the same "Gleich"; that text also occurs in both sources,
    // but only names within one source are paired.
    db.norm("lbe", "GRAEFESTRERHV BE", "1", "Gleich").norm("lbe", "LUISENSTERHV BE", "1", "Gleich");
    EXPECT_EQ(*befund(pruefen(), "Doppelgänger"), (Befund{"Doppelgänger", true, "keine"}));
    db.norm("", "AbcG", "1", "Gleich").norm("", "XyzG", "1", "Gleich");
    EXPECT_EQ(*befund(pruefen(), "Doppelgänger"), (Befund{"Doppelgänger", false, "Bund: AbcG = XyzG"}));
}

TEST_F(Pruefe, Auffangnamen) {
    Quelldatenbank db(bestand());
    db.norm("", "BGB", "1", "Text").norm("lnw", "LBO NRW", "1", "Text");
    // Eleven aliases that lead somewhere: the five with odd numbers go to "bgb", which finds the
    // stored "BGB" regardless of case, and the six with even numbers go to "LBO NRW" in lnw.
    for (int i = 0; i < 11; ++i) db.alias("a" + std::to_string(i), i % 2 ? "bgb" : "LBO NRW", i % 2 ? "" : "lnw");
    // Nine aliases that lead nowhere, making 20 in all. The message spells out eight and counts
    // the ninth as "1 weitere". n9 is federal, so that it can show below that a federal name gets
    // no source in brackets.
    for (int i = 1; i <= 9; ++i) db.alias("n" + std::to_string(i), "Fehlt" + std::to_string(i), i == 9 ? "" : "lby");
    EXPECT_EQ(pruefung::auffangnamenPruefen(db.db()),
              (Befund{"Auffangnamen", false,
                      "9 von 20 zeigen ins Leere: n1 → Fehlt1 (lby); n2 → Fehlt2 (lby); n3 → Fehlt3 (lby); n4 → Fehlt4 "
                      "(lby); n5 → Fehlt5 (lby); n6 → Fehlt6 (lby); n7 → Fehlt7 (lby); n8 → Fehlt8 (lby) (und 1 "
                      "weitere)"}));
    // Eleven good aliases remain, and n9 is added back, which gives 1 of 12.
    db.db().exec("DELETE FROM gesetz_alias WHERE alias LIKE 'n%'");
    db.alias("n9", "Fehlt9", "");
    EXPECT_EQ(pruefung::auffangnamenPruefen(db.db()),
              (Befund{"Auffangnamen", false, "1 von 12 zeigen ins Leere: n9 → Fehlt9"}));
    // A missing table counts as having no aliases, not as a fault.
    db.db().exec("DROP TABLE gesetz_alias");
    EXPECT_EQ(pruefung::auffangnamenPruefen(db.db()), (Befund{"Auffangnamen", true, "keine"}));
}

TEST_F(Pruefe, VorgemerktUndNichtLesbar) {
    Quelldatenbank db(bestand());
    EXPECT_EQ(pruefung::vorgemerktePruefen(db.db()), (Befund{"Vorgemerkt", true, "keine"}));
    db.db().exec("DROP TABLE gesetz_vorgemerkt");
    EXPECT_EQ(pruefung::vorgemerktePruefen(db.db()), (Befund{"Vorgemerkt", true, "keine"}));

    // Tables that exist but cannot be read are reported, not passed as "keine".
    db.db().exec("CREATE TABLE gesetz_vorgemerkt (x)");
    // The tables are made anew with a column no check asks for, so the query itself fails and
    // SQLite's own message must reach the finding.
    db.db().exec("DROP TABLE gesetz_alias");
    db.db().exec("CREATE TABLE gesetz_alias (x)");
    for (const auto& b : {pruefung::vorgemerktePruefen(db.db()), pruefung::auffangnamenPruefen(db.db())}) {
        EXPECT_FALSE(b.inOrdnung) << b.name;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the message.
        EXPECT_EQ(b.meldung.rfind("nicht lesbar: ", 0), 0u) << b.meldung;
        EXPECT_NE(b.meldung.find("no such column"), std::string::npos) << b.meldung;
    }
}

TEST_F(Pruefe, Stichproben) {
    const std::string wortlaut =
        "(1) ¹Wer vorsätzlich oder fahrlässig das Leben, den Körper, die Gesundheit, die Freiheit, das Eigentum "
        "verletzt.";
    Quelldatenbank db(bestand());
    // Each row tries one rule. "bgb" must be found for BGB despite its case, the GG text lies in
    // lby and must not pass for the federal law, the third text spells "ü" as two code points and
    // must still match, and BGB § 195 has a changed wording.
    db.norm("", "bgb", "823", wortlaut)
        .norm("lby", "GG", "1", "Die Würde des Menschen ist unantastbar.")
        // Decomposed umlaut: "Wu" + U+0308.
        .norm("eu", "GRCh", "1", "Die Wu\xcc\x88rde des Menschen ist unantastbar.")
        .norm("", "BGB", "195", "Die regelmäßige Verjährungsfrist beträgt vier Jahre.");
    using P = pruefung::Stichprobe;
    // A differing text is quoted from its start, 60 characters at most: § 823 is cut after
    // "Körper, ", while § 195 with its 52 characters appears whole. The ellipsis follows in both
    // cases.
    const std::vector<Befund> erwartet{
        {"Stichprobe BGB § 823", true, "Wortlaut wie erwartet"},
        {"Stichprobe GG § 1", false, "nicht im Bestand"},
        {"Stichprobe GRCh § 1", true, "Wortlaut wie erwartet"},
        {"Stichprobe BGB § 195", false, "Wortlaut weicht ab: „Die regelmäßige Verjährungsfrist beträgt vier Jahre.…“"},
        {"Stichprobe BGB § 823", false,
         "Wortlaut weicht ab: „(1) ¹Wer vorsätzlich oder fahrlässig das Leben, den Körper, …“"},
    };
    // Four samples are taken from the built-in list by position, so reordering that list breaks
    // this test. The last one is made up: both its words occur in § 823, but "vorsätzlich oder"
    // stands between them, so they do not match as a phrase.
    const std::vector<P> proben{
        pruefung::stichproben()[0], pruefung::stichproben()[3],           pruefung::stichproben()[6],
        pruefung::stichproben()[2], {"", "BGB", "823", "Wer fahrlässig"},
    };
    std::vector<Befund> befunde;
    for (const auto& probe : proben) befunde.push_back(pruefung::stichprobePruefen(db.db(), probe));
    EXPECT_EQ(befunde, erwartet);

    EXPECT_EQ(pruefung::stichproben().size(), 7u);
    // The selection goes by law, not by paragraph. BGB § 1 is kept though it is not stored, so a
    // lost paragraph would still show up as a failed sample; the GG samples drop out because no
    // federal GG is stored.
    const auto vorhanden = pruefung::vorhandeneStichproben(bestand(), pruefung::stichproben());
    std::vector<std::string> gesetze;
    for (const auto& p : vorhanden) gesetze.push_back(p.gesetz + " " + p.paragraph);
    EXPECT_EQ(gesetze, (std::vector<std::string>{"BGB 823", "BGB 1", "BGB 195", "GRCh 1"}));
}

}  // namespace
