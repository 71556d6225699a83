#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plattform/qt/qt_desktop_oeffner.h"
#include "testhilfe/geduld.h"
#include "testhilfe/temporaerer_ordner.h"

namespace {

namespace fs = std::filesystem;

TEST(QtDesktopOeffnerTest, OnlyWebAndMailLinksGoToTheDesktop) {
    plattform::QtDesktopOeffner oeffner;
    for (const char* url : {"file:///etc/passwd", "smb://server/freigabe", "javascript:alert(1)", "/tmp/ordner",
                            "mailto:a@b.test?body=kaputt%zz", ""})
        EXPECT_FALSE(oeffner.linkOeffnen(url)) << url;
}

// An xdg-open first on the PATH while it lives: it notes what it was given and ends as the real
// one does on a desktop without a program for the target (3) for anything with "ohne" in it, as on
// one with a program (0) for the rest.
class Oeffnerprogramm {
public:
    Oeffnerprogramm() : alterPfad_(qgetenv("PATH")) {
        const fs::path programm = ordner_.pfad() / "xdg-open";
        std::ofstream(programm) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (ordner_.pfad() / "aufrufe").string()
                                << "'\ncase \"$1\" in *ohne*) exit 3;; esac\nexit 0\n";
        fs::permissions(programm, fs::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(ordner_.pfad().string()) + ":" + alterPfad_);
    }
    ~Oeffnerprogramm() { qputenv("PATH", alterPfad_); }
    std::string aufrufe() const {
        std::ifstream datei(ordner_.pfad() / "aufrufe");
        return {std::istreambuf_iterator<char>(datei), {}};
    }

private:
    testhilfe::TemporaererOrdner ordner_;
    QByteArray alterPfad_;
};

TEST(QtDesktopOeffnerTest, WhenNoProgramTakesTheTargetTheCallerLearnsItLater) {
    Oeffnerprogramm xdgOpen;
    testhilfe::TemporaererOrdner daten;
    const fs::path blatt = daten.pfad() / "ohne-betrachter.pdf";
    std::ofstream(blatt) << "%PDF-1.4\n";
    plattform::QtDesktopOeffner oeffner(daten.pfad());
    std::vector<std::string> misslungen;
    const auto melden = [&misslungen](std::string was) { return [&misslungen, was] { misslungen.push_back(was); }; };
    EXPECT_TRUE(oeffner.linkOeffnen("https://mit-browser.test/", melden("mit")));
    EXPECT_TRUE(oeffner.linkOeffnen("https://ohne-browser.test/", melden("link")));
    EXPECT_TRUE(oeffner.dateiOeffnen(blatt, melden("datei")));
    ASSERT_TRUE(testhilfe::wartenBis([&] { return misslungen.size() == 2; }));
    // The one the desktop took says nothing, however long it takes.
    QTest::qWait(300);
    std::sort(misslungen.begin(), misslungen.end());
    EXPECT_EQ(misslungen, (std::vector<std::string>{"datei", "link"}));
    const std::string aufrufe = xdgOpen.aufrufe();
    EXPECT_NE(aufrufe.find("https://mit-browser.test/\n"), std::string::npos) << aufrufe;
    EXPECT_NE(aufrufe.find(blatt.string() + "\n"), std::string::npos) << aufrufe;
}

}  // namespace
