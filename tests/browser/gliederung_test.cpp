/*
 * Builds trees from flat lists of outline entries with baumBauen and checks their shape, their
 * ranges and what alleZweige, normenUnter and pfadZu read from them. gruppe() and norm() supply
 * the entries, and gestalt() writes a tree back as one line, so a whole shape is compared at once.
 * Order in the list and the level of a group alone decide the nesting.
 */
#include "browser/gliederung.h"

#include <gtest/gtest.h>

#include <string>

#include "browser/gliederung_bausteine.h"
#include "zitat/paragraphzeichen.h"

namespace browser {
namespace {

using namespace gliederung_bausteine;

TEST(BaumBauen, GruppenSchachtelnNachStufeUndNormenHaengenAnDerInnerstenOffenenGruppe) {
    struct Fall {
        const char* name;
        std::vector<Eintrag> eintraege;
        const char* baum;
    };
    // A new group closes each open group of the same or a deeper level and hangs below what
    // remains open. For the skipped level, the groups have levels 1, 3 and 2: group 2 goes below
    // group 1 although level 2 is missing, then group 3 closes group 2 but not group 1 and becomes
    // its sibling. That gives "G1[G2 G3[4]]".
    const Fall faelle[] = {
        {"Stufen 1, 2, 2, 1", {gruppe(1, 1), gruppe(2, 2), gruppe(3, 2), gruppe(4, 1)}, "G1[G2 G3] G4"},
        {"Normen vor der ersten Gruppe stehen oben",
         {norm(1, "1"), norm(2, "2"), gruppe(3, 1), norm(4, "3")},
         "1 2 G3[4]"},
        {"Normen gehoeren zur innersten offenen Gruppe",
         {gruppe(1, 1), norm(2, "1"), gruppe(3, 2), norm(4, "2"), gruppe(5, 2), norm(6, "3"), gruppe(7, 1),
          norm(8, "4")},
         "G1[2 G3[4] G5[6]] G7[8]"},
        {"Stufe 3, dann 1 schliesst alle",
         {gruppe(1, 1), gruppe(2, 2), gruppe(3, 3), norm(4, "1"), gruppe(5, 1), norm(6, "2")},
         "G1[G2[G3[4]]] G5[6]"},
        {"uebersprungene Stufe", {gruppe(1, 1), gruppe(2, 3), gruppe(3, 2), norm(4, "1")}, "G1[G2 G3[4]]"},
        {"ohne Gliederung nur Normen", {norm(1, "1"), norm(2, "2")}, "1 2"},
        {"leer", {}, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(gestalt(baumBauen(f.eintraege)), f.baum) << f.name;
}

TEST(BaumBauen, SpanneReichtVonDerErstenBisZurLetztenNormDarunter) {
    std::vector<Eintrag> eintraege = {gruppe(1, 1), gruppe(2, 2)};
    // Gives the norms the ids 3 to 12 for the paragraphs 1 to 10. The ids that follow jump to 20,
    // 30 and 40, so they need not be consecutive.
    for (int i = 1; i <= 10; ++i) eintraege.push_back(norm(2 + i, std::to_string(i)));
    eintraege.push_back(gruppe(20, 2));
    eintraege.push_back(norm(21, "11"));
    eintraege.push_back(gruppe(30, 1));
    eintraege.push_back(gruppe(31, 2));  // holds nothing
    eintraege.push_back(gruppe(40, 1));
    eintraege.push_back(gruppe(41, 2));
    eintraege.push_back(norm(42, "20a"));

    const auto baum = baumBauen(eintraege);
    // The groups 1, 30 and 40 are the roots. The checks below index into the tree, so a wrong
    // count has to end the test here.
    ASSERT_EQ(baum.size(), 3u);
    const auto& erste = *baum[0];
    // The first check ties the range to the shared helper, the second fixes the text itself, with
    // the doubled sign and the dash.
    EXPECT_EQ(erste.kinder[0]->spanne, zitat::Paragraphzeichen::spannenText({"§ 1", "§ 10"}));
    EXPECT_EQ(erste.kinder[0]->spanne, "§§ 1–10");
    EXPECT_EQ(erste.spanne, "§§ 1–11");          // across its subgroups
    EXPECT_EQ(erste.kinder[1]->spanne, "§ 11");  // one norm: its designation
    EXPECT_EQ(baum[1]->spanne, "");              // only an empty subgroup below
    EXPECT_EQ(baum[1]->kinder[0]->spanne, "");
    EXPECT_EQ(baum[2]->spanne, "§ 20a");
    EXPECT_EQ(erste.kinder[0]->kinder[0]->spanne, "");  // norms have none
}

TEST(BaumBauen, AlleZweigeInVorordnungUndNormenUnterEinerGruppe) {
    const auto baum = baumBauen({norm(1, "1"), gruppe(2, 1), gruppe(3, 2), norm(4, "2"), norm(5, "3"), gruppe(6, 2),
                                 norm(7, "4"), gruppe(8, 1)});
    std::vector<long long> ids;
    for (const auto& z : alleZweige(baum)) ids.push_back(z->id());
    EXPECT_EQ(ids, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<std::string> paragraphen;
    // Index 1 is group 2, since norm 1 stands at the top before it. Its norms come from both
    // subgroups, 2 and 3 from group 3 and 4 from group 6, while norm 1 stays out. Index 2 is group
    // 8, which holds nothing.
    for (const auto& e : normenUnter(*baum[1])) paragraphen.push_back(e.paragraph);
    EXPECT_EQ(paragraphen, (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_TRUE(normenUnter(*baum[2]).empty());
}

TEST(PfadZu, GibtDieGruppenUeberDemEintragVonAussenNachInnen) {
    const auto baum = baumBauen({norm(1, "1"), gruppe(2, 1), gruppe(3, 2), norm(4, "2"), gruppe(5, 2), norm(6, "3")});
    struct Fall {
        long long id;
        std::optional<std::vector<long long>> pfad;
    };
    // An empty path and no path differ: an entry at the top level is found but has no group above
    // it, while an unknown id such as 99 gives nullopt.
    const Fall faelle[] = {
        {1, std::vector<long long>{}},  // a top-level norm
        {2, std::vector<long long>{}},  // a top-level group: not its own id
        {3, std::vector<long long>{2}},
        {4, std::vector<long long>{2, 3}},
        {6, std::vector<long long>{2, 5}},  // the sibling group left the path again
        {99, std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(pfadZu(f.id, baum), f.pfad) << f.id;
}

}  // namespace
}  // namespace browser
