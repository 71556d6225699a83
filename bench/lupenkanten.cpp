// Where the lens's edges fall on running text: every placement of a four-row lens (1200 × 136
// points) against a row, in the recognition corpus's fonts and FreeSerif at 13, 16 and 20 px, light
// and dark, on screens of one and two pixels per point, read through the real capture, recognition,
// repairs and parser. Counters per placement: the citations of the rows the lens holds whole, those
// read back, and wrong records (a citation that no row under the lens holds, whole or cut); each
// wrong record is printed, and with TESSALUMA_LUPENKANTEN_VERLOREN=1 each citation not read back.
// Run with OMP_THREAD_LIMIT=1; TESSALUMA_LUPENKANTEN_SCHRIFTEN="DejaVu Serif,Noto Sans" narrows the
// fonts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/anwendung.h"
#include "bench/lupenlesungen.h"
#include "scanner/tesseract/tesseract_erkenner.h"
#include "testhilfe/zeilen_unter_der_lupe.h"

namespace {

using testhilfe::GesetzteZeilen;

const std::vector<std::string> kZeilen = {
    "Der Anspruch folgt aus § 823 Abs. 1 BGB in Verbindung mit § 249 BGB.",
    "Nach §§ 280, 281 BGB kann der Gläubiger Schadensersatz statt der Leistung verlangen.",
    "Art. 6 Abs. 1 lit. f DSGVO erlaubt die Verarbeitung zur Wahrung berechtigter Interessen.",
    "Im Übrigen gilt § 280 Abs. 1 BGB entsprechend für den Schuldner.",
    "Die Frist ergibt sich aus § 195 BGB und beginnt nach § 199 Abs. 1 Nr. 2 BGB.",
    "Art. 3 Abs. 1 GG verbietet die Ungleichbehandlung wesentlich gleicher Sachverhalte.",
    "Die Strafbarkeit des Betrugs folgt aus § 263 Abs. 1 StGB.",
    "Über die Kosten entscheidet das Gericht nach § 92 Abs. 2 ZPO; die Vorschriften gelten.",
    "Der Schuldner ist nach § 242 ff. BGB verpflichtet, die Leistung so zu bewirken.",
    "Nach § 35 S. 1 VwVfG ist ein Verwaltungsakt jede hoheitliche Maßnahme.",
    "Ein Widerspruch ist nach § 70 Abs. 1 VwGO innerhalb eines Monats zu erheben.",
    "Die Vorschriften der §§ 929 ff. BGB regeln die Übereignung beweglicher Sachen.",
};
const int kZeilenzahl = static_cast<int>(kZeilen.size());

std::vector<std::string> schriften() {
    std::vector<std::string> liste = {"DejaVu Serif", "DejaVu Sans", "Liberation Serif", "Liberation Sans",
                                      "FreeSans",     "FreeSerif",   "Noto Sans",        "Noto Serif"};
    if (const char* wahl = std::getenv("TESSALUMA_LUPENKANTEN_SCHRIFTEN")) {
        liste.clear();
        std::string rest = wahl;
        for (std::size_t komma; (komma = rest.find(',')) != std::string::npos; rest.erase(0, komma + 1))
            liste.push_back(rest.substr(0, komma));
        liste.push_back(rest);
    }
    return liste;
}

std::unique_ptr<scanner::TesseractErkenner> geteilterErkenner;

// A placement: the lenses for row `i` of a page, none where it has no such place.
using Platzierung = std::function<std::vector<QRect>(const GesetzteZeilen&, int i)>;

void messen(benchmark::State& state, const Platzierung& platzierung, double dichte, bool dunkel) {
    if (!std::getenv("OMP_THREAD_LIMIT")) {
        state.SkipWithError("OMP_THREAD_LIMIT=1 is not set");
        return;
    }
    if (!geteilterErkenner) geteilterErkenner = std::make_unique<scanner::TesseractErkenner>(4);
    geteilterErkenner->verfuegbar();
    const bool verloreneZeigen = std::getenv("TESSALUMA_LUPENKANTEN_VERLOREN") != nullptr;
    int platzierungen = 0, erwartet = 0, gelesen = 0, falsch = 0;
    for (auto _ : state) {
        std::vector<bench::Lupenauftrag> auftraege;
        for (const auto& name : schriften()) {
            for (const int groesse : {13, 16, 20}) {
                auto s = std::make_shared<GesetzteZeilen>(testhilfe::zeilenSetzen(name, groesse, kZeilen, dichte, dunkel));
                for (int i = 0; i < kZeilenzahl; ++i) {
                    for (const QRect& lupe : platzierung(*s, i))
                        auftraege.push_back({s, lupe, name + " " + std::to_string(groesse) + " px, row " + std::to_string(i)});
                }
            }
        }
        const auto abgleiche = bench::lupenLesen(auftraege, *geteilterErkenner, verloreneZeigen);
        platzierungen += static_cast<int>(auftraege.size());
        for (const auto& a : abgleiche) {
            erwartet += static_cast<int>(a.erwartet.size());
            gelesen += static_cast<int>(a.erwartet.size() - a.verloren.size());
            falsch += static_cast<int>(a.falsch.size());
        }
    }
    state.counters["placements"] = platzierungen;
    state.counters["expected"] = erwartet;
    state.counters["read"] = gelesen;
    state.counters["wrong"] = falsch;
    state.counters["percent"] = 100.0 * gelesen / std::max(1, erwartet);
}

// Rows with four whole rows' room below (top edge) or above (bottom edge).
Platzierung oben(int versatz) {
    return [versatz](const GesetzteZeilen& s, int i) -> std::vector<QRect> {
        if (i + 4 >= kZeilenzahl) return {};
        return {testhilfe::lupeOben(s, i, versatz)};
    };
}

Platzierung unten(int versatz) {
    return [versatz](const GesetzteZeilen& s, int i) -> std::vector<QRect> {
        if (i < 4) return {};
        return {testhilfe::lupeUnten(s, i, versatz)};
    };
}

// Across the first row's "§ 823" from the left, across its "823" from the right.
Platzierung seitlich(bool rechts) {
    return [rechts](const GesetzteZeilen& s, int i) -> std::vector<QRect> {
        if (i != 0) return {};
        return testhilfe::lupenQuer(s, 0, rechts ? "823" : "§ 823", rechts);
    };
}

void registrieren() {
    for (const double dichte : {1.0, 2.0}) {
        for (const bool dunkel : {false, true}) {
            const std::string art = std::string(dichte == 1.0 ? "1x" : "2x") + (dunkel ? "/dark" : "/light");
            const auto dazu = [&](const std::string& name, Platzierung p) {
                benchmark::RegisterBenchmark(("Lupenkante/" + art + "/" + name).c_str(),
                                             [p, dichte, dunkel](benchmark::State& st) { messen(st, p, dichte, dunkel); })
                    ->Iterations(1)
                    ->Unit(benchmark::kSecond);
            };
            dazu("centred", [](const GesetzteZeilen& s, int i) { return std::vector{testhilfe::lupeMittig(s, i)}; });
            dazu("top_touch", oben(0));
            dazu("top_room1", oben(-1));
            dazu("top_cut1", oben(1));
            dazu("top_cut2", oben(2));
            dazu("bottom_touch", unten(0));
            dazu("bottom_room1", unten(-1));
            dazu("bottom_cut1", unten(1));
            dazu("bottom_cut2", unten(2));
            dazu("left_cut", seitlich(false));
            dazu("right_cut", seitlich(true));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registrieren();
    return bench::mitAnwendung<QGuiApplication>(argc, argv, "offscreen", [] { geteilterErkenner.reset(); });
}
