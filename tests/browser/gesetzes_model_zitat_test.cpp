/*
 * Drives the citation field of the model: text goes in through setZitatText, zitatAufloesen turns
 * it into hits, law suggestions or a hint, and zitatBestaetigen opens the chosen result. Resolving
 * needs the register of laws, so nearly every test waits for it first; one shows what happens
 * before it is there. zitatGeaendert is the delayed route used while typing, which Return cuts
 * short. Most tests run on small libraries built in place, the last two on the real one.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "browser/gesetzes_model.h"
#include "gesetzes_model_hilfe.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"

namespace browser {
namespace {

// Fixture for the tests on the small library. It waits for the register, because without it
// resolving yields only the loading message. A failed ASSERT in SetUp keeps the test body from
// running, so a test never fails merely because the register was late.
class Zitatfeld : public test::KleinesModell {
protected:
    void SetUp() override {
        test::KleinesModell::SetUp();
        ASSERT_TRUE(test::registerAbwarten(*m));
    }

    // Resolves at once, bypassing the pause that zitatGeaendert waits for, so the results can be
    // read on the next line.
    void aufloesen(const std::string& text) {
        m->setZitatText(text);
        m->zitatAufloesen();
    }

    // "BGB|lby § 823" per hit, in list order.
    std::vector<std::string> treffer() const {
        std::vector<std::string> liste;
        for (const auto& f : m->fundstellen()) liste.push_back(f.gesetz + "|" + f.quelle + " " + f.bezeichnung);
        return liste;
    }
    // Written as law and source, so federal law, whose source is empty, ends in a bare bar:
    // "ZPO|".
    std::vector<std::string> vorschlaege() const {
        std::vector<std::string> liste;
        for (const auto& g : m->zitatVorschlaege()) liste.push_back(g.gesetz + "|" + g.quelle);
        return liste;
    }
};

TEST_F(Zitatfeld, EingabenWerdenZuTrefferVorschlaegenOderHinweis) {
    struct Fall {
        std::string text;
        std::vector<std::string> treffer;
        std::vector<std::string> vorschlaege;
        // nullopt means that no hint is shown at all, which the comparison keeps apart from an
        // empty text.
        std::optional<std::string> hinweis;
    };
    // Hits and a hint can stand together: "§ 826 BGB, § 9999 BGB" lists § 826 and names only the
    // missing one. A citation typed twice is resolved once, so "§ 823 BGB; § 823 BGB" gives two
    // hits, one per jurisdiction, and not four.
    const Fall faelle[] = {
        // Read as "§ 823 BGB": one hit per jurisdiction, federal law before the Land.
        {"823 BGB", {"BGB| § 823", "BGB|lby § 823"}, {}, std::nullopt},
        {"bgb 823", {"BGB| § 823", "BGB|lby § 823"}, {}, std::nullopt},
        // An article stays an article.
        {"Art 3 GG", {"GG| Art. 3"}, {}, std::nullopt},
        {"§ 9999 BGB", {}, {}, "Nicht vorhanden: § 9999 BGB"},
        {"§ 826 BGB, § 9999 BGB", {"BGB| § 826"}, {}, "Nicht vorhanden: § 9999 BGB"},
        {"§ 823 BGB; § 823 BGB", {"BGB| § 823", "BGB|lby § 823"}, {}, std::nullopt},
        {"xyz", {}, {}, "Kein Gesetz zu „xyz“"},
        {"Zivil", {}, {"ZPO|"}, std::nullopt},
        // The parser takes "XYZ" for a law; lower case it does not, and the typed words decide.
        {"5 XYZ", {}, {}, "Nicht vorhanden: § 5 XYZ"},
        {"5 xyz", {}, {}, "Kein Gesetz zu „XYZ“ gefunden"},
        {"§ 5 XYZ", {}, {}, "Nicht vorhanden: § 5 XYZ"},
        // The Land suffix leads to that Land's law only.
        {"§ 5 SchulG NRW", {"SchulG|lnw § 5"}, {}, std::nullopt},
        // A bare number with no law open names nothing.
        {"12", {}, {}, std::nullopt},
        {"   ", {}, {}, std::nullopt},
    };
    // All cases run on the same model, so each one also checks that hits, suggestions and hint of
    // the case before are cleared. The two empty results at the end rely on this.
    for (const auto& f : faelle) {
        aufloesen(f.text);
        EXPECT_EQ(treffer(), f.treffer) << f.text;
        EXPECT_EQ(vorschlaege(), f.vorschlaege) << f.text;
        EXPECT_EQ(m->zitatHinweis(), f.hinweis) << f.text;
    }
}

TEST_F(Zitatfeld, TrefferTragenNamenTitelUndStand) {
    // Stored after SetUp has waited for the register, so the hit shows this text only if the
    // status is not fixed by what was loaded with the register.
    b.stand({.gesetz = "BGB", .typ = "stand", .kommentar = "Neugefasst 2002"});
    aufloesen("826 BGB");
    ASSERT_EQ(m->fundstellen().size(), 1u);
    const auto& f = m->fundstellen().front();
    EXPECT_EQ(f.gesetzLang, "Bürgerliches Gesetzbuch");
    EXPECT_EQ(f.paragraph, "826");
    EXPECT_EQ(f.titel, "Sittenwidrige vorsätzliche Schädigung");
    EXPECT_EQ(f.stand, "Neugefasst 2002");
    EXPECT_EQ(f.unterzeile(), "· Bundesrecht · Neugefasst 2002");
    // The id puts the source first, and for federal law that part is empty, hence the leading bar.
    EXPECT_EQ(f.id(), "|BGB|826");
}

TEST_F(Zitatfeld, GemerkterRechtskreisUndOffenesGesetzKommenZuerst) {
    // A remembered Land for BGB ranks before federal law.
    u.vorgaben.setzen(library::Rechtskreisvorrang::wahlSchluessel, basis::Textkarte{{"BGB", "lby"}});
    aufloesen("823 BGB");
    EXPECT_EQ(treffer(), (std::vector<std::string>{"BGB|lby § 823", "BGB| § 823"}));

    // Without it, the open Bavarian BGB still leads, marked as open.
    u.vorgaben.entfernen(library::Rechtskreisvorrang::wahlSchluessel);
    m->oeffneGesetz("BGB", "lby");
    aufloesen("823 BGB");
    EXPECT_EQ(treffer(), (std::vector<std::string>{"BGB|lby § 823", "BGB| § 823"}));
    EXPECT_TRUE(m->fundstellen().front().istOffen);
    // Both hits are called BGB. Only the one whose source matches as well counts as open.
    EXPECT_FALSE(m->fundstellen().back().istOffen);
}

TEST_F(Zitatfeld, EineNummerOhneGesetzwortSuchtImOffenenGesetz) {
    m->oeffneGesetz("ZPO", "");
    // The same "12" yields nothing in the table above, where no law is open. Here the open ZPO
    // supplies the law, and for the missing 13 the hint spells out the completed citation.
    aufloesen("12");
    EXPECT_EQ(treffer(), (std::vector<std::string>{"ZPO| § 12"}));
    EXPECT_TRUE(m->fundstellen().front().istOffen);
    aufloesen("13");
    EXPECT_EQ(m->zitatHinweis(), "Nicht vorhanden: § 13 ZPO");
}

TEST_F(Zitatfeld, PfeilNachObenAufDemErstenWaehltDenLetztenUndReturnOeffnetIhn) {
    aufloesen("§ 1 BGB, § 823 BGB");
    ASSERT_EQ(m->fundstellen().size(), 3u);
    // The three hits are § 1 and the two versions of § 823. The choice starts at 0, so one step up
    // wraps to 2, and one step down from there wraps back to 0.
    m->fundstelleVerschieben(-1);
    EXPECT_EQ(m->gewaehlteFundstelle(), 2);
    m->fundstelleVerschieben(+1);
    EXPECT_EQ(m->gewaehlteFundstelle(), 0);
    m->fundstelleVerschieben(-1);

    // Opening another law leaves the hits and the choice alone. Return then opens hit 2, the
    // Bavarian § 823, and stacks ZPO 1 as the place that was left.
    m->oeffneGesetz("ZPO", "", "1");
    m->zitatBestaetigen();
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(m->quelle(), "lby");
    EXPECT_EQ(m->angeforderterParagraph(), "823");
    EXPECT_TRUE(m->zitatText().empty());
    EXPECT_TRUE(m->fundstellen().empty());
    ASSERT_FALSE(m->zurueckStellen().empty());
    EXPECT_EQ(m->zurueckStellen().back(), (Lesestelle{"ZPO", "", "1"}));
}

TEST_F(Zitatfeld, ReturnVorDerPauseNachDemTippenOeffnetWasImFeldSteht) {
    // Hits of an earlier text are still listed while the new one waits for its pause.
    aufloesen("826 BGB");
    ASSERT_EQ(m->fundstellen().size(), 1u);
    m->setZitatText("Art 3 GG");
    m->zitatGeaendert();
    // Makes sure the delayed resolve is still waiting; had it already run, the test would not show
    // that Return resolves the current text itself. Return must also end the wait, or the task
    // would still be active after the field has been used.
    ASSERT_TRUE(m->zitatAufgabe().isActive());
    m->zitatBestaetigen();
    EXPECT_EQ(m->gesetz(), "GG");
    EXPECT_EQ(m->angeforderterParagraph(), "3");
    EXPECT_FALSE(m->zitatAufgabe().isActive());
}

TEST_F(Zitatfeld, ReturnImOffenenGesetzSpringtOhneNeuOeffnenUndMerktDieStelle) {
    m->oeffneGesetz("BGB", "", "1");
    aufloesen("826");
    ASSERT_EQ(m->fundstellen().size(), 1u);
    // Both spies start after the law is open and the text resolved. Zero signals then mean that
    // the jump neither reloads the entries nor adds to the history, although the place left is
    // still stacked.
    QSignalSpy geoeffnet(m.get(), &GesetzesModel::eintraegeChanged);
    QSignalSpy verlauf(m.get(), &GesetzesModel::verlaufChanged);
    m->zitatBestaetigen();
    EXPECT_EQ(m->sichtbar(), 8);
    EXPECT_EQ(m->markiert(), "826");
    EXPECT_EQ(geoeffnet.count(), 0);
    EXPECT_EQ(verlauf.count(), 0);
    EXPECT_EQ(m->zurueckStellen(), (std::vector<Lesestelle>{{"BGB", "", "1"}}));
    EXPECT_TRUE(m->zitatText().empty());
}

TEST_F(Zitatfeld, ReturnOhneNummerOeffnetDenErstenVorschlag) {
    // A word without a number gives a suggestion and no hit, so Return falls back to the first
    // suggestion and opens the law without asking for a paragraph.
    aufloesen("Zivil");
    m->zitatBestaetigen();
    EXPECT_EQ(m->gesetz(), "ZPO");
    EXPECT_FALSE(m->angeforderterParagraph().has_value());
    EXPECT_TRUE(m->zitatVorschlaege().empty());
}

TEST_F(Zitatfeld, SchnellesTippenLoestNurEinmalAuf) {
    m->oeffneGesetz("BGB", "");
    QSignalSpy fundstellen(m.get(), &GesetzesModel::fundstellenChanged);
    // Each change starts the wait anew. No signal right after the loop shows that nothing is
    // resolved while typing, and exactly one after the wait shows that "8" and "82" were never
    // resolved on their own.
    for (const char* text : {"8", "82", "823"}) {
        m->setZitatText(text);
        m->zitatGeaendert();
    }
    EXPECT_TRUE(m->zitatAufgabe().isActive());
    EXPECT_EQ(fundstellen.count(), 0);
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->fundstellen().empty(); }));
    EXPECT_EQ(fundstellen.count(), 1);
    EXPECT_EQ(m->fundstellen().front().paragraph, "823");
}

// A hit of another law than the open one is labelled as that law labels its norms.
TEST(ZitatfeldBezeichnung, EinTrefferTraegtDieBezeichnungSeinesGesetzes) {
    testhilfe::Testbibliothek b;
    test::kleineBibliothek(b);
    // Without this outline row the hit reads "Art. 3", as in the tests above. The row says "Art 3"
    // without the dot, so the expected label can come only from the outline of GG, not from the
    // typed text or the open BGB.
    b.gliederung({.gesetz = "GG",
                  .reihenfolge = 1,
                  .stufe = 0,
                  .art = "norm",
                  .titel = "Gleichheit vor dem Gesetz",
                  .bezeichnung = "Art 3",
                  .paragraph = "3"});
    test::ModellUmgebung u;
    auto m = u.modell(b.pfad());
    ASSERT_TRUE(test::registerAbwarten(*m));
    m->oeffneGesetz("BGB", "");
    struct Fall {
        std::string text, bezeichnung;
    };
    // The sign typed does not matter: "§ 3 GG" is still labelled "Art 3". ZPO and BGB keep their
    // paragraph sign beside it.
    for (const auto& f : {Fall{"3 gg", "Art 3"}, Fall{"§ 3 GG", "Art 3"}, Fall{"Art. 3 GG", "Art 3"},
                          Fall{"823 bgb", "§ 823"}, Fall{"12 zpo", "§ 12"}}) {
        SCOPED_TRACE(f.text);
        m->setZitatText(f.text);
        m->zitatAufloesen();
        ASSERT_FALSE(m->fundstellen().empty());
        EXPECT_EQ(m->fundstellen().front().bezeichnung, f.bezeichnung);
    }
    m->setZitatText("3 gg");
    m->zitatAufloesen();
    m->zitatBestaetigen();
    EXPECT_EQ(m->gesetz(), "GG");
    EXPECT_EQ(m->angeforderterParagraph(), "3");
}

// Laws named with an ordinal ("18. BImSchV") are opened by typing their name, however many laws
// share the rest of it.
TEST(ZitatfeldGenauesKuerzel, DasGenaueKuerzelStehtVorn) {
    testhilfe::Testbibliothek b;
    // Thirteen laws share everything but the ordinal with the one looked for, so a match on
    // "BImSchV" alone would leave the order open.
    for (int n = 1; n <= 13; ++n)
        for (const char* p : {"1", "2", "3"})
            b.norm({.gesetz = std::to_string(n) + ". BImSchV",
                    .paragraph = p,
                    .inhalt = "Text.",
                    .gesetzLang = std::to_string(n) + ". Verordnung zur Durchführung des BImSchG"});
    // The long name does not contain the typed text. Only the abbreviation can bring this law to
    // the front.
    b.norm({.gesetz = "18. BImSchV",
            .paragraph = "1",
            .inhalt = "Text.",
            .gesetzLang = "Sportanlagenlärmschutzverordnung"});
    test::ModellUmgebung u;
    auto m = u.modell(b.pfad());
    ASSERT_TRUE(test::registerAbwarten(*m));
    for (const char* text : {"18. BImSchV", "18. bimschv", " 18. BImSchV "}) {
        SCOPED_TRACE(text);
        // Starts each round from another law, so the check for the opened law cannot pass on what
        // the round before left. It also offers an open law in which the leading 18 could be
        // mistaken for a paragraph number.
        m->oeffneGesetz("1. BImSchV", "");
        m->setZitatText(text);
        m->zitatAufloesen();
        ASSERT_FALSE(m->zitatVorschlaege().empty());
        EXPECT_EQ(m->zitatVorschlaege().front().gesetz, "18. BImSchV");
        m->zitatBestaetigen();
        EXPECT_EQ(m->gesetz(), "18. BImSchV");
        EXPECT_FALSE(m->angeforderterParagraph().has_value());
        EXPECT_FALSE(m->oeffnenHinweis().has_value());
    }
}

// The books of the social code are filed with Arabic numbers ("SGB 5"); a reader types them in
// any case, with a Roman or an Arabic number, before or after the paragraph.
TEST(ZitatfeldBuchnummer, EinBuchKleinOderMitZiffernGeschriebenOeffnetSeinenParagraphen) {
    testhilfe::Testbibliothek b;
    test::kleineBibliothek(b);
    // SGB 1 and SGB 12 begin with the same digit. A single hit for "1 Sgb I" and for "1 sgb xii"
    // thus shows that the whole book number is compared and not just its start.
    for (const char* buch : {"SGB 1", "SGB 5", "SGB 12"})
        b.norm({.gesetz = buch, .paragraph = "1", .inhalt = "Text.", .titel = "Aufgaben", .gesetzLang = buch});
    b.norm({.gesetz = "SGB 5", .paragraph = "2", .inhalt = "Text.", .gesetzLang = "SGB 5"});
    test::ModellUmgebung u;
    auto m = u.modell(b.pfad());
    ASSERT_TRUE(test::registerAbwarten(*m));
    struct Fall {
        std::string text, buch;
        std::optional<std::string> hinweis = std::nullopt;
    };
    // SGB 5 holds §§ 1 and 2. In "§ 1 Abs. 2 sgb v" the 2 is a subsection and must not bring up §
    // 2, which exists. In "1, 3 sgb v" both numbers belong to the book: § 1 is found and § 3 ends
    // up in the hint. Naming the book twice, as in the last case, adds no second hit.
    const Fall faelle[] = {
        {"1 sgb v", "SGB 5"},
        {"1 sgb 5", "SGB 5"},
        {"§ 1 SGB V", "SGB 5"},
        {"1 SGB 5", "SGB 5"},
        {"sgb v 1", "SGB 5"},
        {"§ 1 Abs. 2 sgb v", "SGB 5"},
        {"1 sgb xii", "SGB 12"},
        {"1 Sgb I", "SGB 1"},
        {"1, 3 sgb v", "SGB 5", "Nicht vorhanden: § 3 SGB 5"},
        {"§ 1 SGB 5 oder sgb 5", "SGB 5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // The BGB of the small library has a § 1 of its own, so a number wrongly looked up in the
        // open law would show as a hit from the wrong law.
        m->oeffneGesetz("BGB", "");
        m->setZitatText(f.text);
        m->zitatAufloesen();
        ASSERT_EQ(m->fundstellen().size(), 1u);
        EXPECT_EQ(m->fundstellen().front().gesetz, f.buch);
        EXPECT_EQ(m->fundstellen().front().bezeichnung, "§ 1");
        EXPECT_EQ(m->zitatHinweis(), f.hinweis);
        m->zitatBestaetigen();
        EXPECT_EQ(m->gesetz(), f.buch);
        EXPECT_EQ(m->angeforderterParagraph(), "1");
    }
    // A citation of another law beside the book keeps to what the parser reads.
    m->oeffneGesetz("BGB", "");
    m->setZitatText("§ 823 BGB, § 2 SGB V");
    m->zitatAufloesen();
    std::vector<std::string> gesetze;
    for (const auto& f : m->fundstellen()) gesetze.push_back(f.gesetz + " " + f.paragraph);
    // BGB 823 appears twice because the federal and the Bavarian law both have it. The hits follow
    // the order of the citations in the text.
    EXPECT_EQ(gesetze, (std::vector<std::string>{"BGB 823", "BGB 823", "SGB 5 2"}));
}

TEST(ZitatfeldOhneRegister, MeldetDasLadenUndLoestAufSobaldEsDaIst) {
    testhilfe::Testbibliothek b;
    test::kleineBibliothek(b);
    test::ModellUmgebung u;
    auto m = u.modell(b.pfad());
    m->setZitatText("823 BGB");
    m->zitatAufloesen();
    EXPECT_EQ(m->zitatHinweis(), "Gesetzesverzeichnis wird geladen …");
    EXPECT_TRUE(m->fundstellen().empty());
    // No second call to zitatAufloesen follows. The text left in the field is resolved by the
    // arrival of the register, which also removes the loading message.
    ASSERT_TRUE(test::registerAbwarten(*m));
    EXPECT_FALSE(m->zitatHinweis().has_value());
    EXPECT_EQ(m->fundstellen().size(), 2u);
}

TEST(ZitatfeldEcht, ParagraphDesEchtenBGB) {
    test::ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek());
    ASSERT_TRUE(test::registerAbwarten(*m));
    m->setZitatText("823 BGB");
    m->zitatAufloesen();
    // One hit, where the small library has two: the real data is expected to hold § 823 BGB in one
    // jurisdiction only.
    ASSERT_EQ(m->fundstellen().size(), 1u);
    EXPECT_EQ(m->fundstellen().front().bezeichnung, "§ 823");
    EXPECT_EQ(m->fundstellen().front().titel, "Schadensersatzpflicht");
    m->zitatBestaetigen();
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(m->markiert(), "823");
}

// The federal export numbers the Basic Law's provisions as articles, whatever law is open.
TEST(ZitatfeldEcht, DasGrundgesetzZaehltArtikelAuchBeiOffenemBGB) {
    test::ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek());
    ASSERT_TRUE(test::registerAbwarten(*m));
    m->oeffneGesetz("BGB", "");
    // The open BGB could claim the bare 1 as its own paragraph, so the test checks the law of the
    // hit as well as its label.
    m->setZitatText("1 gg");
    m->zitatAufloesen();
    ASSERT_EQ(m->fundstellen().size(), 1u);
    EXPECT_EQ(m->fundstellen().front().gesetz, "GG");
    EXPECT_EQ(m->fundstellen().front().bezeichnung, "Art. 1");
}

}  // namespace
}  // namespace browser
