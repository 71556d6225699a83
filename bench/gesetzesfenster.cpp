// The law browser window's citation field over the real library of the tests: "823 bgb" typed
// without pauses into the field of the shown window, until the hit list below the toolbar is laid
// out with its row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QThread>
#include <chrono>

#include "basis/vorgaben.h"
#include "browser/fenster/fundstellen_liste.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/zitat_feld.h"
#include "browser/gesetzes_model.h"
#include "testhilfe/echte_bibliothek.h"

namespace {

using namespace std::chrono_literals;

QApplication& anwendung() {
    static int argc = 1;
    static char name[] = "bench_gesetzesfenster";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

bool warten(const std::function<bool()>& bedingung) {
    const auto ende = std::chrono::steady_clock::now() + 60s;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        QCoreApplication::processEvents();
        QThread::usleep(50);
    }
    return true;
}

int taste(QChar z) {
    if (z.isDigit()) return Qt::Key_0 + (z.unicode() - '0');
    if (z.isLetter()) return Qt::Key_A + (z.toUpper().unicode() - 'A');
    return Qt::Key_Space;
}

void Tippen_823bgb_BisDieTrefferlisteSteht(benchmark::State& state) {
    anwendung();
    basis::SpeicherVorgaben vorgaben;
    browser::GesetzesModel m(testhilfe::echteBibliothek(),
                             {.vorgaben = &vorgaben, .fristen = {.zitat = 0ms, .suche = 0ms}});
    browser::fenster::Gesetzesansicht ansicht(m, {});
    ansicht.resize(1000, 700);
    ansicht.show();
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
            QKeyEvent ereignis(QEvent::KeyPress, taste(z), Qt::NoModifier, QString(z));
            QCoreApplication::sendEvent(eingabe, &ereignis);
        }
        warten([&] { return !m.fundstellen().empty() && !m.zitatAufgabe().isActive(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ansicht.layout()->activate();
        benchmark::DoNotOptimize(liste.zeilen().front()->geometry());

        state.PauseTiming();
        if (liste.zeilen().size() != 1 || !karte->isVisible()) state.SkipWithError("no hit row for 823 BGB");
        eingabe->clear();
        m.setZitatText({});
        warten([&] { return m.fundstellen().empty() && !m.zitatAufgabe().isActive(); });
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(Tippen_823bgb_BisDieTrefferlisteSteht)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
