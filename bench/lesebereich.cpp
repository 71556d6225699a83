// The law browser's reading pane and outline tree over the real library of the tests, in the
// offscreen window: BGB opened until the pane's first screen is laid out, the jump to its last norm,
// and the outline rebuilt after one keystroke in its filter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLayout>
#include <algorithm>
#include <chrono>

#include "basis/vorgaben.h"
#include "bench/anwendung.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/lesebereich.h"
#include "browser/fenster/verzeichnisbaum.h"
#include "browser/gesetzes_model.h"
#include "browser/zeilenkennung.h"
#include "testhilfe/echte_bibliothek.h"

namespace {

using namespace std::chrono_literals;

// Member order matters: the model points to the preferences and the view refers to the model, so
// each is built after what it uses and destroyed before it.
struct Fenster {
    basis::SpeicherVorgaben vorgaben;
    browser::GesetzesModel m{testhilfe::echteBibliothek(), {.vorgaben = &vorgaben, .fristen = {.sprung = 0ms}}};
    browser::fenster::Gesetzesansicht ansicht{m, {}};

    // The window is shown and its first events are handled here, so that this cost falls outside
    // the timed rounds.
    Fenster() {
        m.setStartHinweis(false);
        ansicht.resize(1200, 800);
        ansicht.show();
        QCoreApplication::processEvents();
    }
    // What the event loop still has for the window, and its first screen.
    void fertig() {
        // Delivers the pending layout requests of all objects at once, without running the rest of
        // the event loop. The pane is then laid out at its current size, and grabbing the viewport
        // forces the painting into the measured time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ansicht.dokument()->auslegen(true);
        benchmark::DoNotOptimize(ansicht.dokument()->viewport()->grab());
    }
};

// Searches from the back for the first entry that is not a group: group, norm A, norm B, group
// gives norm B. With groups only, the last group is returned. The list must not be empty, so
// callers open a law first. The result is a copy and stays valid when the model's entries change.
browser::GesetzesModel::Eintrag letzteNorm(const browser::GesetzesModel& m) {
    const auto& eintraege = m.eintraege();
    const auto it = std::find_if(eintraege.rbegin(), eintraege.rend(), [](const auto& e) { return !e.istGruppe(); });
    return it == eintraege.rend() ? eintraege.back() : *it;
}

void BGB_Oeffnen_BisDerErsteBildschirmSteht(benchmark::State& state) {
    Fenster f;
    int gebaut = 0;
    for (auto _ : state) {
        // Opening the GG untimed makes each round switch laws; leftover events are handled before
        // the clock resumes, so that they don't count towards the BGB.
        state.PauseTiming();
        f.m.oeffneGesetz("GG", "");
        f.fertig();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        f.m.oeffneGesetz("BGB", "");
        f.fertig();
        state.PauseTiming();
        if (f.m.normAnzahl() < 2000) state.SkipWithError("BGB is not in the library");
        // Overwritten in each round, so the counter shows the last round's value, not a sum.
        gebaut = f.ansicht.dokument()->gebauteZeilen();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["gebauteZeilen"] = gebaut;
}

void BGB_SprungZurLetztenNorm(benchmark::State& state) {
    Fenster f;
    f.m.oeffneGesetz("BGB", "");
    f.fertig();
    const auto letzte = letzteNorm(f.m);
    int gebaut = 0;
    for (auto _ : state) {
        f.m.springeZuEintrag(letzte);
        f.fertig();
        state.PauseTiming();
        // Read before the return to the top, whose layout could change the count. That return is
        // untimed and gives the next jump the same starting point.
        gebaut = f.ansicht.dokument()->gebauteZeilen();
        f.m.setZiel(browser::oberkante);
        f.fertig();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["gebauteZeilen"] = gebaut;
}

// The same jump on the model without a window: what the window adds is the difference.
void BGB_SprungZurLetztenNorm_NurModell(benchmark::State& state) {
    basis::SpeicherVorgaben vorgaben;
    browser::GesetzesModel m{testhilfe::echteBibliothek(), {.vorgaben = &vorgaben, .fristen = {.sprung = 0ms}}};
    m.oeffneGesetz("BGB", "");
    const auto letzte = letzteNorm(m);
    for (auto _ : state) {
        m.springeZuEintrag(letzte);
        // There is no window here to report a changed position, so the benchmark makes this call
        // itself, after the jump and again after the reset.
        m.sichtbarGeaendert();
        state.PauseTiming();
        m.setZiel(std::nullopt);
        m.setSichtbar(browser::oberkante);
        m.sichtbarGeaendert();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BGB_VerzeichnisNachEinemFiltertastendruck(benchmark::State& state) {
    Fenster f;
    f.m.oeffneGesetz("BGB", "");
    f.fertig();
    auto* baum = f.ansicht.verzeichnisbaum();
    for (auto _ : state) {
        // Only setting the filter is timed; clearing it happens in the pause, so each round starts
        // from the full outline.
        f.m.setFilter("k");
        f.m.zeilenAktualisieren();
        // Asking for the first row's rectangle makes the tree carry out a pending layout, and the
        // grab then paints it; otherwise both could slip past the measurement.
        benchmark::DoNotOptimize(baum->visualRect(baum->model()->index(0, 0)));
        benchmark::DoNotOptimize(baum->viewport()->grab());
        state.PauseTiming();
        f.m.setFilter("");
        f.m.zeilenAktualisieren();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

}  // namespace

// Each of the nine repetitions calls its function anew, with a fresh window or model; only the
// aggregates over them are reported.
BENCHMARK(BGB_Oeffnen_BisDerErsteBildschirmSteht)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BGB_SprungZurLetztenNorm)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BGB_SprungZurLetztenNorm_NurModell)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BGB_VerzeichnisNachEinemFiltertastendruck)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    return bench::mitAnwendung<QApplication>(argc, argv, "offscreen");
}
