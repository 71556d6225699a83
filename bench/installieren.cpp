// Installing the shipped library from the corpus package (TESSALUMA_KORPUS_PAKET: the
// normen.sqlite3.lzfse that paket writes) into an empty folder: decoding, writing, the database
// check and the rename. Run alone under /usr/bin/time -v for the peak memory. And what every
// later launch pays: the decision that the installed library is current, with the package's
// manifest (bibliothek.json beside it).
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

void BereitstellenOhneNeuerung(benchmark::State& state) {
    const char* paket = std::getenv("TESSALUMA_KORPUS_PAKET");
    if (paket == nullptr || !fs::is_regular_file(paket)) {
        state.SkipWithError("TESSALUMA_KORPUS_PAKET fehlt");
        return;
    }
    const fs::path manifest = fs::path(paket).parent_path() / "bibliothek.json";
    const fs::path ordner = fs::temp_directory_path() / ("tessaluma-bench-bereitstellen-" + basis::neueUuid());
    const fs::path bibliothek = ordner / "normen.sqlite3";
    library::SeedDatabase::bereitstellen(bibliothek, fs::path(paket), manifest);
    for (auto _ : state) {
        if (library::SeedDatabase::bereitstellen(bibliothek, fs::path(paket), manifest)) {
            state.SkipWithError("installiert bei jedem Start");
            break;
        }
    }
    fs::remove_all(ordner);
}
BENCHMARK(BereitstellenOhneNeuerung)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
