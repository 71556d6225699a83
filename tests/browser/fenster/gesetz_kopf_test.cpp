/*
 * Checks the law header, a button that shows the open law's name, a suffix for its Land and a
 * badge for its validity, and that switches the history list. The fixture builds a small library,
 * a model and a header on it; the tests open laws in the model and read what the header shows.
 * Widths are set by hand and the layout is activated directly, so that the suffix can be read
 * without waiting for events. In compact form a click also reports through the callback whether
 * the popover should be open.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QTest>

#include "browser/fenster/gesetz_kopf.h"
#include "fenster_hilfe.h"

namespace browser::fenster::test {
namespace {

// Laws with status rows, a Land law and a law of North Rhine-Westphalia filed under an identifier.
class GesetzKopfTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "Text.", .gesetzLang = "Bürgerliches Gesetzbuch"})
            .norm({.gesetz = "PolG", .paragraph = "1", .inhalt = "Text.", .quelle = "lbw",
                   .gesetzLang = "Polizeigesetz"})
            .norm({.gesetz = "AltG", .paragraph = "1", .inhalt = "Text."})
            .stand({.gesetz = "AltG", .typ = "stand", .kommentar = "aufgehoben durch Art. 3 G v. 1.1.2020"})
            .stand({.gesetz = "AltG", .typ = "Inkrafttreten", .kommentar = "2027-01-01"})
            .norm({.gesetz = "NeuG", .paragraph = "1", .inhalt = "Text."})
            .stand({.gesetz = "NeuG", .typ = "Inkrafttreten", .kommentar = "2026-07-01"})
            .norm({.gesetz = "FassG", .paragraph = "1", .inhalt = "Text."})
            .stand({.gesetz = "FassG", .typ = "NeueFassung", .kommentar = "2026-09-01"})
            .norm({.gesetz = "ABCDEFGHIJKLMN", .paragraph = "1", .inhalt = "Text.", .quelle = "lnw",
                   .gesetzLang = "Verordnung über die Zulassung zu den Studiengängen der Hochschulen im Lande "
                                 "Nordrhein-Westfalen und über das Vergabeverfahren"});
        // The library must be filled before the model is made from its path, and the register must
        // have loaded before a test opens a law.
        m = u.modell(b.pfad());
        ASSERT_TRUE(browser::test::registerAbwarten(*m));
        kopf = std::make_unique<GesetzKopf>(*m, [this](bool offen) { blase = offen; });
    }

    testhilfe::Testbibliothek b;
    ModellUmgebung u;
    std::unique_ptr<GesetzesModel> m;
    // Declared after the model it refers to, so it is destroyed first.
    std::unique_ptr<GesetzKopf> kopf;
    // The last value the header passed to its callback; empty as long as it was not called, which
    // tells "not called" apart from "called with false".
    std::optional<bool> blase;
};

TEST_F(GesetzKopfTest, OhneGesetzVerlaufOhneZusatzUndBadge) {
    EXPECT_EQ(kopf->name(), "Verlauf");
    EXPECT_TRUE(kopf->zusatz()->isHidden());
    EXPECT_EQ(kopf->badge(), "");
    EXPECT_EQ(kopf->toolTip(), "Zuletzt verwendete Gesetze – mit der Stelle, an der Sie waren");
}

TEST_F(GesetzKopfTest, BadgeNachAufhebungUndKennzeichnung) {
    struct Fall {
        const char* gesetz;
        const char* badge;
        const char* hilfeAnfang;
    };
    const Fall faelle[] = {
        {"BGB", "", ""},
        // Repealed wins over a validity label.
        {"AltG", "aufgehoben", "aufgehoben durch Art. 3"},
        {"NeuG", "noch nicht in Kraft", "Noch nicht in Kraft – gilt ab 01.07.2026"},
        {"FassG", "neue Fassung verkündet", ""},
    };
    for (const Fall& f : faelle) {
        m->oeffneGesetz(f.gesetz, "");
        EXPECT_EQ(kopf->name(), f.gesetz);
        EXPECT_EQ(kopf->badge(), f.badge) << f.gesetz;
        EXPECT_TRUE(kopf->badgeHilfe().toStdString().starts_with(f.hilfeAnfang))
            << f.gesetz << ": " << kopf->badgeHilfe().toStdString();
    }
    // The label's help is the model's own text word for word, so it is compared whole here and not
    // by its beginning.
    m->oeffneGesetz("FassG", "");
    EXPECT_EQ(kopf->badgeHilfe().toStdString(), *m->kennzeichnung());
}

TEST_F(GesetzKopfTest, LandesrechtNenntDasLandSoweitDerPlatzReicht) {
    m->oeffneGesetz("PolG", "lbw");
    kopf->show();
    // The widths are measured from the font in use, so the cases hold for any font. With voll 300,
    // zusatzVoll 130 and kurz 35, for example, the header is tried at 300, 205 and 170: room for
    // the full name of the Land, for exactly its short form, and for no suffix.
    const int voll = kopf->sizeHint().width();
    const int zusatzVoll = kopf->zusatz()->sizeHint().width();
    const int kurz = kopf->zusatz()->fontMetrics().horizontalAdvance("· BW");
    struct Fall {
        int breite;
        const char* gezeigt;
    };
    const Fall faelle[] = {
        {voll, "· Baden-Württemberg"},
        {voll - zusatzVoll + kurz, "· BW"},
        {voll - zusatzVoll, ""},
    };
    for (const Fall& f : faelle) {
        kopf->resize(f.breite, kopf->sizeHint().height());
        // Lays the children out now; otherwise the suffix could still have the width of the
        // previous case.
        kopf->layout()->activate();
        EXPECT_EQ(kopf->zusatz()->gezeigt(), f.gezeigt) << f.breite;
    }
    // The header is still at its narrowest here: the tooltip names the Land even when no suffix is
    // shown.
    EXPECT_EQ(kopf->zusatz()->toolTip(), "Baden-Württemberg");

    // The compact header starts with the short name; federal law has no suffix.
    kopf->setKompakt(true);
    // The size hint is asked again after the switch, because compact form prefers the short suffix
    // and so a smaller width.
    kopf->resize(kopf->sizeHint());
    kopf->layout()->activate();
    EXPECT_EQ(kopf->zusatz()->gezeigt(), "· BW");
    m->oeffneGesetz("BGB", "");
    EXPECT_TRUE(kopf->zusatz()->isHidden());
}

TEST_F(GesetzKopfTest, EineKennungZeigtDenLangenNamenHoechstensDreihundertzwanzigBreit) {
    m->oeffneGesetz("ABCDEFGHIJKLMN", "lnw");
    EXPECT_TRUE(kopf->name().startsWith("Verordnung über die Zulassung"));
    EXPECT_TRUE(kopf->name().endsWith("…"));
    // The limit applies to the preferred width, so the long name cannot push the header wider; the
    // full name stays reachable in the tooltip.
    EXPECT_LE(kopf->nameBeschriftung()->sizeHint().width(), 320);
    EXPECT_EQ(kopf->nameBeschriftung()->toolTip().toStdString(), m->gesetzLang());
    kopf->show();
    kopf->resize(kopf->sizeHint());
    kopf->layout()->activate();
    // The short form appears at the preferred width although the header is not compact.
    EXPECT_EQ(kopf->zusatz()->gezeigt(), "· NRW");
}

TEST_F(GesetzKopfTest, DerKnopfSchaltetDenVerlaufUndKompaktDieBlase) {
    m->oeffneGesetz("BGB", "");
    kopf->click();
    EXPECT_TRUE(m->zeigtVerlauf());
    EXPECT_TRUE(kopf->chevronOben());
    EXPECT_FALSE(blase.has_value());  // the wide header leaves the popover alone
    kopf->setKompakt(true);
    // The history is still open from the first click, so this click closes it and reports false;
    // the next one opens it again and reports true.
    kopf->click();
    EXPECT_FALSE(m->zeigtVerlauf());
    EXPECT_FALSE(kopf->chevronOben());
    EXPECT_EQ(blase, false);
    kopf->click();
    EXPECT_EQ(blase, true);
}

}  // namespace
}  // namespace browser::fenster::test
