// Every test of a program that links this runs under a window manager, as on a user's desktop:
// windows are framed and placed by it, and the places it reports come late.
#include <gtest/gtest.h>

#include <memory>

#include "plattform/arbeitsplatz/arbeitsplatz.h"

namespace {

class FenstermanagerUmgebung : public ::testing::Environment {
public:
    void SetUp() override { manager_ = std::make_unique<testhilfe::Fenstermanager>(); }
    void TearDown() override { manager_.reset(); }

private:
    std::unique_ptr<testhilfe::Fenstermanager> manager_;
};

const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new FenstermanagerUmgebung);

}  // namespace
