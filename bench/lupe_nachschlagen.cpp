// From the magnifier's click to the shown result panel, on a real X server (run under xvfb-run
// with QT_QPA_PLATFORM=xcb and OMP_THREAD_LIMIT=1): a 1200 × 136 lens over four rendered lines
// holding "§ 823 Abs. 1 BGB", the real capture, four warmed Tesseract engines, the parser, the real
// library and the panel. The stages are reported as counters in milliseconds. And the clipboard
// lookup of "§ 823 Abs. 1 BGB" up to the shown panel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "basis/vorgaben.h"
#include "bench/anwendung.h"
#include "citations/norm_parser.h"
#include "plattform/fake/fake_hinweise.h"
#include "plattform/fake/fake_neustart.h"
#include "plattform/x11/x11_aufnahmeerlaubnis.h"
#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "plattform/x11/x11_tastengriffe.h"
#include "scanner/ablauf/scanner_controller.h"
#include "scanner/bildschirmleser.h"
#include "scanner/normaufloesung.h"
#include "scanner/screen_text_reader.h"
#include "scanner/tesseract/tesseract_erkenner.h"
#include "scanner/views/scanner_overlay_window.h"
#include "testhilfe/echte_bibliothek.h"

namespace {

using Uhr = std::chrono::steady_clock;

double ms(Uhr::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Four lines of a commentary on a white page a little larger than the lens, so that the lens
// holds nothing but the page.
QPixmap seite() {
    QPixmap bild(1240, 176);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    QFont schrift("DejaVu Serif");
    schrift.setPixelSize(15);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    const QStringList zeilen{
        QString::fromUtf8("Der Geschädigte kann den Schädiger nach § 823 Abs. 1 BGB in Anspruch nehmen, wenn dieser"),
        QString::fromUtf8(
            "vorsätzlich oder fahrlässig das Leben, den Körper, die Gesundheit oder die Freiheit verletzt"),
        QString::fromUtf8("hat. Die Ersatzpflicht umfasst den daraus entstehenden Schaden; ein Mitverschulden mindert"),
        QString::fromUtf8("sie nach den allgemeinen Regeln, ohne sie stets ganz auszuschließen."),
    };
    for (int i = 0; i < zeilen.size(); ++i) maler.drawText(QPointF(32, 46 + i * 30), zeilen[i]);
    return bild;
}

// Everything made once: the page on screen, the engines warmed, the controller over the real library.
struct Aufbau {
    Aufbau() {
        seiteFenster.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        seiteFenster.setPixmap(seite());
        seiteFenster.setGeometry(20, 280, 1240, 176);
        seiteFenster.show();
        erkenner->verfuegbar();
        warten([] { return false; }, 300);
    }
    static bool warten(const std::function<bool()>& bedingung, int msZeit) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < msZeit) QApplication::processEvents(QEventLoop::AllEvents, 5);
        return bedingung();
    }

    QLabel seiteFenster;
    plattform::x11::X11Tastengriffe griffe;
    scanner::HotkeyTabelle tabelle{griffe};
    basis::SpeicherVorgaben vorgaben;
    plattform::x11::X11Aufnahmeerlaubnis erlaubnis;
    plattform::FakeNeustart neustart;
    plattform::FakeHinweise hinweise;
    std::shared_ptr<plattform::Bildschirmaufnahme> aufnahme = std::make_shared<plattform::x11::X11Bildschirmaufnahme>();
    std::shared_ptr<scanner::TesseractErkenner> erkenner = std::make_shared<scanner::TesseractErkenner>(4);
    scanner::ScannerController c{testhilfe::echteBibliothek(), scanner::ScannerUmgebung{.hotkeys = tabelle,
                                                                                        .vorgaben = vorgaben,
                                                                                        .erlaubnis = erlaubnis,
                                                                                        .neustart = neustart,
                                                                                        .hinweise = hinweise,
                                                                                        .aufnahme = aufnahme,
                                                                                        .erkenner = erkenner}};
};

// Ended before the application object: the windows and grabs must not outlive it, and no engine
// may still be starting when main returns.
std::unique_ptr<Aufbau> geteilterAufbau;

Aufbau& aufbau() {
    if (!geteilterAufbau) geteilterAufbau = std::make_unique<Aufbau>();
    return *geteilterAufbau;
}

void BM_KlickBisPanel(benchmark::State& state) {
    auto& a = aufbau();
    if (!std::getenv("OMP_THREAD_LIMIT") || QGuiApplication::platformName() != "xcb") {
        state.SkipWithError("run under xvfb-run with QT_QPA_PLATFORM=xcb and OMP_THREAD_LIMIT=1");
        return;
    }
    auto& c = a.c;
    // The stages of the last click, filled by the read below: the same steps as the screen reader,
    // with a clock between them.
    Uhr::time_point klick, erfassenBeginn, erfassenEnde, erkanntEnde, angezeigt;
    c.lesen = [&](const QRectF& lens, scanner::LeseFertig fertig) {
        a.aufnahme->abgleichen();
        QTimer::singleShot(scanner::kBildruhe, [&, lens, fertig] {
            erfassenBeginn = Uhr::now();
            auto erfasst = scanner::ScreenTextReader::erfassen(lens, *a.aufnahme);
            erfassenEnde = Uhr::now();
            if (auto* fehler = std::get_if<scanner::ReadResult>(&erfasst)) {
                fertig(*fehler);
                return;
            }
            auto ergebnis = scanner::ScreenTextReader::auswerten(std::get<0>(erfasst), *a.erkenner);
            erkanntEnde = Uhr::now();
            fertig(ergebnis);
        });
    };
    bool gezeigt = false;
    c.onAnzeige = [&] {
        angezeigt = Uhr::now();
        gezeigt = true;
    };
    double settle = 0, capture = 0, recognition = 0, rest = 0, parse = 0, lookup = 0;
    const QPoint mitte = a.seiteFenster.geometry().center();
    for (auto _ : state) {
        state.PauseTiming();
        c.panelVerbergen();
        c.starten();
        auto* overlay = c.overlays.front().data();
        overlay->mausposition = [mitte] { return mitte; };
        overlay->model().setSize({1200, 136});
        overlay->followMouse();
        gezeigt = false;
        state.ResumeTiming();

        klick = Uhr::now();
        overlay->select();
        if (!Aufbau::warten([&] { return gezeigt; }, 10000)) {
            state.SkipWithError("no result shown");
            break;
        }
        state.PauseTiming();
        settle += ms(erfassenBeginn - klick);
        capture += ms(erfassenEnde - erfassenBeginn);
        recognition += ms(erkanntEnde - erfassenEnde);
        rest += ms(angezeigt - erkanntEnde);
        // Parse and lookup once more on their own, to split the rest of the road.
        const auto& l = *c.letztesLeseergebnis;
        const auto p0 = Uhr::now();
        const auto zitate = citations::NormParser::parse(l.text);
        const auto p1 = Uhr::now();
        scanner::Normaufloesung(c.importer(), c.dbPfad, a.vorgaben).zitateNachschlagen(zitate);
        const auto p2 = Uhr::now();
        parse += ms(p1 - p0);
        lookup += ms(p2 - p1);
        if (c.panel().contentModel().entries().empty() ||
            c.panel().contentModel().entries().front().label != "§ 823 BGB") {
            state.SkipWithError("wrong result");
        }
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["settle_ms"] = settle / n;
    state.counters["capture_ms"] = capture / n;
    state.counters["recognition_ms"] = recognition / n;
    state.counters["parse_ms"] = parse / n;
    state.counters["lookup_ms"] = lookup / n;
    state.counters["show_ms"] = (rest - parse - lookup) / n;
    c.panelVerbergen();
}
BENCHMARK(BM_KlickBisPanel)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->UseRealTime();

void BM_ZwischenablageBisPanel(benchmark::State& state) {
    auto& c = aufbau().c;
    c.pasteboardLesen = [] { return std::optional<std::string>("§ 823 Abs. 1 BGB"); };
    for (auto _ : state) {
        c.zwischenablageNachschlagen();
        if (!c.panel().isVisible() || c.panel().contentModel().entries().empty()) state.SkipWithError("not shown");
        state.PauseTiming();
        c.panelVerbergen();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZwischenablageBisPanel)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::mitAnwendung<QApplication>(argc, argv, nullptr, [] { geteilterAufbau.reset(); });
}
