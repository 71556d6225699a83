#pragma once
// The one application object of a benchmark program of windows or images, made in main before the
// benchmarks run and ended before main returns. Ended later, by a static's destructor at exit, its
// clean-up routines run after Qt's own globals that the benchmarks brought into being are gone, and
// fall into them.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <functional>

namespace bench {

// `plattform` (e.g. "offscreen") is set as QT_QPA_PLATFORM unless it is null. `vorDemEnde` ends
// what the benchmarks made that must not outlive the application object or main, such as windows
// or recognition engines still starting.
template <class Anwendung>
int mitAnwendung(int argc, char** argv, const char* plattform, const std::function<void()>& vorDemEnde = {}) {
    if (plattform) qputenv("QT_QPA_PLATFORM", plattform);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Anwendung anwendung(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (vorDemEnde) vorDemEnde();
    return 0;
}

}  // namespace bench
