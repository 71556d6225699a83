/*
 * Checks that work given to imHintergrund runs off the main thread, that its result is taken over
 * on the main thread, and that neither a vanished target nor an exception disturbs the event loop.
 * Each call passes a target object, the work, a replacement for failed work and a takeover. The
 * takeover needs a turning event loop, so the tests wait for its effect before they check it.
 */
#include "plattform/hintergrundarbeit.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QThread>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "testhilfe/geduld.h"
#include "testhilfe/hintergrund.h"

namespace plattform {
namespace {

using testhilfe::wartenBis;

TEST(Hintergrundarbeit, TheWorkRunsOnThePoolAndItsResultArrivesOnTheMainThread) {
    QObject ziel;
    // Atomic because the pool thread writes it and the test thread reads it; the takeover's
    // variables need no such care, as they are written on the thread that reads them.
    std::atomic<QThread*> arbeitsfaden = nullptr;
    QThread* uebernahmefaden = nullptr;
    std::optional<int> ergebnis;
    imHintergrund(
        &ziel, "Rechnen",
        [&] {
            arbeitsfaden = QThread::currentThread();
            return 42;
        },
        [] { return -1; },
        [&](QObject& wer, int wert) {
            EXPECT_EQ(&wer, &ziel);
            uebernahmefaden = QThread::currentThread();
            ergebnis = wert;
        });
    ASSERT_TRUE(wartenBis([&] { return ergebnis.has_value(); }));
    EXPECT_EQ(*ergebnis, 42);
    EXPECT_NE(arbeitsfaden.load(), QThread::currentThread());
    EXPECT_EQ(uebernahmefaden, QThread::currentThread());
}

TEST(Hintergrundarbeit, AResultForOneWhoIsGoneIsDropped) {
    auto ziel = std::make_unique<QObject>();
    std::promise<void> freigabe;
    // The work blocks on this future, so it cannot finish before the target has been destroyed.
    auto freigegeben = freigabe.get_future().share();
    bool uebernommen = false;
    imHintergrund(
        ziel.get(), "Rechnen",
        [freigegeben] {
            freigegeben.wait();
            return 1;
        },
        [] { return -1; }, [&](QObject&, int) { uebernommen = true; });
    // The one who asked goes while the work still runs.
    ziel.reset();
    freigabe.set_value();
    // Without this wait the check could pass merely because the takeover had not run yet.
    testhilfe::hintergrundAbwarten();
    EXPECT_FALSE(uebernommen);
}

TEST(Hintergrundarbeit, FailuresStayBelowTheEventLoop) {
    QObject ziel;
    // Work that throws hands over the replacement, which learns the reason.
    std::optional<std::string> ergebnis;
    // The lambda only throws, so its return type must be spelled out or it would be deduced as
    // void.
    imHintergrund(
        &ziel, "Rechnen", []() -> std::string { throw std::runtime_error("Datei fehlt"); },
        [](std::string_view grund) { return "ersatzweise: " + std::string(grund); },
        [&](QObject&, std::string wert) { ergebnis = std::move(wert); });
    ASSERT_TRUE(wartenBis([&] { return ergebnis.has_value(); }));
    EXPECT_EQ(*ergebnis, "ersatzweise: Datei fehlt");

    // A takeover that throws is dropped, and the main thread goes on with what comes after it.
    bool danach = false;
    imHintergrund(
        &ziel, "Rechnen", [] { return 1; }, [] { return -1; },
        [](QObject&, int) { throw std::runtime_error("kaputt"); });
    testhilfe::hintergrundAbwarten();
    // Queued, so it runs only if the event loop still turns after the exception.
    QMetaObject::invokeMethod(&ziel, [&] { danach = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(wartenBis([&] { return danach; }));
}

}  // namespace
}  // namespace plattform
