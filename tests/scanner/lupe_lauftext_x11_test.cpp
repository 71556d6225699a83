// The magnifier at its default size and at four rows over running text on a real X server: pages shown by a window,
// the lens held over a citation wholly inside it while the text goes on beyond both its sides, or
// reaches over the page's edge onto the desktop's dark ground, read through the real capture. Each
// citation inside the lens is read with its law, and nothing is read that the page does not cite.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

#include "erkenner_der_suite.h"
#include "testhilfe/seite_auf_dem_schirm.h"
#include "testhilfe/x11_bildschirm.h"
#include "testhilfe/zeilen_unter_der_lupe.h"

namespace {

class LupeLauftextX11Test : public ErkennerDerSuite {};

const std::vector<std::string> kSaetze = {
    "Der Anspruch folgt aus § 823 Abs. 1 BGB und ist fällig.",
    "Nach Art. 3 Abs. 1 GG ist das unzulässig.",
    "Der Widerspruch ist nach § 70 Abs. 1 VwGO unverzüglich zu erheben.",
    "Die Einziehung folgt aus §§ 73, 73c StGB.",
    "Streitwert: 85 000, 12 000 und 3 000 Euro (§ 3 ZPO).",
};
const std::string kDavor = "Das Berufungsgericht hat diese Frage offengelassen, weil es darauf nicht ankam.";
const std::string kDanach = "Diese Auslegung entspricht dem Wortlaut und dem Zweck der Vorschrift.";

}  // namespace

TEST_F(LupeLauftextX11Test, EveryCitationWhollyInsideTheDefaultLensIsReadAndNoOther) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(), testhilfe::x11Bildschirm));
    ASSERT_TRUE(erkenner().verfuegbar());
    struct Fall {
        const char* schrift;
        int groesse;
        bool desktop;  // the lines end at the page's right edge, the desktop beside it
        QSizeF lupe = {260, 34};
        std::vector<double> versaetze = {-12, 0, 12};
    };
    const std::vector<Fall> faelle = {
        {"DejaVu Serif", 20, false}, {"Noto Serif", 15, false}, {"Liberation Serif", 18, false},
        {"DejaVu Sans", 22, false},  {"Noto Sans", 13, true},   {"DejaVu Serif", 20, true},
        // The four-row lens, a third of it over the desktop: rows of dense ink beside it.
        {"Noto Serif", 13, true, {1100, 136}, {0}},
    };
    for (const auto& fall : faelle) {
        testhilfe::Seitenlage lage;
        lage.breite = 1900;
        std::vector<std::string> zeilen;
        for (const auto& satz : kSaetze) zeilen.push_back(kDavor + " " + satz + (fall.desktop ? "" : " " + kDanach));
        if (fall.desktop) lage.seiteBis = 1500, lage.rechtsbuendig = true;
        const testhilfe::Schirmseite schirm(testhilfe::zeilenSetzen(fall.schrift, fall.groesse, zeilen, 1.0, false, lage));
        ASSERT_TRUE(schirm.gezeigt()) << fall.schrift;
        const auto seite = schirm.abbild();
        for (int i = 0; i < static_cast<int>(seite.zeilen.size()); ++i) {
            for (const auto& zitat : seite.zitate[i]) {
                for (const QRect& lupe : testhilfe::lupenUm(seite, i, zitat, fall.lupe, fall.versaetze)) {
                    const std::string text = schirm.lesen(lupe, erkenner());
                    const auto abgleich = testhilfe::abgleichen(seite, lupe, text);
                    const std::string wo = std::string(fall.schrift) + " " + std::to_string(fall.groesse) +
                                           " px, lens at " + std::to_string(lupe.x()) + ", read: " + text;
                    for (const auto& z : abgleich.verloren) ADD_FAILURE() << z << " lost (" << wo << ")";
                    for (const auto& z : abgleich.falsch) ADD_FAILURE() << "wrong " << z << " (" << wo << ")";
                }
            }
        }
    }
}
