// The rules behind the entry view that need no widget: pinpoint labels, page ranges of
// attachments, where a clicked link goes, where footnotes are shown, and the texts the panel keeps
// for the second copy of an entry.
#include <gtest/gtest.h>

#include "normtext/farbrollen.h"
#include "panel/absatztexte.h"
#include "panel/eintragsfussnoten.h"
#include "panel/gezeigte_fassung.h"
#include "panel/seitenbereich.h"
#include "panel/stellenangabe.h"
#include "panel/verweisweg.h"

namespace {

using panel::Unterteile;

// The parts come out in a fixed order, not in one the caller chooses: Satz before Nr., and Var.
// before Alt. before lit. A part that is not set leaves no gap or stray comma. An unterabsatz is
// dropped even when it is the only part given, so {.unterabsatz = 2} yields just "Absatz 1".
TEST(Stellenangabe, NenntDieUnterteileOhneUnterabsatz) {
    struct Fall {
        const char* bezeichnung;
        Unterteile teile;
        const char* erwartet;
    };
    const std::vector<Fall> faelle = {
        {"2", {.satz = 1, .nummer = 3}, "Absatz 2, Satz 1, Nr. 3"},
        {"1", {.unterabsatz = 2}, "Absatz 1"},
        {"1", {.variante = 2, .alternative = 1, .buchstabe = "b"}, "Absatz 1, Var. 2, Alt. 1, lit. b"},
        {"2a", {}, "Absatz 2a"},
        {"3", {.satz = 2, .buchstabe = "c", .unterabsatz = 1}, "Absatz 3, Satz 2, lit. c"},
    };
    for (const auto& f : faelle) EXPECT_EQ(panel::stellenangabe(f.bezeichnung, f.teile), f.erwartet) << f.erwartet;
}

// A range needs the word "seiten" and exactly two numbers, counted from 1 and in ascending order.
// Equal ends are valid, so "seiten-4-4" means one page. A doubled dash before the first number is
// accepted and does not make it negative: "seiten--3-5" reads as 3 to 5. Trailing parts such as
// "-3" or "x" reject the whole string instead of being cut off.
TEST(Seitenbereich, LiestNurGueltigeBereiche) {
    using Bereich = std::optional<std::pair<std::int64_t, std::int64_t>>;
    const std::vector<std::pair<std::string, Bereich>> faelle = {
        {"seiten-3-5", std::pair{3, 5}}, {"seiten--3-5", std::pair{3, 5}},
        {"seiten-4-4", std::pair{4, 4}}, {"seiten-0-2", std::nullopt},
        {"seiten-5-3", std::nullopt},    {"seiten-3", std::nullopt},
        {"karte-1-2", std::nullopt},     {"seiten-1-x", std::nullopt},
        {"seiten-1-2-3", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& [kennung, erwartet] : faelle) EXPECT_EQ(panel::seitenbereich(kennung), erwartet) << kennung;
}

// The flag folgen decides only about the program's own links: the same norm link is followed with
// true and discarded with false, while a plain http address goes to the system even with false.
// The scheme alone is not enough for an own link, since "anders" in place of "norm" is discarded.
// Schemes such as file and javascript are discarded although folgen is true.
TEST(Verweisweg, NurWebUndMailGehenAnDenDesktop) {
    using panel::Verweisweg;
    const std::string verweis = "tessaluma-verweis://norm?gesetz=BGB&quelle=&paragraph=280";
    struct Fall {
        std::string url;
        bool folgen;
        Verweisweg erwartet;
    };
    const std::vector<Fall> faelle = {
        {"https://example.org/x", true, Verweisweg::system},
        {"http://example.org/x", false, Verweisweg::system},
        {"mailto:a@example.org", true, Verweisweg::system},
        {verweis, true, Verweisweg::folgen},
        {verweis, false, Verweisweg::verwerfen},
        {"file:///etc/passwd", true, Verweisweg::verwerfen},
        {"tessaluma-verweis://anders?x=1", true, Verweisweg::verwerfen},
        {"javascript:alert(1)", true, Verweisweg::verwerfen},
    };
    for (const auto& f : faelle) EXPECT_EQ(panel::verweisweg(f.url, f.folgen), f.erwartet) << f.url;
}

// Sends the text through the real extractor, so a change in how it recognises markers such as
// "(2a)" also shifts the footnote results below.
normtext::AbsatzExtractor::ExtractionResult auszug(const std::string& text) {
    return normtext::AbsatzExtractor::extract(text, std::vector<std::string>{});
}

TEST(Eintragsfussnoten, KeineFussnoteGehtVerloren) {
    const auto gegliedert = auszug("(1) Erster Satz.\n(2) Zweiter.\n(2a) Dritter.");
    const std::vector<normtext::Fussnoten::Eintrag> noten = {
        {"5", "§ 5 Abs. 2A: in Absatz 2a"},
        {"5", "§ 5 Abs. 7: kein solcher Absatz"},
        {"5", "§ 5 Satz 2: nur ein Satz"},
        {"5", "Allgemein zum Paragraphen"},
    };
    auto e = panel::eintragsfussnoten(gegliedert, noten);
    EXPECT_EQ(e.andere.size(), 4u);
    // Only the first note finds its place: "2A" matches paragraph 2a. The others stay visible as
    // lines in their given order. Paragraph 7 does not exist and sentence 2 is missing, so these
    // notes lose their location prefix up to the colon, while a note without a location keeps its
    // whole text.
    EXPECT_EQ(e.zeilen, (std::vector<std::string>{"kein solcher Absatz", "nur ein Satz", "Allgemein zum Paragraphen"}));
}

TEST(Eintragsfussnoten, AbsatzmarkenOhneRuecksichtAufGrossschreibung) {
    EXPECT_TRUE(panel::gleicheBezeichnung("2A", "2a"));
    EXPECT_TRUE(panel::gleicheBezeichnung("12", "12"));
    // The whole marker has to match; a shared leading number is not enough, or notes on paragraph
    // 2 would land at 2a.
    EXPECT_FALSE(panel::gleicheBezeichnung("2", "2a"));
    EXPECT_FALSE(panel::gleicheBezeichnung("2b", "2a"));
}

TEST(GezeigteFassung, FaelltAufDieErsteFassungZurueck) {
    panel::NormEntry e;
    e.quelle = "x";
    e.titel = "eigener";
    // Without any versions the entry's own fields serve as the version, whatever the index.
    EXPECT_EQ(panel::gezeigteFassung(e, 3).quelle, "x");
    EXPECT_EQ(*panel::gezeigteFassung(e, 3).titel, "eigener");
    for (auto [rk, titel] : {std::pair{library::Rechtskreis::bund, "B"}, std::pair{library::Rechtskreis::bayern, "Y"},
                             std::pair{library::Rechtskreis::nordrheinWestfalen, "N"}}) {
        // Only rechtskreis and titel are set; the expected quelle "lnw" below therefore has to
        // come from the rechtskreis.
        panel::NormFassung f;
        f.rechtskreis = rk;
        f.titel = titel;
        e.fassungen.push_back(f);
    }
    EXPECT_EQ(panel::gezeigteFassung(e, 2).quelle, "lnw");
    EXPECT_EQ(*panel::gezeigteFassung(e, 2).titel, "N");
    // With three versions the valid indices are 0 to 2. Others fall back to the first version and
    // no longer to the entry's own quelle "x".
    for (std::int64_t i : {-1, 3, 5, 7}) EXPECT_EQ(panel::gezeigteFassung(e, i).quelle, "") << i;
}

// The panel keeps the texts it made last; asked again for an entry that differs in its cited
// number or its law (where its links point), it makes the text anew.
TEST(Absatztexte, EinGemerkterTextGiltNurFuerGenauDieselbenAngaben) {
    const std::string wortlaut = "Es gilt:\n1. erste Regel,\n2. zweite Regel nach § 4,\n3. dritte Regel.";
    const panel::Textumfeld umfeld{"TestG", "", "5", {}};
    // Collects the semi-bold runs, which mark the cited part, so the checks can compare plain
    // strings.
    const auto zitiert = [](const normtext::StilText& t) {
        std::string out;
        for (const auto& l : t.laeufe())
            if (l.stil.gewicht == normtext::Schriftgewicht::halbfett) out += l.text;
        return out;
    };
    const auto text = [&](const Unterteile& teile, const std::string& titel, const panel::Textumfeld& u) {
        return panel::ungegliederterText(wortlaut, teile, titel, u);
    };
    const auto nummer2 = text({.nummer = 2}, "", umfeld);
    EXPECT_EQ(zitiert(nummer2), "2. zweite Regel nach § 4,");
    EXPECT_EQ(text({.nummer = 2}, "", umfeld), nummer2);
    // Asked right after number 2 with the same wording: a remembered text looked up by wording
    // alone would return the wrong bold part here.
    EXPECT_EQ(zitiert(text({.nummer = 3}, "", umfeld)), "3. dritte Regel.");
    EXPECT_EQ(zitiert(text({}, "", umfeld)), "");

    auto andereQuelle = umfeld;
    andereQuelle.gesetz = "AnderesG";
    // Wording and cited number are unchanged, so only the target of the link on "§ 4" can tell the
    // two texts apart.
    EXPECT_NE(text({.nummer = 2}, "", andereQuelle), nummer2);
}

}  // namespace
