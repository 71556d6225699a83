/*
 * Builds the program's menus with commands that all throw, then triggers each plain item of the
 * tray menu and checks that the exception stays inside the item. One shared counter and the
 * captured stderr show that the items ran their commands and reported the failure. The menu is set
 * up by statusItemEinrichten(), so that call has to come before the items are walked.
 */
#include "app/programmmenues.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <stdexcept>
#include <string>

#include "app/befehlsmenue.h"
#include "basis/vorgaben.h"
#include "plattform/fake/fake_infobereich.h"

namespace app {
namespace {

// Every command fails below; the menus must keep each failure inside its item.
Programmmenues::Befehle scheiternd(int& aufrufe) {
    // Counts before it throws, so a failing call is still counted. The fields get copies of f, but
    // all copies refer to the caller's one counter, which has to outlive the menus.
    auto f = [&aufrufe] {
        ++aufrufe;
        throw std::runtime_error("Datei nicht lesbar");
    };
    return {.oeffneGesetze = f,
            .richteLupeEin = f,
            .toggleScanner = f,
            .lookupClipboard = f,
            .oeffneEinstellungen = f,
            .oeffneEinfuehrung = f,
            .oeffneSupport = f,
            .zeigeUeber = f,
            .nachUpdatesSuchen = f,
            .ausblenden = f,
            .alleNachVorn = f,
            .quit = f,
            .oeffneLetzteFundstelle = [f](const library::Verlauf::Eintrag&) { f(); },
            .globalerBefehl = [f](const scanner::Kurzbefehl&) { f(); }};
}

TEST(Programmmenues, EveryTrayItemWhoseCommandFailsSaysSoAndTheMenuStaysUsable) {
    basis::SpeicherVorgaben vorgaben;
    plattform::FakeInfobereich infobereich;
    int aufrufe = 0;
    Programmmenues menues(vorgaben, infobereich, scheiternd(aufrufe),
                          {.freigabe = [] { return std::nullopt; },
                           .verlauf = [&] { return library::Verlauf(vorgaben, "TessalumaVerlauf", 10, 6); },
                           .lupeOffen = [] { return false; }});
    menues.statusItemEinrichten();
    ASSERT_EQ(infobereich.menue.data(), menues.statusmenue());

    int ausgeloest = 0;
    for (QAction* a : menues.statusmenue()->actions()) {
        if (a->isSeparator() || a->menu()) continue;
        SCOPED_TRACE(a->text().toStdString());
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(a->trigger());
        const std::string fehler = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(fehler.find("Datei nicht lesbar"), std::string::npos) << fehler;
        ++ausgeloest;
    }
    // Without this floor a menu with no items would pass, since the loop wouldn't run and 0 equals
    // 0 below.
    EXPECT_GE(ausgeloest, 8);
    EXPECT_EQ(aufrufe, ausgeloest);
}

}  // namespace
}  // namespace app
