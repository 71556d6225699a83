/*
 * Checks the footer's four labels: place, state of the law, number of norms and state of the
 * library. The first test drives the model behind a whole view and reads the labels after each
 * change, then builds separate footers at fixed widths to see which label gives way. The second
 * needs no view, only a footer on a model with two tiny laws. The steps of the first test build on
 * each other, since the law and the visible norm set earlier are still in the model later.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <limits>

#include "browser/fenster/fusszeile.h"
#include "browser/fenster/gesetzesansicht.h"
#include "fenster_hilfe.h"
#include "testhilfe/echte_bibliothek.h"

namespace browser::fenster::test {
namespace {

// The state of the law and the state of the library carry this dot in front; the place and the
// count do not.
const QString fussPunkt = QStringLiteral("\u00B7 ");

TEST(Fusszeile, OrtStandAnzahlUndBestandNachDemGeoeffnetenGesetz) {
    ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek());
    m->setStartHinweis(false);
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(1200, 800);
    auto* fuss = ansicht.fusszeile();
    // isHidden() reports a child's own hiding, so it can be asked before the view is shown;
    // isVisible() would be false for all children here.
    EXPECT_EQ(fuss->ort()->text(), " ");
    EXPECT_TRUE(fuss->stand()->isHidden());
    EXPECT_TRUE(fuss->anzahl()->isHidden());
    EXPECT_TRUE(fuss->bestand()->isHidden());
    ansicht.show();
    // The test library may come without the state of its build.
    EXPECT_EQ(fuss->bestand()->isHidden(), !m->bestandsmonat());
    if (m->bestandsmonat()) {
        EXPECT_EQ(fuss->bestand()->text(), fussPunkt + QString::fromStdString(*m->bestandsmonat()));
    }
    EXPECT_EQ(fuss->bestand()->toolTip(),
              "Der Stand der mitgelieferten Bibliothek – wann Tessaluma die Gesetze zuletzt eingelesen hat, nicht wann "
              "der Gesetzgeber sie zuletzt geändert hat.");

    m->oeffneGesetz("BGB", "");
    // A law without a long name leaves a single space as the place, the same text as with no law
    // open.
    const QString langname = m->gesetzLang().empty() ? " " : QString::fromStdString(m->gesetzLang());
    const struct {
        const char* was;
        std::optional<long long> sichtbar;
        QString ort;
    } faelle[] = {
        {"eben geöffnet", std::nullopt, langname},
        {"ganz oben", std::numeric_limits<long long>::min(), "BGB § 1"},
        {"§ 823 oben", m->eintragZuParagraph("823")->reihenfolge, "BGB § 823"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        m->setSichtbar(f.sichtbar);
        EXPECT_EQ(fuss->ort()->text(), f.ort);
    }
    // Stops here if the law has no state line, because the next line dereferences it.
    ASSERT_TRUE(m->standZeile());
    const auto zeile = QString::fromStdString(*m->standZeile());
    EXPECT_FALSE(fuss->stand()->isHidden());
    EXPECT_EQ(fuss->stand()->text(), fussPunkt + zeile);
    EXPECT_EQ(fuss->stand()->toolTip(), zeile + "\n\nDer gesetzgeberische Stand – zuletzt geändert durch den "
                                                "Gesetzgeber, nicht der Stand der mitgelieferten Bibliothek.");
    EXPECT_EQ(fuss->anzahl()->text(), QString::number(m->normAnzahl()) + " Normen");

    // Narrow: the place stays whole, the state line is cut at its end, the count stays whole.
    ansicht.resize(640, 600);
    QCoreApplication::processEvents();
    // Each footer is built anew on the model, which still has § 823 as its visible norm, and must
    // show that at once without a change signal. At 300 the state line has to be cut; at the wider
    // size it may be whole or end in an ellipsis, depending on the font.
    for (const int breite : {fuss->width(), 300}) {
        SCOPED_TRACE(breite);
        Fusszeile schmal(*m);
        schmal.resize(breite, 20);
        schmal.show();
        EXPECT_EQ(schmal.ort()->gezeigt(), "BGB § 823");
        const auto gezeigt = schmal.stand()->gezeigt();
        EXPECT_TRUE(breite > 300 ? gezeigt == schmal.stand()->text() || gezeigt.endsWith(QChar(0x2026))
                                 : gezeigt.endsWith(QChar(0x2026)))
            << gezeigt.toStdString();
        EXPECT_LE(schmal.stand()->geometry().right(), schmal.anzahl()->geometry().left());
        // The count gets its full preferred width, so a lack of room is taken from the state line
        // alone.
        EXPECT_EQ(schmal.anzahl()->width(), schmal.anzahl()->sizeHint().width());
        EXPECT_LE(schmal.anzahl()->geometry().right(), schmal.width() - Fusszeile::rand);
    }
    bildSchreiben(*fuss, "fusszeile_640");
}

TEST(Fusszeile, DieAnzahlSprichtVonEinerNormImSingular) {
    testhilfe::Testbibliothek b;
    b.norm({.gesetz = "EinG", .paragraph = "1", .inhalt = "Einzig."})
        .norm({.gesetz = "ZweiG", .paragraph = "1", .inhalt = "Erstens."})
        .norm({.gesetz = "ZweiG", .paragraph = "2", .inhalt = "Zweitens."});
    ModellUmgebung u;
    auto m = u.modell(b.pfad());
    // Built before a law is opened, so both texts must come from the footer following the model.
    Fusszeile fuss(*m);
    for (const auto& [gesetz, anzahl] : {std::pair{"EinG", "1 Norm"}, std::pair{"ZweiG", "2 Normen"}}) {
        m->oeffneGesetz(gesetz, "");
        EXPECT_EQ(fuss.anzahl()->text(), anzahl);
    }
}

}  // namespace
}  // namespace browser::fenster::test
