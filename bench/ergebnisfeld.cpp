// The result panel's natural height at its width of 500, measured the way the panel re-fits:
// the model filled with one entry, the measuring content rebuilt and asked for its height. The
// library is built from the portal XML of the test data by the tooling's own import; measured are
// § 823 Abs. 1 BGB and the longest norm of that library. Opening shows the panel's frame with its
// content at a fixed height, once at rest and once scrolled so that the cited part is in view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>
#include <memory>

#include "basis/sqlite.h"
#include "basis/uuid.h"
#include "bench/anwendung.h"
#include "library/gesetz_importer.h"
#include "library/gesetzesverzeichnis.h"
#include "panel/norm_overlay_model.h"
#include "panel/views/ergebnis_rahmen_view.h"
#include "panel/views/norm_overlay_content.h"
#include "tooling/import/dokument_import.h"

namespace {

struct Umgebung {
    std::filesystem::path ordner;
    std::string pfad;

    Umgebung() {
        ordner = std::filesystem::temp_directory_path() / ("ergebnisfeld-" + basis::neueUuid());
        std::filesystem::create_directories(ordner);
        pfad = (ordner / "normen.sqlite3").string();
        library::GesetzImporter importer(pfad);
        const std::filesystem::path gii = std::filesystem::path(TESSALUMA_TESTDATEN) / "gii";
        const tooling::PortalEinstellungen portal;
        for (const char* datei :
             {"bgb_BJNR001950896_2023-12-31.xml", "stgb_BJNR001270871_2022-12-08.xml",
              "gg_BJNR000010949_2022-12-27.xml", "gmbhg/BJNR004770892.xml", "bimschv_18/BJNR015880991.xml"})
            tooling::importFromXML(importer, gii / datei, std::nullopt, portal);
    }
    ~Umgebung() { std::filesystem::remove_all(ordner); }
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

panel::NormEntry eintrag(const std::string& gesetz, const std::string& paragraph, std::optional<std::string> absatz) {
    auto db = basis::oeffneLesend(umgebung().pfad);
    auto norm = library::Gesetzesverzeichnis::norm(*db, gesetz, "", paragraph);
    panel::NormEntry e;
    e.id = basis::neueUuid();
    e.label = "§ " + paragraph + " " + gesetz;
    e.titel = norm ? norm->titel : "";
    e.inhalt = norm ? norm->inhalt : "";
    e.paragraph = paragraph;
    e.kuerzel = gesetz;
    e.absatz = absatz;
    e.extraction = normtext::AbsatzExtractor::extract(e.inhalt, absatz);
    e.fussnoten = library::Gesetzesverzeichnis::fussnoten(*db, gesetz, "", std::string_view(paragraph));
    return e;
}

void messen(benchmark::State& state, const panel::NormEntry& e) {
    panel::NormOverlayModel model;
    model.setFesthalten([] {});
    panel::views::NormOverlayContent inhalt(model, true, umgebung().pfad);
    for (auto _ : state) {
        model.setEntries({e});
        inhalt.neuAufbauen();
        benchmark::DoNotOptimize(inhalt.natuerlicheHoehe());
    }
}

void BM_Paragraph823Absatz1(benchmark::State& state) {
    messen(state, eintrag("BGB", "823", "1"));
}
BENCHMARK(BM_Paragraph823Absatz1)->Unit(benchmark::kMillisecond);

void BM_LaengsteNorm(benchmark::State& state) {
    auto db = basis::oeffneLesend(umgebung().pfad);
    SQLite::Statement laengste(*db, "SELECT gesetz, paragraph FROM normen ORDER BY length(inhalt) DESC LIMIT 1");
    laengste.executeStep();
    const auto e = eintrag(laengste.getColumn(0).getString(), laengste.getColumn(1).getString(), std::nullopt);
    state.SetLabel(e.label + ", " + std::to_string(e.inhalt.size()) + " bytes");
    messen(state, e);
}
BENCHMARK(BM_LaengsteNorm)->Unit(benchmark::kMillisecond);

// Opening as the panel does it at 500 × 320, scrolling or not: the entry goes into the model, the
// measuring copy is rebuilt and asked for its height, and the visible frame rebuilds on the next
// turn of the event loop, lays out and paints.
void oeffnen(benchmark::State& state, bool gerollt) {
    auto e = eintrag("BGB", "309", std::nullopt);
    e.nummer = 7;
    e.buchstabe = "a";
    panel::NormOverlayModel model;
    model.setFesthalten([] {});
    panel::views::NormOverlayContent messer(model, true, umgebung().pfad);
    panel::views::ErgebnisRahmenView rahmen(model, umgebung().pfad);
    rahmen.resize(panel::views::NormOverlayContent::breite, 320);
    rahmen.show();
    QPixmap bild(rahmen.size());
    for (auto _ : state) {
        model.setEntries({e});
        messer.neuAufbauen();
        benchmark::DoNotOptimize(messer.natuerlicheHoehe());
        model.setNeedsScroll(gerollt);
        // The rebuilt column is shown by a later event than the one that builds it.
        do QApplication::processEvents();
        while (!rahmen.inhalt()->spalte()->isVisible());
        rahmen.render(&bild);
    }
    if (gerollt && rahmen.inhalt()->rollbereich())
        state.SetLabel("scrolled to " + std::to_string(rahmen.inhalt()->rollbereich()->verticalScrollBar()->value()));
}

void BM_Paragraph309Nr7LitAOeffnen(benchmark::State& state) {
    oeffnen(state, false);
}
BENCHMARK(BM_Paragraph309Nr7LitAOeffnen)->Unit(benchmark::kMillisecond);

void BM_Paragraph309Nr7LitAGerolltOeffnen(benchmark::State& state) {
    oeffnen(state, true);
}
BENCHMARK(BM_Paragraph309Nr7LitAGerolltOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::mitAnwendung<QApplication>(argc, argv, "offscreen");
}
