// The launch until the event loop runs: the shipped library checked against its manifest (the
// installed one is current, so nothing is copied), the lookup controller, shortcuts, Alt watcher,
// tray menu and the law browser's model opening its last law, over stand-ins for the desktop and
// with the offscreen platform. The library is packed from the federal XML of the test data.
// And the built program itself on the X server of DISPLAY (run under xvfb-run), in a session of
// its own with the library installed: from exec until "Gesetze" maps, with the processor time the
// program had used by then (counter cpu_ms, all its threads), and a second start beside a running
// one until it has handed over and ended. Run under `taskset -c 6,7` for a start on two cores.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThreadPool>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "app/app_delegate.h"
#include "app/ende_zu_ende/programmsitzung.h"
#include "app/ende_zu_ende/testpaket.h"
#include "app/ende_zu_ende/x11_fenstersuche.h"
#include "basis/uuid.h"
#include "basis/vorgaben.h"
#include "plattform/fake/fake_aufnahmeerlaubnis.h"
#include "plattform/fake/fake_autostart.h"
#include "plattform/fake/fake_desktop.h"
#include "plattform/fake/fake_eingabezustand.h"
#include "plattform/fake/fake_einzelinstanz.h"
#include "plattform/fake/fake_fensterliste.h"
#include "plattform/fake/fake_hinweise.h"
#include "plattform/fake/fake_infobereich.h"
#include "plattform/fake/fake_neustart.h"
#include "plattform/fake/fake_roheingaben.h"
#include "plattform/fake/fake_tastengriffe.h"
#include "tooling/treiber.h"

namespace {

namespace fs = std::filesystem;

struct Bestand {
    fs::path ordner = fs::temp_directory_path() / ("programmstart-" + basis::neueUuid());
    fs::path geliefert = ordner / "share";
    std::string bibliothek = (ordner / "installiert" / "normen.sqlite3").string();

    Bestand() {
        std::ostringstream aus;
        const auto bestand = ordner / "bestand";
        if (tooling::treiber({"bauen", "--quellen", "bund", "--xml", std::string(TESSALUMA_TESTDATEN) + "/gii",
                              "--bestand", bestand.string()},
                             aus, aus) != 0 ||
            tooling::treiber({"paket", "--bestand", bestand.string(), "--ziel", geliefert.string(), "--teilbestand"},
                             aus, aus) != 0) {
            std::cerr << aus.str();
            std::abort();
        }
        fs::create_directories(ordner / "installiert");
    }
    ~Bestand() { fs::remove_all(ordner); }
};

Bestand& bestand() {
    static Bestand b;
    return b;
}

struct Desktop {
    basis::SpeicherVorgaben vorgaben;
    plattform::FakeTastengriffe griffe;
    plattform::FakeAufnahmeerlaubnis erlaubnis{true};
    plattform::FakeNeustart neustart;
    plattform::FakeHinweise hinweise;
    plattform::FakeFensterliste fenster;
    plattform::FakeEingabezustand eingabezustand;
    plattform::FakeRoheingaben roheingaben;
    plattform::FakeInfobereich infobereich;
    plattform::FakeEinzelinstanz einzelinstanz;
    plattform::FakeDesktopOeffner desktop;
    plattform::FakeAutostart autostart;

    Desktop() { vorgaben.setzen(app::AppDelegate::einfuehrungGesehenSchluessel, true); }
    app::AppUmgebung umgebung() {
        return app::AppUmgebung{.vorgaben = vorgaben,
                                .tastengriffe = griffe,
                                .erlaubnis = erlaubnis,
                                .neustart = neustart,
                                .hinweise = hinweise,
                                .fenster = fenster,
                                .eingabezustand = eingabezustand,
                                .roheingaben = roheingaben,
                                .infobereich = infobereich,
                                .einzelinstanz = einzelinstanz,
                                .desktop = desktop,
                                .autostart = autostart,
                                .bibliothek = bestand().bibliothek,
                                .mitgelieferteDaten = bestand().geliefert};
    }
};

void BM_ProgrammstartBisZurEreignisschleife(benchmark::State& state) {
    // The first launch installs; the measured ones find the library current.
    {
        Desktop d;
        app::AppDelegate(d.umgebung()).bibliothekBereitstellen();
    }
    for (auto _ : state) {
        Desktop d;
        app::AppDelegate delegat(d.umgebung());
        delegat.starten();
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        QApplication::exec();
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgrammstartBisZurEreignisschleife)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The release program in a session with the tests' library installed and the guide done, so that a
// start opens the law browser.
struct Programmlauf {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    ende_zu_ende::X11Fenstersuche suche{x};
    ende_zu_ende::Programmsitzung sitzung{ende_zu_ende::testpaket("1.0")};

    Programmlauf() { sitzung.einstellungSetzen(app::AppDelegate::einfuehrungGesehenSchluessel, true); }
    ~Programmlauf() {
        beenden();
        xcb_disconnect(x);
    }
    // Starts the program and waits until its law browser maps; false after 30 s.
    bool bisGesetze() {
        const auto pid = sitzung.starten().processId();
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!suche.fensterNamens(pid, "Gesetze")) {
            if (std::chrono::steady_clock::now() > ende) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        rechenzeitMs = rechenzeit(pid);
        return true;
    }
    // The processor time of every thread of the process so far, from its /proc entry.
    static double rechenzeit(qint64 pid) {
        std::ifstream datei("/proc/" + std::to_string(pid) + "/stat");
        std::string zeile;
        std::getline(datei, zeile);
        // The fields after the name, which may hold blanks, in brackets: utime and stime are the
        // 12th and 13th of them.
        std::istringstream rest(zeile.substr(zeile.rfind(')') + 2));
        std::string feld;
        double ticks = 0;
        for (int i = 1; i <= 13 && rest >> feld; ++i)
            if (i >= 12) ticks += std::stod(feld);
        return ticks * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }
    double rechenzeitMs = 0;
    void beenden() {
        if (sitzung.programm().state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(sitzung.pid()), SIGTERM);
        sitzung.programm().waitForFinished(10000);
    }
};

bool hatAnzeige() {
    return std::getenv("DISPLAY") && *std::getenv("DISPLAY");
}

void BM_ProgrammBisGesetzeSichtbar(benchmark::State& state) {
    if (!hatAnzeige()) return state.SkipWithError("kein DISPLAY (unter xvfb-run starten)");
    Programmlauf lauf;
    // The first start installs the library; the measured ones find it current.
    if (!lauf.bisGesetze()) return state.SkipWithError("Gesetze erscheint nicht");
    lauf.beenden();
    double rechenzeit = 0;
    for (auto _ : state) {
        if (!lauf.bisGesetze()) return state.SkipWithError("Gesetze erscheint nicht");
        state.PauseTiming();
        rechenzeit += lauf.rechenzeitMs;
        lauf.beenden();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = benchmark::Counter(rechenzeit, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProgrammBisGesetzeSichtbar)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10)->UseRealTime();

// SIGTERM as soon as "Gesetze" maps, until the program has ended: an end waits for an engine's
// start that is under way.
void BM_EndeGleichNachDemStart(benchmark::State& state) {
    if (!hatAnzeige()) return state.SkipWithError("kein DISPLAY (unter xvfb-run starten)");
    Programmlauf lauf;
    if (!lauf.bisGesetze()) return state.SkipWithError("Gesetze erscheint nicht");
    lauf.beenden();
    for (auto _ : state) {
        state.PauseTiming();
        if (!lauf.bisGesetze()) return state.SkipWithError("Gesetze erscheint nicht");
        state.ResumeTiming();
        lauf.beenden();
    }
}
BENCHMARK(BM_EndeGleichNachDemStart)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10)->UseRealTime();

void BM_ZweiterStartEndet(benchmark::State& state) {
    if (!hatAnzeige()) return state.SkipWithError("kein DISPLAY (unter xvfb-run starten)");
    Programmlauf lauf;
    if (!lauf.bisGesetze()) return state.SkipWithError("Gesetze erscheint nicht");
    for (auto _ : state) {
        auto zweiter = lauf.sitzung.nochmalStarten();
        if (!zweiter->waitForFinished(10000) || zweiter->exitCode() != 0)
            return state.SkipWithError("der zweite Start endet nicht mit 0");
    }
}
BENCHMARK(BM_ZweiterStartEndet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
