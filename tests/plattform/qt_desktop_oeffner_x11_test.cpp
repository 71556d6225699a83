#include <gtest/gtest.h>

#include "plattform/qt/qt_desktop_oeffner.h"

namespace {

TEST(QtDesktopOeffnerTest, OnlyWebAndMailLinksGoToTheDesktop) {
    plattform::QtDesktopOeffner oeffner;
    for (const char* url : {"file:///etc/passwd", "smb://server/freigabe", "javascript:alert(1)", "/tmp/ordner",
                            "mailto:a@b.test?body=kaputt%zz", ""})
        EXPECT_FALSE(oeffner.linkOeffnen(url)) << url;
}

}  // namespace
