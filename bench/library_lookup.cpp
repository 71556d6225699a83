// Reads of an installed library of realistic size: 100,000 norms in 3,000 laws of four sources
// (one law with 2,500 norms, as large as the civil code). Measured: the lookup of a known citation,
// the register load of the law browser, and the word search in the large law.
#include "basis/uuid.h"
#include "library/gesetz_importer.h"
#include "library/gesetzesregister.h"
#include "library/gesetzesverzeichnis.h"
#include "library/kuerzel.h"
#include "zitat/norm_reference.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

constexpr int anzahlGesetze = 3000;
constexpr int anzahlNormen = 100'000;
constexpr int normenDesGrossenGesetzes = 2500;
constexpr std::array<const char*, 4> quellen{"", "eu", "lby", "lnw"};

// Wording made of legal vocabulary; one norm in 25 mentions the searched word.
std::string wortlaut(std::uint32_t zufall, bool mitSuchwort) {
    static constexpr std::array<const char*, 24> woerter{
        "Der",      "Schuldner", "ist",       "verpflichtet", "die",     "Leistung",  "nach",      "Maßgabe",
        "des",      "Vertrages", "zu",        "bewirken",     "soweit",  "nicht",     "Abs.",      "2",
        "etwas",    "anderes",   "bestimmt",  "Gläubiger",    "Frist",   "Schaden",   "Ersatz",    "Behörde"};
    std::string text = "(1) ";
    const int laenge = 60 + static_cast<int>(zufall % 80);
    for (int i = 0; i < laenge; ++i) {
        zufall = zufall * 1664525u + 1013904223u;
        text += woerter[(zufall >> 16) % woerter.size()];
        text += (i % 17 == 16) ? ".\n(2) " : " ";
    }
    if (mitSuchwort) text += "Die Kündigung bedarf der Schriftform.";
    return text;
}

// The generated library, written once per run and removed at the end.
class Bibliothek {
public:
    Bibliothek() : ordner_(std::filesystem::temp_directory_path() / ("tessaluma-bench-" + basis::neueUuid())) {
        std::filesystem::create_directories(ordner_);
        library::GesetzImporter importer(pfad());
        auto& db = importer.db();
        db.exec("PRAGMA synchronous = OFF");
        SQLite::Transaction transaktion(db);
        SQLite::Statement norm(db,
                               "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?)");
        SQLite::Statement gliederung(db,
                                     "INSERT INTO gliederung (gesetz, quelle, reihenfolge, art, bezeichnung, paragraph)"
                                     " VALUES (?, ?, ?, 'norm', ?, ?)");
        int geschrieben = 0;
        for (int g = 0; g < anzahlGesetze; ++g) {
            const std::string gesetz = g == 0 ? std::string("BGB") : std::string(1, 'G').append(std::to_string(g));
            const std::string quelle = quellen[static_cast<std::size_t>(g) % quellen.size()];
            const int normen = g == 0 ? normenDesGrossenGesetzes
                                      : (anzahlNormen - normenDesGrossenGesetzes) / (anzahlGesetze - 1) +
                                            (g <= (anzahlNormen - normenDesGrossenGesetzes) % (anzahlGesetze - 1) ? 1 : 0);
            for (int p = 1; p <= normen; ++p, ++geschrieben) {
                const std::string paragraph = std::to_string(p);
                norm.bind(1, gesetz);
                norm.bind(2, "Gesetz über die Ordnung Nummer " + std::to_string(g));
                norm.bind(3, paragraph);
                norm.bind(4, p % 40 == 0 ? "Kündigung" : "Titel " + paragraph);
                norm.bind(5, wortlaut(static_cast<std::uint32_t>(geschrieben), geschrieben % 25 == 0));
                norm.bind(6, library::kuerzelNormalisieren(gesetz));
                norm.bind(7, quelle);
                norm.exec();
                norm.reset();
                // Half of the laws carry an outline.
                if (g % 2 == 0) {
                    gliederung.bind(1, gesetz);
                    gliederung.bind(2, quelle);
                    gliederung.bind(3, static_cast<std::int64_t>(p));
                    gliederung.bind(4, "§ " + paragraph);
                    gliederung.bind(5, paragraph);
                    gliederung.exec();
                    gliederung.reset();
                }
            }
        }
        transaktion.commit();
    }
    ~Bibliothek() {
        std::error_code ignoriert;
        std::filesystem::remove_all(ordner_, ignoriert);
    }

    std::string pfad() const { return (ordner_ / "normen.sqlite3").string(); }

private:
    std::filesystem::path ordner_;
};

const Bibliothek& bibliothek() {
    static const Bibliothek b;
    return b;
}

zitat::NormReference zitiert(const std::string& gesetz, const std::string& paragraph) {
    zitat::NormReference ref;
    ref.gesetz = gesetz;
    ref.paragraph = paragraph;
    return ref;
}

void NormNachschlagen_BekanntesZitat(benchmark::State& state) {
    library::GesetzImporter importer(bibliothek().pfad(), library::GesetzImporter::Oeffnen::nurVorhanden);
    const auto ref = zitiert("G1234", "17");
    for (auto _ : state) benchmark::DoNotOptimize(importer.normNachschlagen(ref));
    if (!importer.normNachschlagen(ref)) state.SkipWithError("the citation was not found");
}

void Register_Laden(benchmark::State& state) {
    auto db = library::Gesetzesverzeichnis::oeffnen(bibliothek().pfad());
    for (auto _ : state) {
        library::Gesetzesregister register_(library::Gesetzesregister::gesetzeLesen(*db));
        benchmark::DoNotOptimize(register_.anzahl());
    }
}

void Wortsuche_GrossesGesetz(benchmark::State& state) {
    auto db = library::Gesetzesverzeichnis::oeffnen(bibliothek().pfad());
    for (auto _ : state) benchmark::DoNotOptimize(library::Gesetzesverzeichnis::normenSuchen(*db, "BGB", "", "kündigung", 60));
}

}  // namespace

BENCHMARK(NormNachschlagen_BekanntesZitat)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Register_Laden)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(Wortsuche_GrossesGesetz)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
