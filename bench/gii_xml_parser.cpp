// The first stage of every library build: reading the civil code's portal XML (2.5 MB, 2,800
// norm elements) into norms, outline and status lines.
#include "tooling/portal/gii_xml_parser.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "basis/dateien.h"

namespace {

void bgbAuswerten(benchmark::State& state) {
    const auto pfad = std::filesystem::path(TESSALUMA_TESTDATEN) / "gii/bgb_BJNR001950896_2023-12-31.xml";
    const auto data = basis::dateiLesen(pfad);
    if (!data) {
        state.SkipWithError("BGB 2023 not found in the test data");
        return;
    }
    for (auto _ : state) {
        tooling::GIIXMLParser leser(*data);
        auto ergebnis = leser.auswerten();
        benchmark::DoNotOptimize(ergebnis);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data->size()));
}
BENCHMARK(bgbAuswerten)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
