// The launch until the event loop runs: the shipped library checked against its manifest (the
// installed one is current, so nothing is copied), the lookup controller, shortcuts, Alt watcher,
// tray menu and the law browser's model opening its last law, over stand-ins for the desktop and
// with the offscreen platform. The library is packed from the federal XML of the test data.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThreadPool>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/app_delegate.h"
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
