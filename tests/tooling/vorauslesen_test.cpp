/*
 * Exercises a read-ahead template that runs a reading callback on several threads and passes the
 * results to a writing callback in index order. Atomics count what the readers do, while plain
 * vectors record the writer's calls, which relies on those calls never overlapping.
 */
#include "tooling/import/vorauslesen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(Vorauslesen, ItemsAreHandledInOrderWithAtMostTwiceTheWorkersHeld) {
    for (const std::size_t threads : {1u, 3u, 8u}) {
        // An item counts as held from the start of its read until the writer has taken it.
        std::atomic<int> gehalten = 0, hoechstens = 0;
        std::vector<std::size_t> reihenfolge;
        tooling::vorauslesen<std::string>(
            50, threads,
            [&](std::size_t i) {
                const int jetzt = ++gehalten;
                int bisher = hoechstens.load();
                // A failed exchange reloads bisher, so the loop ends once another thread has
                // stored an equal or higher peak.
                while (jetzt > bisher && !hoechstens.compare_exchange_weak(bisher, jetzt)) {
                }
                // Late items finish first, so that workers run ahead of the writer.
                std::this_thread::sleep_for(std::chrono::microseconds((50 - i) * 20));
                return "Dokument " + std::to_string(i);
            },
            [&](std::size_t i, std::string&& text) {
                EXPECT_EQ(text, "Dokument " + std::to_string(i));
                reihenfolge.push_back(i);
                --gehalten;
            });
        ASSERT_EQ(reihenfolge.size(), 50u);
        EXPECT_TRUE(std::is_sorted(reihenfolge.begin(), reihenfolge.end()));
        EXPECT_LE(hoechstens.load(), static_cast<int>(2 * threads)) << threads;
    }
}

TEST(Vorauslesen, ErrorsReachTheCallerAtTheirIndexAndStopTheWorkers) {
    std::vector<std::size_t> verarbeitet;
    EXPECT_THROW(tooling::vorauslesen<int>(
                     100, 4,
                     [](std::size_t i) -> int {
                         if (i == 5) throw std::runtime_error("kaputt");
                         return static_cast<int>(i);
                     },
                     [&](std::size_t i, int&&) { verarbeitet.push_back(i); }),
                 std::runtime_error);
    // Item 5 fails, yet 0 to 4 are still written first, even if the exception was raised before
    // their turn.
    EXPECT_EQ(verarbeitet, (std::vector<std::size_t>{0, 1, 2, 3, 4}));

    std::atomic<std::size_t> gelesen = 0;
    EXPECT_THROW(tooling::vorauslesen<int>(
                     1000, 2, [&](std::size_t) { return static_cast<int>(++gelesen); },
                     [](std::size_t i, int&&) {
                         if (i == 3) throw std::logic_error("Schreiber");
                     }),
                 std::logic_error);
    // Three items written, one in the writer's hands and 2 * 2 read ahead give at most 8 reads out
    // of 1000.
    EXPECT_LE(gelesen.load(), 3u + 1u + 4u);

    int aufrufe = 0;
    tooling::vorauslesen<int>(
        0, 4, [](std::size_t) { return 0; }, [&](std::size_t, int&&) { ++aufrufe; });
    EXPECT_EQ(aufrufe, 0);
}
