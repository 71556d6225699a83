// Packing the library built from the whole federal corpus: `paket` (merge, pack and check) and the
// consistency check alone. The per-source database comes from a `bauen` run over the corpus;
// TESSALUMA_KORPUS_BESTAND names its folder (the one holding normen-bund.sqlite3).
#include "tooling/pruefung/paket.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "basis/dateien.h"
#include "basis/lzfse_schreiber.h"
#include "basis/uuid.h"
#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"
#include "tooling/pruefung/bestandspruefung.h"
#include "tooling/pruefung/buendeln.h"

namespace {

namespace fs = std::filesystem;

// A copy of the corpus's source database in a folder of its own, removed at the end.
class Arbeitsordner {
public:
    Arbeitsordner() : pfad_(fs::temp_directory_path() / ("tessaluma-bench-paket-" + basis::neueUuid())) {
        const char* korpus = std::getenv("TESSALUMA_KORPUS_BESTAND");
        if (!korpus || !fs::is_regular_file(fs::path(korpus) / "normen-bund.sqlite3")) return;
        fs::create_directories(bestand());
        fs::copy_file(fs::path(korpus) / "normen-bund.sqlite3", bestand() / "normen-bund.sqlite3");
        bereit_ = true;
    }
    ~Arbeitsordner() {
        std::error_code ignoriert;
        fs::remove_all(pfad_, ignoriert);
    }

    bool bereit() const { return bereit_; }
    fs::path bestand() const { return pfad_ / "bestand"; }
    fs::path ziel() const { return pfad_ / "ziel"; }

private:
    fs::path pfad_;
    bool bereit_ = false;
};

Arbeitsordner& ordner() {
    static Arbeitsordner einer;
    return einer;
}

void Paket(benchmark::State& state) {
    if (!ordner().bereit()) {
        state.SkipWithError("TESSALUMA_KORPUS_BESTAND fehlt");
        return;
    }
    for (auto _ : state) {
        std::ostringstream aus;
        const int rueckgabe =
            tooling::paketBauen({.bestand = ordner().bestand(), .ziel = ordner().ziel(), .teilbestand = true}, aus);
        // A finding not in order (the corpus is older than today, so laws past their own end are
        // found) stops only the shipping; merge, pack and check ran in full.
        state.counters["ausgeliefert"] = rueckgabe == 0 ? 1 : 0;
    }
}
BENCHMARK(Paket)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();

void Pruefe(benchmark::State& state) {
    if (!ordner().bereit()) {
        state.SkipWithError("TESSALUMA_KORPUS_BESTAND fehlt");
        return;
    }
    const auto bibliothek = ordner().bestand() / "normen.sqlite3";
    if (!fs::exists(bibliothek)) tooling::buendeln(ordner().bestand(), bibliothek);
    // The package and its manifest as paket writes them, so that the check hashes the package too.
    const auto paket = ordner().ziel() / "normen.sqlite3.lzfse";
    const auto manifest = ordner().ziel() / "bibliothek.json";
    fs::create_directories(ordner().ziel());
    basis::lzfse::dateiVerpacken(bibliothek, paket);
    library::BibliothekManifest angaben;
    angaben.version = "1";
    angaben.quellen = {{"bund", library::BibliothekStand::zaehlen(bibliothek).normen}};
    const auto summe = library::BibliothekManifest::dateiPruefsumme(paket);
    angaben.groesse = static_cast<std::int64_t>(summe.bytes);
    angaben.sha256 = summe.hex;
    basis::dateiAtomarSchreiben(manifest, angaben.jsonDaten());

    namespace pruefung = tooling::Bestandspruefung;
    for (auto _ : state) {
        const auto ergebnis = pruefung::pruefe(bibliothek, paket, manifest, pruefung::stichproben());
        benchmark::DoNotOptimize(ergebnis.befunde.size());
    }
}
BENCHMARK(Pruefe)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
