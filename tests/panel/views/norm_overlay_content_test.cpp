/*
 * Drives the overlay through its model: a case sets values on a NormOverlayModel, and the content
 * or the frame around it builds its widgets from them. Values set before construction are there at
 * once, whereas later changes reach the widgets through the event loop, so the cases process
 * events before looking. Such a rebuild can replace widgets, which is why they are looked up again
 * instead of being kept. Clicks travel the other way, from the toggle back into the model's set of
 * unfolded entries.
 */
#include "panel/views/norm_overlay_content.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "ansicht_hilfe.h"
#include "panel/views/absatz_view.h"
#include "panel/views/ergebnis_rahmen_view.h"
#include "panel/views/festhalte_knopf.h"
#include "panel/views/kopf_knopf.h"
#include "panel/views/norm_entry_view.h"
#include "testhilfe/echte_bibliothek.h"

namespace {

using panel::NormOverlayModel;
using panel::views::NormOverlayContent;

// Looks at direct children alone, so names inside a row do not count. It asks for isHidden because
// the content need not be on screen: isVisible would be false for all children of a window that
// was never shown.
std::vector<QString> sichtbareNamen(const QWidget& spalte) {
    std::vector<QString> out;
    for (auto* w : spalte.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !w->objectName().isEmpty()) out.push_back(w->objectName());
    return out;
}

TEST(NormOverlayContent, FrischesModellZeigtNurDieFesthaltezeile) {
    NormOverlayModel m;
    m.setFesthalten([] {});
    NormOverlayContent c(m, false, testhilfe::echteBibliothek());
    // The exact list also rules out any other named row, such as one for messages or actions.
    EXPECT_EQ(sichtbareNamen(*c.spalte()), std::vector<QString>{"festhaltezeile"});
    auto* pin = c.findChild<panel::views::FesthalteKnopf*>();
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->text(), "Offen lassen");
    EXPECT_TRUE(pin->toolTip().contains("Sonst schließt es sich"));
    ansicht::bildSchreiben(c, "inhalt_leer");
}

TEST(NormOverlayContent, NachrichtenzustandUndStandzeile) {
    NormOverlayModel m;
    m.setFesthalten([] {});
    m.setNachschlagenAnbieten(true);
    m.setMessage("Kein Paragraph erkannt.");
    NormOverlayContent c(m, true, testhilfe::echteBibliothek());
    auto* zeile = c.findChild<QWidget*>("aktionszeile");
    ASSERT_TRUE(zeile);
    // A message and the offer to look up are not enough: without callbacks behind them no buttons
    // appear.
    EXPECT_TRUE(zeile->findChildren<panel::views::KopfKnopf*>().empty());

    m.setWiederholen([] {});
    m.setManuellNachschlagen([] {});
    m.setMelden([] {});
    m.setFestgehalten(true);
    m.setHinweis("Markieren Sie die Fundstelle und versuchen Sie es erneut.");
    // The content already exists, so the changes above take effect once the event loop has run.
    QApplication::processEvents();
    std::vector<QString> titel;
    // Finds the row afresh, as the rebuild may have replaced the one found before.
    for (auto* k : c.findChild<QWidget*>("aktionszeile")->findChildren<panel::views::KopfKnopf*>())
        titel.push_back(k->text());
    // The report callback is set as well, yet it adds no button to this row.
    EXPECT_EQ(titel, (std::vector<QString>{"Erneut versuchen", "Manuell nachschlagen"}));
    EXPECT_TRUE(c.findChild<panel::views::FesthalteKnopf*>()->toolTip().endsWith(
        "Verweise im markierbaren Text öffnen Sie mit Strg-Klick."));
    ansicht::bildSchreiben(c, "inhalt_nachricht");

    NormOverlayModel s;
    s.setStandAufgehoben(true);
    NormOverlayContent d(s, true, testhilfe::echteBibliothek());
    auto* stand = d.findChild<QWidget*>("standzeile");
    ASSERT_TRUE(stand);
    EXPECT_EQ(ansicht::texte(*stand), std::vector<QString>{"aufgehoben"});
}

TEST(NormOverlayContent, TrennerZwischenDenEintraegen) {
    NormOverlayModel m;
    NormOverlayContent c(m, true, testhilfe::echteBibliothek());
    // Counts at the time of the call, so the same function serves before and after a rebuild.
    auto anzahl = [&] { return c.spalte()->findChildren<QFrame*>("trenner").size(); };
    m.setEntries({ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1")});
    QApplication::processEvents();
    EXPECT_EQ(anzahl(), 0u);
    m.setEntries({ansicht::eintrag("(1) Eins."), ansicht::eintrag("(1) Zwei."), ansicht::eintrag("Drei.")});
    QApplication::processEvents();
    // Dividers stand between entries, not after the last: 1 entry gives 0, 3 entries give 2.
    EXPECT_EQ(anzahl(), 2u);
    // Three and not four: the view of the earlier entry must be gone.
    EXPECT_EQ(c.spalte()->findChildren<panel::views::NormEntryView*>().size(), 3u);
}

TEST(NormOverlayContent, UmklappenBlendetDieAnderenAbsaetzeEinUndAus) {
    NormOverlayModel m;
    NormOverlayContent c(m, true, testhilfe::echteBibliothek());
    auto e = ansicht::eintrag("(1) Eins.\n(2) Zwei.\n(3) Drei.", "2");
    m.setEntries({e});
    // Read back from the model, as the entry was handed over without an id set here and the fold
    // state is kept by the model's id.
    const std::string id = m.entries().front().id;
    QApplication::processEvents();
    // Searched on each call, because folding and unfolding rebuild the widgets and a kept pointer
    // could dangle.
    auto umschalter = [&] { return c.spalte()->findChild<panel::views::AbsatzView*>()->umschalter(); };
    auto gruppen = [&] { return c.spalte()->findChildren<QWidget*>("absatzgruppe"); };
    // A widget without an effect counts as fully opaque.
    auto deckkraft = [](QWidget* g) {
        auto* effekt = qobject_cast<QGraphicsOpacityEffect*>(g->graphicsEffect());
        return effekt ? effekt->opacity() : 1.0;
    };

    // Unfolding changes the model at once; the groups then come in from transparent.
    umschalter()->click();
    EXPECT_TRUE(m.aufgeklappt().contains(id));
    QApplication::processEvents();
    // With (2) cited, (1) and (3) form one group each.
    ASSERT_EQ(gruppen().size(), 2u);
    // Looks right after the rebuild, while the fade has barely begun.
    for (auto* g : gruppen()) EXPECT_LT(deckkraft(g), 0.5);
    // Waits for the full fade time plus 100 ms of slack for slow timers.
    QTest::qWait(panel::views::AbsatzView::blendzeitMs + 100);
    for (auto* g : gruppen()) {
        EXPECT_EQ(deckkraft(g), 1.0);
        // The effect must be removed once the fade is done, not merely left at full opacity.
        EXPECT_FALSE(g->graphicsEffect());
    }

    // A rebuild for another reason shows them at once.
    m.setHinweis("Hinweis");
    QApplication::processEvents();
    for (auto* g : gruppen()) EXPECT_FALSE(g->graphicsEffect());

    // Folding fades them out first and folds after, once however often the toggle is pressed.
    umschalter()->click();
    // The second press falls into the running fade and must neither unfold again nor fold a second
    // time.
    umschalter()->click();
    // The model still lists the entry here, as folding takes effect after the fade.
    EXPECT_TRUE(m.aufgeklappt().contains(id));
    // Polls while events keep running, which the fade needs in order to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!m.aufgeklappt().contains(id), 2000);
    QApplication::processEvents();
    EXPECT_TRUE(gruppen().empty());
}

TEST(NormOverlayContent, ErgebnisMit823AlsBild) {
    NormOverlayModel m;
    m.setFesthalten([] {});
    m.setMelden([] {});
    m.setOeffneImGesetz([](const panel::NormEntry&, const std::string&) {});
    m.setEntries({ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1")});
    m.setStand("Zuletzt geändert durch Art. 1 G v. 14.3.2023 I Nr. 72");
    m.setKennzeichnung("Neue Fassung gilt ab 01.01.2025");
    panel::views::ErgebnisRahmenView rahmen(m, testhilfe::echteBibliothek());
    QApplication::processEvents();
    // The frame takes the size its content asks for, so the picture shows it without cut or spare
    // room.
    rahmen.resize(rahmen.sizeHint());
    ansicht::bildSchreiben(rahmen, "rahmen_823");
    // A lower bound, not an exact height, since the true value depends on the fonts; it catches
    // content that collapsed.
    EXPECT_GT(rahmen.inhalt()->natuerlicheHoehe(), 150);
}

TEST(ErgebnisRahmenView, SchliessknopfGewinntUndGriffHaeltFest) {
    NormOverlayModel m;
    m.setFesthalten([] {});
    panel::views::ErgebnisRahmenView rahmen(m, testhilfe::echteBibliothek());
    rahmen.resize(500, 200);
    // Has to be shown first, because childAt finds visible children alone.
    rahmen.show();
    int geschlossen = 0;
    int angefasst = 0;
    QObject::connect(&rahmen, &panel::views::ErgebnisRahmenView::schliessen, [&] { ++geschlossen; });
    rahmen.griff()->beimAnfassen = [&] { ++angefasst; };
    // The close button and the grip share the top strip; at its left end the button must be the
    // one that receives the mouse.
    EXPECT_EQ(rahmen.childAt(QPoint(20, 12)), rahmen.schliessknopf());
    // Clicks whatever lies at that point, as a real mouse would, and expects the grip's counter to
    // stay at 0.
    QTest::mouseClick(rahmen.childAt(QPoint(20, 12)), Qt::LeftButton);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(angefasst, 0);
    EXPECT_EQ(rahmen.childAt(QPoint(250, 12)), rahmen.griff());
    const QPoint vorher = rahmen.pos();
    // A press and release without movement counts as one grab and must leave the frame where it
    // was.
    QTest::mouseClick(rahmen.griff(), Qt::LeftButton, {}, QPoint(250, 12));
    EXPECT_EQ(angefasst, 1);
    EXPECT_EQ(rahmen.pos(), vorher);
}

}  // namespace
