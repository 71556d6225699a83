/*
 * Checks the way from a citation to the entries of the panel. NormParser or a hand-built citation
 * gives the reference, Normaufloesung looks it up through the importer, and the result holds
 * entries or, when nothing was found, a message. Named laws go through zitateNachschlagen; guessed
 * ones go through kandidatenNachschlagen, which also needs the laws to try. Some tests read the
 * real library and quote its wording, while others fill a small one to set up versions, aliases
 * and failures. Norm texts come from the importer but footnotes depend on the path, so the two can
 * fail separately.
 */
#include "scanner/normaufloesung.h"

#include "basis/vorgaben.h"
#include "citations/norm_parser.h"
#include "library/rechtskreisvorrang.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testbibliothek.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace scanner {
namespace {

using library::GesetzImporter;
using library::Rechtskreis;

std::vector<std::string> labels(const std::vector<panel::NormEntry>& eintraege) {
    std::vector<std::string> r;
    for (const auto& e : eintraege) r.push_back(e.label);
    return r;
}

// Reduces the highlighted paragraphs to their designations, in order, so that a test can compare
// them with plain strings such as "1" and "2".
std::vector<std::string> hervorgehoben(const normtext::AbsatzExtractor::ExtractionResult& extraction) {
    std::vector<std::string> r;
    for (const auto& a : extraction.hervorgehoben) r.push_back(a.bezeichnung);
    return r;
}

std::vector<Rechtskreis> rechtskreise(const panel::NormEntry& eintrag) {
    std::vector<Rechtskreis> r;
    for (const auto& f : eintrag.fassungen) r.push_back(f.rechtskreis);
    return r;
}

// Looks up in the real library, opened with nurVorhanden. Members are built in the order they are
// declared, and aufloesung takes the importer and vorgaben, so it has to stay below both.
class EchteBibliothek : public ::testing::Test {
protected:
    GesetzImporter importer{testhilfe::echteBibliothek(), GesetzImporter::Oeffnen::nurVorhanden};
    basis::SpeicherVorgaben vorgaben;
    Normaufloesung aufloesung{&importer, testhilfe::echteBibliothek(), vorgaben};

    Nachschlageergebnis text(const std::string& text) {
        return aufloesung.zitateNachschlagen(citations::NormParser::parse(text));
    }
    // For a text with exactly one citation that names no law. The candidates are built from the
    // laws the importer holds at that moment, so the result depends on which laws the real library
    // contains.
    Nachschlageergebnis vermutet(const std::string& text) {
        const auto zitate = citations::NormParser::parse(text);
        EXPECT_EQ(zitate.size(), 1u);
        EXPECT_TRUE(zitate.front().gesetzVermutet);
        return aufloesung.kandidatenNachschlagen(zitate.front(), kandidatenListe(importer.gesetzeMitAnzahl()));
    }
};

TEST_F(EchteBibliothek, ACitedNormBecomesOneEntryWithItsParagraphSetApart) {
    const auto ergebnis = text("Nach § 823 Abs. 1 BGB haftet, wer …");
    ASSERT_EQ(ergebnis.eintraege.size(), 1u);
    const auto& e = ergebnis.eintraege.front();
    EXPECT_EQ(e.label, "§ 823 BGB");
    EXPECT_EQ(e.titel, "Schadensersatzpflicht");
    EXPECT_EQ(e.kuerzel, "BGB");
    EXPECT_EQ(e.paragraph, "823");
    EXPECT_EQ(e.quelle, "");
    EXPECT_TRUE(e.fassungen.empty());  // federal law only: no versions to choose from
    EXPECT_EQ(e.absatz, "1");
    EXPECT_EQ(hervorgehoben(e.extraction), (std::vector<std::string>{"1"}));
    EXPECT_EQ(e.extraction.fullText, e.inhalt);
    EXPECT_FALSE(e.id.empty());
    EXPECT_TRUE(ergebnis.meldung.empty());
}

// Citations of the same norm are merged. All their paragraphs are highlighted, but the entry has
// room for one absatz and one satz, so one citation has to win.
TEST_F(EchteBibliothek, TwoCitationsOfOneNormBecomeOneEntryWithBothParagraphsSetApart) {
    struct Fall {
        const char* text;
        const char* absatz;
        std::optional<std::int64_t> satz;
    };
    // In the first case the later citation wins because it names a sentence, giving absatz 2 and
    // satz 1. In the second neither does, so the first citation's absatz 1 stays and satz is
    // empty.
    for (const Fall& fall : {Fall{"§ 823 Abs. 1 BGB und § 823 Abs. 2 Satz 1 BGB", "2", 1},
                             Fall{"§ 823 Abs. 1 BGB und § 823 Abs. 2 BGB", "1", std::nullopt}}) {
        SCOPED_TRACE(fall.text);
        const auto ergebnis = text(fall.text);
        ASSERT_EQ(ergebnis.eintraege.size(), 1u);
        const auto& e = ergebnis.eintraege.front();
        EXPECT_EQ(e.absatz, fall.absatz);
        EXPECT_EQ(e.satz, fall.satz);
        EXPECT_EQ(hervorgehoben(e.extraction), (std::vector<std::string>{"1", "2"}));
    }
    // Different norms stay separate and keep the order of the text.
    EXPECT_EQ(labels(text("§ 823 BGB und Art. 1 GG").eintraege), (std::vector<std::string>{"§ 823 BGB", "Art. 1 GG"}));
}

TEST_F(EchteBibliothek, AGuessedLawIsTriedInTheImportantLawsFirst) {
    const auto ergebnis = vermutet("siehe § 12");
    const auto gefunden = labels(ergebnis.eintraege);
    // Many laws can have a § 12, so the test fixes the first three entries and leaves the rest
    // open. This check must come first and must be an ASSERT, since begin() + 3 would run past the
    // end of a shorter list.
    ASSERT_GE(gefunden.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(gefunden.begin(), gefunden.begin() + 3),
              (std::vector<std::string>{"§ 12 BGB", "§ 12 StGB", "§ 12 GmbHG"}));
    EXPECT_TRUE(ergebnis.meldung.empty());
}

// A guessed law is left out of the message, because the norm was sought in several laws. A named
// law is repeated together with the cited paragraph, as in "§ 9999 Abs. 2 BGB".
TEST_F(EchteBibliothek, NothingFoundGivesTheMessage) {
    EXPECT_EQ(vermutet("§ 9999").meldung, "§ 9999 ist in keinem geladenen Gesetz vorhanden.");
    EXPECT_EQ(text("§ 9999 BGB").meldung, "§ 9999 BGB ist nicht in der Datenbank.");
    EXPECT_EQ(text("§ 9999 Abs. 2 BGB").meldung, "§ 9999 Abs. 2 BGB ist nicht in der Datenbank.");
}

// A null importer is allowed and counts as a library without norms, giving the same messages as a
// failed search.
TEST(Normaufloesung, WithoutALibraryNothingIsFound) {
    testhilfe::TemporaererOrdner ordner;
    const std::string pfad = ordner.datei("normen.sqlite3");
    basis::SpeicherVorgaben vorgaben;
    const Normaufloesung aufloesung(nullptr, pfad, vorgaben);
    const auto zitate = citations::NormParser::parse("§ 823 BGB");
    // The citation carries BGB, yet the expected message says just "§ 12": gesetzVermutet decides
    // the wording, not whether a law is filled in.
    auto vermutet = testhilfe::zitiert("BGB", "12");
    vermutet.gesetzVermutet = true;
    EXPECT_EQ(aufloesung.zitateNachschlagen(zitate).meldung, "§ 823 BGB ist nicht in der Datenbank.");
    EXPECT_EQ(aufloesung.kandidatenNachschlagen(vermutet, {{"BGB", "bgb"}}).meldung,
              "§ 12 ist in keinem geladenen Gesetz vorhanden.");
    EXPECT_TRUE(aufloesung.zitateNachschlagen(zitate).eintraege.empty());
    // SQLite by default creates a database file it is asked to open, so a lookup must not leave
    // one behind at a path that did not exist.
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

// One Land law stored in three jurisdictions, each with its own footnote.
class Rechtskreise : public ::testing::Test {
protected:
    // The five versions of LG § 1 share their text and differ in source, title, long name and
    // footnote. Each of these is derived from the title, so a mixed-up version shows at once. VO
    // has two European sources and no federal one.
    Rechtskreise() {
        for (const auto& [quelle, titel] : std::vector<std::pair<std::string, std::string>>{
                 {"", "Bund"}, {"lby", "Bayern"}, {"lbw", "BW"}, {"lhh", "Hamburg"}, {"lhe", "Hessen"}}) {
            bibliothek.norm({.gesetz = "LG",
                             .paragraph = "1",
                             .inhalt = "(1) Eins.\n(2) Zwei.",
                             .quelle = quelle,
                             .titel = titel,
                             .gesetzLang = "Landesgesetz " + titel});
            bibliothek.fussnote({.gesetz = "LG", .quelle = quelle, .paragraph = "1", .text = "Fußnote " + titel});
        }
        bibliothek.norm({.gesetz = "VO", .paragraph = "Art. 3", .inhalt = "Text", .quelle = "eu", .titel = "EU"})
            .norm({.gesetz = "VO", .paragraph = "Art. 3", .inhalt = "Text", .quelle = "coe", .titel = "Europarat"});
    }

    // Builds the entries directly from one citation with paragraph 2 to highlight. The
    // Normaufloesung is made anew on each call, so a preference saved between two calls is in
    // place before the second is built.
    std::vector<panel::NormEntry> bauen(const std::string& gesetz, const std::string& paragraph) {
        const Normaufloesung aufloesung(&bibliothek.importer(), bibliothek.pfad(), vorgaben);
        auto ref = testhilfe::zitiert(gesetz, paragraph);
        ref.absatz = "2";
        return aufloesung.eintraegeBauen({{ref, {"2"}}});
    }

    testhilfe::Testbibliothek bibliothek;
    basis::SpeicherVorgaben vorgaben;
};

// With Bavaria as home, federal law still comes first, then the home Land, then the others. The
// entry itself shows the first version, hence the empty source and the title "Bund".
TEST_F(Rechtskreise, VersionsFollowTheUsersPreference) {
    library::Rechtskreisvorrang::heimatSpeichern(Rechtskreis::bayern, vorgaben);
    auto eintraege = bauen("LG", "1");
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(rechtskreise(eintraege.front()),
              (std::vector<Rechtskreis>{Rechtskreis::bund, Rechtskreis::bayern, Rechtskreis::badenWuerttemberg,
                                        Rechtskreis::hamburg, Rechtskreis::hessen}));
    EXPECT_EQ(eintraege.front().quelle, "");
    EXPECT_EQ(eintraege.front().titel, "Bund");

    // A choice saved for this one law outranks both federal law and the home Land, which remains
    // saved. The entry's own source and title must move along with the new first version.
    library::Rechtskreisvorrang::wahlSpeichern(Rechtskreis::badenWuerttemberg, "LG", vorgaben);
    eintraege = bauen("LG", "1");
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(rechtskreise(eintraege.front()).front(), Rechtskreis::badenWuerttemberg);
    EXPECT_EQ(eintraege.front().quelle, "lbw");
    EXPECT_EQ(eintraege.front().titel, "BW");
    EXPECT_EQ(eintraege.front().inhalt, "(1) Eins.\n(2) Zwei.");
}

TEST_F(Rechtskreise, EachVersionCarriesItsOwnTextFootnotesAndCitedParagraph) {
    const auto eintraege = bauen("LG", "1");
    ASSERT_EQ(eintraege.size(), 1u);
    const auto& e = eintraege.front();
    ASSERT_EQ(e.fassungen.size(), 5u);
    // The title serves as the key to the expected values: the version "Bayern" must have the long
    // name "Landesgesetz Bayern" and the footnote "Fußnote Bayern".
    for (const auto& f : e.fassungen) {
        SCOPED_TRACE(f.titel);
        EXPECT_EQ(f.gesetzLang, "Landesgesetz " + f.titel);
        ASSERT_EQ(f.fussnoten.size(), 1u);
        EXPECT_EQ(f.fussnoten.front().text, "Fußnote " + f.titel);
        EXPECT_EQ(hervorgehoben(f.extraction), (std::vector<std::string>{"2"}));
        EXPECT_FALSE(f.id.empty());
    }
    // Versions of one norm need different ids although law, paragraph and text are equal.
    EXPECT_NE(e.fassungen[0].id, e.fassungen[1].id);
    ASSERT_EQ(e.fussnoten.size(), 1u);
    EXPECT_EQ(e.fussnoten.front().text, "Fußnote " + e.titel);
}

// A home Land has no bearing on European sources. The expected order is therefore taken from the
// importer's own candidates instead of being written down here.
TEST_F(Rechtskreise, EuropeanSourcesKeepTheLibrarysOrder) {
    library::Rechtskreisvorrang::heimatSpeichern(Rechtskreis::bayern, vorgaben);
    const auto eintraege = bauen("VO", "Art. 3");
    ASSERT_EQ(eintraege.size(), 1u);
    const auto kandidaten = bibliothek.importer().normKandidaten(testhilfe::zitiert("VO", "Art. 3"));
    // Guards the two index accesses below.
    ASSERT_EQ(kandidaten.size(), 2u);
    EXPECT_EQ(rechtskreise(eintraege.front()), (std::vector<Rechtskreis>{*Rechtskreis::ausCode(kandidaten[0].quelle),
                                                                         *Rechtskreis::ausCode(kandidaten[1].quelle)}));
}

TEST(Normaufloesung, TheLabelShowsTheCitedLawAndTheEntryTheStoredOne) {
    testhilfe::Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "Bürgerliches Gesetzbuch", .paragraph = "5", .inhalt = "Text"})
        .alias({.alias = "zgb", .gesetz = "Bürgerliches Gesetzbuch"})
        .norm({.gesetz = "PolG", .paragraph = "8", .inhalt = "Polizei", .quelle = "lnw"})
        .norm({.gesetz = "PolG", .paragraph = "8", .inhalt = "Polizei BW", .quelle = "lbw"});
    basis::SpeicherVorgaben vorgaben;
    const Normaufloesung aufloesung(&bibliothek.importer(), bibliothek.pfad(), vorgaben);

    // The alias is stored as "zgb" and cited as "ZGB", so case does not matter. Label and kuerzel
    // both give the stored name, not the alias.
    const auto alias = aufloesung.zitateNachschlagen({testhilfe::zitiert("ZGB", "5")}).eintraege;
    ASSERT_EQ(alias.size(), 1u);
    EXPECT_EQ(alias.front().label, "§ 5 Bürgerliches Gesetzbuch");
    EXPECT_EQ(alias.front().kuerzel, "Bürgerliches Gesetzbuch");

    // The Land suffix picks the Land's version; the entry is filed under the law as stored there.
    const auto land = aufloesung.zitateNachschlagen({testhilfe::zitiert("PolG NRW", "8")}).eintraege;
    ASSERT_EQ(land.size(), 1u);
    EXPECT_EQ(land.front().label, "§ 8 PolG NRW");
    EXPECT_EQ(land.front().kuerzel, "PolG");
    EXPECT_EQ(land.front().quelle, "lnw");
    EXPECT_EQ(land.front().inhalt, "Polizei");
    // The suffix has already settled the version, so the one from "lbw" is not offered as an
    // alternative.
    EXPECT_TRUE(land.front().fassungen.empty());
}

TEST(Normaufloesung, NormsMissingFromTheLibraryGiveNoEntryButDoNotStopTheOthers) {
    testhilfe::Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "Text"});
    basis::SpeicherVorgaben vorgaben;
    const Normaufloesung aufloesung(&bibliothek.importer(), bibliothek.pfad(), vorgaben);
    // The norm that exists stands between a missing paragraph and an unknown law, so a miss on
    // either side must not end the loop. One hit is enough to keep the message empty.
    const auto ergebnis = aufloesung.zitateNachschlagen(
        {testhilfe::zitiert("BGB", "9999"), testhilfe::zitiert("BGB", "1"), testhilfe::zitiert("XG", "1")});
    EXPECT_EQ(labels(ergebnis.eintraege), (std::vector<std::string>{"§ 1 BGB"}));
    EXPECT_TRUE(ergebnis.meldung.empty());
}

// The importer works but the path leads nowhere: the entry still arrives, without its footnote.
TEST(Normaufloesung, FootnotesOfALibraryThatDoesNotOpenAreLeftOut) {
    testhilfe::Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "Text"})
        .fussnote({.gesetz = "BGB", .paragraph = "1", .text = "Hinweis"});
    testhilfe::TemporaererOrdner ordner;
    const std::string fehlt = ordner.datei("fehlt.sqlite3");
    basis::SpeicherVorgaben vorgaben;
    const auto eintraege =
        Normaufloesung(&bibliothek.importer(), fehlt, vorgaben).zitateNachschlagen({testhilfe::zitiert("BGB", "1")});
    ASSERT_EQ(eintraege.eintraege.size(), 1u);
    EXPECT_TRUE(eintraege.eintraege.front().fussnoten.empty());
    EXPECT_FALSE(std::filesystem::exists(fehlt));
}

TEST(Normaufloesung, AFailingLibraryFindsNothingInsteadOfStopping) {
    testhilfe::Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "12", .inhalt = "Text"});
    // With the table gone a query for norms fails outright instead of returning no rows. Both
    // lookups must turn that error into the ordinary not-found message.
    bibliothek.db().exec("DROP TABLE normen");
    basis::SpeicherVorgaben vorgaben;
    const Normaufloesung aufloesung(&bibliothek.importer(), bibliothek.pfad(), vorgaben);
    auto vermutet = testhilfe::zitiert("BGB", "12");
    vermutet.gesetzVermutet = true;
    EXPECT_EQ(aufloesung.zitateNachschlagen({testhilfe::zitiert("BGB", "12")}).meldung,
              "§ 12 BGB ist nicht in der Datenbank.");
    EXPECT_EQ(aufloesung.kandidatenNachschlagen(vermutet, {{"BGB", "bgb"}}).meldung,
              "§ 12 ist in keinem geladenen Gesetz vorhanden.");
}

}  // namespace
}  // namespace scanner
