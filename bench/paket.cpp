// Packing the library built from the whole federal corpus: `paket` (merge, pack and check) and the
// consistency check alone. The per-source database comes from a `bauen` run over the corpus;
// TESSALUMA_KORPUS_BESTAND names its folder (the one holding normen-bund.sqlite3). Each package
// made is decoded again and compared with the library byte for byte: a mismatch ends the
// program with an error, since a package that installs wrongly has no figure worth reporting.
#include "tooling/pruefung/paket.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "basis/dateien.h"
#include "basis/lzfse.h"
#include "basis/lzfse_schreiber.h"
#include "basis/uuid.h"
#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"
#include "tooling/pruefung/bestandspruefung.h"
#include "tooling/pruefung/buendeln.h"

namespace {

namespace fs = std::filesystem;

// A copy of the corpus's source database in a folder of its own, removed at the end.
class Arbeitsordner {
public:
    Arbeitsordner() : pfad_(fs::temp_directory_path() / ("tessaluma-bench-paket-" + basis::neueUuid())) {
        const char* korpus = std::getenv("TESSALUMA_KORPUS_BESTAND");
        if (!korpus || !fs::is_regular_file(fs::path(korpus) / "normen-bund.sqlite3")) return;
        fs::create_directories(bestand());
        fs::copy_file(fs::path(korpus) / "normen-bund.sqlite3", bestand() / "normen-bund.sqlite3");
        bereit_ = true;
    }
    ~Arbeitsordner() {
        std::error_code ignoriert;
        fs::remove_all(pfad_, ignoriert);
    }

    bool bereit() const { return bereit_; }
    fs::path bestand() const { return pfad_ / "bestand"; }
    fs::path ziel() const { return pfad_ / "ziel"; }

private:
    fs::path pfad_;
    bool bereit_ = false;
};

Arbeitsordner& ordner() {
    static Arbeitsordner einer;
    return einer;
}

// Decodes the package as installation does, piece by piece, and compares each piece with the
// library; ends the program when they differ or the decoder refuses the stream.
void paketPruefen(const fs::path& paket, const fs::path& bibliothek) {
    const auto strom = basis::dateiLesen(paket);
    std::ifstream original(bibliothek, std::ios::binary);
    std::string fehler = !strom ? "Paket nicht lesbar" : !original ? "Bibliothek nicht lesbar" : "";
    if (fehler.empty()) {
        std::string vergleich;
        std::uint64_t pos = 0;
        try {
            basis::lzfse::dekodieren(*strom, static_cast<std::size_t>(-1), [&](std::string_view teil, std::size_t) {
                vergleich.resize(teil.size());
                original.read(vergleich.data(), static_cast<std::streamsize>(teil.size()));
                if (fehler.empty() && (static_cast<std::size_t>(original.gcount()) != teil.size() || teil != vergleich))
                    fehler = "Abweichung im Stück ab Byte " + std::to_string(pos);
                pos += teil.size();
            });
        } catch (const basis::lzfse::Fehler& e) {
            fehler = std::string(e.what()) + " nach " + std::to_string(pos) + " Bytes";
        }
        if (fehler.empty() && original.peek() != std::ifstream::traits_type::eof())
            fehler = "entpackt nur " + std::to_string(pos) + " Bytes";
    }
    if (!fehler.empty()) {
        std::cerr << "FEHLER: " << paket.string() << " entpackt nicht zu " << bibliothek.string() << ": " << fehler
                  << std::endl;
        std::exit(EXIT_FAILURE);
    }
}

void Paket(benchmark::State& state) {
    if (!ordner().bereit()) {
        state.SkipWithError("TESSALUMA_KORPUS_BESTAND fehlt");
        return;
    }
    bool ausgeliefert = false;
    for (auto _ : state) {
        std::ostringstream aus;
        const int rueckgabe =
            tooling::paketBauen({.bestand = ordner().bestand(), .ziel = ordner().ziel(), .teilbestand = true}, aus);
        // A finding not in order (the corpus is older than today, so laws past their own end are
        // found) stops only the shipping; merge, pack and check ran in full.
        ausgeliefert = rueckgabe == 0;
        state.counters["ausgeliefert"] = ausgeliefert ? 1 : 0;
    }
    // A package not shipped is gone; `Pruefe` packs the same library and compares that one.
    if (ausgeliefert) paketPruefen(ordner().ziel() / "normen.sqlite3.lzfse", ordner().bestand() / "normen.sqlite3");
}
BENCHMARK(Paket)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();

void Pruefe(benchmark::State& state) {
    if (!ordner().bereit()) {
        state.SkipWithError("TESSALUMA_KORPUS_BESTAND fehlt");
        return;
    }
    const auto bibliothek = ordner().bestand() / "normen.sqlite3";
    if (!fs::exists(bibliothek)) tooling::buendeln(ordner().bestand(), bibliothek);
    // The package and its manifest as paket writes them, so that the check hashes the package too.
    const auto paket = ordner().ziel() / "normen.sqlite3.lzfse";
    const auto manifest = ordner().ziel() / "bibliothek.json";
    fs::create_directories(ordner().ziel());
    basis::lzfse::dateiVerpacken(bibliothek, paket);
    paketPruefen(paket, bibliothek);
    library::BibliothekManifest angaben;
    angaben.version = "1";
    angaben.quellen = {{"bund", library::BibliothekStand::zaehlen(bibliothek).normen}};
    const auto summe = library::BibliothekManifest::dateiPruefsumme(paket);
    angaben.groesse = static_cast<std::int64_t>(summe.bytes);
    angaben.sha256 = summe.hex;
    basis::dateiAtomarSchreiben(manifest, angaben.jsonDaten());

    namespace pruefung = tooling::Bestandspruefung;
    for (auto _ : state) {
        const auto ergebnis = pruefung::pruefe(bibliothek, paket, manifest, pruefung::stichproben());
        benchmark::DoNotOptimize(ergebnis.befunde.size());
    }
}
BENCHMARK(Pruefe)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
