/*
 * Checks how top-level widgets appear in the window list, as panel, titled or visible, and that
 * closing one is reported while the observer's handle is held.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "plattform/qt/qt_fensterliste.h"

namespace plattform {
namespace {

TEST(QtFensterliste, ToolWindowsArePanelsFramedWindowsTitledAndClosingIsReported) {
    QtFensterliste liste;
    std::vector<std::optional<FensterId>> geschlossen;
    // The returned handle keeps the observation alive, so it has to be stored.
    auto beobachtung = liste.beimSchliessen([&](std::optional<FensterId> f) { geschlossen.push_back(f); });

    QWidget browser;
    browser.setWindowTitle("Gesetze");
    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    // Never shown, yet expected in the list with sichtbar false.
    QWidget rahmenlos(nullptr, Qt::Window | Qt::FramelessWindowHint);
    browser.show();
    panel.show();

    const auto fenster = liste.fenster();
    auto finde = [&](const QWidget& w) {
        for (const auto& f : fenster)
            if (f.id == &w) return f;
        // Records the failure and returns a default entry, so the remaining checks still run.
        ADD_FAILURE() << "window missing";
        return Fenster{};
    };
    EXPECT_FALSE(finde(browser).panel);
    EXPECT_TRUE(finde(browser).mitTitel);
    EXPECT_TRUE(finde(browser).sichtbar);
    EXPECT_TRUE(finde(panel).panel);
    EXPECT_FALSE(finde(panel).mitTitel);
    EXPECT_FALSE(finde(rahmenlos).mitTitel);
    EXPECT_FALSE(finde(rahmenlos).sichtbar);

    browser.close();
    // A window is identified by the address of its widget.
    EXPECT_EQ(geschlossen, std::vector<std::optional<FensterId>>{FensterId(&browser)});

    // Once its handle is gone the observer hears of no window closing.
    beobachtung = {};
    browser.show();
    browser.close();
    EXPECT_EQ(geschlossen.size(), 1u);
}

}  // namespace
}  // namespace plattform
