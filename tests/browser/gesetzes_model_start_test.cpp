/*
 * Tests the start of the model: which law opens, when the start hint is due, and what happens once
 * the register arrives. starten opens a law at once and leaves the register to a background task,
 * whose result reaches the model through the event loop. The tests therefore look at the state
 * before and after a wait, and one holds the background work back to fix the order. They also
 * cover a library that is missing, empty or damaged.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <filesystem>

#include "browser/gesetzes_model.h"
#include "gesetzes_model_hilfe.h"
#include "library/bibliothek_stand.h"
#include "testhilfe/hintergrund.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/verdorbene_datei.h"
#include "testhilfe/geduld.h"

namespace browser {
namespace {

using test::ModellUmgebung;
using KleinesModellOeffnen = test::KleinesModell;
using KleinesModellStart = test::KleinesModell;

TEST(GesetzesModelStart, OhneBibliothekEntstehtKeineDateiUndNichtsOeffnet) {
    testhilfe::TemporaererOrdner ordner;
    const auto pfad = ordner.datei("normen.sqlite3");
    ModellUmgebung u;
    auto m = u.modell(pfad);

    // SQLite can create a missing database file when it opens one. The test looks for the file
    // after construction and again after the start, as either step could have left an empty one
    // behind.
    EXPECT_FALSE(std::filesystem::exists(pfad));
    EXPECT_EQ(m->verzeichnis(), nullptr);
    EXPECT_EQ(m->bestandFehler(), "Keine Datenbank vorhanden");

    m->starten();
    EXPECT_TRUE(m->gesetz().empty());
    EXPECT_FALSE(std::filesystem::exists(pfad));
    // The register load fails quietly: no register, no further message.
    testhilfe::hintergrundAbwarten();
    EXPECT_FALSE(m->registerLaeuft());
    EXPECT_EQ(m->gesetzesregister(), nullptr);
    EXPECT_EQ(m->bestandFehler(), "Keine Datenbank vorhanden");
}

TEST(GesetzesModelStart, OeffnetDasZuletztGespeicherteGesetzOderBGB) {
    testhilfe::Testbibliothek b;
    test::kleineBibliothek(b);
    b.norm({.gesetz = "StGB", .paragraph = "1", .inhalt = "Keine Strafe ohne Gesetz."})
        .norm({.gesetz = "BayBO", .paragraph = "1", .inhalt = "Anwendungsbereich.", .quelle = "lby"});
    struct Fall {
        std::optional<std::string> gespeichert;
        std::string gesetz, quelle;
    };
    // The stored form is the law, a bar and the source. A value without the bar, a missing value
    // and an empty law name all fall back to BGB; in the last case the source lby is dropped as
    // well.
    const Fall faelle[] = {
        {"StGB|", "StGB", ""},     {"BayBO|lby", "BayBO", "lby"}, {"StGB", "BGB", ""},
        {std::nullopt, "BGB", ""}, {"|lby", "BGB", ""},
    };
    for (const auto& f : faelle) {
        ModellUmgebung u;
        if (f.gespeichert) u.vorgaben.setzen(GesetzesModel::letztesGesetzSchluessel, *f.gespeichert);
        auto m = u.modell(b.pfad());
        m->starten();
        EXPECT_EQ(m->gesetz(), f.gesetz) << f.gespeichert.value_or("(nichts)");
        EXPECT_EQ(m->quelle(), f.quelle) << f.gespeichert.value_or("(nichts)");
        // Lets the register arrive before the model and the environment of this case are
        // destroyed.
        ASSERT_TRUE(test::registerAbwarten(*m));
    }
}

TEST(GesetzesModelStart, NurDerErsteStartWirktUndDerHinweisWirdEinmalVermerkt) {
    testhilfe::Testbibliothek b;
    test::kleineBibliothek(b);
    // The month shown comes from gebaut. The 11 matches the number of norms that kleineBibliothek
    // adds.
    library::BibliothekStand{.version = "1", .gebaut = test::festerTag(), .normen = 11, .quellen = {}}.schreiben(
        b.db());

    ModellUmgebung u;
    auto m = u.modell(b.pfad());
    EXPECT_TRUE(m->startHinweis());
    m->starten();
    EXPECT_TRUE(m->geladen());
    EXPECT_EQ(m->bestandsmonat(), "Bestand März 2026");
    EXPECT_EQ(u.vorgaben.wahrheitswert(GesetzesModel::startHinweisSchluessel), true);
    ASSERT_TRUE(test::registerAbwarten(*m));

    m->oeffneGesetz("ZPO", "");
    // With the key removed and ZPO open, a second start that took effect would show itself by
    // writing the key again or by changing the law.
    u.vorgaben.entfernen(GesetzesModel::startHinweisSchluessel);
    // Attached after the first register has arrived, so it counts only what the second start sets
    // off.
    QSignalSpy register_(m.get(), &GesetzesModel::registerChanged);
    m->starten();
    EXPECT_EQ(m->gesetz(), "ZPO");
    EXPECT_FALSE(u.vorgaben.wahrheitswert(GesetzesModel::startHinweisSchluessel).has_value());
    EXPECT_EQ(register_.count(), 0);

    // The hint was seen in an earlier run: it is not due, and nothing is written.
    ModellUmgebung spaeter;
    spaeter.vorgaben.setzen(GesetzesModel::startHinweisSchluessel, true);
    auto zweites = spaeter.modell(b.pfad());
    EXPECT_FALSE(zweites->startHinweis());
}

TEST(GesetzesModelStart, LeereBibliothekMeldetKeineGesetze) {
    testhilfe::Testbibliothek b;
    ModellUmgebung u;
    auto m = u.modell(b.pfad());
    // The file exists, so there is no error yet. That no laws are in it is known only when the
    // register has been read, and the message then differs from the one for a missing file.
    EXPECT_FALSE(m->bestandFehler().has_value());
    m->starten();
    EXPECT_FALSE(m->bestandsmonat().has_value());
    // starten has already set off the load, so the test only waits and does not call registerLaden
    // itself.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return m->gesetzesregister() != nullptr; }));
    EXPECT_EQ(m->bestandFehler(), "Keine Gesetze geladen");
}

TEST_F(KleinesModellStart, DasRegisterOeffnetEinAndersGeschriebenesGesetzAnDerStelleImBlickUngezaehlt) {
    // Before the register, "bgb" opens with the reads of BGB but under the name as typed.
    m->oeffneGesetz("bgb", "");
    ASSERT_EQ(m->gesetz(), "bgb");
    ASSERT_TRUE(m->eintragZuParagraph("20"));
    // The reader has only scrolled to § 20, no paragraph was asked for. Reopening as BGB has to
    // turn this row into the requested paragraph, or the place would be lost.
    m->setSichtbar(m->eintragZuParagraph("20")->reihenfolge);
    m->starten();
    ASSERT_TRUE(testhilfe::wartenBis([&] { return m->gesetzesregister() != nullptr; }));

    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(m->gesetzLang(), "Bürgerliches Gesetzbuch");
    EXPECT_EQ(m->angeforderterParagraph(), "20");
    // bgb and BGB are the same law, so the change of name is not a switch.
    EXPECT_TRUE(m->schnellwahl().wechsel.empty());
    ASSERT_TRUE(testhilfe::wartenBis([&] { return m->markiert() == std::optional<std::string>("20"); }));
}

TEST_F(KleinesModellStart, EinSpaetesRegisterZeigtNurDieNormDieDerLeserAufgeschlagenHat) {
    // The register load waits, as on a busy machine, while the reader opens another law at a norm
    // under the name as typed; the register then reopens it under its own name.
    testhilfe::HintergrundAngehalten angehalten;
    // The law opens although the background is halted, which shows that opening does not wait for
    // the register.
    m->starten();
    ASSERT_EQ(m->gesetz(), "BGB");
    std::vector<std::string> gezeigt;
    // Writes down the law and paragraph at each signal, so a place shown only for a moment is
    // caught too. It is connected after the start, which keeps the first BGB out of the list.
    const auto mitschreiben = [&] {
        if (auto p = m->sichtbarerParagraph()) gezeigt.push_back(m->gesetz() + " " + *p);
    };
    QObject::connect(m.get(), &GesetzesModel::sichtbarChanged, mitschreiben);
    // zpo and ZPO lead to the same row, so a listener on the row alone could miss the second
    // opening.
    QObject::connect(m.get(), &GesetzesModel::eintraegeChanged, mitschreiben);

    m->oeffneGesetz("zpo", "", "12");
    EXPECT_EQ(m->sichtbarerParagraph(), "12");
    angehalten.freigeben();
    ASSERT_TRUE(testhilfe::wartenBis([&] { return m->gesetz() == "ZPO"; }));
    // Twice the pause a jump put off would wait: by then it would have come.
    ASSERT_TRUE(testhilfe::fristAbwarten(2 * test::kurzeFristen().sprung));

    EXPECT_EQ(m->sichtbarerParagraph(), "12");
    // Two entries and no more: no other norm came into view between the two openings or after
    // them.
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"zpo 12", "ZPO 12"}));
    EXPECT_TRUE(m->zurueckStellen().empty());
}

// The missing § 9999 leaves a message, and the register then keeps its hands off: the law stays
// under the name as typed, whereas after a successful opening it would become BGB.
TEST_F(KleinesModellStart, NachEinemFehlgeschlagenenOeffnenGleichtDasRegisterNichtsAb) {
    m->oeffneGesetz("bgb", "", "9999");
    ASSERT_TRUE(m->oeffnenHinweis().has_value());
    ASSERT_TRUE(test::registerAbwarten(*m));
    EXPECT_EQ(m->gesetz(), "bgb");
}

TEST_F(KleinesModellStart, EinBeschaedigtesVerzeichnisLaesstDasModellBrauchbar) {
    m->oeffneGesetz("BGB", "");
    // The file is damaged only after the model has opened BGB from it, and stays so until
    // wiederherstellen.
    testhilfe::VerdorbeneDatei verdorben(b.pfad());
    // Keeps the expected error output out of the test log. GoogleTest allows one such capture at a
    // time, so it has to be ended below.
    testing::internal::CaptureStderr();
    // The register task reads a file that is no library as one without laws.
    m->registerLaden();
    testhilfe::hintergrundAbwarten();
    EXPECT_FALSE(m->registerLaeuft());
    ASSERT_NE(m->gesetzesregister(), nullptr);
    EXPECT_TRUE(m->gesetzesregister()->gesetze("BGB").empty());
    EXPECT_EQ(m->bestandFehler(), "Keine Gesetze geladen");
    // Both searches find nothing in a file they cannot read.
    m->setSuchtext("Kündigung");
    m->sucheAusfuehren();
    EXPECT_TRUE(m->treffer().empty());
    // The second way to search goes through the pause and the background task, while
    // sucheAusfuehren has its result when it returns.
    m->sucheGeaendert();
    // The pause must run out first. Until then no search has been started, and waiting for the
    // background would prove nothing.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->suchAufgabe().isActive(); }));
    testhilfe::hintergrundAbwarten();
    EXPECT_TRUE(m->treffer().empty());
    testing::internal::GetCapturedStderr();

    verdorben.wiederherstellen();
    // The same model finds § 622 again, so the failed reads have left no lasting state behind.
    m->sucheAusfuehren();
    ASSERT_FALSE(m->treffer().empty());
    EXPECT_EQ(m->treffer().front().paragraph, "622");
}

}  // namespace
}  // namespace browser
