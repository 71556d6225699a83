/*
 * Paints widgets that act as buttons and compares the colour of their label text with the palette,
 * in light and dark appearance. A table pairs a factory for each widget with the object name of
 * its label and the expected colour. The loop builds the widget, paints it, looks up the label and
 * measures only the area that label covers.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <memory>

#include "browser/fenster/fundstellen_liste.h"
#include "browser/fenster/gesetz_kopf.h"
#include "browser/fenster/gesetzeszeile.h"
#include "browser/fenster/trefferzeile.h"
#include "fenster_hilfe.h"

namespace browser::fenster::test {
namespace {

namespace Marke = palette::Marke;

// Labels inside the browser's buttons, each read back from the pixels of its button, in both
// appearances and under a desktop whose button text colour is none of ours.
TEST(Beschriftungsfarben, TextInKnoepfenNimmtDieFarbeDerPalette) {
    testhilfe::Testbibliothek b;
    b.norm({.gesetz = "AltG", .paragraph = "1", .inhalt = "Text.", .gesetzLang = "Altgesetz"})
        .stand({.gesetz = "AltG", .typ = "stand", .kommentar = "aufgehoben durch Art. 3 G v. 1.1.2020"});
    ModellUmgebung u;
    auto m = u.modell(b.pfad());
    // The law is opened by name only after the register has arrived.
    ASSERT_TRUE(browser::test::registerAbwarten(*m));
    m->oeffneGesetz("AltG", "", std::nullopt);

    struct Fall {
        const char* was;
        // Returns a new widget on each call, which the caller must own; the loop hands it to a
        // unique_ptr.
        std::function<QWidget*()> bauen;
        const char* beschriftung;
        Marke::Farbe farbe;
    };
    const Fall faelle[] = {
        {"Gesetzesname im Kopf", [&] { return new GesetzKopf(*m, {}); }, "name", Marke::tinte},
        {"aufgehoben im Kopf", [&] { return new GesetzKopf(*m, {}); }, "badge", Marke::akzent},
        {"Fundstelle",
         [] {
             return new FundstellenZeile({"BGB", "", "", "823", "§ 823", "Schadensersatzpflicht", false, std::nullopt});
         },
         "bezeichnung", Marke::akzentTief},
        {"gewählter Treffer",
         [] {
             return new Trefferzeile({"5", "§ 5", "Titel", ""}, true, {});
         },
         "beschriftung", Marke::akzent},
        {"Gesetz der Liste",
         [] {
             return new Gesetzeszeile({"BGB", "Bürgerliches Gesetzbuch", "", 2400, true}, {});
         },
         "kuerzel", Marke::tinte},
    };
    for (const bool dunkel : {false, true}) {
        // Stands before any widget of this round is built, so that each one is created and painted
        // under these system colours.
        const Systemfarben system(dunkel);
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.was) + (dunkel ? " (dunkel)" : " (hell)"));
            std::unique_ptr<QWidget> knopf(f.bauen());
            // No layout sizes this widget, so it takes its size hint, widened to 300 if the hint
            // is narrower.
            knopf->resize(knopf->sizeHint().expandedTo(QSize(300, 0)));
            const QImage bild = bildVon(*knopf);
            const auto* label = knopf->findChild<QLabel*>(f.beschriftung);
            ASSERT_NE(label, nullptr);
            // Asks whether the label would show along with its button, so the button itself need
            // not be on screen.
            ASSERT_TRUE(label->isVisibleTo(knopf.get()));
            // The image covers the whole button, so the label's rectangle must be mapped into the
            // button's coordinates.
            const QRect bereich(label->mapTo(knopf.get(), QPoint(0, 0)), label->size());
            EXPECT_TRUE(inFarbe(tinteIn(bild, bereich), grundIn(bild, bereich), farbe(f.farbe)));
        }
    }
}

}  // namespace
}  // namespace browser::fenster::test
