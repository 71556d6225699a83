/*
 * Follows one screen read across threads: the call returns at once, the capture runs later on the
 * GUI thread, recognition runs on a worker, and the result comes back on the GUI thread. Aufnahme
 * and Erkenner stand in for capture and recognition and note the thread they ran on.
 * lesenUndWarten starts the read and turns the event loop, without which neither the capture nor
 * the completion would arrive.
 */
#include "scanner/bildschirmleser.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <optional>

#include "plattform/fake/fake_bildschirmaufnahme.h"

namespace {

// Remembers the thread of the capture and whether the event loop ran before it.
class Aufnahme : public plattform::FakeBildschirmaufnahme {
public:
    // Notes the state at the moment of the capture before handing on to the fake, so the test can
    // check afterwards what had already happened by then.
    plattform::Aufnahme aufnehmen(const plattform::Bildschirm& b, const QRectF& a, QSize p) override {
        thread = QThread::currentThread();
        schleifeLiefVorher = schleifeLief;
        nachAbgleich = abgleiche;
        return FakeBildschirmaufnahme::aufnehmen(b, a, p);
    }
    QThread* thread = nullptr;
    bool schleifeLief = false;
    bool schleifeLiefVorher = false;
    // How many round trips to the screen had been made when the capture began.
    int nachAbgleich = 0;
};

class Erkenner : public scanner::Texterkenner {
public:
    bool verfuegbar() override { return true; }
    std::optional<std::vector<scanner::ErkannteZeile>> erkennen(const QImage&) override {
        thread = QThread::currentThread();
        return std::vector<scanner::ErkannteZeile>{{"§ 823 BGB", QRectF(0, 0.4, 1, 0.2), {}}};
    }
    // Written on the worker and read by the test's thread, hence atomic. It stays null if
    // recognition never ran.
    std::atomic<QThread*> thread = nullptr;
};

struct Ausgang {
    std::optional<scanner::ReadResult> ergebnis;
    QThread* thread = nullptr;
};

// The two checks right after the call hold because the event loop has not turned yet: neither a
// result nor a capture may exist at that point.
Ausgang lesenUndWarten(scanner::Lesefunktion& lesen, Aufnahme& aufnahme) {
    Ausgang ausgang;
    lesen(QRectF(100, 500, 300, 34), [&](scanner::ReadResult r) {
        ausgang.ergebnis = std::move(r);
        ausgang.thread = QThread::currentThread();
    });
    EXPECT_FALSE(ausgang.ergebnis) << "the completion must not come before the call returns";
    EXPECT_TRUE(aufnahme.gefragt.empty()) << "the capture waits for the screen to settle";
    // Queued after the read was started, so the flag is set only if the event loop turns. A
    // capture made straight from the call would find it still false.
    QTimer::singleShot(0, [&] { aufnahme.schleifeLief = true; });
    QElapsedTimer uhr;
    // The limit of ten seconds keeps a lost completion from hanging the suite; the caller then
    // finds an empty result and fails.
    uhr.start();
    while (!ausgang.ergebnis && uhr.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ausgang;
}

}  // namespace

TEST(BildschirmleserTest, CapturesOnTheGuiThreadAfterARoundTripAndReadsOnAWorker) {
    auto aufnahme = std::make_shared<Aufnahme>();
    aufnahme->liste = {plattform::Bildschirm{QRectF(0, 0, 1280, 1024), 1.0, 0u}};
    // Two pixels per point: the 300 by 34 rectangle that lesenUndWarten reads gives 600 by 68.
    aufnahme->bild = QImage(600, 68, QImage::Format_RGB32);
    aufnahme->bild.fill(Qt::white);
    auto erkenner = std::make_shared<Erkenner>();
    auto lesen = scanner::bildschirmLeser(aufnahme, erkenner);

    QElapsedTimer uhr;
    uhr.start();
    const Ausgang ausgang = lesenUndWarten(lesen, *aufnahme);
    ASSERT_TRUE(ausgang.ergebnis);
    // The clock started before the read, so the whole run must have lasted at least the settling
    // time kBildruhe.
    EXPECT_GE(uhr.elapsed(), scanner::kBildruhe.count());
    EXPECT_EQ(aufnahme->nachAbgleich, 1);
    EXPECT_TRUE(aufnahme->schleifeLiefVorher);
    EXPECT_EQ(aufnahme->thread, QThread::currentThread());
    // Recognition on the GUI thread would block the windows while it runs.
    EXPECT_NE(erkenner->thread.load(), QThread::currentThread());
    EXPECT_EQ(ausgang.thread, QThread::currentThread());
    ASSERT_TRUE(std::holds_alternative<scanner::Reading>(*ausgang.ergebnis));
    EXPECT_EQ(std::get<scanner::Reading>(*ausgang.ergebnis).text, "§ 823 BGB");
}

TEST(BildschirmleserTest, AFailedCaptureIsDeliveredWithoutRecognition) {
    auto aufnahme = std::make_shared<Aufnahme>();
    aufnahme->liste = {plattform::Bildschirm{QRectF(0, 0, 1280, 1024), 1.0, 0u}};
    aufnahme->fehler = "der X-Server lieferte kein Bild";
    auto erkenner = std::make_shared<Erkenner>();
    auto lesen = scanner::bildschirmLeser(aufnahme, erkenner);

    // Swallows what the failed capture may write to stderr, to keep the test output readable; the
    // text itself is not checked.
    testing::internal::CaptureStderr();
    const Ausgang ausgang = lesenUndWarten(lesen, *aufnahme);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ausgang.ergebnis);
    ASSERT_TRUE(std::holds_alternative<scanner::AufnahmeFehlgeschlagen>(*ausgang.ergebnis));
    EXPECT_EQ(ausgang.thread, QThread::currentThread());
    // Null means the recogniser was never called: without a picture there is nothing to read.
    EXPECT_EQ(erkenner->thread.load(), nullptr);
}
