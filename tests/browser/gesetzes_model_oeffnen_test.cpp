/*
 * Tests what opening a law leaves behind in the model: its rows and unfolded groups, the jump and
 * the highlight, messages, history, and the count of switches. The opening is complete when
 * oeffneGesetz returns, so the tests read the state directly afterwards and wait only for the
 * highlight to run out. Many cases use the small library, some build one with a special shape, and
 * the last two open the real library to check the same paths against full data.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "browser/gesetzes_model.h"
#include "browser/zeilenkennung.h"
#include "gesetzes_model_hilfe.h"
#include "library/gesetzesverzeichnis.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"

namespace browser {
namespace {

using test::ModellUmgebung;
using KleinesModellOeffnen = test::KleinesModell;
using KleinesModellStart = test::KleinesModell;

// LBO has an outline row for § 99 but no norm with a text, so the message takes the label of that
// row, "§§ 99 bis 100". BayBO has no outline, and its label is made from the sign and the number.
TEST(GesetzesModelOeffnen, EinFehlenderParagraphMeldetSichMitDerBezeichnungDerGliederung) {
    testhilfe::Testbibliothek b;
    b.norm({.gesetz = "BayBO", .paragraph = "1", .inhalt = "Anwendungsbereich.", .quelle = "lby"})
        .norm({.gesetz = "LBO", .paragraph = "1", .inhalt = "Anwendungsbereich.", .quelle = "lbw"})
        .gliederung(
            {.gesetz = "LBO", .quelle = "lbw", .reihenfolge = 1, .art = "norm", .bezeichnung = "§ 1", .paragraph = "1"})
        .gliederung({.gesetz = "LBO",
                     .quelle = "lbw",
                     .reihenfolge = 2,
                     .art = "norm",
                     .bezeichnung = "§§ 99 bis 100",
                     .paragraph = "99"});
    struct Fall {
        std::string gesetz, quelle, meldung;
    };
    // A known source appears under the name of its Land, as lbw does with Baden-Württemberg. The
    // unknown source xyz is shown in capitals.
    const Fall faelle[] = {
        {"BayBO", "lby", "Nicht im Bestand: § 99 BayBO · Bayern"},
        {"LBO", "lbw", "Nicht im Bestand: §§ 99 bis 100 LBO · Baden-Württemberg"},
        {"BayBO", "xyz", "Nicht im Bestand: § 99 BayBO · XYZ"},
    };
    for (const auto& f : faelle) {
        // Each case gets its own defaults, so the check for an empty history cannot be disturbed
        // by the case before it.
        ModellUmgebung u;
        auto m = u.modell(b.pfad());
        m->oeffneGesetz(f.gesetz, f.quelle, "99");
        EXPECT_EQ(m->oeffnenHinweis(), f.meldung);
        // The law stays open, but the failed opening is neither recorded nor jumped to.
        EXPECT_EQ(m->gesetz(), f.gesetz);
        EXPECT_TRUE(m->verlauf().eintraege.empty());
        EXPECT_FALSE(m->ziel().has_value());
    }
}

TEST(GesetzesModelOeffnen, VonEinundvierzigOberstenGruppenWerdenVierzigAufgeklappt) {
    testhilfe::Testbibliothek b;
    // Group i lies in row 2i + 1 and its norm in row 2i + 2. The 41st group, with i = 40, is
    // therefore row 81, the one that stays closed.
    for (int i = 0; i < 41; ++i) {
        const auto p = std::to_string(i + 1);
        b.norm({.gesetz = "G", .paragraph = p, .inhalt = "Text."});
        b.gliederung({.gesetz = "G", .reihenfolge = 2 * i + 1, .stufe = 1, .art = "gruppe", .bez = "Teil " + p});
        b.gliederung({.gesetz = "G", .reihenfolge = 2 * i + 2, .art = "norm", .bezeichnung = "§ " + p, .paragraph = p});
    }
    ModellUmgebung u;
    auto m = u.modell(b.pfad());
    m->oeffneGesetz("G", "");
    EXPECT_TRUE(m->hatInhaltsverzeichnis());
    EXPECT_EQ(m->aufgeklappt().size(), 40u);
    EXPECT_FALSE(m->aufgeklappt().contains(81));
    // Counts the norms only, not all 82 rows of the outline.
    EXPECT_EQ(m->normAnzahl(), 41);
    EXPECT_EQ(m->sichtbar(), 1);
}

TEST_F(KleinesModellOeffnen, EinGesetzOhneGliederungHatSeineNormenFlachUndNichtsAufgeklappt) {
    m->oeffneGesetz("ZPO", "");
    EXPECT_FALSE(m->hatInhaltsverzeichnis());
    // Without an outline the rows are made from the norms themselves, including the label with its
    // sign. With no groups there is nothing to unfold, and both rows are visible from the start.
    ASSERT_EQ(m->eintraege().size(), 2u);
    EXPECT_EQ(m->eintraege()[1].bezeichnung, "§ 12");
    EXPECT_TRUE(m->aufgeklappt().empty());
    EXPECT_EQ(m->sichtbareZeilen().size(), 2u);
}

TEST(GesetzesModelOeffnen, GueltigkeitsangabeNachDemEingesetztenHeute) {
    testhilfe::Testbibliothek b;
    b.norm({.gesetz = "NeuG", .paragraph = "1", .inhalt = "Text."})
        .stand({.gesetz = "NeuG", .typ = "Inkrafttreten", .kommentar = "2026-07-01"})
        .stand({.gesetz = "NeuG", .typ = "Verkuendung", .kommentar = "BGBl. 2026 I Nr. 5"})
        .stand({.gesetz = "NeuG", .typ = "stand", .kommentar = "zuletzt geändert 2026"});
    struct Fall {
        const char* heute;  // yyyy-MM-dd at noon UTC
        std::optional<std::string> kennzeichnung;
    };
    // The day of entry into force already counts as in force: on 1 March the law is still to come,
    // on 1 July the notice is gone.
    const Fall faelle[] = {
        {"2026-03-01", "Noch nicht in Kraft – gilt ab 01.07.2026 · verkündet: BGBl. 2026 I Nr. 5"},
        {"2026-07-01", std::nullopt},
    };
    for (const auto& f : faelle) {
        ModellUmgebung u;
        // Set before the model exists, so the model sees this day whenever it asks the clock. The
        // result can be dereferenced because the cases hold well-formed dates.
        u.heute = *basis::iso8601Lesen(std::string(f.heute) + "T12:00:00Z");
        auto m = u.modell(b.pfad());
        m->oeffneGesetz("NeuG", "");
        EXPECT_EQ(m->kennzeichnung(), f.kennzeichnung) << f.heute;
        // The line takes its text from the entry of type stand alone and is the same on both days.
        EXPECT_EQ(m->standZeile(), "Stand: zuletzt geändert 2026");
    }
}

TEST_F(KleinesModellOeffnen, JedesGesetzSpringtSofortZurNormUndNurEinAnderesZaehltAlsWechsel) {
    m->oeffneGesetz("BGB", "", "1");
    // Nothing was open before: the jump goes to the heading above § 1.
    EXPECT_EQ(m->ziel(), 1);
    EXPECT_EQ(m->markiert(), "1");

    // The same law at another paragraph: recorded, not counted.
    m->oeffneGesetz("BGB", "", "826");
    // The row before § 826 is a norm and not a heading, so the jump goes to its own row 8. For § 1
    // it went to the group directly above.
    EXPECT_EQ(m->ziel(), 8);
    EXPECT_EQ(m->verlauf().eintraege.front().paragraph, "826");
    EXPECT_EQ(m->verlauf().eintraege.front().titel, "Sittenwidrige vorsätzliche Schädigung");
    EXPECT_TRUE(m->schnellwahl().wechsel.empty());

    // Another law at a paragraph: there at once as well, with no jump left pending.
    m->oeffneGesetz("ZPO", "", "12");
    EXPECT_EQ(m->ziel(), m->eintragZuParagraph("12")->reihenfolge);
    EXPECT_EQ(m->sichtbarerParagraph(), "12");
    EXPECT_FALSE(m->ausstehenderSprung().has_value());
    EXPECT_FALSE(m->sprungAufgabe().isActive());
    // The highlight clears itself after its pause.
    EXPECT_EQ(m->markiert(), "12");
    // The wait processes events, which lets the 30 ms timer fire. The check before it has to come
    // first, while the highlight is certain to be there.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->markiert().has_value(); }));

    m->oeffneGesetz("BGB", "");
    m->oeffneGesetz("ZPO", "", "12");
    // BGB to ZPO, back to BGB and again to ZPO make three switches, counted for the pair whatever
    // the direction. The keys here put the source before the bar and the law after it; the stored
    // last law below has them the other way round.
    EXPECT_EQ(m->schnellwahl().wechsel.at("|BGB").at("|ZPO"), 3);
    EXPECT_EQ(u.vorgaben.text(GesetzesModel::letztesGesetzSchluessel), "ZPO|");
}

TEST(GesetzesModelOeffnen, DieVorgabenDerPausenSindDieDesProgramms) {
    testhilfe::Testbibliothek b;
    ModellUmgebung u;
    // Default-constructed Fristen replace the short pauses of the tests, so the intervals below,
    // in milliseconds, are the ones the model itself sets.
    auto m = u.modell(b.pfad(), GesetzesModel::Fristen{});
    EXPECT_EQ(m->zitatAufgabe().interval(), 120);
    EXPECT_EQ(m->suchAufgabe().interval(), 120);
    EXPECT_EQ(m->verlaufAufgabe().interval(), 2000);
    EXPECT_EQ(m->sprungAufgabe().interval(), 150);
    EXPECT_EQ(m->markierAufgabe().interval(), 2400);
    // A single-shot timer fires once per start. A repeating one would search, save or jump again
    // after every interval.
    for (const QTimer* t :
         {&m->zitatAufgabe(), &m->suchAufgabe(), &m->verlaufAufgabe(), &m->sprungAufgabe(), &m->markierAufgabe()})
        EXPECT_TRUE(t->isSingleShot());
}

TEST_F(KleinesModellOeffnen, SichtbarerParagraphEinesAbschnittsIstDieErsteNormAbSeinerZeile) {
    m->oeffneGesetz("BGB", "");
    struct Fall {
        std::optional<long long> sichtbar;
        std::optional<std::string> paragraph;
    };
    // A section has a negative number made of its row times 100000 plus a section part: -500003
    // stands for row 5, which is § 622. Positive numbers are rows. The outline ends at row 8, so
    // nothing follows from row 9 on.
    const Fall faelle[] = {
        {-(5LL * 100000 + 3), "622"},  // a section of the norm in row 5
        {-(6LL * 100000 + 1), "823"},  // row 6 is a group: the first norm after it
        {4, "622"},
        {2, "1"},
        {oberkante, "1"},  // the edge above the first row
        {9, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& f : faelle) {
        m->setSichtbar(f.sichtbar);
        EXPECT_EQ(m->sichtbarerParagraph(), f.paragraph) << f.sichtbar.value_or(0);
    }
}

TEST_F(KleinesModellOeffnen, SpringenZuEinerGruppeKlapptSieAufUndZuEinerNormNurDenPfad) {
    m->oeffneGesetz("BGB", "");
    // Without a paragraph the opening unfolds the groups of the top level, rows 1 and 4.
    ASSERT_EQ(m->aufgeklappt(), (std::set<long long>{1, 4}));

    m->springeZuEintrag(*m->eintragZuParagraph("823"));
    // The jump replaces the set instead of adding to it: Buch 1 closes, and only the path to § 823
    // stays open.
    EXPECT_EQ(m->aufgeklappt(), (std::set<long long>{4, 6}));
    // The scroll target is the heading in row 6 directly above the norm, while the row in view is
    // the norm itself, row 7.
    EXPECT_EQ(m->ziel(), 6);
    EXPECT_EQ(m->sichtbar(), 7);

    // Taken as a copy, so the entry stays valid whatever the jump does to the model's list.
    const auto gruppe = m->eintraege()[0];
    m->springeZuEintrag(gruppe);
    EXPECT_EQ(m->aufgeklappt(), (std::set<long long>{1}));
    EXPECT_EQ(m->markiert(), "823");  // a group is not highlighted, the last norm's mark runs out
}

// Unlike a missing paragraph, a law without any norms gives no message when no paragraph was asked
// for, and it enters both the history and the defaults.
TEST_F(KleinesModellOeffnen, EinUnbekanntesGesetzOeffnetLeerUndWirdDochVermerkt) {
    m->oeffneGesetz("GIBTSNICHT", "");
    EXPECT_EQ(m->gesetz(), "GIBTSNICHT");
    EXPECT_TRUE(m->eintraege().empty());
    EXPECT_FALSE(m->standZeile().has_value());
    EXPECT_FALSE(m->oeffnenHinweis().has_value());
    EXPECT_EQ(u.vorgaben.text(GesetzesModel::letztesGesetzSchluessel), "GIBTSNICHT|");
    ASSERT_EQ(m->verlauf().eintraege.size(), 1u);
}

TEST(GesetzesModelEcht, BGBOeffnetMitSeinerGliederungUndAllenNormen) {
    const auto& pfad = testhilfe::echteBibliothek();
    ModellUmgebung u;
    auto m = u.modell(pfad);
    m->oeffneGesetz("BGB", "", "823");

    auto db = library::Gesetzesverzeichnis::oeffnen(pfad);
    // Counts the norms directly in the database, so the expected number follows the library. The
    // lower bound of 2000 further down rules out that both counts agree only because they are
    // empty.
    SQLite::Statement zaehlen(*db, "SELECT COUNT(*) FROM normen WHERE gesetz = 'BGB' AND quelle = ''");
    ASSERT_TRUE(zaehlen.executeStep());
    EXPECT_TRUE(m->hatInhaltsverzeichnis());
    EXPECT_EQ(m->normAnzahl(), zaehlen.getColumn(0).getInt());
    EXPECT_GT(m->normAnzahl(), 2000);
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_FALSE(m->oeffnenHinweis().has_value());

    // The real outline: books at the top, § 823 below "Unerlaubte Handlungen".
    ASSERT_FALSE(m->baum().empty());
    EXPECT_TRUE(m->baum().front()->eintrag.istGruppe());
    const auto eintrag = m->eintragZuParagraph("823");
    ASSERT_TRUE(eintrag);
    EXPECT_EQ(m->sichtbar(), eintrag->reihenfolge);
    EXPECT_EQ(m->markiert(), "823");
    bool unterUnerlaubten = false;
    // The unfolded set holds row numbers only, so each one is looked up among the rows to reach
    // its title.
    for (const auto& id : m->aufgeklappt())
        for (const auto& e : m->eintraege())
            if (e.reihenfolge == id && e.titel.find("Unerlaubte Handlungen") != std::string::npos)
                unterUnerlaubten = true;
    EXPECT_TRUE(unterUnerlaubten);
    EXPECT_EQ(m->verlauf().eintraege.front().bezeichnung, "§ 823");
}

TEST(GesetzesModelEcht, DieAnlagenDesGesetzesKommenMitDemOeffnen) {
    test::ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek());
    m->oeffneGesetz("GmbHG", "");
    EXPECT_FALSE(m->anlagenFehler().has_value());
    ASSERT_FALSE(m->anlagen().empty());
    EXPECT_EQ(m->anlagen().front().mime, "application/pdf");
    // Attachments belong to the open law: opening BGB, which has none, must remove those of GmbHG.
    m->oeffneGesetz("BGB", "");
    EXPECT_TRUE(m->anlagen().empty());
}

}  // namespace
}  // namespace browser
