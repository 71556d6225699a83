// `ZeduviRerivodoro bauen` over the whole federal portal export (6,704 laws), unpacked once into a
// temporary folder. One iteration; reported besides the wall time: documents read, skipped and
// failed, norms written, the process's peak memory and the size of the database file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "basis/uuid.h"
#include "tooling/treiber.h"

namespace {

namespace fs = std::filesystem;

// Owns one temporary folder holding both the unpacked XML and the database built from it, so that
// removing `ordner_` clears both. `bestand()` only names a path; the constructor creates no more
// than `xml`.
class Korpus {
public:
    // tar's `-C` needs an existing folder, so `xml` is created before the command runs. If tar
    // ends with anything but 0, `bereit_` stays false and the benchmark skips itself.
    Korpus() : ordner_(fs::temp_directory_path() / ("tessaluma-bench-" + basis::neueUuid())) {
        fs::create_directories(ordner_ / "xml");
        const std::string befehl = "tar -xJf '" + (fs::path(TESSALUMA_TESTDATEN) / "gii-alle.tar.xz").string() +
                                   "' -C '" + (ordner_ / "xml").string() + "'";
        bereit_ = std::system(befehl.c_str()) == 0;
    }
    ~Korpus() {
        // With an error code `remove_all` reports failure instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignoriert;
        fs::remove_all(ordner_, ignoriert);
    }
    bool bereit() const { return bereit_; }
    fs::path xml() const { return ordner_ / "xml"; }
    fs::path bestand() const { return ordner_ / "bestand"; }

private:
    fs::path ordner_;
    bool bereit_ = false;
};

// The number written right before the words, as in "3491 Normen geschrieben"; -1 when none is.
double zahlNach(const std::string& text, const std::string& muster) {
    // The leading blank is part of the search, so `stelle` lies right behind the last digit: in
    // "12 übersprungen" it is 2, `anfang` walks back to 0 and the result is 12. A match without a
    // digit before it is passed over for the next one.
    const std::string gesucht = " " + muster;
    for (auto stelle = text.find(gesucht); stelle != std::string::npos; stelle = text.find(gesucht, stelle + 1)) {
        auto anfang = stelle;
        while (anfang > 0 && std::isdigit(static_cast<unsigned char>(text[anfang - 1])) != 0) --anfang;
        if (anfang < stelle) return std::stod(text.substr(anfang, stelle - anfang));
    }
    return -1;
}

void BM_BauenGanzesKorpus(benchmark::State& state) {
    static Korpus korpus;
    if (!korpus.bereit()) {
        state.SkipWithError("gii-alle.tar.xz konnte nicht entpackt werden");
        return;
    }
    std::string ausgabe;
    int rueckgabe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A database of an earlier iteration goes outside the measured time; a folder that does
        // not exist yet is no error here.
        fs::remove_all(korpus.bestand());
        state.ResumeTiming();
        std::ostringstream aus, fehler;
        // `hardware_concurrency()` may return 0 when the number is unknown, hence at least one
        // thread.
        rueckgabe =
            tooling::treiber({"bauen", "--quellen", "bund", "--xml", korpus.xml().string(), "--bestand",
                              korpus.bestand().string(), "--threads", std::to_string(std::max(1u, std::thread::hardware_concurrency()))},
                             aus, fehler);
        ausgabe = aus.str();
    }
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    state.counters["rueckgabe"] = rueckgabe;
    state.counters["gelesen"] = zahlNach(ausgabe, "Dokumente gelesen");
    state.counters["uebersprungen"] = zahlNach(ausgabe, "übersprungen");
    state.counters["fehlgeschlagen"] = zahlNach(ausgabe, "fehlgeschlagen");
    state.counters["normen"] = zahlNach(ausgabe, "Normen geschrieben");
    state.counters["gesetze"] = zahlNach(ausgabe, "Gesetze");
    // Linux gives `ru_maxrss` in KiB, so 1024 makes it MiB. `RUSAGE_SELF` leaves out the tar
    // process.
    state.counters["spitze_MiB"] = static_cast<double>(nutzung.ru_maxrss) / 1024.0;
    state.counters["datei_MiB"] =
        static_cast<double>(fs::file_size(korpus.bestand() / "normen-bund.sqlite3")) / (1024.0 * 1024.0);
}
// Real time, because CPU time of the calling thread would leave out the work of other threads.
BENCHMARK(BM_BauenGanzesKorpus)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
