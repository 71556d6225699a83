#include "plattform/desktop_oeffner.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testhilfe/temporaerer_ordner.h"

namespace plattform {
namespace {

TEST(DesktopOeffnerOrdner, OnlyRegularFilesInsideTheFolderCountAfterResolvingLinksAndDots) {
    testhilfe::TemporaererOrdner tmp;
    const auto daten = tmp.pfad() / "share" / "tessaluma";
    const auto fremd = tmp.pfad() / "share" / "tessaluma-fremd";
    std::filesystem::create_directories(daten / "unter");
    std::filesystem::create_directories(fremd);
    for (const auto& datei : {daten / "blatt.pdf", daten / "unter" / "b.pdf", fremd / "x.pdf", tmp.pfad() / "y.pdf"})
        std::ofstream(datei) << "%PDF";
    std::filesystem::create_symlink(tmp.pfad() / "y.pdf", daten / "verweis.pdf");
    const struct {
        std::filesystem::path datei;
        bool drin;
    } faelle[] = {
        {daten / "blatt.pdf", true},
        {daten / "unter" / "b.pdf", true},
        {daten / "unter" / ".." / "blatt.pdf", true},
        {daten / ".." / "tessaluma-fremd" / "x.pdf", false},
        {fremd / "x.pdf", false},
        {daten / "verweis.pdf", false},
        {daten / "fehlt.pdf", false},
        {daten / "unter", false},
        {daten, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(liegtImOrdner(f.datei, daten), f.drin) << f.datei;
    EXPECT_FALSE(liegtImOrdner(daten / "blatt.pdf", tmp.pfad() / "fehlt"));
}

}  // namespace
}  // namespace plattform
