// The law browser window over the real library of the tests: "823 bgb" typed without pauses into
// the citation field of the shown window, until the hit list below the toolbar is laid out with its
// row; "Schaden" searched in BGB's wording, from Return until the sidebar has laid out its hits;
// and one change of the window's width, until chips, toolbar and footer fit it again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QThread>
#include <chrono>

#include "basis/vorgaben.h"
#include "bench/anwendung.h"
#include "browser/fenster/fundstellen_liste.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/fusszeile.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/werkzeugleiste.h"
#include "browser/fenster/wortsuch_feld.h"
#include "browser/fenster/zitat_feld.h"
#include "browser/gesetzes_model.h"
#include "browser/schnellwahl.h"
#include "library/verlauf.h"
#include "testhilfe/echte_bibliothek.h"

namespace {

using namespace std::chrono_literals;

// Turns the event loop until the condition holds and returns false after 60 seconds. The condition
// is tested before any event is processed, so one that already holds costs no turn. The sleep of
// 50 µs between turns is also the rough limit of how finely a wait inside measured time resolves.
bool warten(const std::function<bool()>& bedingung) {
    const auto ende = std::chrono::steady_clock::now() + 60s;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        QCoreApplication::processEvents();
        QThread::usleep(50);
    }
    return true;
}

// Qt numbers these keys in the order of ASCII: '8' becomes `Key_8`, and 'b' is raised to 'B', one
// past 'A', which gives `Key_B`. This holds for the digits 0 to 9 and the letters A to Z; whatever
// is neither digit nor letter counts as the space bar.
int taste(QChar z) {
    if (z.isDigit()) return Qt::Key_0 + (z.unicode() - '0');
    if (z.isLetter()) return Qt::Key_A + (z.toUpper().unicode() - 'A');
    return Qt::Key_Space;
}

void Tippen_823bgb_BisDieTrefferlisteSteht(benchmark::State& state) {
    basis::SpeicherVorgaben vorgaben;
    // With both delays at zero, no pause after typing enters the measured time.
    browser::GesetzesModel m(testhilfe::echteBibliothek(),
                             {.vorgaben = &vorgaben, .fristen = {.zitat = 0ms, .suche = 0ms}});
    browser::fenster::Gesetzesansicht ansicht(m, {});
    ansicht.resize(1000, 700);
    ansicht.show();
    // Nothing here opens BGB; the wait relies on the start-up doing so, and typing begins only
    // once that and the register are finished.
    if (!warten([&] { return m.gesetzesregister() && !m.registerLaeuft() && m.gesetz() == "BGB"; })) {
        state.SkipWithError("the register did not arrive");
        return;
    }
    QLineEdit* eingabe = ansicht.zitatFeld()->eingabe();
    const QString text = QStringLiteral("823 bgb");
    auto* karte = ansicht.fundstellenKarte();
    auto& liste = *karte->liste();
    for (auto _ : state) {
        for (const QChar z : text) {
            // `sendEvent` returns after the key has been handled, so the seven keys follow each
            // other without a turn of the event loop between them.
            QKeyEvent ereignis(QEvent::KeyPress, taste(z), Qt::NoModifier, QString(z));
            QCoreApplication::sendEvent(eingabe, &ereignis);
        }
        // Both conditions are needed: hits alone could belong to a part of the text while the task
        // for the rest still runs.
        warten([&] { return !m.fundstellen().empty() && !m.zitatAufgabe().isActive(); });
        // Brings the layout about now rather than at some later turn, so that the row's geometry
        // read below is final and its cost is counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ansicht.layout()->activate();
        benchmark::DoNotOptimize(liste.zeilen().front()->geometry());

        state.PauseTiming();
        if (liste.zeilen().size() != 1 || !karte->isVisible()) state.SkipWithError("no hit row for 823 BGB");
        // The next iteration waits for hits to appear, so the old ones must be gone first, or that
        // wait would end at once on what this iteration found.
        eingabe->clear();
        m.setZitatText({});
        warten([&] { return m.fundstellen().empty() && !m.zitatAufgabe().isActive(); });
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Only Return searches: the pause after typing never ends within the run.
void Wortsuche_Schaden_VonReturnBisDieTrefferStehen(benchmark::State& state) {
    basis::SpeicherVorgaben vorgaben;
    browser::GesetzesModel m(testhilfe::echteBibliothek(),
                             {.vorgaben = &vorgaben, .fristen = {.zitat = 0ms, .suche = 1h}});
    m.setStartHinweis(false);
    browser::fenster::Gesetzesansicht ansicht(m, {});
    ansicht.resize(1200, 800);
    ansicht.show();
    if (!warten([&] { return m.gesetzesregister() && !m.registerLaeuft(); })) {
        state.SkipWithError("the register did not arrive");
        return;
    }
    m.oeffneGesetz("BGB", "");
    QCoreApplication::processEvents();
    QLineEdit* eingabe = ansicht.wortsuchFeld()->eingabe();
    auto* leiste = ansicht.seitenleiste();
    for (auto _ : state) {
        state.PauseTiming();
        // The hits of the previous iteration are cleared and the word is put straight into the
        // model. The events this causes are worked off before the clock runs again, leaving only
        // Return and its effects to be measured.
        ansicht.sucheAufheben();
        m.setSuchtext("Schaden");
        QCoreApplication::processEvents();
        state.ResumeTiming();

        // No wait follows this key: the hits have to be there once the event and the layout
        // requests it posted are handled. The check after the measurement compares the sidebar's
        // rows with the model's hits.
        QKeyEvent ereignis(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(eingabe, &ereignis);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ansicht.layout()->activate();
        benchmark::DoNotOptimize(leiste->zeilen().back()->geometry());

        state.PauseTiming();
        if (m.treffer().empty() || leiste->zeilen().size() != m.treffer().size())
            state.SkipWithError("no hit rows for Schaden");
        state.ResumeTiming();
    }
}

// Six chips to fit: BGB opened twice together with StGB, and six more laws used recently.
void Breitenwechsel_ChipsWerkzeugleisteUndFusszeile(benchmark::State& state) {
    // Both histories are saved into `vorgaben` before the model is made on it, so that the window
    // starts with chips to fit.
    basis::SpeicherVorgaben vorgaben;
    browser::Schnellwahl gemeinsam(vorgaben, browser::GesetzesModel::schnellwahlSchluessel);
    for (int i = 0; i < 2; ++i) gemeinsam.merken({"BGB", ""}, {"StGB", ""});
    gemeinsam.speichern();
    library::Verlauf zuletzt(vorgaben, library::verlaufSchluessel, 10, 6, std::chrono::system_clock::now());
    for (const char* g : {"GG", "GmbHG", "ZPO", "HGB", "AktG", "InsO", "VwVfG"})
        zuletzt.hinzufuegen({g, "", "", "", "", "", std::chrono::system_clock::now()});
    zuletzt.speichern();
    browser::GesetzesModel m(testhilfe::echteBibliothek(), {.vorgaben = &vorgaben, .fristen = {.zitat = 0ms}});
    m.setStartHinweis(false);
    browser::fenster::Gesetzesansicht ansicht(m, {});
    ansicht.resize(1400, 800);
    ansicht.show();
    if (!warten([&] { return m.gesetzesregister() && !m.registerLaeuft(); })) {
        state.SkipWithError("the register did not arrive");
        return;
    }
    m.oeffneGesetz("BGB", "", "823");
    QCoreApplication::processEvents();
    auto* werkzeugleiste = ansicht.werkzeugleiste();
    auto* fusszeile = ansicht.fusszeile();
    // Both wide; the narrower one holds fewer chips.
    const int breiten[] = {1400, 1100};
    int schritt = 0;
    for (auto _ : state) {
        // `schritt` is raised before use, so the first iteration takes 1100 while the window
        // stands at 1400, and the widths alternate from there. Each iteration thus brings a real
        // change; resizing to the same size would do nothing. The margin left of the toolbar is
        // subtracted for both sides: at an x of 10 the widths are 1080 and 1380.
        const int breite = breiten[++schritt % 2] - 2 * werkzeugleiste->x();
        // Only the two bars are resized, not the window, so the rest of its content stays out of
        // the measurement.
        werkzeugleiste->resize(breite, werkzeugleiste->height());
        fusszeile->resize(breite, fusszeile->height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        benchmark::DoNotOptimize(werkzeugleiste->schnellwahlLeiste()->gezeigt());
        benchmark::DoNotOptimize(fusszeile->ort()->gezeigt());
    }
    // Counts the chips at the width of the last iteration: the narrow one after an odd number of
    // iterations, the wide one after an even number.
    state.counters["chips"] = werkzeugleiste->schnellwahlLeiste()->gezeigt();
}

}  // namespace

// Each repetition calls the function anew and so starts with a new model and window; only the
// aggregates over the nine are printed.
BENCHMARK(Tippen_823bgb_BisDieTrefferlisteSteht)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Wortsuche_Schaden_VonReturnBisDieTrefferStehen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(Breitenwechsel_ChipsWerkzeugleisteUndFusszeile)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    // The platform "offscreen" lets the windows be shown and laid out without a display.
    return bench::mitAnwendung<QApplication>(argc, argv, "offscreen");
}
