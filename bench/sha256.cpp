// SHA-256 throughput over 100 MB, fed in the 4 MiB chunks in which files are checked.
#include "basis/sha256.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

void Sha256_100MB(benchmark::State& state) {
    static const std::string daten = [] {
        std::string d(100'000'000, '\0');
        for (std::size_t i = 0; i < d.size(); ++i) d[i] = static_cast<char>((i * 2654435761u) >> 13);
        return d;
    }();
    constexpr std::size_t stueck = std::size_t{4} << 20;
    for (auto _ : state) {
        basis::Sha256 h;
        for (std::size_t pos = 0; pos < daten.size(); pos += stueck)
            h.aktualisieren(daten.data() + pos, std::min(stueck, daten.size() - pos));
        benchmark::DoNotOptimize(h.hex());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(daten.size()));
}

}  // namespace

BENCHMARK(Sha256_100MB)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
