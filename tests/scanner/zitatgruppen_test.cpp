/*
 * Runs a table of citation lists through nachGesetzGruppieren and checks the groups that come
 * back. Each row is built from in-memory references, so neither the parser nor the text engine
 * takes part. A row expects its groups in order, each naming its representative by position in the
 * input list, together with the sub-paragraphs gathered from the citations of that norm.
 */
#include "scanner/zitatgruppen.h"

#include "testhilfe/testbibliothek.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scanner {
namespace {

using zitat::NormReference;

NormReference mit(NormReference ref, const std::function<void(NormReference&)>& setzen) {
    // The reference was taken by value, so the change stays in this copy and one base citation can
    // serve many rows.
    setzen(ref);
    return ref;
}

// Without an argument the setter does nothing and the bare § 823 BGB comes back, with no
// sub-paragraph to list.
NormReference p823(const std::function<void(NormReference&)>& setzen = [](NormReference&) {}) {
    return mit(testhilfe::zitiert("BGB", "823"), setzen);
}

struct Gruppenfall {
    const char* name;
    std::vector<NormReference> zitate;
    // Per group: the representative's position among `zitate`, and the sub-paragraphs.
    std::vector<std::pair<std::size_t, std::vector<std::string>>> erwartet;
};

TEST(NachGesetzGruppieren, OneGroupPerNormWithTheMostSpecificCitationAndEverySubParagraph) {
    // In the first row the second citation wins with sub-paragraph and sentence, hence position 1,
    // yet "1" is still listed before "2": the list follows the input, not the representative. The
    // weight rows together place a variant above a number, since a sentence with a number only
    // ties with a sub-paragraph while a sentence with a variant beats it.
    const std::vector<Gruppenfall> faelle{
        {"the more specific later citation represents the norm",
         {p823([](auto& r) { r.absatz = "1"; }), p823([](auto& r) { r.absatz = "2", r.satz = "1"; })},
         {{1, {"1", "2"}}}},
        {"of equally specific citations the first stays",
         {p823([](auto& r) { r.absatz = "1"; }), p823([](auto& r) { r.absatz = "2"; })},
         {{0, {"1", "2"}}}},
        {"§ and Art. of the same number are different norms",
         {testhilfe::zitiert("BGB", "823"), testhilfe::zitiert("BGB", "823", true)},
         {{0, {}}, {1, {}}}},
        {"the law is compared in upper case",
         {mit(testhilfe::zitiert("bgb", "823"), [](auto& r) { r.absatz = "1"; }),
          p823([](auto& r) { r.absatz = "1", r.satz = "2"; })},
         {{1, {"1"}}}},
        {"a sub-paragraph cited twice is listed once, in the order first met",
         {p823([](auto& r) { r.absatz = "2"; }), p823([](auto& r) { r.absatz = "1"; }),
          p823([](auto& r) { r.absatz = "2"; })},
         {{0, {"2", "1"}}}},
        {"sentence and number weigh as much as a sub-paragraph: no replacement",
         {p823([](auto& r) { r.absatz = "1"; }), p823([](auto& r) { r.satz = "1", r.nummer = "2"; })},
         {{0, {"1"}}}},
        {"sentence and variant outweigh a sub-paragraph",
         {p823([](auto& r) { r.absatz = "1"; }), p823([](auto& r) { r.satz = "1", r.variante = "2"; })},
         {{1, {"1"}}}},
        {"half-sentence and following paragraphs add nothing",
         {p823([](auto& r) { r.absatz = "1"; }),
          p823([](auto& r) { r.absatz = "2", r.halbsatz = "1", r.fortfolgende = true; })},
         {{0, {"1", "2"}}}},
        {"groups keep the order of their first citation",
         {testhilfe::zitiert("StGB", "12"), p823(), testhilfe::zitiert("StGB", "12"),
          testhilfe::zitiert("GG", "3", true)},
         {{0, {}}, {1, {}}, {3, {}}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto gruppen = nachGesetzGruppieren(fall.zitate);
        // Must stop the test on a mismatch, because the loop indexes the expected groups by the
        // actual count.
        ASSERT_EQ(gruppen.size(), fall.erwartet.size());
        for (std::size_t i = 0; i < gruppen.size(); ++i) {
            // The position is turned into the citation itself, so representatives are compared by
            // value.
            EXPECT_EQ(gruppen[i].vertreter, fall.zitate[fall.erwartet[i].first]) << "group " << i;
            EXPECT_EQ(gruppen[i].absaetze, fall.erwartet[i].second) << "group " << i;
        }
    }
}

}  // namespace
}  // namespace scanner
