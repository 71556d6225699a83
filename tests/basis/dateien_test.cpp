#include "basis/dateien.h"
#include "basis/uuid.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class DateiAtomarSchreiben : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override { fs::remove_all(ordner); }

    std::size_t eintraege() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
    }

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
    EXPECT_EQ(eintraege(), 1u);
}

}  // namespace
