// Throughput of the LZFSE decoder, counted in decoded bytes, and of the encoder, counted in
// bytes read. The corpus library (TESSALUMA_KORPUS_BIBLIOTHEK: the merged normen.sqlite3 that
// paket packs) is packed, and decoded both packed and as stored blocks only.
#include "basis/lzfse.h"
#include "basis/lzfse_folge.h"
#include "basis/lzfse_schreiber.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iostream>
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

// As installation decodes: block by block into a sink, the output never held whole, so the
// figure is the decoder's and not the page faults of a fresh 230 MB buffer per run.
void stromMessen(benchmark::State& state, const std::string& strom) {
    std::uint64_t groesse = 0;
    for (auto _ : state) {
        groesse = basis::lzfse::dekodieren(strom, grenze, [](std::string_view teil, std::size_t) {
            benchmark::DoNotOptimize(teil.data());
        });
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

const std::string& korpusBibliothek() {
    static const std::string inhalt = [] {
        const char* pfad = std::getenv("TESSALUMA_KORPUS_BIBLIOTHEK");
        if (pfad == nullptr) return std::string();
        std::ifstream in(pfad, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }();
    return inhalt;
}

// The same library as the stored blocks of 1 MiB that paket wrote before it compressed.
const std::string& gespeicherterStrom() {
    static const std::string strom = [] {
        const std::string& bibliothek = korpusBibliothek();
        std::string s;
        for (std::size_t i = 0; i < bibliothek.size(); i += basis::lzfse::Schreiber::standardBlock) {
            basis::lzfse::detail::gespeichertAnhaengen(
                std::string_view(bibliothek).substr(i, basis::lzfse::Schreiber::standardBlock), s);
        }
        return s + "bvx$";
    }();
    return strom;
}

// Packed as paket packs it. A stream that does not decode to the library again ends the program
// with an error (a refused one with the decoder's): its figures would mean nothing.
const std::string& gepackterStrom() {
    static const std::string strom = [] {
        std::string s = basis::lzfse::verpacken(korpusBibliothek());
        if (basis::lzfse::dekodieren(s, grenze) != korpusBibliothek()) {
            std::cerr << "FEHLER: die gepackte Korpusbibliothek entpackt nicht zu sich selbst" << std::endl;
            std::exit(EXIT_FAILURE);
        }
        return s;
    }();
    return strom;
}

void KorpusPacken(benchmark::State& state) {
    const std::string& bibliothek = korpusBibliothek();
    if (bibliothek.empty()) {
        state.SkipWithError("TESSALUMA_KORPUS_BIBLIOTHEK fehlt");
        return;
    }
    std::size_t gepackt = 0;
    for (auto _ : state) {
        const std::string strom = basis::lzfse::verpacken(bibliothek);
        gepackt = strom.size();
        benchmark::DoNotOptimize(strom.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bibliothek.size()));
    state.counters["MB"] = double(bibliothek.size()) / 1e6;
    state.counters["gepackt_MB"] = double(gepackt) / 1e6;
    state.counters["anteil_prozent"] = 100.0 * double(gepackt) / double(bibliothek.size());
}

void KorpusEntpacken(benchmark::State& state) {
    const std::string& bibliothek = korpusBibliothek();
    if (bibliothek.empty()) {
        state.SkipWithError("TESSALUMA_KORPUS_BIBLIOTHEK fehlt");
        return;
    }
    dekodierenMessen(state, gepackterStrom());
}

void KorpusGespeichertEntpacken(benchmark::State& state) {
    if (korpusBibliothek().empty()) {
        state.SkipWithError("TESSALUMA_KORPUS_BIBLIOTHEK fehlt");
        return;
    }
    dekodierenMessen(state, gespeicherterStrom());
}

void KorpusEntpackenInSenke(benchmark::State& state) {
    if (korpusBibliothek().empty()) {
        state.SkipWithError("TESSALUMA_KORPUS_BIBLIOTHEK fehlt");
        return;
    }
    stromMessen(state, gepackterStrom());
}

void KorpusGespeichertEntpackenInSenke(benchmark::State& state) {
    if (korpusBibliothek().empty()) {
        state.SkipWithError("TESSALUMA_KORPUS_BIBLIOTHEK fehlt");
        return;
    }
    stromMessen(state, gespeicherterStrom());
}

}  // namespace

BENCHMARK(KorpusPacken)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(KorpusEntpacken)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(KorpusGespeichertEntpacken)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(KorpusEntpackenInSenke)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(KorpusGespeichertEntpackenInSenke)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(Text100KiB)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Zufall64KiB)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Wiederholt50MB)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
