/*
 * Writes, replaces and reads real files and then looks at what is left on disk. The fixture gives
 * each test a fresh folder, so counting its entries shows whether a write, finished or failed,
 * left a temporary file beside its target.
 */
#include "basis/dateien.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "basis/uuid.h"
#include "testhilfe/temporaerer_ordner.h"

namespace {

namespace fs = std::filesystem;

class DateiAtomarSchreiben : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override { fs::remove_all(ordner); }

    // Counts the direct entries only; what lies in a subfolder does not show.
    std::size_t eintraege() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
    }

    // Set when the fixture object is built, before SetUp creates the folder. The new UUID keeps
    // tests running at the same time apart.
    const fs::path ordner = fs::temp_directory_path() / ("tessaluma-dateien-" + basis::neueUuid());
};

TEST_F(DateiAtomarSchreiben, ReplacesTheContentAndLeavesNoTemporaryFile) {
    const fs::path datei = ordner / "vorgaben.json";
    basis::dateiAtomarSchreiben(datei, "alt");
    basis::dateiAtomarSchreiben(datei, "neu");
    EXPECT_EQ(basis::dateiLesen(datei), "neu");
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(DateiAtomarSchreiben, FailedReplacementThrowsAndLeavesNoTemporaryFile) {
    // A folder that is not empty cannot be replaced by a file.
    const fs::path ziel = ordner / "belegt";
    fs::create_directories(ziel / "inhalt");
    EXPECT_THROW(basis::dateiAtomarSchreiben(ziel, "neu"), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(ziel / "inhalt"));
    // Only "belegt" itself; a leftover temporary file would make it 2.
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(DateiAtomarSchreiben, PrivateFilesAreOwnerOnlyWhateverTheUmaskOrTheReplacedFile) {
    const fs::path datei = ordner / "ausschnitt.png";
    basis::dateiAtomarSchreiben(datei, "alt");
    // The old file is readable by all, so a mode taken over from it would show.
    fs::permissions(datei,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // With a mask of 0 the system removes no permission bits, so the owner-only mode has to come
    // from the function. The mask belongs to the whole process and is put back right after the
    // call.
    const auto alteMaske = ::umask(0);
    basis::dateiPrivatSchreiben(datei, "neu");
    ::umask(alteMaske);
    EXPECT_EQ(basis::dateiLesen(datei), "neu");
    EXPECT_EQ(fs::status(datei).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(eintraege(), 1u);

    const fs::path belegt = ordner / "belegt";
    fs::create_directories(belegt / "inhalt");
    EXPECT_THROW(basis::dateiPrivatSchreiben(belegt, "neu"), fs::filesystem_error);
    EXPECT_THROW(basis::dateiPrivatSchreiben(ordner / "fehlt" / "bericht.txt", "neu"), fs::filesystem_error);
    // "ausschnitt.png" and "belegt"; neither failure added a third entry.
    EXPECT_EQ(eintraege(), 2u);
}

TEST(DateiLesen, ReadsEveryByteOfFilesOfAnySizeAndNothingOfWhatIsMissing) {
    testhilfe::TemporaererOrdner ordner;
    std::string gross(3 * 1024 * 1024 + 7, '\0');
    // The pattern repeats after 251 bytes, which divides no power of two, so a block of such a
    // size that is lost, doubled or swapped changes the content.
    for (std::size_t i = 0; i < gross.size(); ++i) gross[i] = static_cast<char>(i * 31 % 251);
    // The explicit length keeps the zero byte inside "a\0b". The sizes 0, 3 and 3145735 also give
    // the three files different names.
    for (const std::string& inhalt : {std::string(), std::string("a\0b", 3), gross}) {
        const fs::path datei = ordner.datei("datei-" + std::to_string(inhalt.size()));
        basis::dateiAtomarSchreiben(datei, inhalt);
        const auto gelesen = basis::dateiLesen(datei);
        ASSERT_TRUE(gelesen) << inhalt.size();
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
        EXPECT_TRUE(*gelesen == inhalt) << inhalt.size();
    }
    EXPECT_EQ(basis::dateiLesen(ordner.datei("fehlt")), std::nullopt);
    // Files without a size of their own are read as they come.
    const auto status = basis::dateiLesen("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

}  // namespace
