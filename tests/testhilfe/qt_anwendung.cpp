// Images, painters and widgets need a QApplication: one for the whole test program.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

class QtAnwendung : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "tessaluma_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new QtAnwendung);

}  // namespace
