// The first-run guide's window built and its first page laid out, drawing offscreen: what a first
// start adds before the guide can show.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLayout>

#include "app/einfuehrung/einfuehrung_fenster.h"
#include "basis/vorgaben.h"
#include "bench/anwendung.h"
#include "plattform/fake/fake_eingabezustand.h"

namespace {

void BM_EinfuehrungsfensterAufbauen(benchmark::State& state) {
    plattform::FakeEingabezustand eingaben;
    for (auto _ : state) {
        basis::SpeicherVorgaben vorgaben;
        einfuehrung::EinfuehrungModel model(vorgaben, {.freigabeLautSystem = [] { return true; }});
        einfuehrung::EinfuehrungFenster fenster(model, {.eingaben = eingaben, .infobereich = true, .fensterstapel = nullptr});
        fenster.ensurePolished();
        fenster.layout()->activate();
        fenster.ansicht().seite()->layout()->activate();
        benchmark::DoNotOptimize(fenster.ansicht().seite()->geometry());
    }
}
BENCHMARK(BM_EinfuehrungsfensterAufbauen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::mitAnwendung<QApplication>(argc, argv, "offscreen");
}
