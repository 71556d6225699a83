// Storing the parsed BGB into an empty library: heading cut, text rules, sentence numbers with
// their proofs, and every write, on one core.

#include "tooling/import/speichern.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "basis/uuid.h"
#include "library/gesetz_importer.h"
#include "normtext/fussnoten.h"
#include "tooling/portal/gii_xml_parser.h"

namespace {

// Parses the BGB test file once and keeps everything the store call needs, then times that call
// alone against a new database file in every iteration. Deleting the old file, opening the
// importer and closing it happen while the clock is paused.
struct Bgb {
    std::string gesetzKurz;
    tooling::GIIXMLParser::Auswertung auswertung;
    std::vector<tooling::Standangabe> stand;
    std::vector<library::FussnotenEintrag> fussnoten;
};

const Bgb& bgb() {
    static const Bgb gelesen = [] {
        std::ifstream ein(std::filesystem::path(TESSALUMA_TESTDATEN) / "gii" / "bgb_BJNR001950896_2023-12-31.xml",
                          std::ios::binary);
        tooling::GIIXMLParser parser(std::string(std::istreambuf_iterator<char>(ein), {}));
        Bgb b;
        b.auswertung = parser.auswerten();
        b.gesetzKurz = parser.gesetzKurz();
        b.stand = parser.standangaben();
        b.fussnoten = normtext::Fussnoten::zuordnen(parser.fussnoten());
        return b;
    }();
    return gelesen;
}

void BM_BgbInLeereBibliothekSpeichern(benchmark::State& state) {
    const auto& b = bgb();
    // The fresh UUID gives each call its own directory, so runs side by side do not delete each
    // other's database.
    const auto ordner = std::filesystem::temp_directory_path() / ("tessaluma-bench-" + basis::neueUuid());
    std::filesystem::create_directories(ordner);
    std::int64_t geschrieben = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // On the first pass there is no file yet; remove then just returns false. Later passes
        // must delete it, or they would store into a filled library.
        std::filesystem::remove(ordner / "normen.sqlite3");
        auto importer = std::make_unique<library::GesetzImporter>((ordner / "normen.sqlite3").string());
        state.ResumeTiming();
        geschrieben = tooling::store(*importer, b.auswertung.normen, b.gesetzKurz, "", b.auswertung.gliederung, false,
                                     b.stand, b.fussnoten);
        state.PauseTiming();
        // The importer is destroyed before the next pass removes its file and before the directory
        // goes; work done in its destructor is not timed.
        importer.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(ordner);
    // Holds the value returned by the last pass, not a sum over the iterations.
    state.counters["normen"] = static_cast<double>(geschrieben);
}
BENCHMARK(BM_BgbInLeereBibliothekSpeichern)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
