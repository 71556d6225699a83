// The magnifier over running text as a user meets it: lines that go on beyond both sides of the
// lens, the lens at its default size (260 × 34 points) and at four rows (1100 × 136), centred on a
// citation and moved by steps to either side while the citation stays wholly inside; on a page
// alone, and on a page beside the desktop's dark ground that the lens reaches onto; and with its
// left or right side through each digit of each citation, where the other citations inside count. The pages are
// shown by a window on the X server and read back by the program's own capture (run under xvfb-run
// with a large screen, e.g. -screen 0 5000x3200x24; QT_SCALE_FACTOR=2 for a screen of two pixels
// per point); with QT_QPA_PLATFORM=offscreen they are rendered into pictures instead. Every read
// goes through the real capture's cut and scaling, recognition, repairs and parser.
//
// Counters per kind: placements, the citations wholly inside the lens ("expected"), those read
// back, and wrong records (a citation that no line under the lens holds); the same per font size
// on standard output, and each wrong record. TESSALUMA_LAUFTEXT_VERLOREN=1 prints each citation not
// read back, and TESSALUMA_LAUFTEXT_SEITEN=<folder> keeps the pages' pictures there; TESSALUMA_LAUFTEXT_SCHRIFTEN="DejaVu Serif,Noto Sans" and
// TESSALUMA_LAUFTEXT_GROESSEN="16,20" narrow the pages. Run with OMP_THREAD_LIMIT=1.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/anwendung.h"
#include "bench/lupenlesungen.h"
#include "scanner/tesseract/tesseract_erkenner.h"
#include "testhilfe/seite_auf_dem_schirm.h"
#include "testhilfe/zeilen_unter_der_lupe.h"

namespace {

using testhilfe::GesetzteZeilen;

// Sentences of decisions and articles, each with citations, some beside amounts and marginal numbers.
const std::vector<std::string> kSaetze = {
    "Der Anspruch folgt aus § 823 Abs. 1 BGB und ist fällig.",
    "Nach Art. 3 Abs. 1 GG ist das unzulässig.",
    "Der Widerspruch ist nach § 70 Abs. 1 VwGO unverzüglich zu erheben.",
    "Die Frist ergibt sich aus § 195 BGB und beginnt nach § 199 Abs. 1 Nr. 2 BGB erst später.",
    "Nach §§ 280, 281 BGB kann der Gläubiger Schadensersatz verlangen.",
    "Die Verarbeitung ist nach Art. 6 Abs. 1 lit. f DSGVO rechtmäßig.",
    "Die Strafbarkeit folgt aus § 263 Abs. 1 StGB wegen Betrugs.",
    "Über die Kosten entscheidet das Gericht nach § 92 Abs. 2 ZPO im Urteil.",
    "Nach § 433 Abs. 2 BGB ist der Käufer zur Zahlung verpflichtet.",
    "Die Einziehung folgt aus §§ 73, 73c StGB.",
    "Dies gilt nach § 35 S. 1 VwVfG für jeden Verwaltungsakt.",
    "Die Übereignung richtet sich nach §§ 929 ff. BGB im Einzelnen.",
    "Die Gesellschaft entsteht nach § 11 Abs. 1 GmbHG erst mit der Eintragung.",
    "Die Kündigung ist nach § 626 Abs. 2 S. 1 BGB binnen zwei Wochen zu erklären.",
    "Streitwert: 85 000, 12 000 und 3 000 Euro (§ 3 ZPO).",
    "Vgl. Rn. 58 12, 13 und § 242 BGB sowie Tz. 58 12, 13 der Akte.",
};

// Running text around them, without citations, amounts or numbers.
const std::vector<std::string> kDavor = {
    "Die Beklagte hat die Forderung in der mündlichen Verhandlung bestritten und sich auf Verjährung berufen.",
    "Das Berufungsgericht hat diese Frage offengelassen, weil es auf sie im Ergebnis nicht ankam.",
    "Im Schrifttum wird die Auffassung vertreten, die Regelung sei eng auszulegen und nicht erweiterbar.",
    "Der Kläger macht geltend, die Behörde habe den Sachverhalt nur unzureichend aufgeklärt und gewürdigt.",
};
const std::vector<std::string> kDanach = {
    "Diese Auslegung entspricht dem Wortlaut und dem Zweck der Vorschrift, wie der Senat bereits entschieden hat.",
    "Die Revision rügt ohne Erfolg, das Gericht habe wesentliche Umstände des Einzelfalls übersehen und verkannt.",
    "Eine abweichende Beurteilung ist auch nicht aus Gründen des Vertrauensschutzes geboten oder naheliegend.",
    "Weitere Feststellungen sind nicht zu erwarten, sodass der Senat in der Sache selbst entscheiden kann.",
};

enum class Lage { Frei, DesktopLinks, DesktopRechts };

std::vector<std::string> zeilen(Lage lage) {
    std::vector<std::string> liste;
    for (std::size_t i = 0; i < kSaetze.size(); ++i) {
        const std::string& davor = kDavor[i % kDavor.size()];
        const std::string& danach = kDanach[(i + 1) % kDanach.size()];
        if (lage == Lage::Frei) liste.push_back(davor + " " + kSaetze[i] + " " + danach);
        if (lage == Lage::DesktopLinks) liste.push_back(kSaetze[i] + " " + danach);
        if (lage == Lage::DesktopRechts) liste.push_back(davor + " " + kSaetze[i]);
    }
    return liste;
}

std::vector<std::string> liste(const char* umgebung, std::vector<std::string> vorgabe) {
    const char* wahl = std::getenv(umgebung);
    if (!wahl) return vorgabe;
    std::vector<std::string> ergebnis;
    std::stringstream rest(wahl);
    for (std::string teil; std::getline(rest, teil, ',');) ergebnis.push_back(teil);
    return ergebnis;
}

std::unique_ptr<scanner::TesseractErkenner> geteilterErkenner;

double dichte() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    return schirm ? schirm->devicePixelRatio() : 1.0;
}

GesetzteZeilen seiteFuer(const std::string& schrift, int groesse, Lage lage, bool dunkel) {
    testhilfe::Seitenlage seitenlage;
    seitenlage.breite = 2400;
    if (lage == Lage::DesktopLinks) seitenlage.seiteVon = 300, seitenlage.seiteBis = 2400;
    if (lage == Lage::DesktopRechts) seitenlage.seiteVon = 0, seitenlage.seiteBis = 2100, seitenlage.rechtsbuendig = true;
    auto seite = testhilfe::zeilenSetzen(schrift, groesse, zeilen(lage), dichte(), dunkel, seitenlage);
    if (QGuiApplication::platformName() == "xcb") seite = testhilfe::aufDemSchirm(seite);
    if (const char* ordner = std::getenv("TESSALUMA_LAUFTEXT_SEITEN"))
        seite.bild.save(QString::fromUtf8(ordner) + "/" + QString::fromStdString(schrift) + "-" + QString::number(groesse) +
                        (dunkel ? "-dunkel" : "-hell") + "-" + QString::number(static_cast<int>(lage)) + ".png");
    return seite;
}

struct Zaehler {
    int platzierungen = 0, erwartet = 0, gelesen = 0, falsch = 0;
    void dazu(const testhilfe::Abgleich& a) {
        ++platzierungen;
        erwartet += static_cast<int>(a.erwartet.size());
        gelesen += static_cast<int>(a.erwartet.size() - a.verloren.size());
        falsch += static_cast<int>(a.falsch.size());
    }
};

// Where the lenses go: around each citation, moved by steps, or with a side through each digit of
// its numbers.
enum class Art { Um, LinksDurch, RechtsDurch };

void messen(benchmark::State& state, const std::string& titel, QSizeF lupe, std::vector<double> versaetze, Lage lage, bool dunkel,
            Art art) {
    if (!std::getenv("OMP_THREAD_LIMIT")) {
        state.SkipWithError("OMP_THREAD_LIMIT=1 is not set");
        return;
    }
    if (!geteilterErkenner) geteilterErkenner = std::make_unique<scanner::TesseractErkenner>(4);
    geteilterErkenner->verfuegbar();
    const bool verloreneZeigen = std::getenv("TESSALUMA_LAUFTEXT_VERLOREN") != nullptr;
    const auto schriften = liste("TESSALUMA_LAUFTEXT_SCHRIFTEN", {"DejaVu Serif", "DejaVu Sans", "Liberation Serif",
                                                                 "Liberation Sans", "Noto Serif", "Noto Sans",
                                                                 "FreeSerif", "FreeSans"});
    const auto groessen = liste("TESSALUMA_LAUFTEXT_GROESSEN", {"13", "15", "16", "18", "20", "22", "24"});
    Zaehler gesamt;
    std::map<int, Zaehler> jeGroesse;
    for (auto _ : state) {
        std::vector<bench::Lupenauftrag> auftraege;
        std::vector<int> groesseJeAuftrag;
        for (const auto& name : schriften) {
            for (const auto& g : groessen) {
                const int groesse = std::stoi(g);
                auto s = std::make_shared<GesetzteZeilen>(seiteFuer(name, groesse, lage, dunkel));
                if (s->bild.isNull()) {
                    state.SkipWithError("the page could not be shown and read back");
                    return;
                }
                for (int i = 0; i < static_cast<int>(s->zeilen.size()); ++i) {
                    for (const auto& zitat : s->zitate[i]) {
                        const auto lupen = art == Art::Um ? testhilfe::lupenUm(*s, i, zitat, lupe, versaetze)
                                                          : testhilfe::lupenDurchZiffern(*s, i, zitat, lupe, art == Art::RechtsDurch);
                        for (const QRect& l : lupen) {
                            auftraege.push_back({s, l, name + " " + g + " px, " + zitat.beschreibung + ", lens at " +
                                                           std::to_string(l.x()) + "," + std::to_string(l.y())});
                            groesseJeAuftrag.push_back(groesse);
                        }
                    }
                }
            }
        }
        const auto abgleiche = bench::lupenLesen(auftraege, *geteilterErkenner, verloreneZeigen);
        for (std::size_t k = 0; k < auftraege.size(); ++k) {
            gesamt.dazu(abgleiche[k]);
            jeGroesse[groesseJeAuftrag[k]].dazu(abgleiche[k]);
        }
    }
    state.counters["placements"] = gesamt.platzierungen;
    state.counters["expected"] = gesamt.erwartet;
    state.counters["read"] = gesamt.gelesen;
    state.counters["wrong"] = gesamt.falsch;
    state.counters["percent"] = 100.0 * gesamt.gelesen / std::max(1, gesamt.erwartet);
    std::cout << titel << ":";
    for (const auto& [groesse, z] : jeGroesse)
        std::cout << " " << groesse << " px " << z.gelesen << "/" << z.erwartet << " (" << z.falsch << " wrong)";
    std::cout << std::endl;
}

void registrieren() {
    struct Lupe {
        const char* name;
        QSizeF groesse;
        std::vector<double> versaetze;
    };
    const std::vector<Lupe> lupen = {{"default", {260, 34}, {-18, -12, -6, 0, 6, 12, 18}},
                                     {"four_rows", {1100, 136}, {-18, 0, 18}}};
    for (const auto& lupe : lupen) {
        for (const bool dunkel : {false, true}) {
            const auto dazu = [&](const std::string& name, Lage lage, Art art) {
                const std::string titel = std::string("Lauftext/") + lupe.name + "/" + (dunkel ? "dark" : "light") + "/" + name;
                benchmark::RegisterBenchmark(titel.c_str(), [titel, lupe, lage, dunkel, art](benchmark::State& st) {
                    messen(st, titel, lupe.groesse, lupe.versaetze, lage, dunkel, art);
                })->Iterations(1)->Unit(benchmark::kSecond);
            };
            dazu("page", Lage::Frei, Art::Um);
            dazu("desktop_left", Lage::DesktopLinks, Art::Um);
            dazu("desktop_right", Lage::DesktopRechts, Art::Um);
            dazu("left_side_through_numbers", Lage::Frei, Art::LinksDurch);
            dazu("right_side_through_numbers", Lage::Frei, Art::RechtsDurch);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registrieren();
    return bench::mitAnwendung<QApplication>(argc, argv, nullptr, [] { geteilterErkenner.reset(); });
}
