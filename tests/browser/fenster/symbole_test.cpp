#include <gtest/gtest.h>

#include <QImage>

#include "palette/aussehen.h"

namespace browser::fenster::test {
namespace {

// A symbol the table does not know comes back empty, and its button shows nothing at all.
TEST(FensterSymbole, JedesSymbolDesGesetzesfenstersIstGezeichnet) {
    for (const char* name : {"chevron.left", "chevron.right", "chevron.up", "chevron.down", "magnifyingglass",
                             "text.magnifyingglass", "xmark.circle.fill", "link", "sidebar.left",
                             "line.3.horizontal.decrease"}) {
        const QImage bild = palette::symbol(QString::fromLatin1(name), Qt::black, 16).toImage();
        ASSERT_FALSE(bild.isNull()) << name;
        bool gezeichnet = false;
        for (int y = 0; y < bild.height() && !gezeichnet; ++y)
            for (int x = 0; x < bild.width() && !gezeichnet; ++x) gezeichnet = qAlpha(bild.pixel(x, y)) > 0;
        EXPECT_TRUE(gezeichnet) << name;
    }
}

}  // namespace
}  // namespace browser::fenster::test
