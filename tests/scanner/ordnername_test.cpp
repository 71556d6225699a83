#include "scanner/views/ordnername.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace scanner {
namespace {

// A line exactly as wide as the path, as the window gives it when the path decides the line's
// width, shows the whole path; a point less shortens it in its middle.
TEST(Ordnername, APathThatFitsByItsAdvanceStandsWholeAndOnePointLessShortensIt) {
    const QStringList pfade = {
        "/tmp/tessaluma-a1B2c3/Tessaluma/Berichte/2026-03-03 14-05-09",
        "/tmp/tessaluma-QwErTy/Tessaluma/Berichte/2026-03-03 14-05-09",
        "/home/anna/.local/state/Tessaluma/Berichte/2026-12-17 09-41-53",
        "/tmp/tessaluma-Zz9Yy8/Tessaluma/Berichte/2026-03-03 14-05-09",
        "/tmp/tessaluma-mMnNoO/Tessaluma/Berichte/2026-03-03 14-05-09",
        "/tmp/tessaluma-lIl1iI/Tessaluma/Berichte/2026-03-03 14-05-09",
    };
    Ordnername zeile;
    zeile.show();
    for (const QString& pfad : pfade) {
        const QString ganz = QStringLiteral("Gespeichert in ") + pfad;
        zeile.setzen(ganz, pfad);
        const int breite = zeile.fontMetrics().horizontalAdvance(ganz);
        for (const int mehr : {-1, 0, 1}) {
            zeile.resize(breite + mehr, zeile.height());
            SCOPED_TRACE(pfad.toStdString() + " at its advance " + std::to_string(mehr));
            EXPECT_EQ(zeile.toolTip(), pfad);
            if (mehr < 0) {
                const auto teile = zeile.text().split(QChar(0x2026));
                ASSERT_EQ(teile.size(), 2) << zeile.text().toStdString();
                EXPECT_TRUE(ganz.startsWith(teile[0]) && ganz.endsWith(teile[1]));
            } else {
                EXPECT_EQ(zeile.text(), ganz);
            }
        }
    }
}

}  // namespace
}  // namespace scanner
