#pragma once
// A fixture for suites that read real pictures: two engines, made by the suite's first test that
// asks and ended with the suite. An engine still starting when main returned would go on inside the
// recognition library while the library's own caches, made during the first engine's start and so
// torn down before a static engine, vanish.

#include <gtest/gtest.h>

#include <memory>

#include "scanner/tesseract/tesseract_erkenner.h"

class ErkennerDerSuite : public ::testing::Test {
protected:
    static scanner::TesseractErkenner& erkenner() {
        if (!erkenner_) erkenner_ = std::make_unique<scanner::TesseractErkenner>(2);
        return *erkenner_;
    }
    static void TearDownTestSuite() { erkenner_.reset(); }

private:
    static inline std::unique_ptr<scanner::TesseractErkenner> erkenner_;
};
