// The tree of a real outline: the BGB (2023) of the test data as the import stores it.
#include <gtest/gtest.h>

#include <algorithm>

#include "browser/gliederung.h"
#include "browser/gliederungszeilen.h"
#include "library/gesetzesverzeichnis.h"
#include "testhilfe/echte_bibliothek.h"

namespace browser {
namespace {

using library::Gesetzesverzeichnis::Eintrag;

TEST(GliederungEcht, BgbHatFuenfBuecherUndParagraph823LiegtUnterDenUnerlaubtenHandlungen) {
    auto db = library::Gesetzesverzeichnis::oeffnen(testhilfe::echteBibliothek());
    const auto eintraege = library::Gesetzesverzeichnis::gliederung(*db, "BGB", "");
    const auto baum = baumBauen(eintraege);

    std::vector<std::string> buecher;
    // Collects the roots of the tree, so the comparison also shows that no entry stands beside the
    // five books. A range comes from the first and last norm below a group, not from its
    // neighbours: Buch 4 ends at 1888 and Buch 5 begins only at 1922.
    for (const auto& z : baum) buecher.push_back(z->eintrag.bez + " " + z->spanne);
    EXPECT_EQ(buecher, (std::vector<std::string>{"Buch 1 §§ 1–240a", "Buch 2 §§ 241–853", "Buch 3 §§ 854–1296",
                                                 "Buch 4 §§ 1297–1888", "Buch 5 §§ 1922–2385"}));

    // Every entry is in the tree once, every norm below one of the books.
    EXPECT_EQ(alleZweige(baum).size(), eintraege.size());
    // Adds up the norms below each root. If the sum equals the number of entries that are not
    // groups, no norm was left out.
    std::size_t normen = 0;
    for (const auto& z : baum) normen += normenUnter(*z).size();
    EXPECT_EQ(normen, std::size_t(std::count_if(eintraege.begin(), eintraege.end(),
                                                [](const Eintrag& e) { return !e.istGruppe(); })));

    // pfadZu wants the entry's reihenfolge, which serves as the id of its branch, so the norm is
    // first looked up by its paragraph.
    const auto p823 =
        std::find_if(eintraege.begin(), eintraege.end(), [](const Eintrag& e) { return e.paragraph == "823"; });
    ASSERT_NE(p823, eintraege.end());
    const auto pfad = pfadZu(p823->reihenfolge, baum);
    ASSERT_TRUE(pfad);
    std::vector<std::string> gruppen;
    // The path holds bare ids, from the outside in. The tree was built from eintraege, so each id
    // leads back to its entry there.
    for (long long id : *pfad) {
        auto e =
            std::find_if(eintraege.begin(), eintraege.end(), [&](const Eintrag& x) { return x.reihenfolge == id; });
        gruppen.push_back(e->bez + " " + e->titel);
    }
    EXPECT_EQ(gruppen,
              (std::vector<std::string>{"Buch 2 Recht der Schuldverhältnisse",
                                        "Abschnitt 8 Einzelne Schuldverhältnisse", "Titel 27 Unerlaubte Handlungen"}));

    // Filtering for the title shows that group with all its norms, nothing expanded.
    const auto zeilen = sichtbareZeilen(baum, "Unerlaubte Handlungen", {});
    ASSERT_FALSE(zeilen.empty());
    // The first row is the innermost group of the path, Titel 27. The book and the section above
    // it are not shown, since their own headings do not match.
    EXPECT_EQ(zeilen.front()->id(), pfad->back());
    EXPECT_TRUE(
        std::any_of(zeilen.begin(), zeilen.end(), [&](const ZweigZeiger& z) { return z->id() == p823->reihenfolge; }));
    // Skipping the first row needs a list that is not empty, which the ASSERT above ensures. Each
    // remaining row must be a norm whose nearest group is Titel 27; a norm from a neighbouring
    // title would end its path in another id.
    EXPECT_TRUE(std::all_of(zeilen.begin() + 1, zeilen.end(), [&](const ZweigZeiger& z) {
        return !z->istGruppe() && pfadZu(z->id(), baum)->back() == pfad->back();
    }));
}

}  // namespace
}  // namespace browser
