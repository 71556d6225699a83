// The first screen of the longest norms of the federal export, in the result panel and in the law
// browser's reading pane. The laws that hold them are unpacked from the whole export of the test
// data and imported by the tooling's own import; of their norms the six longest are measured
// ("Anlage" of the GOÄ and the five that follow it in the whole export).
//
// Panel: the entry (each round with a wording of its own) goes into the model, the measuring copy is rebuilt and asked for its height,
// the panel scrolls as it does at the height it then has (600 points), and the visible frame
// rebuilds on the next turn of the event loop, lays out and paints.
// Reading pane: the law is opened at the norm in a 1200 × 800 window until the pane's first
// screen is laid out and painted, once with the norm folded as it opens and once unfolded.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QProcess>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "basis/sqlite.h"
#include "basis/uuid.h"
#include "basis/vorgaben.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/lesebereich.h"
#include "browser/gesetzes_model.h"
#include "library/gesetz_importer.h"
#include "library/gesetzesverzeichnis.h"
#include "panel/norm_overlay_model.h"
#include "panel/views/ergebnis_rahmen_view.h"
#include "panel/views/norm_overlay_content.h"
#include "tooling/import/dokument_import.h"

namespace {

using namespace std::chrono_literals;

// The laws holding the ten longest norms of the export (measured over all of it once), so that the
// six longest are among them.
constexpr const char* kandidaten[] = {"go__1982",   "eemd-zvanl_i", "schsv_1998", "mietneinv",  "lkw_berlstvausnv",
                                      "promechg",   "bodsch_tzdv",  "versmedv",   "stvzo_2012", "bmgbgebv"};
constexpr int gemessen = 6;
constexpr int panelHoehe = 600;

struct Norm {
    std::string gesetz;
    std::string paragraph;
    std::size_t bytes = 0;
};

struct Bibliothek {
    std::filesystem::path ordner;
    std::string pfad;
    std::vector<Norm> normen;

    Bibliothek() {
        ordner = std::filesystem::temp_directory_path() / ("grosse-normen-" + basis::neueUuid());
        std::filesystem::create_directories(ordner);
        QStringList argumente{"-xJf", QString::fromStdString(std::string(TESSALUMA_TESTDATEN) + "/gii-alle.tar.xz"),
                              "-C", QString::fromStdString(ordner.string())};
        for (const char* k : kandidaten) argumente << QStringLiteral("laws/%1").arg(k);
        QProcess tar;
        tar.start("tar", argumente);
        if (!tar.waitForFinished(120'000) || tar.exitCode() != 0)
            throw std::runtime_error("tar: " + tar.readAllStandardError().toStdString());
        pfad = (ordner / "normen.sqlite3").string();
        {
            library::GesetzImporter importer(pfad);
            for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner / "laws"))
                if (eintrag.path().extension() == ".xml")
                    tooling::importFromXML(importer, eintrag.path(), std::nullopt, tooling::PortalEinstellungen{});
        }
        auto db = basis::oeffneLesend(pfad);
        SQLite::Statement laengste(*db,
                                   "SELECT gesetz, paragraph, length(CAST(inhalt AS BLOB)) FROM normen"
                                   " ORDER BY length(inhalt) DESC LIMIT ?");
        laengste.bind(1, gemessen);
        while (laengste.executeStep())
            normen.push_back({laengste.getColumn(0).getString(), laengste.getColumn(1).getString(),
                              static_cast<std::size_t>(laengste.getColumn(2).getInt64())});
    }
    ~Bibliothek() { std::filesystem::remove_all(ordner); }
};

Bibliothek& bibliothek() {
    static Bibliothek b;
    return b;
}

panel::NormEntry eintrag(const Norm& n) {
    auto db = basis::oeffneLesend(bibliothek().pfad);
    auto norm = library::Gesetzesverzeichnis::norm(*db, n.gesetz, "", n.paragraph);
    panel::NormEntry e;
    e.id = basis::neueUuid();
    e.label = n.paragraph + " " + n.gesetz;
    e.titel = norm ? norm->titel : "";
    e.inhalt = norm ? norm->inhalt : "";
    e.paragraph = n.paragraph;
    e.kuerzel = n.gesetz;
    e.extraction = normtext::AbsatzExtractor::extract(e.inhalt, std::nullopt);
    e.fussnoten = library::Gesetzesverzeichnis::fussnoten(*db, n.gesetz, "", std::string_view(n.paragraph));
    return e;
}

void imPanel(benchmark::State& state, const Norm& n) {
    const auto gelesen = eintrag(n);
    // The panel keeps the texts of the last entries it built; each round shows a wording of its
    // own (a closing line more), so that every round measures an entry seen for the first time.
    int runde = 0;
    const auto neu = [&] {
        auto e = gelesen;
        e.inhalt += "\nRunde " + std::to_string(++runde);
        e.extraction = normtext::AbsatzExtractor::extract(e.inhalt, std::nullopt);
        return e;
    };
    auto e = neu();
    panel::NormOverlayModel model;
    model.setFesthalten([] {});
    panel::views::NormOverlayContent messer(model, true, bibliothek().pfad);
    panel::views::ErgebnisRahmenView rahmen(model, bibliothek().pfad);
    rahmen.resize(panel::views::NormOverlayContent::breite, panelHoehe);
    rahmen.show();
    QPixmap bild(rahmen.size());
    int hoehe = 0;
    for (auto _ : state) {
        model.setEntries({e});
        messer.neuAufbauen();
        hoehe = messer.natuerlicheHoehe();
        model.setNeedsScroll(hoehe > panelHoehe);
        do QApplication::processEvents();
        while (!rahmen.inhalt()->spalte()->isVisible());
        rahmen.render(&bild);
        state.PauseTiming();
        model.setEntries({});
        QApplication::processEvents();
        e = neu();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(n.bytes) + " bytes, natural height " + std::to_string(hoehe));
}

void imLesebereich(benchmark::State& state, const Norm& n, bool aufgeklappt) {
    basis::SpeicherVorgaben vorgaben;
    browser::GesetzesModel m{bibliothek().pfad, {.vorgaben = &vorgaben, .fristen = {.sprung = 0ms}}};
    browser::fenster::Gesetzesansicht ansicht{m, {}};
    m.setStartHinweis(false);
    ansicht.resize(1200, 800);
    ansicht.show();
    QCoreApplication::processEvents();
    const auto fertig = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ansicht.dokument()->auslegen(true);
        benchmark::DoNotOptimize(ansicht.dokument()->viewport()->grab());
    };
    // Another law in between, so that each round opens the norm's law anew.
    const std::string anderes = n.gesetz == bibliothek().normen.front().gesetz ? bibliothek().normen.back().gesetz
                                                                                  : bibliothek().normen.front().gesetz;
    for (auto _ : state) {
        state.PauseTiming();
        m.oeffneGesetz(anderes, "");
        fertig();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        m.oeffneGesetz(n.gesetz, "", n.paragraph);
        if (aufgeklappt) m.normAufklappen(n.paragraph);
        fertig();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(n.bytes) + " bytes");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& n : bibliothek().normen) {
        const std::string name = n.gesetz + " " + n.paragraph;
        benchmark::RegisterBenchmark(("Panel/" + name).c_str(), [n](benchmark::State& s) { imPanel(s, n); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Lesebereich/" + name).c_str(),
                                     [n](benchmark::State& s) { imLesebereich(s, n, false); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LesebereichAufgeklappt/" + name).c_str(),
                                     [n](benchmark::State& s) { imLesebereich(s, n, true); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
