// SHA-256 throughput over 100 MB: in memory, fed in the 4 MiB chunks in which files are checked,
// and as the library manifest's check of a file on disk (page cache warm).
#include "basis/sha256.h"
#include "basis/uuid.h"
#include "library/bibliothek_manifest.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Hashes the same generated bytes straight from memory and through a temporary file, so the two
// rates can be compared. The buffer is built once per process, before either timed loop, and both
// cases derive their rate from iterations times this size.
constexpr std::size_t groesse = 100'000'000;

const std::string& daten() {
    static const std::string d = [] {
        std::string s(groesse, '\0');
        // With a 64-bit std::size_t the product stays below 2.7e17 and cannot wrap. For i = 1,
        // 2654435761 >> 13 is 324027, whose low eight bits give 187.
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 2654435761u) >> 13);
        return s;
    }();
    return d;
}

void Speicher_100MB(benchmark::State& state) {
    const std::string& d = daten();
    constexpr std::size_t stueck = std::size_t{4} << 20;
    for (auto _ : state) {
        basis::Sha256 h;
        // The minimum trims the last chunk: 23 full ones cover 96,468,992 bytes and the 24th takes
        // the remaining 3,531,008.
        for (std::size_t pos = 0; pos < d.size(); pos += stueck) h.aktualisieren(d.data() + pos, std::min(stueck, d.size() - pos));
        benchmark::DoNotOptimize(h.hex());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(groesse));
}

void Datei_100MB(benchmark::State& state) {
    const auto pfad = std::filesystem::temp_directory_path() / ("tessaluma-bench-" + basis::neueUuid());
    // The temporary stream ends with this statement, which flushes and closes the file before the
    // first checksum reads it.
    std::ofstream(pfad, std::ios::binary).write(daten().data(), static_cast<std::streamsize>(groesse));
    for (auto _ : state) benchmark::DoNotOptimize(library::BibliothekManifest::dateiPruefsumme(pfad));
    std::filesystem::remove(pfad);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(groesse));
}

}  // namespace

BENCHMARK(Speicher_100MB)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Datei_100MB)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
