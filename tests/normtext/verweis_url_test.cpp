/*
 * Checks the link format that carries a reference target through a styled text. url writes a
 * NormZiel or ZitatZiel as a link, and zielLesen reads it back or returns nothing. The tests fix
 * the exact written form, the round trip for awkward characters, and which foreign or damaged
 * links are refused.
 */
#include "normtext/verweise.h"

#include <gtest/gtest.h>

using namespace normtext;
using namespace normtext::Verweise;

namespace {

TEST(VerweisUrl, BuildsTheDocumentedForms) {
    // An empty source is still written as "quelle=", and the blank in the second link becomes %20,
    // not a plus sign.
    EXPECT_EQ(url(NormZiel{"BGB", "", "823"}), "tessaluma-verweis://norm?gesetz=BGB&quelle=&paragraph=823");
    EXPECT_EQ(url(ZitatZiel{"Art. 3 GG"}), "tessaluma-verweis://zitat?text=Art.%203%20GG");
}

class RundReise : public testing::TestWithParam<Ziel> {};

TEST_P(RundReise, ReadsEveryTargetBackUnchanged) {
    EXPECT_EQ(zielLesen(url(GetParam())), GetParam());
}

// The values hold characters with a meaning of their own in a query, such as "&", "=", "#", "+"
// and "%". Without encoding, "A&B=C" would fall apart into two entries. An empty citation also
// survives, because its "text=" entry is still present.
INSTANTIATE_TEST_SUITE_P(Faelle, RundReise,
                         testing::Values(Ziel{NormZiel{"BGB", "", "823"}},
                                         Ziel{NormZiel{"PolG NRW", "lnw", "12a"}},
                                         Ziel{NormZiel{"A&B=C", "x#y", "1+2 %20 ?/"}},
                                         Ziel{ZitatZiel{"§ 823 Abs. 1 BGB"}},
                                         Ziel{ZitatZiel{"Anlage 1 StVO"}},
                                         Ziel{ZitatZiel{"Straße & Öl = 100 % #1"}},
                                         Ziel{ZitatZiel{""}}));

struct LeseFall {
    const char* name;
    std::string url;
    // std::nullopt stands for a link that must be refused.
    std::optional<Ziel> ziel;
};

class ZielLesen : public testing::TestWithParam<LeseFall> {};

TEST_P(ZielLesen, TakesOnlyOurOwnSchemeAndHosts) {
    EXPECT_EQ(zielLesen(GetParam().url), GetParam().ziel);
}

// Law and paragraph are required, while a missing source reads as empty; of repeated entries the
// first counts. Scheme and host must match exactly, so capitals or an encoded letter in them are
// refused. Broken percent codes and bytes that are not UTF-8 void the whole link instead of giving
// a damaged text. A plus sign is not turned into a blank, and user, port and fragment are ignored.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZielLesen,
    testing::Values(
        LeseFall{"ohneQuelle", "tessaluma-verweis://norm?gesetz=BGB&paragraph=1", Ziel{NormZiel{"BGB", "", "1"}}},
        LeseFall{"ersterEintragZaehlt", "tessaluma-verweis://norm?paragraph=1&gesetz=GG&paragraph=2&gesetz=BGB",
                 Ziel{NormZiel{"GG", "", "1"}}},
        LeseFall{"fragmentIgnoriert", "tessaluma-verweis://zitat?text=a#b", Ziel{ZitatZiel{"a"}}},
        LeseFall{"ohneGesetz", "tessaluma-verweis://norm?quelle=&paragraph=1", std::nullopt},
        LeseFall{"ohneParagraph", "tessaluma-verweis://norm?gesetz=BGB", std::nullopt},
        LeseFall{"paragraphOhneWert", "tessaluma-verweis://norm?gesetz=BGB&paragraph", std::nullopt},
        LeseFall{"zitatOhneText", "tessaluma-verweis://zitat?x=1", std::nullopt},
        LeseFall{"zitatOhneAnfrage", "tessaluma-verweis://zitat", std::nullopt},
        LeseFall{"anderesSchema", "https://norm?gesetz=BGB&paragraph=1", std::nullopt},
        LeseFall{"schemaGross", "Tessaluma-Verweis://norm?gesetz=BGB&paragraph=1", std::nullopt},
        LeseFall{"hostGross", "tessaluma-verweis://NORM?gesetz=BGB&paragraph=1", std::nullopt},
        LeseFall{"hostKodiert", "tessaluma-verweis://%6Eorm?gesetz=BGB&paragraph=1", std::nullopt},
        LeseFall{"andererHost", "tessaluma-verweis://datei?pfad=/etc/passwd", std::nullopt},
        LeseFall{"ohneHost", "tessaluma-verweis:norm?gesetz=BGB&paragraph=1", std::nullopt},
        LeseFall{"leererHost", "tessaluma-verweis:///?text=a", std::nullopt},
        LeseFall{"ohneSchema", "//norm?gesetz=BGB&paragraph=1", std::nullopt},
        LeseFall{"leer", "", std::nullopt},
        LeseFall{"leerzeichenIstKeineUrl", "tessaluma-verweis://zitat?text=Art. 3", std::nullopt},
        LeseFall{"kaputteKodierung", "tessaluma-verweis://zitat?text=%G1", std::nullopt},
        LeseFall{"abgeschnitteneKodierung", "tessaluma-verweis://zitat?text=%4", std::nullopt},
        LeseFall{"kodiertKeinUtf8", "tessaluma-verweis://zitat?text=%FF", std::nullopt},
        LeseFall{"pluszeichenBleibt", "tessaluma-verweis://zitat?text=a+b", Ziel{ZitatZiel{"a+b"}}},
        LeseFall{"benutzerUndPortUebergangen", "tessaluma-verweis://u@zitat:1?text=a", Ziel{ZitatZiel{"a"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
