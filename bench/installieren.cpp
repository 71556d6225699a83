// Installing the shipped library from the corpus package (TESSALUMA_KORPUS_PAKET: the
// normen.sqlite3.lzfse that paket writes) into an empty folder: decoding, writing, the database
// check and the rename. Run alone under /usr/bin/time -v for the peak memory.
#include "library/seed_database.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "basis/uuid.h"

namespace {

namespace fs = std::filesystem;

void Installieren(benchmark::State& state) {
    const char* paket = std::getenv("TESSALUMA_KORPUS_PAKET");
    if (paket == nullptr || !fs::is_regular_file(paket)) {
        state.SkipWithError("TESSALUMA_KORPUS_PAKET fehlt");
        return;
    }
    const fs::path ordner = fs::temp_directory_path() / ("tessaluma-bench-installieren-" + basis::neueUuid());
    for (auto _ : state) {
        library::SeedDatabase::installieren(paket, ordner / "normen.sqlite3");
        state.PauseTiming();
        fs::remove_all(ordner);
        state.ResumeTiming();
    }
}
BENCHMARK(Installieren)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
