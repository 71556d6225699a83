// The settings window over the real library of the tests with a stored state: built and laid out
// offscreen, as on its first opening; and the credits of the About dialog.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLayout>
#include <chrono>

#include "app/einstellungen/einstellungen_ansicht.h"
#include "app/herkunft.h"
#include "basis/vorgaben.h"
#include "bench/anwendung.h"
#include "library/bibliothek_stand.h"
#include "plattform/fake/fake_aufnahmeerlaubnis.h"
#include "plattform/fake/fake_autostart.h"
#include "plattform/fake/fake_desktop.h"
#include "testhilfe/echte_bibliothek.h"

namespace {

// The model and what it is given are made once and outlive every window, since locals are
// destroyed in reverse order. Each iteration builds a fresh window, and its destruction at the end
// of the loop body is timed as well.
void Einstellungsfenster_GebautUndAngeordnet(benchmark::State& state) {
    basis::SpeicherVorgaben vorgaben;
    // Stored before the model is made, so that the choice is already there when the model starts.
    vorgaben.setzen("TSRechtskreisWahl", basis::Textkarte{{"PolG", "lbw"}});
    plattform::FakeAutostart autostart;
    plattform::FakeAufnahmeerlaubnis erlaubnis{true};
    plattform::FakeDesktopOeffner desktop;
    app::einstellungen::EinstellungenModel model({.vorgaben = vorgaben,
                                                  .autostart = autostart,
                                                  .erlaubnis = erlaubnis,
                                                  .desktop = desktop,
                                                  .bibliothek = testhilfe::echteBibliothekMitStand()});
    for (auto _ : state) {
        app::einstellungen::EinstellungenAnsicht ansicht(model, {});
        ansicht.show();
        // Delivers the pending layout requests of all widgets at once, without a turn of the event
        // loop, so the layout falls into the measured time and other posted events stay out of it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        benchmark::DoNotOptimize(ansicht.layout()->geometry());
        ansicht.hide();
    }
}
BENCHMARK(Einstellungsfenster_GebautUndAngeordnet)->Unit(benchmark::kMillisecond)->UseRealTime();

void Ueber_NachweiseGebaut(benchmark::State& state) {
    // Loaded once before the loop; only composing the credits is timed.
    const auto stand = library::BibliothekStand::laden(testhilfe::echteBibliothekMitStand());
    for (auto _ : state) {
        auto abschnitte = app::Herkunft::nachweise(stand, std::chrono::system_clock::now());
        benchmark::DoNotOptimize(abschnitte);
    }
}
BENCHMARK(Ueber_NachweiseGebaut)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Nothing is passed to run before the end: the windows are locals of their benchmark and gone
    // by then.
    return bench::mitAnwendung<QApplication>(argc, argv, "offscreen");
}
