/*
 * Drives a ScannerController against fakes of the platform and checks what its panel, report
 * window and callbacks show after the different kinds of lookup. The fixture replaces the screen
 * read: the rectangle goes to `gelesen` and the completion callback to `offen`, so a test decides
 * when, in which order and with what outcome a read ends. Clipboard and direct text lookups skip
 * that detour and can be checked right after the call. The fixture's own controller points at a
 * library file that does not exist; tests that need norms build another controller over the same
 * fakes. The preload tests wait for background work before they look at the caches.
 */
#include "scanner/ablauf/scanner_controller.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "basis/vorgaben.h"
#include "plattform/fake/fake_aufnahmeerlaubnis.h"
#include "plattform/fake/fake_bildschirmaufnahme.h"
#include "plattform/fake/fake_hinweise.h"
#include "plattform/fake/fake_neustart.h"
#include "plattform/fake/fake_tastengriffe.h"
#include "scanner/ablauf/scanner_controller_lesen.h"
#include "scanner/views/scanner_overlay_window.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/hintergrund.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testbibliothek.h"
#include "testhilfe/verdorbene_datei.h"
#include "testhilfe/geduld.h"

namespace scanner {
namespace {

// Grabs and simulated presses in the fake are matched by this code together with a second value of
// 0, so both sides of a test have to use the same pair.
constexpr std::uint32_t escTaste = 53;

// Builds an entry without any library. The id joins all three parts, so the same paragraph of a
// law from two sources stays distinct; `inhalt` is left at its default. eintrag("BGB", "823") gets
// the label "§ 823 BGB".
panel::NormEntry eintrag(const std::string& kuerzel, const std::string& paragraph, const std::string& quelle = "") {
    panel::NormEntry e;
    e.id = kuerzel + paragraph + quelle;
    e.kuerzel = kuerzel;
    e.paragraph = paragraph;
    e.quelle = quelle;
    e.label = "§ " + paragraph + " " + kuerzel;
    e.titel = "Titel " + paragraph;
    return e;
}

// The focus is a half-open range of byte offsets, not of characters: "§" takes two bytes in UTF-8.
// In "siehe § 12" the citation therefore ends at 11, one more than the characters suggest. The
// range serves both as the focus and as the only element of the list, and the small white image
// makes the reading one that has a picture.
Reading lesung(std::string text, zitat::Textbereich fokus) {
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return Reading{std::move(text), fokus, {fokus}, bild};
}

// A controller over fakes; reads wait in `offen` until the test ends them.
class ScannerControllerTest : public ::testing::Test {
protected:
    // The hooks are set in the constructor's body, when the members declared after `c`, which the
    // hooks write to, exist as well.
    ScannerControllerTest() { einrichten(c); }

    // Tests call this for their own controllers too. These then share the lists and counters with
    // `c`, so `offen.back()` is the newest read of whichever controller asked last. The hooks
    // capture the fixture, so a controller set up here must not outlive it.
    void einrichten(ScannerController& k) {
        k.lesen = [this](const QRectF& lupe, std::function<void(ReadResult)> fertig) {
            gelesen.push_back(lupe);
            offen.push_back(std::move(fertig));
        };
        k.mausposition = [] { return QPointF(400, 300); };
        // Keeps the controller's click callback so that a test can play the click, and hands back
        // the action that takes the watcher away. That action clears whatever callback is held at
        // the time, so an old watcher has to be removed before its successor is registered, or the
        // new callback would be lost.
        k.klickUeberwachen = [this](std::function<void(QPointF)> beiKlick) {
            klick = std::move(beiKlick);
            ++ueberwachungen;
            return ScannerController::Aktion([this] {
                klick = {};
                ++entfernt;
            });
        };
        k.onStateChange = [this] { ++zustandswechsel; };
        k.onAnzeige = [this] { ++anzeigen; };
    }
    // Hides the panel while `klick` and `entfernt` still exist. They are declared after `c` and so
    // are destroyed before it, yet the watcher's removal action writes to both.
    ~ScannerControllerTest() override { c.panelVerbergen(); }

    // Looks for the key among the grabs the fake holds at this moment, under whatever identifier
    // it was registered. A released grab must be gone from that list for this to turn false.
    bool escGegriffen() const {
        for (const auto& [kennung, taste] : griffe.gegriffen) {
            if (taste.first == escTaste && taste.second == 0) return true;
        }
        return false;
    }
    const panel::NormOverlayModel& modell() { return c.panel().contentModel(); }
    // Plays a click at `wo` through the registered watcher. The assertion fails the test if no
    // watcher is registered, but leaves only this helper, not the calling test. Events are
    // processed afterwards so that a reaction the controller posts is done before the caller's
    // expectations.
    void ausklicken(QPointF wo) {
        ASSERT_TRUE(klick);
        klick(wo);
        QCoreApplication::processEvents();
    }

    // The order of these members matters: `tabelle` is built on `griffe`, `fehlendeBibliothek` on
    // `ordner`, and `c` on everything above it. C++ initialises members in the order of
    // declaration, so `c` has to stay below them.
    testhilfe::TemporaererOrdner ordner;
    plattform::FakeTastengriffe griffe;
    HotkeyTabelle tabelle{griffe};
    basis::SpeicherVorgaben vorgaben;
    plattform::FakeAufnahmeerlaubnis erlaubnis{true};
    plattform::FakeNeustart neustart;
    plattform::FakeHinweise hinweise;
    // Only the path is formed; no file is put there, so lookups through `c` find no norm.
    std::string fehlendeBibliothek = ordner.datei("fehlt.sqlite3");
    ScannerController c{fehlendeBibliothek, ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise}};

    std::vector<QRectF> gelesen;
    // Callbacks are added and not taken out, so an index names a read by its order of start, and a
    // test may end reads in any order.
    std::vector<std::function<void(ReadResult)>> offen;
    std::function<void(QPointF)> klick;
    // Registrations and removals are counted apart: a watcher that was replaced shows as two
    // registrations and one removal.
    int ueberwachungen = 0;
    int entfernt = 0;
    int zustandswechsel = 0;
    // Counts calls of onAnzeige. The tests expect it to rise when norms are shown and to stay at 0
    // when a lookup ends in a message.
    int anzeigen = 0;
};

const QRectF lupe(100, 600, 260, 34);

TEST_F(ScannerControllerTest, AMissingLibraryIsNeverCreatedAndEveryLookupSaysSo) {
    EXPECT_EQ(c.importer(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(fehlendeBibliothek));
    EXPECT_TRUE(c.gesetzeHolen().empty());

    struct Fall {
        std::string text;
        std::string meldung;
    };
    // The two texts take different ways to a miss: the first names its law and is reported as
    // absent from the database, the second names none and is reported as absent from the loaded
    // laws.
    for (const Fall& f : std::vector<Fall>{{"§ 823 Abs. 1 BGB", "§ 823 Abs. 1 BGB ist nicht in der Datenbank."},
                                           {"siehe § 9999", "§ 9999 ist in keinem geladenen Gesetz vorhanden."}}) {
        // The second argument is the message for a text without a citation. Both texts hold one,
        // so "keine" must not show up.
        c.textNachschlagen(f.text, "keine");
        EXPECT_EQ(modell().message(), f.meldung) << f.text;
        EXPECT_FALSE(modell().nachschlagenAnbieten());
        EXPECT_FALSE(modell().hinweis());
    }
    // Preloading opens the library by another way than the lookups do, so the file's absence is
    // checked again once the background work has ended.
    c.gesetzeVorladen();
    testhilfe::hintergrundAbwarten();
    EXPECT_FALSE(std::filesystem::exists(fehlendeBibliothek));
    EXPECT_EQ(anzeigen, 0);
}

TEST_F(ScannerControllerTest, TheClipboardWithoutTextOrWithoutCitationGivesItsMessageAtTheMouse) {
    struct Fall {
        std::optional<std::string> inhalt;
        std::string meldung;
    };
    // No text and an empty text get the same message. The third text has numbers, a date and an
    // amount, none of which may pass for a citation.
    for (const Fall& f : std::vector<Fall>{{std::nullopt, "Die Zwischenablage enthält keinen Text."},
                                           {"", "Die Zwischenablage enthält keinen Text."},
                                           {"Am 3. Mai um 12 Uhr, 45 €.", "In der Zwischenablage steht keine Norm."}}) {
        c.pasteboardLesen = [&] { return f.inhalt; };
        c.zwischenablageNachschlagen();
        EXPECT_EQ(modell().message(), f.meldung);
        EXPECT_FALSE(modell().nachschlagenAnbieten());
        EXPECT_FALSE(modell().hinweis());
        EXPECT_FALSE(modell().wiederholen());
        EXPECT_TRUE(modell().melden()) << "a report of the clipboard's lookup, without any screen read";
        EXPECT_TRUE(c.panel().isVisible());
        EXPECT_TRUE(escGegriffen());
    }
    EXPECT_EQ(anzeigen, 0);
    EXPECT_TRUE(c.gelesen.heuteGelesen.empty());
}

TEST_F(ScannerControllerTest, AClipboardCitationShowsItsNormWithTheCitedParagraphSetApartAndIsNotRecorded) {
    // A second controller over the same fakes, because the fixture's own has no library to find
    // the norm in. Its hooks write to the fixture's counters, which is why `anzeigen` can be
    // checked below.
    ScannerController echt{testhilfe::echteBibliothek(),
                           ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise}};
    einrichten(echt);
    echt.pasteboardLesen = [] { return std::optional<std::string>("Nach § 823 Abs. 1 BGB haftet, wer …"); };
    echt.zwischenablageNachschlagen();
    const auto& eintraege = echt.panel().contentModel().entries();
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].label, "§ 823 BGB");
    EXPECT_EQ(eintraege[0].titel, "Schadensersatzpflicht");
    // The whole § 823 is the entry; the cited "Abs. 1" only marks the part that is set apart, here
    // the one named "1".
    ASSERT_EQ(eintraege[0].extraction.hervorgehoben.size(), 1u);
    EXPECT_EQ(eintraege[0].extraction.hervorgehoben[0].bezeichnung, "1");
    EXPECT_FALSE(echt.panel().contentModel().message());
    EXPECT_TRUE(echt.panel().isVisible());
    EXPECT_EQ(anzeigen, 1);
    EXPECT_TRUE(echt.gelesen.heuteGelesen.empty());
    // The list of today's reading must stay empty in memory and must not be written to the
    // settings either.
    EXPECT_FALSE(vorgaben.wert("TessalumaVerlaufHeuteGelesen"));
    // The fixture's destructor hides only the panel of `c`, so a test with its own controller
    // hides that panel itself.
    echt.panelVerbergen();
}

TEST_F(ScannerControllerTest, AClipboardCitingANumberedOrdinanceShowsItsNorm) {
    ScannerController echt{testhilfe::echteBibliothek(),
                           ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise}};
    einrichten(echt);
    // The number "18." belongs to the law's short name and must not be taken for a paragraph. The
    // two cases also differ in what `paragraph` holds: an annex keeps its word, "Anhang 1", while
    // a section is the bare number, "2".
    const struct {
        std::string text, label, paragraph;
    } faelle[] = {
        {"Die Immissionsrichtwerte nach Anhang 1 der 18. BImSchV", "Anhang 1 18. BImSchV", "Anhang 1"},
        {"§ 2 der 18. BImSchV", "§ 2 18. BImSchV", "2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        echt.pasteboardLesen = [&] { return std::optional<std::string>(f.text); };
        echt.zwischenablageNachschlagen();
        const auto& modell = echt.panel().contentModel();
        // The message is dereferenced only when the expectation fails, which is just when there is
        // one.
        EXPECT_FALSE(modell.message()) << *modell.message();
        ASSERT_EQ(modell.entries().size(), 1u);
        EXPECT_EQ(modell.entries()[0].label, f.label);
        EXPECT_EQ(modell.entries()[0].kuerzel, "18. BImSchV");
        EXPECT_EQ(modell.entries()[0].paragraph, f.paragraph);
        EXPECT_FALSE(modell.entries()[0].inhalt.empty());
    }
    echt.panelVerbergen();
}

TEST_F(ScannerControllerTest, MagnifierResultsRecordEachLawReadTodayTheLastFirst) {
    // Three entries from two laws: BGB comes twice but is recorded once, and StGB, shown last,
    // stands first. The list then is StGB, BGB.
    c.ergebnisseZeigen({eintrag("BGB", "823"), eintrag("BGB", "826"), eintrag("StGB", "263")}, lupe, false);
    ASSERT_EQ(c.gelesen.heuteGelesen.size(), 2u);
    EXPECT_EQ(c.gelesen.heuteGelesen[0].id(), "|StGB");
    EXPECT_EQ(c.gelesen.heuteGelesen[1].id(), "|BGB");
    EXPECT_TRUE(vorgaben.wert("TessalumaVerlaufHeuteGelesen"));
    EXPECT_EQ(anzeigen, 1);
}

TEST_F(ScannerControllerTest, EachReadOutcomeGetsItsOwnReaction) {
    QImage bild(4, 4, QImage::Format_RGB32);
    // The limit of 60 counts characters, not bytes: the umlauts and "ß" take two bytes each but
    // count once. The sixtieth character is the "G" of "Gültiges", so the expected message ends in
    // "nichts G...". The focus below uses size(), the length in bytes, and so covers the whole
    // text.
    const std::string langerText = "Über äußerst öde Übungen läßt sich viel sagen, aber nichts Gültiges";  // 67
    struct Fall {
        std::string name;
        ReadResult ergebnis;
        std::string meldung;
        std::optional<std::string> hinweis;
        bool wiederholen;
        // Whether the read leaves a reading behind for a report. A read without text still does if
        // it has an image; without an image, or after a failed capture, there is nothing to report
        // and the action is not offered.
        bool haeltLesung;
    };
    // In the case of two lines the focus {2, 5} leaves out "x" and its line break and takes
    // "a\nb", whose line break becomes " | " in the message.
    const std::vector<Fall> faelle{
        {"no text, image", NoText{bild}, kKeinTextMeldung, kKeinTextHinweis, false, true},
        {"no text, no image", NoText{}, kKeinTextMeldung, kKeinTextHinweis, false, false},
        {"capture failed", AufnahmeFehlgeschlagen{"kaputt"}, kAufnahmeMeldung, kAufnahmeHinweis, true, false},
        {"two lines", lesung("x\na\nb", {2, 5}), "Keine Norm erkannt: \"a | b\"", kKeineNormHinweis, false, true},
        {"long", lesung(langerText, {0, langerText.size()}),
         "Keine Norm erkannt: \"Über äußerst öde Übungen läßt sich viel sagen, aber nichts G...\"", kKeineNormHinweis,
         false, true},
    };
    for (const Fall& f : faelle) {
        // Clears what the case before left, so that has_value() below tells of this case alone.
        c.letztesLeseergebnis.reset();
        c.ausschnittLesen(lupe);
        ASSERT_FALSE(offen.empty());
        offen.back()(f.ergebnis);
        EXPECT_EQ(modell().message(), f.meldung) << f.name;
        EXPECT_EQ(modell().hinweis(), f.hinweis) << f.name;
        EXPECT_TRUE(modell().nachschlagenAnbieten()) << f.name;
        EXPECT_EQ(static_cast<bool>(modell().wiederholen()), f.wiederholen) << f.name;
        EXPECT_EQ(c.letztesLeseergebnis.has_value(), f.haeltLesung) << f.name;
        EXPECT_EQ(static_cast<bool>(modell().melden()), f.haeltLesung) << f.name;
    }
    // These outcomes are told in the panel; the dialogs are kept for a missing permission.
    EXPECT_TRUE(hinweise.gezeigt.empty());
    // The reading left over is that of the last case. It holds the text under the lens uncut; only
    // the message is shortened.
    EXPECT_EQ(c.letztesLeseergebnis->inDerLupe, langerText);
    EXPECT_TRUE(c.letztesLeseergebnis->normen.empty());
}

TEST_F(ScannerControllerTest, ANoHitMessageCutsTheTextUnderTheLensAtSixtyCharacters) {
    const std::string sechzig(60, 'a');
    // Exactly 60 characters stay whole; one more, even a two-byte "ä", brings the cut and the
    // three dots.
    EXPECT_EQ(keineNormMeldung(sechzig), "Keine Norm erkannt: \"" + sechzig + "\"");
    EXPECT_EQ(keineNormMeldung(sechzig + "ä"), "Keine Norm erkannt: \"" + sechzig + "...\"");
    // The carriage return becomes a space and the line feed " | ", which gives two spaces before
    // the bar.
    EXPECT_EQ(keineNormMeldung("a\r\nb"), "Keine Norm erkannt: \"a  | b\"");
}

TEST_F(ScannerControllerTest, AFailedCaptureIsRetriedOnTheSameRectangleWithTheMagnifierOff) {
    c.ausschnittLesen(lupe);
    offen.back()(AufnahmeFehlgeschlagen{"kaputt"});
    ASSERT_TRUE(modell().wiederholen());
    // The first pair of parentheses fetches the action from the model, the second runs it. Running
    // it starts a second read at once, seen as the second rectangle in `gelesen`.
    modell().wiederholen()();
    EXPECT_FALSE(c.panel().isVisible());
    EXPECT_FALSE(c.isScanning);
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[1], lupe);
    // The retry must go straight to the read: had it switched the magnifier on and off again, the
    // state change would have been counted.
    EXPECT_EQ(zustandswechsel, 0);
}

// The read reports the missing permission, and the controller then asks the permission object
// itself. Granted means that only a restart is lacking, so one is offered; not granted means that
// the user is told what is needed.
TEST_F(ScannerControllerTest, AReadWithoutPermissionExplainsItAndShowsNoPanel) {
    struct Fall {
        bool erlaubt;
        bool antwort;
        plattform::FakeHinweise::Hinweis hinweis;
        int neustarts;
    };
    const std::vector<Fall> faelle{
        // Granted while running: the restart makes it usable.
        {true,
         true,
         {"Bildschirmaufnahme freigegeben",
          "Die Freigabe wird erst nach einem Neustart wirksam. Tessaluma beendet sich und öffnet sich gleich wieder.",
          "Jetzt neu starten", "Später"},
         1},
        {true, false, {"Bildschirmaufnahme freigegeben", {}, {}, {}}, 0},
        {false,
         true,
         {"Bildschirmaufnahme benötigt",
          "Tessaluma liest mit der Lupe den Ausschnitt, auf den Sie zeigen. Das gelingt nur in einer X11-Sitzung.\n\n"
          "Unter Wayland: Tessaluma mit QT_QPA_PLATFORM=xcb starten.",
          {},
          {}},
         0},
    };
    for (const Fall& f : faelle) {
        hinweise.gezeigt.clear();
        neustart.starts.clear();
        erlaubnis.wert = f.erlaubt;
        // The fake's answer to the dialog. It leads to a restart only where a restart was offered:
        // in the last case it is also true, yet nothing may be started.
        hinweise.antwort = f.antwort;
        c.ausschnittLesen(lupe);
        offen.back()(NoPermission{});
        ASSERT_EQ(hinweise.gezeigt.size(), 1u);
        EXPECT_EQ(hinweise.gezeigt[0].titel, f.hinweis.titel);
        // The declined case gives only a title, since its wording is the one already compared in
        // the case before.
        if (!f.hinweis.text.empty()) {
            EXPECT_EQ(hinweise.gezeigt[0], f.hinweis);
        }
        EXPECT_EQ(static_cast<int>(neustart.starts.size()), f.neustarts);
        EXPECT_FALSE(c.panel().isVisible());
        EXPECT_FALSE(c.letztesLeseergebnis);
    }
}

TEST_F(ScannerControllerTest, OfTwoReadsEndingInReverseOrderTheNewerStays) {
    c.ausschnittLesen(lupe);
    const QRectF zweite(500, 600, 260, 34);
    c.ausschnittLesen(zweite);
    ASSERT_EQ(offen.size(), 2u);
    // The second read ends first and is shown. When the first one ends after it, its result is out
    // of date and must change neither the panel nor the kept reading.
    offen[1](lesung("neu", {0, 3}));
    offen[0](lesung("alt", {0, 3}));
    EXPECT_EQ(modell().message(), "Keine Norm erkannt: \"neu\"");
    ASSERT_TRUE(c.letztesLeseergebnis);
    EXPECT_EQ(c.letztesLeseergebnis->text, "neu");
    EXPECT_EQ(c.letztesLeseergebnis->lupe, zweite);
}

TEST_F(ScannerControllerTest, AReadEndingAfterTheControllerIsGoneDoesNothing) {
    // Declared outside the inner block so that the callback outlives the controller that handed it
    // over.
    std::function<void(ReadResult)> spaet;
    {
        ScannerController kurz{fehlendeBibliothek, ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise}};
        kurz.lesen = [&](const QRectF&, std::function<void(ReadResult)> fertig) { spaet = std::move(fertig); };
        kurz.ausschnittLesen(lupe);
    }
    ASSERT_TRUE(spaet);
    // There is nothing left to look at, so the test passes if this call returns without touching
    // the destroyed controller.
    spaet(NoText{});
}

TEST_F(ScannerControllerTest, WithoutACaptureSetUpAReadFailsAsACaptureThatDidNotComeAbout) {
    // Neither the hooks of einrichten nor a capture or a recogniser is given here, so the read
    // takes the controller's default way.
    ScannerController ohne{fehlendeBibliothek, ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise}};
    ohne.ausschnittLesen(lupe);
    EXPECT_FALSE(ohne.panel().isVisible()) << "the outcome arrives later, on the main thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(ohne.panel().contentModel().message(), kAufnahmeMeldung);
    ohne.panelVerbergen();
}

TEST_F(ScannerControllerTest, OnlyCitationsTouchingTheLensAreLookedUpAndGuessedLawsGoToTheCandidates) {
    testhilfe::Testbibliothek bibliothek;
    bibliothek
        .norm({.gesetz = "BGB", .paragraph = "823", .inhalt = "(1) Wer.\n(2) Die.", .titel = "Schadensersatzpflicht"})
        .norm({.gesetz = "StGB", .paragraph = "90", .inhalt = "Verunglimpfung."})
        .norm({.gesetz = "StGB", .paragraph = "12", .inhalt = "Verbrechen."})
        .norm({.gesetz = "BGB", .paragraph = "12", .inhalt = "Namensrecht."});
    ScannerController mit{bibliothek.pfad(), ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise}};
    einrichten(mit);
    const auto labels = [&] {
        std::vector<std::string> l;
        for (const auto& e : mit.panel().contentModel().entries()) l.push_back(e.label);
        return l;
    };

    // The law name stands on the next line, outside the lens; the second citation lies outside.
    const std::string text = "Nach § 823 Abs. 1\nBGB haftet.\nVgl. § 90 StGB.";
    mit.ausschnittLesen(lupe);
    // Bytes 5 to 18 are "§ 823 Abs. 1". The law name starts at byte 19 and still completes the
    // citation, because the citation touches the lens and is read to its end in the whole text. §
    // 90 StGB is in the library too, so its absence from the result comes from its place and not
    // from a failed lookup.
    offen.back()(lesung(text, {5, 18}));
    EXPECT_EQ(labels(), std::vector<std::string>{"§ 823 BGB"});
    EXPECT_EQ(mit.letztesLeseergebnis->normen, std::vector<std::string>{"§ 823 Abs. 1 BGB"});
    EXPECT_EQ(mit.letztesLeseergebnis->inDerLupe, "§ 823 Abs. 1");

    mit.ausschnittLesen(lupe);
    offen.back()(lesung("siehe § 12", {0, 11}));
    // Without a law name each law that has a § 12 gives a candidate. BGB comes first although its
    // § 12 was added to the library after that of StGB, so the order is not that of insertion.
    EXPECT_EQ(labels(), (std::vector<std::string>{"§ 12 BGB", "§ 12 StGB"}));
    EXPECT_TRUE(mit.kandidatenCache);

    mit.ausschnittLesen(lupe);
    offen.back()(lesung("siehe § 9999", {0, 13}));
    EXPECT_EQ(mit.panel().contentModel().message(), "§ 9999 ist in keinem geladenen Gesetz vorhanden.");
    mit.panelVerbergen();
}

TEST_F(ScannerControllerTest, TheReportActionComesWithTheFirstScreenReadAndOneReportWindowAtATime) {
    c.ergebnisseZeigen({eintrag("BGB", "823")}, lupe, false);
    // Results alone, with no read before them, give nothing to report.
    EXPECT_FALSE(modell().melden());

    c.ausschnittLesen(lupe);
    offen.back()(lesung("ohne Norm", {0, 9}));
    ASSERT_TRUE(modell().melden());
    modell().melden()();
    EXPECT_FALSE(c.panel().isVisible());
    ASSERT_TRUE(c.berichtFenster);
    // A QPointer turns null when its window is destroyed, which is how the test sees below that
    // the first window is gone and not merely hidden.
    QPointer<BerichtFenster> erstes(c.berichtFenster.get());
    EXPECT_TRUE(erstes->isVisible());
    // Refers into the first window's model, so it may be used only until the second report
    // replaces that window.
    const auto& bericht = erstes->model().bericht();
    EXPECT_EQ(bericht.lupe, lupe);
    EXPECT_EQ(bericht.erkannterText, "ohne Norm");
    EXPECT_EQ(bericht.inDerLupe, "ohne Norm");
    ASSERT_TRUE(std::holds_alternative<Fehlerbericht::Meldung>(bericht.angezeigt));
    EXPECT_EQ(std::get<Fehlerbericht::Meldung>(bericht.angezeigt).text, "Keine Norm erkannt: \"ohne Norm\"");

    c.ergebnisseZeigen({eintrag("BGB", "823"), eintrag("StGB", "263")}, lupe, false);
    ASSERT_TRUE(modell().melden());
    modell().melden()();
    EXPECT_FALSE(erstes) << "the earlier report's window is closed";
    const auto& zweiter = c.berichtFenster->model().bericht();
    // The entries were handed in directly, without a new read, so the report joins the earlier
    // read's text with the norms now shown.
    EXPECT_EQ(zweiter.erkannterText, "ohne Norm");
    ASSERT_TRUE(std::holds_alternative<Fehlerbericht::Normen>(zweiter.angezeigt));
    EXPECT_EQ(std::get<Fehlerbericht::Normen>(zweiter.angezeigt).labels,
              (std::vector<std::string>{"§ 823 BGB", "§ 263 StGB"}));
    c.berichtFenster->close();
}

// A lens read of § 823 Abs. 1 BGB, then the clipboard's § 242 StGB: the report of what the panel
// shows then is the clipboard's alone, and the next lens read's report has its own image again.
TEST_F(ScannerControllerTest, AReportDescribesTheOneLookupThePanelShows) {
    testhilfe::Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "823", .inhalt = "(1) Wer.", .titel = "Schadensersatzpflicht"})
        .norm({.gesetz = "StGB", .paragraph = "242", .inhalt = "(1) Wer.", .titel = "Diebstahl"});
    ScannerController k{bibliothek.pfad(), ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise}};
    einrichten(k);
    const auto& m = k.panel().contentModel();
    // Presses the panel's report action and returns the report of the window it opens. The
    // reference holds until the next report replaces the window, hence the blocks below.
    // ASSERT_TRUE cannot be used in a function that returns a value, so the `if` keeps an empty
    // action from being called.
    const auto bericht = [&]() -> const Fehlerbericht& {
        EXPECT_TRUE(m.melden());
        if (m.melden()) m.melden()();
        return k.berichtFenster->model().bericht();
    };
    const auto lesen = [&] {
        k.ausschnittLesen(lupe);
        // Bytes 5 to 22 cover the whole citation with its law, "§ 823 Abs. 1 BGB".
        offen.back()(lesung("Nach § 823 Abs. 1 BGB haftet", {5, 22}));
        ASSERT_EQ(m.entries().size(), 1u);
    };

    lesen();
    k.pasteboardLesen = [] { return std::optional<std::string>("siehe § 242 StGB"); };
    k.zwischenablageNachschlagen();
    ASSERT_EQ(m.entries().size(), 1u);
    EXPECT_EQ(m.entries()[0].label, "§ 242 StGB");
    {
        const auto& b = bericht();
        EXPECT_TRUE(b.aufnahme.isNull());
        EXPECT_TRUE(b.lupe.isNull());
        EXPECT_EQ(b.erkannterText, "siehe § 242 StGB");
        EXPECT_EQ(b.erkannteNormen, std::vector<std::string>{"§ 242 StGB"});
        ASSERT_TRUE(std::holds_alternative<Fehlerbericht::Normen>(b.angezeigt));
        EXPECT_EQ(std::get<Fehlerbericht::Normen>(b.angezeigt).labels, std::vector<std::string>{"§ 242 StGB"});
        const std::string text = b.berichtstext("");
        // The lens read before this lookup was of § 823, so this number in the text would mean
        // that the old read had leaked into the clipboard's report.
        EXPECT_EQ(text.find("823"), std::string::npos) << text;
        EXPECT_EQ(text.find("Lupe"), std::string::npos) << text;
        EXPECT_NE(text.find("Quelle:    Zwischenablage"), std::string::npos) << text;
    }

    // A clipboard without text: its message's report has the clipboard's nothing, not the read.
    k.pasteboardLesen = [] { return std::optional<std::string>(); };
    k.zwischenablageNachschlagen();
    {
        const auto& b = bericht();
        EXPECT_TRUE(b.aufnahme.isNull());
        EXPECT_EQ(b.erkannterText, "");
        EXPECT_TRUE(b.erkannteNormen.empty());
        ASSERT_TRUE(std::holds_alternative<Fehlerbericht::Meldung>(b.angezeigt));
        EXPECT_EQ(std::get<Fehlerbericht::Meldung>(b.angezeigt).text, "Die Zwischenablage enthält keinen Text.");
    }

    // The same read once more, after two clipboard lookups, to show that these did not leave the
    // report without image and rectangle for good.
    lesen();
    {
        const auto& b = bericht();
        EXPECT_FALSE(b.aufnahme.isNull());
        EXPECT_EQ(b.lupe, lupe);
        EXPECT_EQ(b.erkannteNormen, std::vector<std::string>{"§ 823 Abs. 1 BGB"});
        EXPECT_NE(b.berichtstext("").find("Lupe:      260×34 bei (100,600)"), std::string::npos);
    }
    k.berichtFenster->close();
}

TEST_F(ScannerControllerTest, EscIsHeldWhileTheMagnifierOrThePanelIsOnScreen) {
    EXPECT_FALSE(escGegriffen());
    c.starten();
    EXPECT_TRUE(c.isScanning);
    EXPECT_TRUE(escGegriffen());
    c.ausschnittLesen(lupe);  // stops the magnifier
    EXPECT_FALSE(escGegriffen());
    offen.back()(NoText{});
    EXPECT_TRUE(escGegriffen());
    c.panelVerbergen();
    EXPECT_FALSE(escGegriffen());

    // Esc itself stops both.
    c.meldungZeigen("m", std::nullopt, std::nullopt, false, {});
    c.starten();
    EXPECT_FALSE(c.panel().isVisible()) << "starting hides the panel";
    // Showing a message does not stop the magnifier, so both are now on screen and a single Esc
    // has to end both and give back the key.
    c.meldungZeigen("m", std::nullopt, std::nullopt, false, {});
    griffe.druecken(escTaste, 0);
    EXPECT_FALSE(c.isScanning);
    EXPECT_FALSE(c.panel().isVisible());
    EXPECT_FALSE(escGegriffen());
}

// A window of ours that has the keys beside the panel (the law browser) gets Esc first: what it
// takes leaves the panel, what it leaves closes the panel. While the magnifier is on, Esc is the
// magnifier's all the same.
TEST_F(ScannerControllerTest, EscGoesFirstToAWindowOfOursThatHasTheKeys) {
    // Stands in for such a window: it notes the keys it gets and takes them or not. Qt delivers a
    // key event as accepted, so only ignore() tells the controller that the window left the key.
    struct Fenster : QWidget {
        std::vector<int> tasten;
        bool nimmt = true;
        void keyPressEvent(QKeyEvent* e) override {
            tasten.push_back(e->key());
            if (!nimmt) e->ignore();
        }
    } fenster;
    fenster.setFocusPolicy(Qt::StrongFocus);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    fenster.setFocus();
    // The window must really be active and have the focus before Esc is pressed, otherwise the
    // controller would rightly close the panel and the test would check the wrong case.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster, testhilfe::geduldMs));
    ASSERT_EQ(QApplication::focusWidget(), &fenster);

    c.meldungZeigen("m", std::nullopt, std::nullopt, false, {});
    griffe.druecken(escTaste, 0);
    EXPECT_EQ(fenster.tasten, std::vector<int>{Qt::Key_Escape});
    EXPECT_TRUE(c.panel().isVisible());
    EXPECT_TRUE(escGegriffen());

    fenster.nimmt = false;
    griffe.druecken(escTaste, 0);
    // The window was asked again, and only after it had left the key did the panel close.
    EXPECT_EQ(fenster.tasten.size(), 2u);
    EXPECT_FALSE(c.panel().isVisible());
    EXPECT_FALSE(escGegriffen());

    c.starten();
    fenster.nimmt = true;
    griffe.druecken(escTaste, 0);
    EXPECT_FALSE(c.isScanning);
    // The window would have taken the key this time, but the count is still 2: with the magnifier
    // on it was not even asked.
    EXPECT_EQ(fenster.tasten.size(), 2u);

    // Without a window of ours that has the keys, Esc closes the panel.
    c.meldungZeigen("m", std::nullopt, std::nullopt, false, {});
    fenster.hide();
    griffe.druecken(escTaste, 0);
    EXPECT_FALSE(c.panel().isVisible());
    EXPECT_FALSE(escGegriffen());
}

TEST_F(ScannerControllerTest, StartingAndStoppingTwiceChangeTheStateOnce) {
    c.starten();
    c.starten();
    EXPECT_EQ(zustandswechsel, 1);
    // One overlay for each screen; the second start must not add another set.
    ASSERT_EQ(c.overlays.size(), QGuiApplication::screens().size());
    for (const auto& f : c.overlays) {
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->cursorHidden());
    }
    c.stoppen();
    c.stoppen();
    EXPECT_EQ(zustandswechsel, 2);
    EXPECT_TRUE(c.overlays.empty());
    EXPECT_FALSE(c.isScanning);
}

TEST_F(ScannerControllerTest, StartingWithoutPermissionExplainsItAndLeavesTheMagnifierOff) {
    erlaubnis.wert = false;
    c.starten();
    EXPECT_FALSE(c.isScanning);
    EXPECT_TRUE(c.overlays.empty());
    EXPECT_EQ(zustandswechsel, 0);
    ASSERT_EQ(hinweise.gezeigt.size(), 1u);
    EXPECT_EQ(hinweise.gezeigt[0].titel, "Bildschirmaufnahme benötigt");
    EXPECT_EQ(hinweise.gezeigt[0].zweiterKnopf, "") << "the one button OK";
}

TEST_F(ScannerControllerTest, ScrollingOnOneScreensLensResizesTheOthers) {
    QScreen* schirm = QGuiApplication::primaryScreen();
    // Names the same screen twice, which gives two overlays even on a machine with one screen.
    c.bildschirme = [schirm] { return QList<QScreen*>{schirm, schirm}; };
    c.starten();
    ASSERT_EQ(c.overlays.size(), 2u);
    const QSizeF vorher = c.overlays[1]->model().size();
    // The lens scrolled on changes its size and passes it on to the other. The second scroll goes
    // the opposite way and starts from the other overlay, so the passing on is checked in both
    // directions.
    c.overlays[0]->scroll({}, {0, 120}, false);
    const QSizeF neu = c.overlays[0]->model().size();
    EXPECT_NE(neu, vorher);
    EXPECT_EQ(c.overlays[1]->model().size(), neu);
    c.overlays[1]->scroll({}, {0, -240}, true);
    EXPECT_EQ(c.overlays[0]->model().size(), c.overlays[1]->model().size());
    c.stoppen();
}

TEST_F(ScannerControllerTest, AClickElsewhereHidesTheUnpinnedPanelOnly) {
    c.meldungZeigen("m", lupe, std::nullopt, false, {});
    EXPECT_EQ(ueberwachungen, 1);
    // A click on the panel itself is no click elsewhere.
    ausklicken(c.panel().frameGeometry().center());
    EXPECT_TRUE(c.panel().isVisible());

    c.panel().contentModel().setFestgehalten(true);
    // The pin keeps both the panel and its watcher: the next ausklicken needs the callback to be
    // still registered.
    ausklicken({5, 5});
    EXPECT_TRUE(c.panel().isVisible());
    EXPECT_TRUE(escGegriffen());

    c.panel().contentModel().setFestgehalten(false);
    ausklicken({5, 5});
    EXPECT_FALSE(c.panel().isVisible());
    EXPECT_FALSE(escGegriffen());
    EXPECT_EQ(entfernt, 1);
    // Hiding has run the removal action once and dropped it, so a later hide cannot remove the
    // watcher a second time.
    EXPECT_FALSE(c.outsideClickMonitor);
}

TEST_F(ScannerControllerTest, ShowingAgainReplacesTheWatcherAndResultsKeepThePin) {
    // The message is shown and pinned first, so that the results find an old watcher, an old
    // message and a pin: the first two must give way, the pin must stay.
    c.meldungZeigen("m", lupe, std::nullopt, false, {});
    c.panel().contentModel().setFestgehalten(true);
    c.ergebnisseZeigen({eintrag("BGB", "823")}, lupe, false);
    EXPECT_EQ(ueberwachungen, 2);
    EXPECT_EQ(entfernt, 1);
    EXPECT_TRUE(modell().festgehalten());
    EXPECT_FALSE(modell().message());
}

TEST_F(ScannerControllerTest, PanelActionsReachTheShellsHandlers) {
    std::vector<std::string> geoeffnet;
    c.oeffneImGesetz = [&](const std::string& k, const std::string& q, const std::string& p) {
        geoeffnet.push_back(k + "|" + q + "|" + p);
    };
    std::vector<Lesestelle> gefolgt;
    c.folgeVerweis = [&](const std::string&, const Lesestelle& s) { gefolgt.push_back(s); };
    int manuell = 0;
    c.manuellNachschlagen = [&] { ++manuell; };

    // An entry with an empty paragraph, that is, a law as a whole. Opening it passes the empty
    // string on, while following a link from it turns it into a reading place without a paragraph,
    // the std::nullopt below.
    c.ergebnisseZeigen({eintrag("BayBO", "", "lby")}, lupe, false);
    c.panel().oeffneImGesetz(modell().entries()[0], "lby");
    c.panel().folgeVerweis("tessaluma-verweis://x", modell().entries()[0], "lby");
    EXPECT_EQ(geoeffnet, std::vector<std::string>{"BayBO|lby|"});
    EXPECT_EQ(gefolgt, (std::vector<Lesestelle>{{"BayBO", "lby", std::nullopt}}));

    c.meldungZeigen("m", lupe, std::nullopt, true, {});
    ASSERT_TRUE(modell().manuellNachschlagen());
    // The action hides the panel before or after calling the handler; both effects are checked.
    modell().manuellNachschlagen()();
    EXPECT_EQ(manuell, 1);
    EXPECT_FALSE(c.panel().isVisible());
}

// A recogniser that fails the way a damaged model or an engine error would, until told otherwise.
class WerfenderErkenner : public Texterkenner {
public:
    bool verfuegbar() override { return true; }
    std::optional<std::vector<ErkannteZeile>> erkennen(const QImage&) override {
        if (werfen) throw std::runtime_error("Erkennung abgestürzt");
        // The rectangle is relative to the image: full width, from 0.3 to 0.7 of the height, so
        // the line runs through the middle.
        ErkannteZeile zeile{"§ 823 BGB", QRectF(0, 0.3, 1, 0.4), {}};
        const std::size_t n = zeile.text.size();
        // Gives each byte its own range and the centre of its share of the width. The text has 10
        // bytes, so the first centre is 0.05 and the last 0.95.
        for (std::size_t i = 0; i < n; ++i) zeile.zeichen.push_back({i, i + 1, (i + 0.5) / double(n)});
        return std::vector<ErkannteZeile>{zeile};
    }
    // Atomic so that the test can switch it whatever thread calls erkennen.
    std::atomic<bool> werfen = true;
};

TEST_F(ScannerControllerTest, ARecogniserThatThrowsGivesTheFailedReadMessageAndTheNextReadWorks) {
    auto aufnahme = std::make_shared<plattform::FakeBildschirmaufnahme>();
    aufnahme->liste = {plattform::Bildschirm{QRectF(0, 0, 1280, 1024), 1.0, 0u}};
    aufnahme->bild = QImage(520, 68, QImage::Format_RGB32);
    aufnahme->bild.fill(Qt::white);
    auto erkenner = std::make_shared<WerfenderErkenner>();
    // einrichten is left out on purpose of this test: its `lesen` hook would bypass the capture
    // and the recogniser given here.
    ScannerController k{fehlendeBibliothek,
                        ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise, aufnahme, erkenner}};
    k.mausposition = [] { return QPointF(400, 300); };
    const auto& m = k.panel().contentModel();
    // Every outcome of a read shows the panel; it is hidden before each.
    const auto lesenUndWarten = [&] {
        k.ausschnittLesen(lupe);
        return testhilfe::wartenBis([&] { return k.panel().isVisible(); });
    };

    // The exception's text goes to the error output and not to the panel, so it is caught here to
    // be checked.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(lesenUndWarten());
    EXPECT_EQ(m.message(), kAufnahmeMeldung);
    EXPECT_TRUE(m.wiederholen());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Erkennung abgestürzt"), std::string::npos);

    erkenner->werfen = false;
    // The wait ends as soon as the panel is visible, so the old message must be gone before the
    // second read starts.
    k.panelVerbergen();
    ASSERT_TRUE(lesenUndWarten());
    // The library is missing, so this message is the success: the recognised text got through to
    // the lookup.
    EXPECT_EQ(m.message(), "§ 823 BGB ist nicht in der Datenbank.");
    k.panelVerbergen();
}

class VorladenTest : public ScannerControllerTest {
protected:
    VorladenTest() {
        bibliothek.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "x"});
        bibliothek.norm({.gesetz = "StGB", .paragraph = "1", .inhalt = "y"});
    }
    // Returned by pointer so that a test can end the controller's life while the preload is still
    // running. The hooks are not set; a test that needs them calls einrichten.
    std::unique_ptr<ScannerController> neu() {
        auto k = std::make_unique<ScannerController>(bibliothek.pfad(),
                                                     ScannerUmgebung{tabelle, vorgaben, erlaubnis, neustart, hinweise});
        return k;
    }
    testhilfe::Testbibliothek bibliothek;
};

TEST_F(VorladenTest, ThePreloadFillsBothListsInTheBackground) {
    auto k = neu();
    k->gesetzeVorladen();
    testhilfe::hintergrundAbwarten();
    ASSERT_TRUE(k->gesetzeCache);
    EXPECT_EQ(k->gesetzeCache->size(), 2u);
    // Each candidate carries its short name and the same name in lower case.
    EXPECT_EQ(k->kandidatenCache, (std::vector<Gesetzkandidat>{{"BGB", "bgb"}, {"StGB", "stgb"}}));
}

TEST_F(VorladenTest, ThePreloadsLateListsAreDroppedAfterAMainThreadFill) {
    auto k = neu();
    k->gesetzeVorladen();
    // Fills the list on the main thread before the preload's result is taken over, so that result
    // comes late and must be dropped.
    EXPECT_EQ(k->gesetzeHolen().size(), 2u);
    testhilfe::hintergrundAbwarten();
    EXPECT_EQ(k->gesetzeCache->size(), 2u);
    EXPECT_FALSE(k->kandidatenCache) << "also the ranked list, although it was still empty";
}

TEST_F(VorladenTest, ThePreloadEndingAfterTheControllerIsGoneDoesNothing) {
    auto k = neu();
    k->gesetzeVorladen();
    // Destroys the controller before the background work is waited for, so its result arrives with
    // no one to take it. Passing means that nothing was touched.
    k.reset();
    testhilfe::hintergrundAbwarten();
}

TEST_F(VorladenTest, ALibraryDamagedBetweenTwoLookupsFindsNothingUntilItIsRestored) {
    auto k = neu();
    einrichten(*k);
    const auto& m = k->panel().contentModel();
    struct Fall {
        std::string text;
        std::string nichtGefunden;
    };
    // One citation with its law and one without, because the two are looked up by different ways
    // and both must survive the damage.
    const std::vector<Fall> faelle{{"§ 1 BGB", "§ 1 BGB ist nicht in der Datenbank."},
                                   {"§ 1", "§ 1 ist in keinem geladenen Gesetz vorhanden."}};
    const auto allesGefunden = [&] {
        for (const Fall& f : faelle) {
            k->textNachschlagen(f.text, "keine");
            EXPECT_FALSE(m.entries().empty()) << f.text;
            EXPECT_FALSE(m.message()) << f.text;
        }
    };
    allesGefunden();

    // The file is damaged under a controller that has already read from it. A failed read then
    // counts as not found, and entries of the lookup before must not stay in the panel.
    testhilfe::VerdorbeneDatei verdorben(bibliothek.pfad());
    for (const Fall& f : faelle) {
        testing::internal::CaptureStderr();
        k->textNachschlagen(f.text, "keine");
        // The captured output is thrown away; it is caught only to keep the expected errors out of
        // the test log.
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(m.entries().empty()) << f.text;
        EXPECT_EQ(m.message(), f.nichtGefunden);
    }

    verdorben.wiederherstellen();
    // The same controller finds both again, so the failure has left no lasting mark on it.
    allesGefunden();
    k->panelVerbergen();
}
}  // namespace
}  // namespace scanner
