/*
 * Drives a BerichtModel through saving a report, mailing it and showing its folder, with fakes in
 * place of the process starter and the desktop. The fixture owns the fakes and model() wires them
 * into a new model. A test sets the fakes' outcome (exitCode, linkGelingt, keinProgramm), calls
 * the model, then compares what the fakes recorded with fehler() and gespeichertIn(). The fakes
 * and the mail counter belong to the fixture, not to a model, so their records and settings carry
 * over when one test makes several models.
 */
#include "scanner/bericht_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "basis/dateien.h"
#include "bericht_beispiel.h"
#include "plattform/fake/fake_desktop.h"
#include "scanner/bericht_angaben.h"
#include "scanner/bericht_mail.h"

namespace scanner {
namespace {

namespace fs = std::filesystem;

// The message texts below spell this address out, so a change here has to be repeated there.
const char* const adresse = "berichte@beispiel.test";

class BerichtModelTest : public ::testing::Test {
protected:
    // The effects point at the fixture's fakes and the callback captures the fixture, so a model
    // must not outlive the test body that holds it.
    std::unique_ptr<BerichtModel> model(Fehlerbericht bericht = beispiel::bericht()) {
        auto m = std::make_unique<BerichtModel>(std::move(bericht), BerichtWirkungen::von(prozesse, desktop), adresse);
        m->mailGeoeffnet = [this] { ++mailGeoeffnet; };
        return m;
    }
    // A file where the reports' root folder belongs makes every later save fail.
    void speichernVerhindern() {
        // A file cannot take a name that a folder still holds, so the folders of earlier saves go
        // first. If there are none, remove_all does nothing.
        fs::remove_all(zustand.berichte());
        basis::dateiAtomarSchreiben(zustand.berichte(), "kein Ordner");
    }

    beispiel::Zustandsordner zustand;
    plattform::FakeProzessstarter prozesse;
    plattform::FakeDesktopOeffner desktop;
    int mailGeoeffnet = 0;
};

TEST(BerichtMailTest, TheLinkEncodesEveryByteOutsideTheUnreservedCharacters) {
    struct Fall {
        std::string betreff, text, link;
    };
    // Escaping works on UTF-8 bytes, not characters: § is the two bytes C2 A7 and becomes %C2%A7,
    // a line break becomes %0A. A space has to be %20 because a plus in a mailto link is a literal
    // plus. An empty text still leaves "&body=" in the link.
    const Fall faelle[] = {
        {"a+b", "1 + 1", "mailto:berichte@beispiel.test?subject=a%2Bb&body=1%20%2B%201"},
        {"x", "§ 823 Abs. 1 BGB\nä&b=c?#",
         "mailto:berichte@beispiel.test?subject=x&body=%C2%A7%20823%20Abs.%201%20BGB%0A%C3%A4%26b%3Dc%3F%23"},
        {"Tessaluma-Fehlerbericht 0.1.0 (?)", "",
         "mailto:berichte@beispiel.test?subject=Tessaluma-Fehlerbericht%200.1.0%20%28%3F%29&body="},
    };
    for (const auto& f : faelle) EXPECT_EQ(mailtoLink(adresse, f.betreff, f.text), f.link);
}

TEST_F(BerichtModelTest, SavingSetsTheFolderAndAFailureShowsItsDescription) {
    auto m = model();
    // Both spies run through the whole test, so the counts below are totals: one folder change
    // over three saves, and one error from the last.
    QSignalSpy ordnerSpion(m.get(), &BerichtModel::gespeichertInGeaendert);
    QSignalSpy fehlerSpion(m.get(), &BerichtModel::fehlerGeaendert);
    m->setzeBeschreibung("falsches Gesetz");
    m->speichern();
    ASSERT_TRUE(m->gespeichertIn());
    // The folder is named after a fixed time, not the moment of the test run, which is why the
    // second save ends in the same folder and emits no change.
    EXPECT_EQ(*m->gespeichertIn(), zustand.berichte() / "2026-03-03 14-05-09");
    EXPECT_EQ(basis::dateiLesen(*m->gespeichertIn() / "bericht.txt"), m->berichtstext());
    EXPECT_EQ(m->fehler(), std::nullopt);
    EXPECT_EQ(ordnerSpion.count(), 1);
    EXPECT_EQ(fehlerSpion.count(), 0);

    m->speichern();
    EXPECT_EQ(ordnerSpion.count(), 1);  // the same folder again

    speichernVerhindern();
    m->speichern();
    ASSERT_TRUE(m->fehler());
    EXPECT_NE(m->fehler()->find("Ordner nicht anlegbar"), std::string::npos) << *m->fehler();
    // A failed save leaves the earlier path in place, and imDateimanagerZeigen below still hands
    // over that path.
    EXPECT_EQ(*m->gespeichertIn(), zustand.berichte() / "2026-03-03 14-05-09");
    EXPECT_EQ(fehlerSpion.count(), 1);

    m->imDateimanagerZeigen();
    EXPECT_EQ(desktop.geoeffneteOrdner, std::vector<fs::path>{*m->gespeichertIn()});
}

TEST_F(BerichtModelTest, SendingHandsBothFilesToXdgEmail) {
    auto m = model();
    m->setzeBeschreibung("A + B stimmt nicht");
    // No speichern() comes before this: senden() saves the report itself, since both attachments
    // must exist as files before xdg-email is started.
    m->senden();
    ASSERT_EQ(prozesse.aufrufe.size(), 1u);
    const fs::path ordner = zustand.berichte() / "2026-03-03 14-05-09";
    EXPECT_EQ(prozesse.aufrufe[0].programm, "xdg-email");
    // Each attachment needs its own --attach and the address comes last. The plus in the
    // description stays as typed, because these are separate process arguments and not parts of a
    // link.
    EXPECT_EQ(prozesse.aufrufe[0].argumente,
              (std::vector<std::string>{"--subject", "Tessaluma-Fehlerbericht " + versionsText(), "--body",
                                        beispiel::bericht().berichtstext("A + B stimmt nicht"), "--attach",
                                        (ordner / "ausschnitt.png").string(), "--attach",
                                        (ordner / "bericht.txt").string(), adresse}));
    EXPECT_EQ(mailGeoeffnet, 1);
    EXPECT_TRUE(desktop.links.empty());
    EXPECT_TRUE(desktop.geoeffneteOrdner.empty());
    EXPECT_EQ(m->fehler(), std::nullopt);
}

TEST_F(BerichtModelTest, WhenXdgEmailFailsTheMailLinkCarriesTheTextAndTheFolderIsShown) {
    struct Fall {
        int exitCode;
        bool linkGelingt;
        std::string fehler;
    };
    // Any of these exit codes leads to the link. The message then depends on linkGelingt alone: 3
    // and -1 give the same text, while a refused link asks the user to send the folder.
    const Fall faelle[] = {
        {3, true, "Bild bitte selbst anhängen: ausschnitt.png im Berichtsordner."},
        {-1, true, "Bild bitte selbst anhängen: ausschnitt.png im Berichtsordner."},
        {4, false, "Kein E-Mail-Programm gefunden. Bitte den Ordner an berichte@beispiel.test schicken."},
    };
    for (const auto& f : faelle) {
        prozesse.exitCode = f.exitCode;
        desktop.linkGelingt = f.linkGelingt;
        // The desktop fake serves all three rounds, and the comparisons below expect exactly one
        // link and one folder per round.
        desktop.links.clear();
        desktop.geoeffneteOrdner.clear();
        auto m = model();
        m->setzeBeschreibung("1+1");
        m->senden();
        // Even a link that opened does not count as a finished mail here, because the link cannot
        // carry the image and the user still has to attach it.
        EXPECT_EQ(mailGeoeffnet, 0);
        EXPECT_EQ(desktop.links, std::vector<std::string>{mailtoLink(adresse, mailBetreff(), m->berichtstext())});
        ASSERT_EQ(desktop.links.size(), 1u);
        // The description "1+1" has to arrive as 1%2B1, and no bare plus may be left anywhere in
        // the link, which also rules out a plus written for a space.
        EXPECT_NE(desktop.links[0].find("1%2B1"), std::string::npos);
        EXPECT_EQ(desktop.links[0].find('+'), std::string::npos);
        EXPECT_EQ(m->fehler(), f.fehler);
        EXPECT_EQ(desktop.geoeffneteOrdner, std::vector<fs::path>{*m->gespeichertIn()});
    }
}

// A clipboard report is its text alone: xdg-email attaches only that, and the mail link, which
// carries the whole text, hands it over as completely.
TEST_F(BerichtModelTest, AClipboardReportGoesWithoutAnImage) {
    auto m = model(beispiel::berichtAusZwischenablage());
    m->senden();
    const fs::path ordner = zustand.berichte() / "2026-03-03 14-05-09";
    ASSERT_EQ(prozesse.aufrufe.size(), 1u);
    EXPECT_EQ(prozesse.aufrufe[0].argumente,
              (std::vector<std::string>{"--subject", "Tessaluma-Fehlerbericht " + versionsText(), "--body",
                                        m->berichtstext(), "--attach", (ordner / "bericht.txt").string(), adresse}));
    EXPECT_EQ(mailGeoeffnet, 1);

    // The same model sends again, now by way of the link. With no image to attach by hand this
    // counts as a full hand-off: the counter goes from 1 to 2, with no message and no folder
    // shown.
    prozesse.exitCode = 3;
    m->senden();
    EXPECT_EQ(desktop.links, std::vector<std::string>{mailtoLink(adresse, mailBetreff(), m->berichtstext())});
    EXPECT_EQ(mailGeoeffnet, 2);
    EXPECT_EQ(m->fehler(), std::nullopt);
    EXPECT_TRUE(desktop.geoeffneteOrdner.empty());

    // Once the link fails too, the counter stays at 2 and the folder is opened for the first time
    // in this test.
    desktop.linkGelingt = false;
    m->senden();
    EXPECT_EQ(mailGeoeffnet, 2);
    EXPECT_EQ(m->fehler(), "Kein E-Mail-Programm gefunden. Bitte den Ordner an berichte@beispiel.test schicken.");
    EXPECT_EQ(desktop.geoeffneteOrdner, std::vector<fs::path>{ordner});
}

// No file manager took the folder, whether the opener ran and found none, refused or is missing:
// the message names the folder, after a failed mail hand-off beside that one's message.
TEST_F(BerichtModelTest, WithoutAFileManagerTheMessageNamesTheFolder) {
    enum class Art { keinProgramm, abgelehnt, ohneWirkung };
    for (const Art art : {Art::keinProgramm, Art::abgelehnt, Art::ohneWirkung}) {
        SCOPED_TRACE(static_cast<int>(art));
        desktop.keinProgramm = art == Art::keinProgramm;
        auto m = model();
        // A false return is the opener's immediate refusal, whereas keinProgramm lets the fake
        // opener run and find no program.
        if (art == Art::abgelehnt)
            m->wirkungen.ordnerOeffnen = [](const fs::path&, std::function<void()>) { return false; };
        // An empty std::function throws when called, so the model has to test the effect before
        // using it.
        if (art == Art::ohneWirkung) m->wirkungen.ordnerOeffnen = nullptr;
        m->speichern();
        ASSERT_TRUE(m->gespeichertIn());
        const std::string satz =
            "Kein Dateimanager gefunden. Der Bericht liegt in " + m->gespeichertIn()->string() + ".";
        m->imDateimanagerZeigen();
        EXPECT_EQ(m->fehler(), satz);
        m->imDateimanagerZeigen();
        EXPECT_EQ(m->fehler(), satz) << "said once";

        prozesse.exitCode = 3;
        desktop.linkGelingt = false;
        // The folder sentence is already showing from the calls above. Sending must put the mail
        // sentence before it and still name the folder just once.
        m->senden();
        EXPECT_EQ(m->fehler(),
                  "Kein E-Mail-Programm gefunden. Bitte den Ordner an berichte@beispiel.test schicken. " + satz);
        prozesse.exitCode = 0;
        desktop.linkGelingt = true;
    }
}

TEST_F(BerichtModelTest, AFailedSaveHandsNothingOffEvenAfterAnEarlierSave) {
    auto m = model();
    m->speichern();
    ASSERT_TRUE(m->gespeichertIn());
    // gespeichertIn() still holds the first folder at this point. Sending must stop at the failed
    // save instead of mailing that older report.
    speichernVerhindern();
    m->senden();
    EXPECT_TRUE(prozesse.aufrufe.empty());
    EXPECT_TRUE(desktop.links.empty());
    EXPECT_EQ(mailGeoeffnet, 0);
    ASSERT_TRUE(m->fehler());

    // The blocking file is still there, so this model fails without ever having had a folder.
    auto ohneFrueheres = model();
    ohneFrueheres->senden();
    EXPECT_TRUE(prozesse.aufrufe.empty());
    EXPECT_TRUE(ohneFrueheres->fehler());
}

TEST_F(BerichtModelTest, AnAnswerAfterTheWindowWentIsDropped) {
    // The fake holds back the end of xdg-email until beenden(). Exit code 1 would normally lead to
    // the mail link, but the model is destroyed by then, so the late answer must not reach it.
    prozesse.zurueckhalten = true;
    auto m = model();
    m->senden();
    m.reset();
    prozesse.beenden(1);
    EXPECT_TRUE(desktop.links.empty());
    EXPECT_EQ(mailGeoeffnet, 0);
}

TEST_F(BerichtModelTest, WithoutDesktopEffectsNothingBreaks) {
    // Empty effects, and no mailGeoeffnet callback either. Saving still works, and both hand-offs
    // end in their messages, joined by a space.
    BerichtModel m(beispiel::bericht(), {}, adresse);
    m.senden();
    ASSERT_TRUE(m.gespeichertIn());
    EXPECT_EQ(m.fehler(),
              "Kein E-Mail-Programm gefunden. Bitte den Ordner an berichte@beispiel.test schicken. Kein "
              "Dateimanager gefunden. Der Bericht liegt in " +
                  m.gespeichertIn()->string() + ".");
}

}  // namespace
}  // namespace scanner
