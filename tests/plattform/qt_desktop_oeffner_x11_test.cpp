#include <gtest/gtest.h>

#include "plattform/x11/qt_desktop_oeffner.h"

namespace {

TEST(QtDesktopOeffnerTest, OnlyWebAndMailLinksGoToTheDesktop) {
    plattform::x11::QtDesktopOeffner oeffner;
    for (const char* url : {"file:///etc/passwd", "smb://server/freigabe", "javascript:alert(1)", "/tmp/ordner",
                            "mailto:a@b.test?body=kaputt%zz", ""})
        EXPECT_FALSE(oeffner.linkOeffnen(url)) << url;
}

}  // namespace
