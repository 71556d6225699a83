// Importing a federal document into a library: the civil code of 2023 (2.5 MB, 2,502 norms) into
// an empty library, parse, attachments, sentence numbers and proofs included, on one thread; and
// the duplicate search over the library the nine documents of the test data make.
#include "tooling/import/dokument_import.h"
#include "tooling/pruefung/doppelgaenger.h"

#include "basis/uuid.h"
#include "library/gesetz_importer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path gii = std::filesystem::path(TESSALUMA_TESTDATEN) / "gii";

// A folder of its own in the temporary folder, removed at the end.
struct Ordner {
    std::filesystem::path pfad = std::filesystem::temp_directory_path() / ("tessaluma-bench-" + basis::neueUuid());
    Ordner() { std::filesystem::create_directories(pfad); }
    ~Ordner() {
        std::error_code ignoriert;
        std::filesystem::remove_all(pfad, ignoriert);
    }
};

void bgbImportieren(benchmark::State& state) {
    const auto datei = gii / "bgb_BJNR001950896_2023-12-31.xml";
    if (!std::filesystem::exists(datei)) {
        state.SkipWithError("BGB 2023 not found in the test data");
        return;
    }
    Ordner ordner;
    int nummer = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto importer = std::make_unique<library::GesetzImporter>((ordner.pfad / std::to_string(nummer++)).string());
        state.ResumeTiming();
        auto ergebnis = tooling::importFromXML(*importer, datei, std::nullopt);
        benchmark::DoNotOptimize(ergebnis);
        state.PauseTiming();
        importer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(bgbImportieren)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

void doppelgaengerSuchen(benchmark::State& state) {
    Ordner ordner;
    const auto bibliothek = ordner.pfad / "normen.sqlite3";
    {
        library::GesetzImporter importer(bibliothek.string());
        std::vector<std::filesystem::path> dateien;
        for (const auto& e : std::filesystem::recursive_directory_iterator(gii)) {
            if (e.is_regular_file() && e.path().extension() == ".xml") dateien.push_back(e.path());
        }
        std::sort(dateien.begin(), dateien.end());
        if (dateien.size() != 9) {
            state.SkipWithError("the nine documents of the test data are missing");
            return;
        }
        for (const auto& datei : dateien) tooling::importFromXML(importer, datei, std::nullopt);
        importer.laufBeenden();
    }
    for (auto _ : state) {
        auto gruppen = tooling::Bestandspruefung::doppelgaenger(bibliothek);
        benchmark::DoNotOptimize(gruppen);
    }
}
BENCHMARK(doppelgaengerSuchen)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
