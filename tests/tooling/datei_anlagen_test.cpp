/*
 * Checks tooling::dateiAnlagenLesen, which reads the PDF and image files listed for the paragraphs
 * of a law and returns each with its metadata and bytes. The fixture supplies a document folder,
 * an importer and a small outline, and its lesen method fills in the arguments that most tests do
 * not vary. The tests cover titles and order, the check of the origin, the refusal of names that
 * lead out of the folder or have another type, and the order in which faults are noticed.
 */
#include "tooling/portal/datei_anlagen.h"

#include "library/digest_hex.h"
#include "testhilfe/temporaerer_ordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using testhilfe::TemporaererOrdner;
using tooling::DateiAnlagenFehler;
using tooling::DateiListe;
using tooling::ParsedGliederung;

namespace {

const std::string bgbArchiv = "https://www.gesetze-im-internet.de/bgb/xml.zip";

class DateiAnlagenTest : public ::testing::Test {
protected:
    DateiAnlagenTest() : importer_(ordner_.datei("normen.sqlite3")) { std::filesystem::create_directories(dokument()); }

    std::filesystem::path dokument() const { return ordner_.pfad() / "bgb"; }

    // Creates missing parent folders, so tests can name files in subfolders directly. Binary mode
    // keeps the bytes as given, which the digest comparison relies on.
    void datei(const std::filesystem::path& pfad, const std::string& inhalt) {
        std::filesystem::create_directories(pfad.parent_path());
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }

    // The defaults describe the normal case: an origin on the expected portal and the written
    // paragraphs 1, 2 and Anlage 1. Paragraph 9 is left out, and tests use it for files that
    // nobody asks for.
    std::vector<library::AnlagenSpeicher::Eintrag> lesen(const DateiListe& dateien,
                                                         const std::optional<std::string>& herkunft = bgbArchiv,
                                                         const std::set<std::string>& paragraphen = {"1", "2",
                                                                                                     "Anlage 1"}) {
        // Three entries bear on "Anlage 1", but only the second may give the title "Anlage 1
        // Muster". The group has no paragraph, and of the two norms with the same key the first
        // one counts.
        const std::vector<ParsedGliederung> gliederung{
            // art, stufe, kennzahl, bez, titel, bezeichnung, paragraph
            {"gruppe", 1, "010", "Anlage 1", "Gruppe", "", ""},
            {"norm", 0, "", "", "Muster", "Anlage 1", "Anlage 1"},
            {"norm", 0, "", "", "Zweites", "Anlage 1", "Anlage 1"},
        };
        return tooling::dateiAnlagenLesen(importer_, gliederung, dateien, dokument(), "BGB", herkunft, paragraphen);
    }

    // Has to stand before importer_: members are constructed in this order, and the importer opens
    // its database inside this folder. On destruction the importer goes first.
    TemporaererOrdner ordner_;
    library::GesetzImporter importer_;
};

// Reduces each attachment to the three fields that the table of cases compares.
std::vector<std::string> titelUndMime(const std::vector<library::AnlagenSpeicher::Eintrag>& anlagen) {
    std::vector<std::string> out;
    for (const auto& [anlage, bytes] : anlagen)
        out.push_back(anlage.paragraph + "|" + anlage.titel + "|" + anlage.mime);
    return out;
}

// The error that the call throws, or nothing.
std::optional<DateiAnlagenFehler> fehlerVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const DateiAnlagenFehler& f) {
        // Only this error type is caught. A filesystem error from reading passes through, so a
        // missing file cannot be mistaken for a refused name.
        return f;
    }
    return std::nullopt;
}

}  // namespace

TEST_F(DateiAnlagenTest, ReadsTheNamedFilesWithDigestTitleAndOrigin) {
    datei(dokument() / "a.pdf", "%PDF a");
    // An upper-case ending in a subfolder: the type is found regardless of case, while the stored
    // kennung keeps the spelling of the list.
    datei(dokument() / "sub" / "b.PNG", "png");
    auto anlagen = lesen({{"Anlage 1", {"a.pdf", "sub/b.PNG"}}});
    ASSERT_EQ(anlagen.size(), 2u);
    const library::NormAnlage erwartet{"",
                                       "BGB",
                                       "Anlage 1",
                                       "a.pdf",
                                       "Anlage 1 Muster (Datei 1 von 2)",
                                       "application/pdf",
                                       bgbArchiv,
                                       library::sha256Hex("%PDF a")};
    // Compares the whole record, including the digest of the file's bytes.
    EXPECT_EQ(anlagen[0].first, erwartet);
    EXPECT_EQ(anlagen[0].second, "%PDF a");
    EXPECT_EQ(anlagen[1].first.kennung, "sub/b.PNG");
    EXPECT_EQ(anlagen[1].first.titel, "Anlage 1 Muster (Datei 2 von 2)");
    EXPECT_EQ(anlagen[1].first.mime, "image/png");
    EXPECT_EQ(anlagen[1].first.quell_url, bgbArchiv);
}

TEST_F(DateiAnlagenTest, TitlesOrderAndRepeatedNames) {
    // Each file holds its own name as content; the endings alone decide the type, so no real image
    // data is needed.
    for (auto name : {"a.pdf", "b.jpg", "c.jpeg", "d.gif", "Plan.PDF"}) datei(dokument() / name, name);
    struct Fall {
        const char* was;
        DateiListe dateien;
        std::vector<std::string> erwartet;
    };
    // Repeated names are dropped before the files are numbered: c.jpeg, d.gif, c.jpeg leaves two
    // files, hence "1 von 2" and "2 von 2". Under two different keys the same name counts for
    // each, and the result follows the keys, with 1 before 2 even when 2 is listed first.
    const std::vector<Fall> faelle{
        {"a single file gets the plain title", {{"Anlage 1", {"a.pdf"}}}, {"Anlage 1|Anlage 1 Muster|application/pdf"}},
        {"a key without outline entry is its own title", {{"2", {"b.jpg"}}}, {"2|2|image/jpeg"}},
        {"upper-case extension", {{"1", {"Plan.PDF"}}}, {"1|1|application/pdf"}},
        {"the same name twice under one key",
         {{"1", {"c.jpeg", "d.gif", "c.jpeg"}}},
         {"1|1 (Datei 1 von 2)|image/jpeg", "1|1 (Datei 2 von 2)|image/gif"}},
        {"the same name under two keys, in key order",
         {{"2", {"a.pdf"}}, {"1", {"a.pdf"}}},
         {"1|1|application/pdf", "2|2|application/pdf"}},
        {"files of a paragraph that is not written are ignored, even invalid ones",
         {{"1", {"a.pdf"}}, {"9", {"../x.tif"}}},
         {"1|1|application/pdf"}},
    };
    for (const auto& fall : faelle) EXPECT_EQ(titelUndMime(lesen(fall.dateien)), fall.erwartet) << fall.was;
}

TEST_F(DateiAnlagenTest, NoOriginNoAttachmentsAndAForeignOriginReadsNothing) {
    // Without an origin the result is empty, and the missing file is never opened.
    EXPECT_TRUE(lesen({{"1", {"fehlt.pdf"}}}, std::nullopt).empty());
    // Paragraph 9 is not written, so no file is wanted and the foreign origin raises no error.
    EXPECT_TRUE(lesen({{"9", {"fehlt.pdf"}}}, "https://example.org/x").empty());

    // The named file is missing: had anything been read, the read error would come instead.
    auto fehler = fehlerVon([&] { lesen({{"1", {"fehlt.pdf"}}}, "https://example.org/x"); });
    ASSERT_TRUE(fehler);
    EXPECT_EQ(*fehler, DateiAnlagenFehler(DateiAnlagenFehler::Fall::fremdeHerkunft, "BGB", "https://example.org/x"));
    EXPECT_STREQ(fehler->what(), "BGB: Datei-Anlagen aus https://example.org/x statt von www.gesetze-im-internet.de");
}

TEST_F(DateiAnlagenTest, RefusesNamesOutsideTheFolderAndOtherTypes) {
    datei(dokument() / "plan.tif", "tif");
    datei(dokument() / "plan", "ohne Endung");
    // Really exists outside the document folder, so a refusal of ../x.pdf cannot be due to a
    // missing file.
    datei(ordner_.pfad() / "x.pdf", "%PDF draussen");
    // A folder whose name has an accepted ending; the ending alone must not be enough.
    std::filesystem::create_directories(dokument() / "ordner.pdf");
    std::filesystem::create_symlink(ordner_.pfad() / "x.pdf", dokument() / "link.pdf");
    // Leads to the parent folder, so oben/x.pdf reaches the outer file without any ".." in its
    // name. Looking at the text of the name would not reveal that.
    std::filesystem::create_symlink("..", dokument() / "oben");
    // Each name is tried alone, so that one refusal cannot hide another. The absolute path would
    // replace the folder when joined to it, and the empty name would stand for the folder itself.
    for (std::string name : {"plan.tif", "plan", "../x.pdf", "/etc/x.pdf", "bgb/../../x.pdf", "link.pdf", "oben/x.pdf",
                             "ordner.pdf", ""}) {
        auto fehler = fehlerVon([&] { lesen({{"1", {name}}}); });
        ASSERT_TRUE(fehler) << name;
        EXPECT_EQ(*fehler, DateiAnlagenFehler(DateiAnlagenFehler::Fall::ungueltigeDatei, "BGB", name)) << name;
    }
    auto fehler = fehlerVon([&] { lesen({{"1", {"../x.pdf"}}}); });
    EXPECT_STREQ(fehler->what(), "BGB: Datei-Anlage ../x.pdf ist ausserhalb des Archivs oder kein PDF/Bild");
}

TEST_F(DateiAnlagenTest, ALinkThatStaysInsideTheFolderIsRead) {
    datei(dokument() / "echt" / "plan.pdf", "%PDF innen");
    // The link target is relative and is resolved from the link's own folder, so it ends at
    // echt/plan.pdf inside the document folder.
    std::filesystem::create_symlink("echt/plan.pdf", dokument() / "plan.pdf");
    auto anlagen = lesen({{"1", {"plan.pdf", "echt/./plan.pdf"}}});
    // Both names lead to the same file but differ as text, so they count as two attachments, and
    // the kennung is not normalised.
    ASSERT_EQ(anlagen.size(), 2u);
    EXPECT_EQ(anlagen[0].second, "%PDF innen");
    EXPECT_EQ(anlagen[1].first.kennung, "echt/./plan.pdf");
}

TEST_F(DateiAnlagenTest, TheFirstFaultEndsTheReadingAndAMissingFileIsNamed) {
    datei(dokument() / "a.pdf", "a");
    // b.tif is refused before fehlt.pdf is reached. Otherwise a filesystem error would come out,
    // which fehlerVon does not catch.
    EXPECT_TRUE(fehlerVon([&] { lesen({{"1", {"a.pdf", "b.tif", "fehlt.pdf"}}}); }));
    try {
        // Here the missing file stands before b.tif, and its read error comes first. Names are
        // thus checked and read one after another, not all checked in advance.
        lesen({{"1", {"a.pdf"}}, {"2", {"fehlt.pdf", "b.tif"}}});
        ADD_FAILURE() << "no read error";
    } catch (const std::filesystem::filesystem_error& f) {
        EXPECT_NE(std::string(f.what()).find("fehlt.pdf"), std::string::npos) << f.what();
        // The code is compared as well, because the text of a filesystem error differs between
        // standard libraries.
        EXPECT_EQ(f.code(), std::make_error_code(std::errc::no_such_file_or_directory));
    }
}

TEST(MimeTypen, TheFiveAcceptedExtensions) {
    // Compares the whole map, so an added type fails here as much as a missing one. The keys are
    // lower-case and have no dot.
    EXPECT_EQ(tooling::mimeTypen(), (std::map<std::string, std::string>{{"pdf", "application/pdf"},
                                                                        {"jpg", "image/jpeg"},
                                                                        {"jpeg", "image/jpeg"},
                                                                        {"png", "image/png"},
                                                                        {"gif", "image/gif"}}));
}

TEST_F(DateiAnlagenTest, AnotherPortalSettingDecidesTheOrigin) {
    datei(dokument() / "a.pdf", "a");
    // The first value is the base address that an origin is measured against, the second the host
    // named in the error text.
    const tooling::PortalEinstellungen spiegel("https://spiegel.example/gii/", "spiegel.example");
    auto mit = [&](const std::string& herkunft) {
        return tooling::dateiAnlagenLesen(importer_, {}, {{"1", {"a.pdf"}}}, dokument(), "BGB", herkunft, {"1"},
                                          spiegel);
    };
    EXPECT_EQ(mit("https://spiegel.example/gii/bgb/xml.zip").size(), 1u);
    // The address that passes under the default setting is foreign to this one, so the setting
    // replaces the default instead of adding to it.
    auto fehler = fehlerVon([&] { mit(bgbArchiv); });
    ASSERT_TRUE(fehler);
    EXPECT_STREQ(fehler->what(), ("BGB: Datei-Anlagen aus " + bgbArchiv + " statt von spiegel.example").c_str());
}
