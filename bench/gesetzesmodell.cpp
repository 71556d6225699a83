// The law browser's model on the main thread: opening the BGB of the test data (status, footnotes,
// outline, tree and rows), and resolving "823 BGB" in the citation field with the register of the
// generated 3,000-law library. The BGB library is built from the portal XML by the tooling's own
// import.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <memory>

#include "basis/uuid.h"
#include "basis/vorgaben.h"
#include "bench/anwendung.h"
#include "bench/gesetzeserzeugung.h"
#include "browser/gesetzes_model.h"
#include "library/gesetz_importer.h"
#include "tooling/import/dokument_import.h"

namespace {

// Builds a library with nothing but the BGB in a folder of its own and removes that folder with
// all its contents on destruction. The fresh UUID in the folder name keeps simultaneous runs
// apart.
struct BGBBibliothek {
    std::filesystem::path ordner;
    std::string pfad;

    BGBBibliothek() {
        ordner = std::filesystem::temp_directory_path() / ("gesetzesmodell-" + basis::neueUuid());
        std::filesystem::create_directories(ordner);
        pfad = (ordner / "normen.sqlite3").string();
        // The importer is local to the constructor, so it is destroyed before any model is given
        // the path.
        library::GesetzImporter importer(pfad);
        const tooling::PortalEinstellungen portal;
        tooling::importFromXML(importer,
                               std::filesystem::path(TESSALUMA_TESTDATEN) / "gii" / "bgb_BJNR001950896_2023-12-31.xml",
                               std::nullopt, portal);
    }
    ~BGBBibliothek() { std::filesystem::remove_all(ordner); }
};

// Built on the first call and kept until the program exits, so the import runs once, outside the
// timed loops, however often the benchmark is repeated.
const BGBBibliothek& bgbBibliothek() {
    static BGBBibliothek b;
    return b;
}

// The model receives only a pointer to the preferences. They must outlive it, which is why both
// benchmarks declare them before the model.
std::unique_ptr<browser::GesetzesModel> modell(const std::string& pfad, basis::Benutzervorgaben& vorgaben) {
    return std::make_unique<browser::GesetzesModel>(pfad, browser::GesetzesModel::Umgebung{.vorgaben = &vorgaben});
}

void Oeffnen_BGB(benchmark::State& state) {
    basis::SpeicherVorgaben vorgaben;
    auto m = modell(bgbBibliothek().pfad, vorgaben);
    for (auto _ : state) {
        m->oeffneGesetz("BGB", "");
        benchmark::DoNotOptimize(m->sichtbareZeilen().data());
    }
    // Checked after the loop, so the check costs no measured time; fewer than 2000 norms, or an
    // empty tree or row list, turns the result into an error.
    if (m->normAnzahl() < 2000 || m->baum().empty() || m->sichtbareZeilen().empty())
        state.SkipWithError("BGB opened without its outline");
}

void ZitatAufloesen_823BGB_3000Gesetze(benchmark::State& state) {
    basis::SpeicherVorgaben vorgaben;
    auto m = modell(benchhilfe::erzeugteBibliothek().pfad(), vorgaben);
    m->registerLaden();
    // The wait has to run the event loop for the register to arrive. It ends after 60 seconds at
    // the latest, and the steady clock keeps that limit independent of changes to the system time.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!m->gesetzesregister() && std::chrono::steady_clock::now() < ende) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    if (!m->gesetzesregister()) {
        state.SkipWithError("the register did not arrive");
        return;
    }
    // The text is set once beforehand, so a round times the resolving alone.
    m->setZitatText("823 BGB");
    for (auto _ : state) {
        m->zitatAufloesen();
        benchmark::DoNotOptimize(m->fundstellen().data());
    }
    if (m->fundstellen().empty()) state.SkipWithError("823 BGB found nothing");
}

}  // namespace

BENCHMARK(Oeffnen_BGB)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ZitatAufloesen_823BGB_3000Gesetze)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
int main(int argc, char** argv) {
    return bench::mitAnwendung<QCoreApplication>(argc, argv, nullptr);
}
