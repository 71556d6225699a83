// The desktop search over the real library of the tests (BGB, StGB, GG, GmbHG, 18. BImSchV, built
// by the tooling's own import): a whole registration pass into a fresh index, and one provider
// query as the session bus asks it (the index opened afresh, read-only, "823 bgb").
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>

#include "basis/uuid.h"
#include "basis/vorgaben.h"
#include "suchindex/desktopsuche.h"
#include "suchindex/indexdatei.h"
#include "suchindex/spotlightbestand.h"
#include "testhilfe/echte_bibliothek.h"

namespace {

struct Ordner {
    std::filesystem::path pfad = std::filesystem::temp_directory_path() / ("suchindex-" + basis::neueUuid());
    Ordner() { std::filesystem::create_directories(pfad); }
    ~Ordner() { std::filesystem::remove_all(pfad); }
};

void Durchgang_EchteBibliothek(benchmark::State& state) {
    const auto& bibliothek = testhilfe::echteBibliothek();
    Ordner ordner;
    basis::SpeicherVorgaben vorgaben;
    vorgaben.setzen(suchindex::Spotlightbestand::schalterSchluessel, true);
    suchindex::Spotlightbestand bestand({.vorgaben = vorgaben, .indexPfad = ordner.pfad / "suchindex.sqlite3"});
    const std::atomic<bool> nie{false};
    std::size_t normen = 0;
    for (auto _ : state) {
        // The stored key absent: the pass registers everything again.
        vorgaben.entfernen(suchindex::Spotlightbestand::bestandSchluessel);
        bestand.abgleichen(bibliothek, std::nullopt, 1, nie);
    }
    normen = suchindex::Indexdatei::oeffnen(ordner.pfad / "suchindex.sqlite3")->anzahl();
    state.counters["normen"] = static_cast<double>(normen);
}
BENCHMARK(Durchgang_EchteBibliothek)->Unit(benchmark::kMillisecond);

void Anfrage_823_bgb(benchmark::State& state) {
    const auto& bibliothek = testhilfe::echteBibliothek();
    Ordner ordner;
    basis::SpeicherVorgaben vorgaben;
    vorgaben.setzen(suchindex::Spotlightbestand::schalterSchluessel, true);
    const auto index = ordner.pfad / "suchindex.sqlite3";
    suchindex::Spotlightbestand({.vorgaben = vorgaben, .indexPfad = index})
        .abgleichen(bibliothek, std::nullopt, 1, false);
    const suchindex::Desktopsuche suche(index, {});
    for (auto _ : state) {
        auto treffer = suche.suchen({"823", "bgb"});
        benchmark::DoNotOptimize(treffer);
    }
}
BENCHMARK(Anfrage_823_bgb)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
