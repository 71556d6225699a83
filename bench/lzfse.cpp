// Decoding throughput of the LZFSE decoder, counted in decoded bytes.
#include "basis/lzfse.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path beispiele = std::filesystem::path(TESSALUMA_TESTDATEN) / "lzfse";
constexpr std::size_t grenze = std::size_t{1} << 30;

std::string lesen(const std::string& name) {
    std::ifstream in(beispiele / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void dekodierenMessen(benchmark::State& state, const std::string& strom) {
    std::size_t groesse = basis::lzfse::dekodieren(strom, grenze).size();
    for (auto _ : state) {
        auto ergebnis = basis::lzfse::dekodieren(strom, grenze);
        benchmark::DoNotOptimize(ergebnis.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(groesse));
}

void Text100KiB(benchmark::State& state) {
    static const std::string strom = lesen("german_legal_repeated_100KiB.txt.lzfse");
    dekodierenMessen(state, strom);
}

void Zufall64KiB(benchmark::State& state) {
    static const std::string strom = lesen("random_64KiB.bin.lzfse");
    dekodierenMessen(state, strom);
}

// The blocks of both streams, each complete in itself, repeated until about 50 MB decode from
// them, and one end mark.
void Wiederholt50MB(benchmark::State& state) {
    static const std::string strom = [] {
        auto bloecke = [](const std::string& s) { return s.substr(0, s.size() - 4); };
        const std::string runde = bloecke(lesen("german_legal_repeated_100KiB.txt.lzfse")) +
                                  bloecke(lesen("random_64KiB.bin.lzfse"));
        constexpr std::size_t rundeDekodiert = 102400 + 65536;
        std::string s;
        for (std::size_t dekodiert = 0; dekodiert < 50'000'000; dekodiert += rundeDekodiert) s += runde;
        return s + "bvx$";
    }();
    dekodierenMessen(state, strom);
}

}  // namespace

BENCHMARK(Text100KiB)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Zufall64KiB)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Wiederholt50MB)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
