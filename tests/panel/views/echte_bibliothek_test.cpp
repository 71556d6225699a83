// The real test library is built by the tooling's own import and holds what the views need.
#include "testhilfe/echte_bibliothek.h"

#include <gtest/gtest.h>

#include "basis/sqlite.h"
#include "library/anlagen_speicher.h"
#include "library/gesetzesverzeichnis.h"

namespace {

// Guards what the other view tests take for granted, so that a changed import fails here first and
// not as a puzzling error in a view.
TEST(EchteBibliothek, HaeltNormenFussnotenUndDasPdfDerGmbHG) {
    auto db = basis::oeffneLesend(testhilfe::echteBibliothek());
    SQLite::Statement gesetze(*db, "SELECT DISTINCT gesetz FROM normen ORDER BY gesetz");
    std::vector<std::string> namen;
    while (gesetze.executeStep()) namen.push_back(gesetze.getColumn(0).getString());
    // The order is by character code: digits come before letters, and "GG" before "GmbHG" because
    // capitals precede small letters.
    EXPECT_EQ(namen, (std::vector<std::string>{"18. BImSchV", "BGB", "GG", "GmbHG", "StGB"}));
    EXPECT_TRUE(library::Gesetzesverzeichnis::norm(*db, "BGB", "", "823"));
    EXPECT_FALSE(library::Gesetzesverzeichnis::fussnotenJeParagraph(*db, "StGB", "").empty());
    library::AnlagenSpeicher speicher(testhilfe::echteBibliothek(), true);
    const auto anlagen = speicher.anlagen("", "GmbHG");
    // Has to stop the test on failure, as the next lines index the first element.
    ASSERT_EQ(anlagen.size(), 1u);
    EXPECT_EQ(anlagen[0].paragraph, "Anlage 1");
    EXPECT_EQ(anlagen[0].mime, "application/pdf");
}

}  // namespace
