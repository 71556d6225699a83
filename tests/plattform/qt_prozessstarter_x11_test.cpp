#include <gtest/gtest.h>

#include <QTest>

#include "plattform/qt/qt_prozessstarter.h"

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
    for (const auto& f : faelle) {
        std::vector<int> codes;
        starter.ausfuehren(f.programm, f.argumente, [&codes](int code) { codes.push_back(code); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !codes.empty(); }, 5000)) << f.programm;
        QTest::qWait(50);  // a second report would come now
        EXPECT_EQ(codes, std::vector<int>{f.exitCode})
            << f.programm << " " << (f.argumente.empty() ? "" : f.argumente.back());
    }
}

}  // namespace
