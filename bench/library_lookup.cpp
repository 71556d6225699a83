// Reads of an installed library of realistic size: 100,000 norms in 3,000 laws of four sources
// (one law with 2,500 norms, as large as the civil code). Measured: the lookup of a known citation,
// the register load of the law browser, and the word search in the large law.
#include "bench/gesetzeserzeugung.h"
#include "library/gesetz_importer.h"
#include "library/gesetzesregister.h"
#include "library/gesetzesverzeichnis.h"
#include "zitat/norm_reference.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using benchhilfe::erzeugteBibliothek;

zitat::NormReference zitiert(const std::string& gesetz, const std::string& paragraph) {
    zitat::NormReference ref;
    ref.gesetz = gesetz;
    ref.paragraph = paragraph;
    return ref;
}

void NormNachschlagen_BekanntesZitat(benchmark::State& state) {
    library::GesetzImporter importer(erzeugteBibliothek().pfad(), library::GesetzImporter::Oeffnen::nurVorhanden);
    const auto ref = zitiert("G1234", "17");
    for (auto _ : state) benchmark::DoNotOptimize(importer.normNachschlagen(ref));
    if (!importer.normNachschlagen(ref)) state.SkipWithError("the citation was not found");
}

void Register_Laden(benchmark::State& state) {
    auto db = library::Gesetzesverzeichnis::oeffnen(erzeugteBibliothek().pfad());
    for (auto _ : state) {
        library::Gesetzesregister register_(library::Gesetzesregister::gesetzeLesen(*db));
        benchmark::DoNotOptimize(register_.anzahl());
    }
}

void Wortsuche_GrossesGesetz(benchmark::State& state) {
    auto db = library::Gesetzesverzeichnis::oeffnen(erzeugteBibliothek().pfad());
    for (auto _ : state)
        benchmark::DoNotOptimize(library::Gesetzesverzeichnis::normenSuchen(*db, "BGB", "", "kündigung", 60));
}

}  // namespace

BENCHMARK(NormNachschlagen_BekanntesZitat)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Register_Laden)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Wortsuche_GrossesGesetz)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
