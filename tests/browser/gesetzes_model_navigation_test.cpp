/*
 * Tests how the model remembers where the reader has been: steps back and forward, the history
 * list and its delayed write, the quick choice built from switches between laws, and the labels of
 * norms. The tests call the model directly and compare its state with what it has put into the
 * defaults. The order of calls matters, since a step starts from the place the one before it left.
 */
#include <gtest/gtest.h>

#include "browser/gesetzes_model.h"
#include "gesetzes_model_hilfe.h"
#include "library/verlauf.h"
#include "testhilfe/geduld.h"

namespace browser {
namespace {

using Navigation = test::KleinesModell;

// merkeStelle records the place being left, so it has to run before the move; oeffneGesetz alone
// records no place to go back to. Here § 1 and then § 823 are recorded before ZPO opens.
TEST_F(Navigation, ZurueckImOffenenGesetzSpringtUndZuEinemAnderenOeffnetEs) {
    m->oeffneGesetz("BGB", "", "1");
    m->merkeStelle();
    m->springeZuEintrag(*m->eintragZuParagraph("823"));
    m->merkeStelle();
    m->oeffneGesetz("ZPO", "", "12");

    m->zurueck();
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(m->angeforderterParagraph(), "823");
    EXPECT_EQ(m->sichtbarerParagraph(), "823");
    EXPECT_EQ(m->markiert(), "823");

    // This step stays inside BGB and so jumps instead of opening. Two steps back leave two places
    // ahead, BGB § 823 and ZPO § 12.
    m->zurueck();
    EXPECT_EQ(m->sichtbar(), m->eintragZuParagraph("1")->reihenfolge);
    EXPECT_EQ(m->markiert(), "1");
    EXPECT_EQ(m->vorwaertsStellen().size(), 2u);

    m->vorwaerts();
    EXPECT_EQ(m->sichtbarerParagraph(), "823");
    m->vorwaerts();
    EXPECT_EQ(m->gesetz(), "ZPO");
    EXPECT_TRUE(m->vorwaertsStellen().empty());
}

TEST_F(Navigation, BlaetternFuehrtDenVerlaufNachUndSchreibtIhnErstNachDerPause) {
    m->oeffneGesetz("BGB", "", "823");
    // Decodes the stored bytes afresh at each call, so it shows what was written and not what the
    // model holds in memory. Missing or unreadable data gives an empty list; the calls to front()
    // rely on the opening having stored an entry at once.
    const auto gespeichert = [&] {
        auto daten = u.vorgaben.bytes(library::verlaufSchluessel);
        return daten ? library::verlaufDekodieren(*daten).value_or(std::vector<library::Verlauf::Eintrag>{})
                     : std::vector<library::Verlauf::Eintrag>{};
    };
    ASSERT_EQ(gespeichert().front().paragraph, "823");

    for (const char* p : {"823", "826"}) {
        m->setSichtbar(m->eintragZuParagraph(p)->reihenfolge);
        m->sichtbarGeaendert();
    }
    EXPECT_EQ(m->verlauf().eintraege.front().paragraph, "826");
    EXPECT_EQ(m->verlauf().eintraege.front().bezeichnung, "§ 826");
    EXPECT_EQ(m->verlauf().eintraege.front().titel, "Sittenwidrige vorsätzliche Schädigung");
    // No events have been processed since the paging, so the timer cannot have fired and the store
    // still holds § 823.
    EXPECT_TRUE(m->verlaufAufgabe().isActive());
    EXPECT_EQ(gespeichert().front().paragraph, "823");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return gespeichert().front().paragraph == "826"; }));

    // At quit the shell saves at once.
    m->setSichtbar(m->eintragZuParagraph("1")->reihenfolge);
    m->sichtbarGeaendert();
    // Row 1 is Buch 1, the group that contains § 1.
    EXPECT_TRUE(m->aufgeklappt().contains(1));
    // Saving at once also stops the waiting timer, so the same change is not written a second
    // time.
    m->verlaufSofortSpeichern();
    EXPECT_FALSE(m->verlaufAufgabe().isActive());
    EXPECT_EQ(gespeichert().front().paragraph, "1");
}

TEST_F(Navigation, SchnellwahlNachWechselnMitTextenUndZielen) {
    ASSERT_TRUE(test::registerAbwarten(*m));
    m->oeffneGesetz("BGB", "", "823");
    m->oeffneGesetz("ZPO", "");
    // One switch: BGB is only a recent law for ZPO.
    auto felder = m->schnellwahlFelder();
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0], (Schnellwahl::Feld{{"BGB", ""}, false}));
    EXPECT_EQ(m->schnellwahlHinweis(felder[0]), "Bürgerliches Gesetzbuch – zuletzt geöffnet");

    m->oeffneSchnellwahl("BGB", "");
    // The chip returns to the paragraph last read there.
    EXPECT_EQ(m->angeforderterParagraph(), "823");
    // Going back to BGB was the second switch between the two laws. Switches count for the pair in
    // both directions, and with two of them the flag turns from recent to often opened together.
    felder = m->schnellwahlFelder();
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0], (Schnellwahl::Feld{{"ZPO", ""}, true}));
    EXPECT_EQ(m->schnellwahlHinweis(felder[0]), "Zivilprozessordnung – oft zusammen mit BGB geöffnet");
    EXPECT_EQ(m->kurzbezeichnung("SchulG", "lnw"), "SchulG · NRW");
    EXPECT_EQ(m->zurueckStellen().back().gesetz, "ZPO");
}

TEST_F(Navigation, VerlaufOeffnenUndLeeren) {
    m->oeffneGesetz("ZPO", "", "12");
    m->oeffneGesetz("BGB", "");
    m->verlaufUmschalten();
    EXPECT_TRUE(m->zeigtVerlauf());
    // The newest entry is at the front, so back() is ZPO, which was opened first.
    m->oeffneVerlaufseintrag(m->verlauf().eintraege.back());
    EXPECT_FALSE(m->zeigtVerlauf());
    EXPECT_EQ(m->gesetz(), "ZPO");
    EXPECT_EQ(m->angeforderterParagraph(), "12");

    // Clearing stores an encoded empty list instead of removing the key; the dereference below
    // depends on that.
    m->verlaufLeeren();
    EXPECT_TRUE(m->verlauf().eintraege.empty());
    EXPECT_EQ(library::verlaufDekodieren(*u.vorgaben.bytes(library::verlaufSchluessel))->size(), 0u);
}

TEST_F(Navigation, NormBezeichnungAusDerGliederungOderMitZeichen) {
    m->oeffneGesetz("BGB", "");
    EXPECT_EQ(m->normBezeichnung("823"), "§ 823");
    // The outline has no § 999, so the label is made from the sign and the number.
    EXPECT_EQ(m->normBezeichnung("999"), "§ 999");
    // The library has no law VO, so this label cannot come from an outline either; with source eu
    // the sign is Art. instead of §.
    m->oeffneGesetz("VO", "eu");
    EXPECT_EQ(m->normBezeichnung("5"), "Art. 5");
}

}  // namespace
}  // namespace browser
