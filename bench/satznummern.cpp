// Numbering every norm of the BGB with its proof record, as the store step does for each law.

#include "tooling/satznummern/satznummern.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "normtext/textregeln.h"
#include "tooling/portal/gii_xml_parser.h"
#include "tooling/satznummern/satznummern_beleg.h"

namespace {

// Parses the BGB test file once into a process-wide list with the text rules already applied, then
// times numbering, proof and the table form of both. The list is filled before the timed loop
// starts, so reading and parsing the XML stay out of the result.
struct Norm {
    std::string gesetz;
    std::string paragraph;
    std::string text;
};

const std::vector<Norm>& bgb() {
    static const std::vector<Norm> normen = [] {
        std::ifstream ein(std::filesystem::path(TESSALUMA_TESTDATEN) / "gii" / "bgb_BJNR001950896_2023-12-31.xml",
                          std::ios::binary);
        tooling::GIIXMLParser parser(std::string(std::istreambuf_iterator<char>(ein), {}));
        std::vector<Norm> gelesen;
        for (const auto& norm : parser.auswerten().normen) {
            // The strings are copied into the record, so the list stays valid after the parser
            // ends with this lambda.
            gelesen.push_back({parser.gesetzKurz(), norm.paragraph, normtext::Textregeln::angewandt(norm.inhalt)});
        }
        return gelesen;
    }();
    return normen;
}

void BM_BgbNummerierenMitBelegen(benchmark::State& state) {
    const auto& normen = bgb();
    for (auto _ : state) {
        std::size_t belege = 0;
        for (const auto& norm : normen) {
            const auto ergebnis = tooling::Satznummern::gesetzt(norm.text, norm.gesetz, "", norm.paragraph);
            // A norm without paragraphs gets no proof and no tables, so it costs only the
            // numbering call; it still counts in the normen counter, which is the size of the
            // whole list.
            if (ergebnis.absaetze.empty()) continue;
            const tooling::SatznummernBeleg beleg(norm.text, ergebnis);
            benchmark::DoNotOptimize(tooling::Satznummern::tabellenform(ergebnis.absaetze));
            benchmark::DoNotOptimize(beleg.tabellenform());
            ++belege;
        }
        benchmark::DoNotOptimize(belege);
    }
    state.counters["normen"] = static_cast<double>(normen.size());
}
BENCHMARK(BM_BgbNummerierenMitBelegen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
