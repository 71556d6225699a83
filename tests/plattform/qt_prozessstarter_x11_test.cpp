#include <gtest/gtest.h>

#include "plattform/qt/qt_prozessstarter.h"
#include "testhilfe/geduld.h"

namespace {

TEST(QtProzessstarterTest, EachRunReportsHowItEndedExactlyOnce) {
    struct Fall {
        std::string programm;
        std::vector<std::string> argumente;
        int exitCode;
    };
    const Fall faelle[] = {
        {"true", {}, 0},
        {"sh", {"-c", "exit 3"}, 3},
        // Arguments arrive as they are: no shell splits or reads them.
        {"sh", {"-c", "test \"$1\" = 'a b; exit 7 $(x)'", "_", "a b; exit 7 $(x)"}, 0},
        {"sh", {"-c", "kill -9 $$"}, -1},
        {"tessaluma-programm-das-es-nicht-gibt", {}, -1},
    };
    plattform::QtProzessstarter starter;
    std::vector<std::vector<int>> codes(std::size(faelle) + 1);
    for (std::size_t i = 0; i <= std::size(faelle); ++i) {
        // One run more at the end, whose report comes after any second report of the others.
        const Fall& f = i < std::size(faelle) ? faelle[i] : faelle[0];
        starter.ausfuehren(f.programm, f.argumente, [&codes, i](int code) { codes[i].push_back(code); });
        EXPECT_TRUE(testhilfe::wartenBis([&] { return !codes[i].empty(); })) << f.programm;
    }
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(codes[i], std::vector<int>{faelle[i].exitCode})
            << faelle[i].programm << " " << (faelle[i].argumente.empty() ? "" : faelle[i].argumente.back());
}

}  // namespace
