// A citation whose law was only guessed ("§ 9999") tried in every law of the generated 3,000-law
// library: the lookup the result panel waits for when no law has the norm. Before measuring, the
// quick search is checked against one full lookup per law.
#include "scanner/gesetzkandidaten.h"

#include "basis/vorgaben.h"
#include "bench/gesetzeserzeugung.h"
#include "library/gesetz_importer.h"
#include "scanner/normaufloesung.h"
#include "zitat/norm_reference.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using library::GesetzImporter;

zitat::NormReference vermutet(const std::string& paragraph) {
    zitat::NormReference ref;
    ref.gesetz = "BGB";
    ref.paragraph = paragraph;
    ref.gesetzVermutet = true;
    return ref;
}

struct Aufbau {
    GesetzImporter importer{benchhilfe::erzeugteBibliothek().pfad(), GesetzImporter::Oeffnen::nurVorhanden};
    std::vector<scanner::Gesetzkandidat> rangliste = scanner::kandidatenListe(importer.gesetzeMitAnzahl());
    basis::SpeicherVorgaben vorgaben;
    scanner::Normaufloesung aufloesung{&importer, benchhilfe::erzeugteBibliothek().pfad(), vorgaben};

    // The paragraphs that no law, only the large law, and every law has.
    bool gleicheTreffer() {
        for (const char* paragraph : {"9999", "2000", "12"}) {
            if (scanner::kandidatenTreffer(importer, vermutet(paragraph), rangliste) !=
                scanner::kandidatenTrefferEinzeln(importer, vermutet(paragraph), rangliste)) {
                return false;
            }
        }
        return true;
    }
};

void VermutetesGesetz_KeinTreffer(benchmark::State& state) {
    Aufbau aufbau;
    if (!aufbau.gleicheTreffer()) {
        state.SkipWithError("the quick search finds other hits than one lookup per law");
        return;
    }
    for (auto _ : state) {
        auto ergebnis = aufbau.aufloesung.kandidatenNachschlagen(vermutet("9999"), aufbau.rangliste);
        benchmark::DoNotOptimize(ergebnis);
    }
    const auto ergebnis = aufbau.aufloesung.kandidatenNachschlagen(vermutet("9999"), aufbau.rangliste);
    if (ergebnis.meldung != "§ 9999 ist in keinem geladenen Gesetz vorhanden.")
        state.SkipWithError("unexpected outcome");
}

// For comparison: the same walk with one full lookup per law.
void VermutetesGesetz_KeinTreffer_EinzelnJeGesetz(benchmark::State& state) {
    Aufbau aufbau;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            scanner::kandidatenTrefferEinzeln(aufbau.importer, vermutet("9999"), aufbau.rangliste));
    }
}

// The ranked law list the preload builds once.
void KandidatenListe(benchmark::State& state) {
    Aufbau aufbau;
    const auto gesetze = aufbau.importer.gesetzeMitAnzahl();
    for (auto _ : state) benchmark::DoNotOptimize(scanner::kandidatenListe(gesetze));
}

}  // namespace

BENCHMARK(VermutetesGesetz_KeinTreffer)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(VermutetesGesetz_KeinTreffer_EinzelnJeGesetz)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(KandidatenListe)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
