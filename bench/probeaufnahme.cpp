// The guide's test capture of 2 × 2 points on the real X server (run under Xvfb): what proving the
// permission costs each time the permission step opens.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/probeaufnahme.h"
#include "bench/anwendung.h"
#include "plattform/x11/x11_bildschirmaufnahme.h"

namespace {

void BM_Probeaufnahme(benchmark::State& state) {
    plattform::x11::X11Bildschirmaufnahme aufnahme;
    for (auto _ : state) {
        const bool gelungen = app::probeaufnahme(aufnahme);
        if (!gelungen) {
            state.SkipWithError("Probeaufnahme fehlgeschlagen");
            break;
        }
    }
}
BENCHMARK(BM_Probeaufnahme)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::mitAnwendung<QApplication>(argc, argv, "xcb");
}
