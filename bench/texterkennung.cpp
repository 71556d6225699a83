// Recognition and composition of a four-line lens (1200 × 136 points, DejaVu Serif 15 px) with
// warmed engines, the same for a paragraph wrapped into three lines whose capture begins with
// two black rows (the lens reached past the page), and the capture of such a lens from the X server. Run with
// OMP_THREAD_LIMIT=1 in the environment, as the program does; the capture case needs a display (xvfb-run).
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "bench/anwendung.h"
#include "plattform/fake/fake_bildschirmaufnahme.h"
#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"
#include "scanner/tesseract/tesseract_erkenner.h"
#include "testhilfe/umbrochener_absatz.h"

namespace {

QImage seite() {
    const double f = scanner::ScreenTextReader::kVergroesserungBeiEinfacherDichte;
    QImage bild(static_cast<int>(1200 * f), static_cast<int>(136 * f), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.scale(f, f);
    QFont schrift("DejaVu Serif");
    schrift.setPixelSize(15);
    maler.setFont(schrift);
    const char* zeilen[] = {
        "Wer vorsätzlich oder fahrlässig das Leben, den Körper, die Gesundheit, die Freiheit,",
        "das Eigentum oder ein sonstiges Recht eines anderen widerrechtlich verletzt, ist nach",
        "§ 823 Abs. 1 BGB dem anderen zum Ersatz des daraus entstehenden Schadens verpflichtet.",
        "Die gleiche Verpflichtung trifft denjenigen, welcher gegen ein Gesetz verstößt.",
    };
    for (int i = 0; i < 4; ++i) maler.drawText(QPointF(12, 26 + i * 30), QString::fromUtf8(zeilen[i]));
    return bild;
}

// Made by the first read and ended before main returns: an engine still starting then would go on
// inside the library while the library's own caches are torn down at exit.
std::unique_ptr<scanner::TesseractErkenner> geteilterErkenner;

void lesenMessen(benchmark::State& state, const QImage& bild) {
    if (!std::getenv("OMP_THREAD_LIMIT")) {
        state.SkipWithError("OMP_THREAD_LIMIT=1 is not set");
        return;
    }
    if (!geteilterErkenner) geteilterErkenner = std::make_unique<scanner::TesseractErkenner>(4);
    auto& erkenner = *geteilterErkenner;
    erkenner.verfuegbar();
    plattform::FakeBildschirmaufnahme aufnahme;
    aufnahme.liste = {plattform::Bildschirm{QRectF(0, 0, 1920, 1080), 1.0, 0u}};
    aufnahme.bild = bild;
    for (auto _ : state) {
        auto ergebnis = scanner::ScreenTextReader::lesen(QRectF(100, 500, 1200, 136), aufnahme, erkenner);
        if (!std::holds_alternative<scanner::Reading>(ergebnis)) state.SkipWithError("no text");
        benchmark::DoNotOptimize(ergebnis);
    }
}

void BM_VierZeilenLesen(benchmark::State& state) {
    lesenMessen(state, seite());
}
BENCHMARK(BM_VierZeilenLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UmbrochenMitDunklerKanteLesen(benchmark::State& state) {
    // The lens reaches 1 point past the page's top onto a dark window: the first two rows are black.
    lesenMessen(state, testhilfe::umbrochenerAbsatz(2, 0));
}
BENCHMARK(BM_UmbrochenMitDunklerKanteLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The round trip and the capture of the same lens from the X server, enlarged 2× as at ratio 1.
void BM_VierZeilenAufnehmen(benchmark::State& state) {
    if (QGuiApplication::platformName() != "xcb") {
        state.SkipWithError("needs an X display");
        return;
    }
    plattform::x11::X11Bildschirmaufnahme aufnahme;
    for (auto _ : state) {
        aufnahme.abgleichen();
        auto erfasst = scanner::ScreenTextReader::erfassen(QRectF(40, 400, 1200, 136), aufnahme);
        if (!std::holds_alternative<scanner::ScreenTextReader::Erfasst>(erfasst)) state.SkipWithError("no capture");
        benchmark::DoNotOptimize(erfasst);
    }
}
BENCHMARK(BM_VierZeilenAufnehmen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::mitAnwendung<QGuiApplication>(argc, argv, std::getenv("DISPLAY") ? nullptr : "offscreen",
                                                [] { geteilterErkenner.reset(); });
}
