/*
 * Checks the outline tree of a law: how its painter sets indents and fits labels, and how clicks,
 * scrolling, the filter and the visible norm act between tree and model. Rows are addressed by an
 * entry's order number; indexVon() turns it into an index, which is invalid while the entry sits
 * in a closed group. Positions settle in the event loop, so the tests process events or wait
 * briefly before reading them. Most tests use a small law, the last one a full view over the real
 * library.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/lesebereich.h"
#include "browser/fenster/verzeichnisbaum.h"
#include "fenster_hilfe.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"

namespace browser::fenster::test {
namespace {

using Eintrag = library::Gesetzesverzeichnis::Eintrag;

// The fixture hides the widget class of the same name, hence fenster::Verzeichnisbaum. The law is
// opened before the tree is built, and the tree is shown and its events processed, so that rows
// have real rectangles when a test starts.
class Verzeichnisbaum : public KleineBibliothek {
protected:
    void SetUp() override {
        KleineBibliothek::SetUp();
        m->oeffneGesetz("BGB", "");
        baum = std::make_unique<fenster::Verzeichnisbaum>(*m);
        baum->resize(320, 400);
        baum->show();
        QCoreApplication::processEvents();
    }
    // Asks the painter for the chevron's area, so a click follows its geometry without fixed
    // pixels here. The order number has to exist, as the entry is dereferenced unchecked.
    QPoint chevron(long long reihenfolge) {
        const auto i = baum->indexVon(reihenfolge);
        return Verzeichniszeichner::chevronBereich(baum->visualRect(i), *eintrag(reihenfolge)).center();
    }
    // The middle of the whole row, which has to lie outside the chevron's area. An invalid index
    // gives an empty rectangle, so the row must be listed before this is used.
    QPoint beschriftung(long long reihenfolge) { return baum->visualRect(baum->indexVon(reihenfolge)).center(); }
    std::optional<Eintrag> eintrag(long long r) {
        // Searches the law's entries and not the listed rows, so an entry in a closed group is
        // found too.
        for (const auto& e : m->eintraege())
            if (e.reihenfolge == r) return e;
        return std::nullopt;
    }
    // Belongs to the derived fixture and is therefore destroyed before the base's model, to which
    // the tree refers.
    std::unique_ptr<fenster::Verzeichnisbaum> baum;
};

TEST(VerzeichnisbaumMasse, EinzugNachArtUndStufe) {
    struct Fall {
        std::string art;
        long long stufe;
        int einzug, vertikal;
    };
    // A group is indented 9 pixels for each stage after the first: stage 3 gives 2 * 9 = 18. Stage
    // 0 counts like stage 1 and does not go negative. A norm has 18 and 3 whatever its stage.
    for (const auto& f : {Fall{"gruppe", 1, 0, 4}, Fall{"gruppe", 2, 9, 4}, Fall{"gruppe", 3, 18, 4},
                          Fall{"gruppe", 0, 0, 4}, Fall{"norm", 0, 18, 3}, Fall{"norm", 4, 18, 3}}) {
        Eintrag e;
        e.art = f.art;
        e.stufe = f.stufe;
        const auto m = Verzeichniszeichner::masse(e);
        EXPECT_EQ(m.einzug, f.einzug) << f.art << f.stufe;
        EXPECT_EQ(m.vertikal, f.vertikal) << f.art << f.stufe;
    }
}

TEST(VerzeichnisbaumMasse, LangeBezeichnungSchrumpftBisSiebzigProzentVorDemKuerzen) {
    const auto [kurz, kurzText] = Verzeichniszeichner::bezeichnungSatz("§ 5", false);
    EXPECT_DOUBLE_EQ(kurz.pointSizeF(), schrift(12).pointSizeF());
    EXPECT_EQ(kurzText, "§ 5");
    // Too long for full size but not for the smallest one: the font shrinks and the text stays
    // whole. The small allowance below takes up rounding in the product.
    const auto [mittel, mittelText] = Verzeichniszeichner::bezeichnungSatz("§§ 1234a bis", false);
    EXPECT_LT(mittel.pointSizeF(), schrift(12).pointSizeF());
    EXPECT_GE(mittel.pointSizeF(), 0.7 * schrift(12).pointSizeF() - 1e-9);
    EXPECT_EQ(mittelText, "§§ 1234a bis");
    // Cutting starts only when the font has reached its floor. If full size were 12 points, that
    // would be 8.4.
    const auto [lang, langText] = Verzeichniszeichner::bezeichnungSatz("Anlage 12 zu Abschnitt 4 Nummer 7", false);
    EXPECT_DOUBLE_EQ(lang.pointSizeF(), 0.7 * schrift(12).pointSizeF());
    EXPECT_TRUE(langText.endsWith(QChar(0x2026)));
}

TEST_F(Verzeichnisbaum, ChevronKlapptNurBeschriftungOeffnetSpringtUndMerkt) {
    ASSERT_TRUE(baum->indexVon(4).isValid());
    const bool offen = m->aufgeklappt().contains(4);
    const auto zurueck = m->zurueckStellen().size();
    // The chevron folds and does nothing else: no place is added for going back and no target is
    // set.
    baum->klicken(chevron(4));
    EXPECT_NE(m->aufgeklappt().contains(4), offen);
    EXPECT_EQ(m->zurueckStellen().size(), zurueck);
    EXPECT_EQ(m->ziel(), std::nullopt);

    // Closed now or open: a click on the label opens it and never closes it.
    if (m->aufgeklappt().contains(4)) baum->klicken(chevron(4));
    ASSERT_FALSE(m->aufgeklappt().contains(4));
    // Cleared so that the target checked below can only come from the click on the label.
    m->setZiel(std::nullopt);
    baum->klicken(beschriftung(4));
    EXPECT_TRUE(m->aufgeklappt().contains(4));
    EXPECT_EQ(m->ziel(), 4);
    baum->klicken(beschriftung(4));
    EXPECT_TRUE(m->aufgeklappt().contains(4));
    EXPECT_GT(m->zurueckStellen().size(), zurueck);

    // A norm's label jumps to it and marks it.
    QCoreApplication::processEvents();
    // Entry 5 is listed only while its group is open; the events above let the tree take in the
    // new rows first.
    ASSERT_TRUE(baum->indexVon(5).isValid());
    baum->klicken(beschriftung(5));
    EXPECT_EQ(m->markiert(), "622");
}

TEST_F(Verzeichnisbaum, WeggefallenGewaehltUndLeereGruppe) {
    ASSERT_TRUE(m->aufgeklappt().contains(1));
    // A reference to the tree's live row model, so it also shows rows added later. Row numbers
    // shift when groups open, so they are looked up anew through indexVon() before each use.
    const auto& zeilen = *baum->zeilen();
    ASSERT_TRUE(baum->indexVon(3).isValid());
    const auto z = zeilen.zeile(baum->indexVon(3).row());
    EXPECT_TRUE(z.weggefallen);
    if (!m->aufgeklappt().contains(6)) m->gruppeUmklappen(6);
    if (!m->aufgeklappt().contains(4)) m->gruppeUmklappen(4);
    m->setSichtbar(7);
    ASSERT_TRUE(baum->indexVon(7).isValid());
    const auto gewaehlt = zeilen.zeile(baum->indexVon(7).row());
    EXPECT_TRUE(gewaehlt.gewaehlt);
    EXPECT_FALSE(zeilen.zeile(baum->indexVon(3).row()).gewaehlt);
    bildSchreiben(*baum, "verzeichnisbaum");
}

TEST_F(Verzeichnisbaum, EineNormInGeschlossenerGruppeBewegtDenBaumNicht) {
    // At 60 pixels the rows do not fit, so the tree has a range to scroll in.
    baum->resize(320, 60);
    if (m->aufgeklappt().contains(4)) m->gruppeUmklappen(4);
    QCoreApplication::processEvents();
    ASSERT_FALSE(baum->indexVon(7).isValid());
    baum->verticalScrollBar()->setValue(baum->verticalScrollBar()->maximum());
    const int vorher = baum->verticalScrollBar()->value();
    m->setSichtbar(7);
    // Gives a delayed scroll time to happen; checked at once, the test could pass before the tree
    // had moved.
    QTest::qWait(20);
    EXPECT_EQ(baum->verticalScrollBar()->value(), vorher);
}

// Filtered, every listed group shows the rows below it, so its chevron points down; and the
// list shows its first row whole, wherever the unfiltered list was scrolled.
TEST_F(Verzeichnisbaum, GefilterteGruppenStehenOffenUndDieListeBeginntOben) {
    baum->resize(320, 60);
    // Closed before filtering, so that a group standing open under the filter owes it to the
    // filter and not to its earlier state.
    for (const long long gruppe : {4LL, 6LL})
        if (m->aufgeklappt().contains(gruppe)) m->gruppeUmklappen(gruppe);
    QCoreApplication::processEvents();
    baum->verticalScrollBar()->setValue(baum->verticalScrollBar()->maximum());
    ASSERT_GT(baum->verticalScrollBar()->value(), 0);

    m->setFilter("buch");
    m->zeilenAktualisieren();
    QCoreApplication::processEvents();
    EXPECT_EQ(baum->verticalScrollBar()->value(), 0);
    const auto& zeilen = *baum->zeilen();
    int gruppen = 0;
    for (int i = 0; i < zeilen.rowCount(); ++i) {
        const auto z = zeilen.zeile(i);
        // A group without children has nothing to unfold and says nothing about the chevron.
        if (!z.knoten->istGruppe() || z.knoten->kinder.empty()) continue;
        ++gruppen;
        EXPECT_TRUE(z.offen) << z.knoten->eintrag.bez;
    }
    // Without this count the loop could pass without having checked a single group.
    EXPECT_EQ(gruppen, 3);

    // Without the filter the groups are as the reader left them.
    m->setFilter("");
    m->zeilenAktualisieren();
    EXPECT_FALSE(zeilen.zeile(baum->indexVon(4).row()).offen);
}

// A norm without a title has nothing to align its label with: "Eingangsformel" keeps the row's size.
TEST(VerzeichnisbaumMasse, EineBezeichnungOhneTitelBehaeltIhreGroesse) {
    // Taken before the loop, where a variable called schrift hides the function of that name.
    const double voll = schrift(12).pointSizeF();
    struct Fall {
        const char* bezeichnung;
        const char* titel;
        bool volleGroesse;
    };
    for (const auto& f : {Fall{"Eingangsformel", "", true}, Fall{"Schlußformel", "", true},
                          Fall{"Eingangsformel", "Titel", false}, Fall{"§ 5", "Titel", true}}) {
        SCOPED_TRACE(std::string(f.bezeichnung) + " / " + f.titel);
        Eintrag e;
        e.art = "norm";
        e.bezeichnung = f.bezeichnung;
        e.titel = f.titel;
        // The width granted to the label depends on the entry: beside a title "Eingangsformel" has
        // to shrink into its column, without one it may use more of the 260 pixels. "§ 5" fits
        // either way.
        const auto [schrift, text] = Verzeichniszeichner::bezeichnungSatz(
            q(e.bezeichnung), false, Verzeichniszeichner::bezeichnungsBreite(e, 260));
        EXPECT_EQ(schrift.pointSizeF() == voll, f.volleGroesse) << schrift.pointSizeF();
        // A shrunken label may also be cut, so its text is compared only at full size.
        if (f.volleGroesse) {
            EXPECT_EQ(text, q(e.bezeichnung));
        }
    }
}

TEST(VerzeichnisbaumBGB, DieSichtbareNormOeffnetIhreGruppenUndStehtMittig) {
    // Declared before the model and so destroyed after it.
    ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek());
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(1200, 800);
    ansicht.show();
    m->setStartHinweis(false);
    m->oeffneGesetz("BGB", "");
    QCoreApplication::processEvents();
    auto* baum = ansicht.verzeichnisbaum();
    const auto e823 = *m->eintragZuParagraph("823");
    // The norm starts inside closed groups; otherwise the wait below would prove nothing.
    ASSERT_FALSE(baum->indexVon(e823.reihenfolge).isValid());

    // Scrolling the pane, not a jump: the model opens the outline down to the norm.
    ansicht.dokument()->zumZiel(e823.reihenfolge);
    ASSERT_TRUE(testhilfe::wartenBis([&] { return baum->indexVon(e823.reihenfolge).isValid(); }));
    // The row can be listed before the tree has finished scrolling to it, so its position is read
    // a little later.
    QTest::qWait(20);
    const auto index = baum->indexVon(e823.reihenfolge);
    EXPECT_TRUE(baum->zeilen()->zeile(index.row()).gewaehlt);
    const int mitte = baum->visualRect(index).center().y();
    // visualRect() is in the viewport's coordinates, so the two compare directly. In a viewport
    // 700 high, a row's middle from 320 to 380 would pass.
    EXPECT_NEAR(mitte, baum->viewport()->height() / 2, 30);
    // Starts as false, so the test also fails if the group is not among the listed rows.
    bool unerlaubte = false;
    for (const auto& z : m->sichtbareZeilen())
        if (z->istGruppe() && z->eintrag.titel == "Unerlaubte Handlungen") unerlaubte = m->aufgeklappt().contains(z->id());
    EXPECT_TRUE(unerlaubte);
    testhilfe::bildSpeichern(ansicht, "gesetzesansicht_bgb_823.png");

}

}  // namespace
}  // namespace browser::fenster::test
