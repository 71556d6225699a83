/*
 * Runs the driver's "pflege" command from argument list to stored rows. Each test fills a fresh
 * library, hands its path to pflege(), and then checks the return code, the text on the two output
 * streams and what the tables hold afterwards, read through the test's own connection. The return
 * codes split three ways: 2 for a call that is wrong in itself, 1 for a valid call whose work
 * fails, 0 for success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis/dateien.h"
#include "testhilfe/testbibliothek.h"
#include "testhilfe/treiberlauf.h"
#include "tooling/pflege/namenspflege.h"

namespace {

using testhilfe::Testbibliothek;

using Lauf = testhilfe::Treiberlauf;

// Puts the command name in front, so a test lists only what follows it: pflege({"aliase", pfad})
// starts the driver with {"pflege", "aliase", pfad}.
Lauf pflege(const std::vector<std::string>& argumente) {
    std::vector<std::string> alle{"pflege"};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    return testhilfe::treiberStarten(alle);
}

TEST(BefehlPflege, FalscheAufrufeEndenMitZwei) {
    Testbibliothek bib;
    const std::string datei = bib.pfad();
    // The message is matched as a substring, so a case fixes only the telling part. Where a call
    // has two faults, the case also fixes which is named first: a bare "aufhebungen" lacks both
    // the file and --quelle, and the file is reported. --anwenden is rejected here although
    // "doppelnamen" accepts it, because options belong to one kind of work.
    const struct {
        std::vector<std::string> argumente;
        const char* meldung;
    } faelle[] = {
        {{}, "Welche Pflegearbeit?"},
        {{"putzen", datei}, "Unbekannte Pflegearbeit: putzen"},
        {{"aufhebungen"}, "DATEI fehlt"},
        {{"aufhebungen", "--quelle", "bund"}, "DATEI fehlt"},
        {{"aufhebungen", datei + "-fehlt", "--quelle", "bund"}, "Keine Bibliotheksdatei"},
        {{"aufhebungen", datei}, "--quelle fehlt"},
        {{"aufhebungen", datei, "--quelle", ""}, "Unbekannte Quelle"},
        {{"aufhebungen", datei, "--quelle", "lxx"}, "Unbekannte Quelle \"lxx\""},
        {{"aufhebungen", datei, "--quelle", "bund", "--anwenden"}, "Unbekannte Option: --anwenden"},
        {{"namen", datei, "--quelle", "bund"}, "--erhebung fehlt"},
        {{"namen", datei, "--quelle", "bund", "--erhebung", datei + "-namen.json"}, "Datei fehlt: "},
    };
    // The call is checked before the bestand is locked: a wrong one leaves no lock file there.
    const auto sperre = std::filesystem::path(datei).parent_path() / "lauf.sperre";
    for (const auto& fall : faelle) {
        const Lauf lauf = pflege(fall.argumente);
        EXPECT_EQ(lauf.rueckgabe, 2) << fall.meldung;
        EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos) << lauf.fehler;
        EXPECT_FALSE(std::filesystem::exists(sperre)) << fall.meldung;
    }
    // Opening an SQLite file with the create flag would make an empty one, so a mistyped path must
    // be rejected without leaving a new library behind.
    EXPECT_FALSE(std::filesystem::exists(datei + "-fehlt"));
}

TEST(BefehlPflege, HilfeNenntDieArbeiten) {
    // Help needs neither a kind of work nor a file, and it goes to the normal output with return
    // code 0, unlike the empty call in the table above.
    const Lauf lauf = pflege({"--help"});
    EXPECT_EQ(lauf.rueckgabe, 0);
    for (const char* teil : {"satznummern DATEI", "textregeln DATEI", "gliederungsreste DATEI", "aliase DATEI",
                             "aufhebungen DATEI", "doppelnamen DATEI", "--anwenden", "namen DATEI", "--erhebung"})
        EXPECT_NE(lauf.aus.find(teil), std::string::npos) << teil;
}

TEST(BefehlPflege, SatznummernGibtDenBerichtUndLaesstDieDateiBeiEinemFehlerUnveraendert) {
    Testbibliothek bib;
    bib.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "(1) Das gilt. Das auch."});
    const Lauf lauf = pflege({"satznummern", bib.pfad()});
    EXPECT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    // The total comes first, then one indented line for each source; rows whose source is empty
    // are listed as Bundesrecht.
    EXPECT_NE(lauf.aus.find("Normen neu geschrieben: 1\n  Bundesrecht: 1\n"), std::string::npos) << lauf.aus;
    EXPECT_NE(bib.db().execAndGet("SELECT inhalt FROM normen").getString().find("¹Das gilt. ²Das auch."),
              std::string::npos);

    // A proof for a paragraph that is now stored twice cannot be undone: nothing is written.
    bib.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "(1) Noch einer. Mit zwei Sätzen."});
    // Both rows are joined into one string, so a single comparison shows that neither changed. The
    // first row already carries its numbers from the run above; the second would gain some if the
    // failed run wrote anything.
    const std::string vorher = bib.db().execAndGet("SELECT group_concat(inhalt, '|') FROM normen").getString();
    const Lauf fehler = pflege({"satznummern", bib.pfad()});
    EXPECT_EQ(fehler.rueckgabe, 1);
    EXPECT_NE(fehler.fehler.find("steht doppelt im Bestand"), std::string::npos) << fehler.fehler;
    EXPECT_EQ(bib.db().execAndGet("SELECT group_concat(inhalt, '|') FROM normen").getString(), vorher);
}

TEST(BefehlPflege, TextregelnGliederungsresteUndAliase) {
    Testbibliothek bib;
    // One library serves three kinds of work, each with its own target: the glued "§12Die" for
    // textregeln, the two heading lines at the end of A § 2 for gliederungsreste, and an alias to
    // "NEU" for a law stored as "Neu".
    bib.norm({.gesetz = "A", .paragraph = "1", .inhalt = "Nach §12Die Frist läuft."})
        .norm({.gesetz = "A", .paragraph = "2", .inhalt = "Text.\nZweiter Abschnitt\nAllgemeine Vorschriften"})
        .norm({.gesetz = "Neu", .paragraph = "1", .inhalt = "Text."})
        .alias({.alias = "a-alt", .gesetz = "NEU"});

    const Lauf textregeln = pflege({"textregeln", bib.pfad()});
    EXPECT_EQ(textregeln.rueckgabe, 0) << textregeln.fehler;
    // Exactly one: A § 2 must come through this step unchanged, or the next call would have no
    // heading lines to report.
    EXPECT_EQ(textregeln.aus, "Normen neu geschrieben: 1\n");

    const Lauf reste = pflege({"gliederungsreste", bib.pfad()});
    EXPECT_EQ(reste.rueckgabe, 0) << reste.fehler;
    EXPECT_EQ(reste.aus, "2\tBundesrecht\tA\t2\tZweiter Abschnitt/Allgemeine Vorschriften\n");
    // The first run already took the lines out, so repeating it finds nothing and prints nothing.
    EXPECT_EQ(pflege({"gliederungsreste", bib.pfad()}).aus, "");

    const Lauf aliase = pflege({"aliase", bib.pfad()});
    EXPECT_EQ(aliase.rueckgabe, 0) << aliase.fehler;
    EXPECT_EQ(aliase.aus, "Aliase umgestellt: 1\n");
    // The alias takes over the spelling of the stored law, "NEU" becoming "Neu".
    EXPECT_EQ(bib.db().execAndGet("SELECT gesetz FROM gesetz_alias").getString(), "Neu");
}

TEST(BefehlPflege, DoppelnamenNenntDieFaelleUndSetztSieNurMitAnwendenUm) {
    Testbibliothek bib;
    for (const std::string gesetz : {"AO", "AO 1977", "StVO 1970", "StVO 2013"}) {
        // The wording depends on the first two letters only: both AO names get "Text AO" and both
        // StVO names "Text St", which makes two groups of identical wording.
        bib.norm({.gesetz = gesetz, .paragraph = "1", .inhalt = "Text " + gesetz.substr(0, 2)});
    }
    // This entry settles the AO group in favour of "AO". The StVO group has no such entry and a
    // year in both names, so it stays unclear.
    bib.stand({.gesetz = "AO", .typ = "Stand", .kommentar = "zuletzt geändert"});
    const std::string liste =
        "Bundesrecht: AO 1977 → AO (trägt Standangaben, 1 Normen)\n"
        "Bundesrecht: unklar: StVO 1970 = StVO 2013 (1 Normen)\n";

    const Lauf nennen = pflege({"doppelnamen", bib.pfad()});
    EXPECT_EQ(nennen.rueckgabe, 0) << nennen.fehler;
    EXPECT_EQ(nennen.aus, liste);
    // Without --anwenden the command only lists; all four rows are still there.
    EXPECT_EQ(bib.db().execAndGet("SELECT count(*) FROM normen").getInt64(), 4);

    const Lauf anwenden = pflege({"doppelnamen", bib.pfad(), "--anwenden"});
    EXPECT_EQ(anwenden.rueckgabe, 0) << anwenden.fehler;
    // The same list is printed again, followed by the totals. Only the decided case is carried
    // out, so one of the four rows goes and both StVO laws stay.
    EXPECT_EQ(anwenden.aus, liste + "Aliase gesetzt: 1, Normen entfernt: 1\n");
    EXPECT_EQ(bib.db().execAndGet("SELECT group_concat(gesetz) FROM normen").getString(), "AO,StVO 1970,StVO 2013");
}

TEST(BefehlPflege, AufhebungenEntferntUndNenntDieGesetze) {
    Testbibliothek bib;
    const std::string abgelaufen = "Diese Verordnung tritt am 31. Dezember 2020 außer Kraft.";
    // Two rows carry the expired wording, but only one lies in the source asked for. The federal
    // "Alt" must survive a run for "lby", and "Neu" must survive because its text names no end
    // date.
    bib.norm({.gesetz = "Alt", .paragraph = "1", .inhalt = abgelaufen, .quelle = "lby"})
        .norm({.gesetz = "Neu", .paragraph = "1", .inhalt = "Text", .quelle = "lby"})
        .norm({.gesetz = "Alt", .paragraph = "1", .inhalt = abgelaufen});
    const Lauf lauf = pflege({"aufhebungen", bib.pfad(), "--quelle", "lby"});
    EXPECT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "Alt\n");
    EXPECT_EQ(bib.db().execAndGet("SELECT group_concat(quelle || '/' || gesetz) FROM normen").getString(),
              "lby/Neu,/Alt");
}

TEST(BefehlPflege, AufhebungenUebergehtDieEnddatenDerWortlautAusnahmen) {
    Testbibliothek bib;
    // The sentence has the same form as the one removed in the test above and its date is long
    // past, yet this norm has to stay.
    bib.norm(
        {.gesetz = "PreisG", .paragraph = "16", .inhalt = "Dieses Gesetz tritt am 31. Dezember 1948 außer Kraft."});
    // The option is given as one argument here and as two elsewhere; the driver takes both forms.
    const Lauf lauf = pflege({"aufhebungen", bib.pfad(), "--quelle=bund"});
    EXPECT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(bib.db().execAndGet("SELECT count(*) FROM normen").getInt64(), 1);
}

TEST(BefehlPflege, NamenNenntDieVeraltetenNamen) {
    Testbibliothek bib;
    bib.norm({.gesetz = "GÜG", .paragraph = "1", .inhalt = "a"})
        .norm({.gesetz = "GrdstVG", .paragraph = "1", .inhalt = "b"});
    const auto erhebung = bib.pfad() + ".namen.json";
    // Writing the survey with the tool's own function keeps the test independent of the file
    // format. "Gueg" appears only in the first list of the entry and "GrdstVG" in both, and the
    // report names "Gueg" as the outdated one.
    tooling::Namenspflege::schreibeErhebung({{"gueg", {"Gueg", "GrdstVG"}, {"GrdstVG"}}}, erhebung);
    const Lauf lauf = pflege({"namen", bib.pfad(), "--quelle", "bund", "--erhebung", erhebung});
    EXPECT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "Gueg\tgueg\tGrdstVG\t1\n");

    // Valid JSON, but no survey. This returns 1, while a survey file that does not exist returns 2
    // as a wrong call: the content is judged only once the work has begun.
    basis::dateiAtomarSchreiben(erhebung, "{}");
    const Lauf kaputt = pflege({"namen", bib.pfad(), "--quelle", "bund", "--erhebung", erhebung});
    EXPECT_EQ(kaputt.rueckgabe, 1);
    EXPECT_NE(kaputt.fehler.find("Keine Namensdatei"), std::string::npos) << kaputt.fehler;
}

}  // namespace
