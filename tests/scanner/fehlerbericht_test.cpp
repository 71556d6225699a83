/*
 * Checks the wording of an error report and the folder it is saved to. The reports come from the
 * beispiel helpers; a test changes single fields and compares the result with literal strings, so
 * headings, underlines and blank lines are fixed character for character. The saving tests create
 * a Zustandsordner first, expect the report folder inside it, and read the written files back to
 * compare them with berichtstext. The last test also changes the process environment and puts HOME
 * back at its end.
 */
#include "scanner/fehlerbericht.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>

#include "basis/dateien.h"
#include "bericht_beispiel.h"
#include "scanner/bericht_angaben.h"

namespace scanner {
namespace {

namespace fs = std::filesystem;

// The expected end of a report that has a lens and an image. Position and sizes must match the
// values of the sample report, while version and system text are asked from the code because they
// differ between machines. There is no newline after the last sentence.
std::string umgebung() {
    return "Umgebung\n--------\n"
           "Lupe:      260×34 bei (100,200)\n"
           "Aufnahme:  400×60 Pixel\n"
           "Tessaluma " +
           versionsText() + "\n" + systemText() +
           "\n\n"
           "Daneben liegt ausschnitt.png – das ist genau das Bild, das die\n"
           "Texterkennung bekommen hat.";
}

// The typed description loses its outer whitespace and keeps its inner line break: two leading
// spaces and two trailing newlines go, and one newline closes the section. From the second norm
// on, the lines are indented by twelve spaces.
TEST(FehlerberichtTest, TheWholeTextOfAReport) {
    auto b = beispiel::bericht();
    b.angezeigt = Fehlerbericht::Normen{{"§ 823 BGB", "§ 826 BGB", "Art. 2 GG"}};
    EXPECT_EQ(b.berichtstext("  Falsches Gesetz angezeigt.\nEs ging um § 823 Abs. 2.\n\n"),
              "Tessaluma – Fehlerbericht\n"
              "3. März 2026 um 14:05:09\n"
              "\n"
              "Was ist falsch\n"
              "--------------\n"
              "Falsches Gesetz angezeigt.\nEs ging um § 823 Abs. 2.\n"
              "\n"
              "Was angezeigt wurde\n"
              "-------------------\n"
              "§ 823 BGB\n"
              "            § 826 BGB\n"
              "            Art. 2 GG\n"
              "\n"
              "Welche Zitate erkannt wurden\n"
              "----------------------------\n"
              "§ 823 Abs. 1 BGB\n"
              "\n"
              "Was in der Lupe stand\n"
              "---------------------\n"
              "Nach § 823 Abs. 1 BGB haftet, wer\n"
              "\n"
              "Was insgesamt gelesen wurde (Lupe plus je eine Zeile darum)\n"
              "-----------------------------------------------------------\n"
              "Schadensersatzpflicht\nNach § 823 Abs. 1 BGB haftet, wer\nvorsätzlich oder fahrlässig\n"
              "\n" +
                  umgebung());
}

// A description made only of whitespace counts as none and gives a placeholder, and so does an
// empty list of citations. Empty lens and full texts get no placeholder: their sections keep the
// heading and one blank line. A message is shown behind the word "Meldung:" with its quotes and
// bar unchanged.
TEST(FehlerberichtTest, EmptyPartsAndTheMessageVariant) {
    auto b = beispiel::bericht();
    b.angezeigt = Fehlerbericht::Meldung{"Keine Norm erkannt: \"a | b\""};
    b.erkannteNormen = {};
    b.inDerLupe = "";
    b.erkannterText = "";
    EXPECT_EQ(b.berichtstext(" \n\t \r\n"),
              "Tessaluma – Fehlerbericht\n"
              "3. März 2026 um 14:05:09\n"
              "\n"
              "Was ist falsch\n--------------\n(nichts angegeben)\n"
              "\n"
              "Was angezeigt wurde\n-------------------\nMeldung: Keine Norm erkannt: \"a | b\"\n"
              "\n"
              "Welche Zitate erkannt wurden\n----------------------------\n(keine)\n"
              "\n"
              "Was in der Lupe stand\n---------------------\n\n"
              "\n"
              "Was insgesamt gelesen wurde (Lupe plus je eine Zeile darum)\n"
              "-----------------------------------------------------------\n\n"
              "\n" +
                  umgebung());

    // An empty list of norms is a different case from a message and gets the same placeholder as
    // the list of citations.
    b.angezeigt = Fehlerbericht::Normen{};
    EXPECT_NE(b.berichtstext("").find("Was angezeigt wurde\n-------------------\n(keine)\n\n"), std::string::npos);
}

// The clipboard text stands in the place of the lens text, the section on everything read is left
// out, and the environment block names the source where lens and image sizes would be. The closing
// note about ausschnitt.png is gone too, so the report ends with the system text.
TEST(FehlerberichtTest, AClipboardReportHasItsTextAndNamesTheClipboardWithoutLensOrImage) {
    EXPECT_EQ(beispiel::berichtAusZwischenablage().berichtstext("Falsches Gesetz"),
              "Tessaluma – Fehlerbericht\n"
              "3. März 2026 um 14:05:09\n"
              "\n"
              "Was ist falsch\n--------------\nFalsches Gesetz\n"
              "\n"
              "Was angezeigt wurde\n-------------------\n§ 242 StGB\n"
              "\n"
              "Welche Zitate erkannt wurden\n----------------------------\n§ 242 StGB\n"
              "\n"
              "Was in der Zwischenablage stand\n"
              "-------------------------------\n"
              "Strafbar ist der Diebstahl nach\n§ 242 StGB.\n"
              "\n"
              "Umgebung\n--------\n"
              "Quelle:    Zwischenablage\n"
              "Tessaluma " +
                  versionsText() + "\n" + systemText());
}

TEST(FehlerberichtTest, LensNumbersAreCutTowardsZero) {
    struct Fall {
        QRectF lupe;
        const char* zeile;
    };
    // The values tell cutting from rounding: 260.6 must give 260 and not 261, and -1919.5 must
    // give -1919, where rounding down would give -1920. -0.7 becomes a plain 0 without a minus
    // sign.
    const Fall faelle[] = {
        {QRectF(100.9, 200.1, 260.6, 34.2), "Lupe:      260×34 bei (100,200)\n"},
        {QRectF(-1919.5, -0.7, 300.99, 40), "Lupe:      300×40 bei (-1919,0)\n"},
        {QRectF(12345.2, 7, 1200.5, 136), "Lupe:      1200×136 bei (12345,7)\n"},
    };
    auto b = beispiel::bericht();
    for (const auto& f : faelle) {
        b.lupe = f.lupe;
        EXPECT_NE(b.berichtstext("").find(f.zeile), std::string::npos) << f.zeile;
    }
}

TEST(FehlerberichtTest, TheEnvironmentNamesThisSystem) {
    // A search backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(systemText().rfind("Linux ", 0), 0u);
    EXPECT_EQ(systemText().back(), ')');
    EXPECT_EQ(versionsText().back(), ')');
}

TEST(FehlerberichtTest, SavedFolderIsPrivateAndSavingAgainRewritesIt) {
    beispiel::Zustandsordner zustand;
    const auto b = beispiel::bericht();
    ASSERT_EQ(Fehlerbericht::berichtsordner(), zustand.berichte());

    // With an empty mask, the modes checked below cannot come from the user's settings; speichern
    // has to set them itself. The mask belongs to the whole process, so it is put back straight
    // after the call.
    const auto alteMaske = ::umask(0);
    const fs::path ordner = b.speichern("erster Versuch");
    ::umask(alteMaske);
    // The folder is named after the time of the report, 14:05:09 becoming 14-05-09, and not after
    // the time of saving.
    EXPECT_EQ(ordner, zustand.berichte() / "2026-03-03 14-05-09");
    // Each level that holds reports is open to its owner alone, not just the innermost folder.
    for (const fs::path& o : {zustand.pfad() / "Tessaluma", zustand.berichte(), ordner})
        EXPECT_EQ(fs::status(o).permissions(), fs::perms::owner_all) << o;
    for (const char* datei : {"ausschnitt.png", "bericht.txt"})
        EXPECT_EQ(fs::status(ordner / datei).permissions(), fs::perms::owner_read | fs::perms::owner_write) << datei;

    // The PNG reader may choose another pixel format than the one saved, so the picture is
    // converted before the two are compared.
    QImage gelesen(QString::fromStdString((ordner / "ausschnitt.png").string()));
    EXPECT_EQ(gelesen.size(), b.aufnahme.size());
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), b.aufnahme);
    EXPECT_EQ(basis::dateiLesen(ordner / "bericht.txt"), b.berichtstext("erster Versuch"));

    // The same report has the same time and therefore the same folder name. The counts below show
    // that saving again adds no second folder and leaves no extra file beside the image and the
    // text.
    EXPECT_EQ(b.speichern("zweiter Versuch"), ordner);
    EXPECT_EQ(basis::dateiLesen(ordner / "bericht.txt"), b.berichtstext("zweiter Versuch"));
    EXPECT_EQ(std::distance(fs::directory_iterator(zustand.berichte()), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 2);
}

TEST(FehlerberichtTest, AClipboardReportIsSavedAsItsTextAlone) {
    beispiel::Zustandsordner zustand;
    const auto b = beispiel::berichtAusZwischenablage();
    const fs::path ordner = b.speichern("nur Text");
    EXPECT_EQ(basis::dateiLesen(ordner / "bericht.txt"), b.berichtstext("nur Text"));
    EXPECT_EQ(fs::status(ordner / "bericht.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Without an image the save still succeeds, unlike that of a lens report whose image is empty.
    EXPECT_FALSE(fs::exists(ordner / "ausschnitt.png"));
}

TEST(FehlerberichtTest, FailuresStopAtTheirStepAndKeepWhatWasWritten) {
    beispiel::Zustandsordner zustand;
    auto b = beispiel::bericht();

    // The null image makes the PNG step fail after the folder was created and before any text is
    // written, which is why the folder is expected to exist and be empty.
    b.aufnahme = QImage();
    try {
        b.speichern("");
        ADD_FAILURE() << "an image without pixels cannot be saved";
    } catch (const Fehlerbericht::Fehler& e) {
        EXPECT_EQ(e.art(), Fehlerbericht::Fehler::Art::bildNichtLesbar);
        EXPECT_STREQ(e.what(), "Die Aufnahme ließ sich nicht als PNG speichern.");
    }
    const fs::path ordner = zustand.berichte() / b.ordnername();
    EXPECT_TRUE(fs::is_directory(ordner));
    EXPECT_TRUE(fs::is_empty(ordner));

    // A file where the report folder should be: the file system's own error comes through.
    b = beispiel::bericht();
    // One second later the name ends in 14-05-10, so the file written next does not collide with
    // the folder left by the first half of the test.
    b.zeitpunkt += std::chrono::seconds(1);
    basis::dateiAtomarSchreiben(zustand.berichte() / b.ordnername(), "kein Ordner");
    EXPECT_THROW(b.speichern(""), fs::filesystem_error);
}

TEST(FehlerberichtTest, WithoutStateOrHomeFolderThereIsNoReportFolder) {
    beispiel::Zustandsordner zustand;
    // Copied into a string, because the pointer from getenv need not stay valid once the variable
    // is removed.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("XDG_STATE_HOME");
    // Without the state variable the folder is looked for below HOME.
    EXPECT_EQ(Fehlerbericht::berichtsordner(), fs::path(home) / ".local/state/Tessaluma/Berichte");
    ::setenv("XDG_STATE_HOME", "relativ/ist/ungueltig", 1);
    ::unsetenv("HOME");
    // A relative path in the state variable is not used, and with HOME gone there is nothing left
    // to fall back on. speichern then reports its own error instead of writing somewhere relative
    // to the working directory.
    EXPECT_EQ(Fehlerbericht::berichtsordner(), std::nullopt);
    try {
        beispiel::bericht().speichern("");
        ADD_FAILURE() << "no folder to save in";
    } catch (const Fehlerbericht::Fehler& e) {
        EXPECT_EQ(e.art(), Fehlerbericht::Fehler::Art::keinOrdner);
        EXPECT_STREQ(e.what(), "Der Ordner für Berichte ließ sich nicht finden.");
    }
    ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace scanner
