// The real engine on law text under the lens, placed so that its edges fall exactly on a row's
// ink or cut through a letter: a row whose letters merely touch the lens's top or bottom edge is
// whole and must be read, whichever rows beside it are taller, and a letter the lens's side cuts
// must not turn the law into another one.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "citations/norm_parser.h"
#include "erkenner_der_suite.h"
#include "plattform/fake/fake_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"
#include "scanner/tesseract/tesseract_erkenner.h"
#include "testhilfe/zeilen_unter_der_lupe.h"

namespace {

// Rows with capitals that carry umlaut dots stand taller than the others.
const char* const kZeilen[] = {
    "Im Übrigen gilt § 280 Abs. 1 BGB entsprechend für den Schuldner.",
    "Der Anspruch folgt aus § 823 Abs. 1 BGB in Verbindung mit § 249 BGB.",
    "Die Frist ergibt sich aus § 195 BGB und beginnt nach § 199 Abs. 1 BGB.",
    "Über die Kosten entscheidet das Gericht nach § 91 Abs. 1 ZPO.",
    "Die Strafbarkeit des Betrugs folgt aus § 263 Abs. 1 StGB.",
    "Änderungen des Vertrags bedürfen nach § 311 Abs. 1 BGB der Form.",
    "Nach § 626 Abs. 2 S. 1 BGB kann die Kündigung nur binnen zwei Wochen erfolgen.",
    "Ein Widerspruch ist nach § 70 Abs. 1 VwGO innerhalb eines Monats zu erheben.",
};
constexpr int kLupenhoehe = 136;  // the four-row lens

class LupenrandTest : public ErkennerDerSuite {};

std::vector<std::string> zitate(const std::string& text) {
    std::vector<std::string> liste;
    for (const auto& zitat : citations::NormParser::parse(text)) liste.push_back(zitat.description());
    return liste;
}

}  // namespace

// Each row in turn with its first ink line on the lens's top edge, then with its last ink line on
// the bottom edge; the lens holds rows with and without umlaut capitals beside it.
TEST_F(LupenrandTest, ARowWhoseInkEndsExactlyOnTheLensEdgeIsRead) {
    ASSERT_TRUE(erkenner().verfuegbar());
    struct Schrift {
        const char* name;
        int groesse;
    };
    int platzierungen = 0;
    int verloren = 0;
    for (const Schrift schrift : {Schrift{"DejaVu Serif", 15}, Schrift{"Liberation Sans", 16}}) {
        const int vorlauf = 6;
        std::vector<std::string> zeilen;
        for (int i = 0; i < static_cast<int>(std::size(kZeilen)) + 2 * vorlauf; ++i)
            zeilen.emplace_back(kZeilen[i % std::size(kZeilen)]);
        const auto s = testhilfe::zeilenSetzen(schrift.name, schrift.groesse, zeilen, 1.0, false);
        for (int i = vorlauf; i < vorlauf + static_cast<int>(std::size(kZeilen)); ++i) {
            for (const bool oben : {true, false}) {
                const QRect lupe = oben ? testhilfe::lupeOben(s, i, 0) : testhilfe::lupeUnten(s, i, 0);
                const std::string text = testhilfe::lesen(s, lupe, erkenner());
                const auto gelesen = zitate(text);
                ++platzierungen;
                for (const auto& zitat : zitate(s.zeilen[i])) {
                    if (std::find(gelesen.begin(), gelesen.end(), zitat) != gelesen.end()) continue;
                    ++verloren;
                    ADD_FAILURE() << zitat << " lost (" << schrift.name << ", " << schrift.groesse << " px, row at the "
                                  << (oben ? "top" : "bottom") << " edge) in:\n"
                                  << text;
                }
            }
        }
    }
    std::cout << verloren << " citations lost in " << platzierungen << " placements\n";
}

// An italic citation whose last letter the lens's right edge cuts, at every pixel across that
// letter: either the law comes back as it stands or none is read, never another one („GC“).
TEST_F(LupenrandTest, ALetterTheLensSideCutsGivesNoOtherLaw) {
    ASSERT_TRUE(erkenner().verfuegbar());
    const QString zeile = QString::fromUtf8("Art. 3 Abs. 1 GG verbietet die Ungleichbehandlung.");
    QFont schrift("DejaVu Serif");
    schrift.setPixelSize(15);
    schrift.setItalic(true);
    const QFontMetricsF mass(schrift);
    // The screen, one pixel per point; the line starts 10 points into the lens.
    QImage schirm(1400, 300, QImage::Format_RGB32);
    schirm.fill(Qt::white);
    QPainter maler(&schirm);
    maler.setFont(schrift);
    maler.setPen(QColor(20, 20, 20));
    const double links = 110, grundlinie = 150;
    maler.drawText(QPointF(links, grundlinie), zeile);
    maler.end();
    const double gVon = links + mass.horizontalAdvance(QString::fromUtf8("Art. 3 Abs. 1 G"));
    const double gBis = links + mass.horizontalAdvance(QString::fromUtf8("Art. 3 Abs. 1 GG"));
    plattform::FakeBildschirmaufnahme aufnahme;
    aufnahme.liste = {plattform::Bildschirm{QRectF(0, 0, 1400, 300), 1.0, 0u}};
    aufnahme.schirm = schirm;
    for (int rechts = static_cast<int>(gVon) + 2; rechts <= static_cast<int>(gBis); ++rechts) {
        // 136 points high around the line, from x = 100 to the cut.
        const QRectF lens(100, 300 - grundlinie - 68, rechts - 100, kLupenhoehe);
        const auto ergebnis = scanner::ScreenTextReader::lesen(lens, aufnahme, erkenner());
        const auto* reading = std::get_if<scanner::Reading>(&ergebnis);
        if (!reading) continue;  // the cut word and its citation left out: nothing read
        for (const auto& zitat : citations::NormParser::parseWithin(reading->text, reading->focusRanges)) {
            EXPECT_TRUE(zitat.gesetz == "GG" || zitat.gesetzVermutet)
                << zitat.description() << " with the lens's right edge at " << rechts - gVon
                << " points into the G, in:\n" << reading->text;
        }
    }
}

// Placements where the lens does not hold a row or a number whole, in fonts beside the ones the
// edge rule was first measured on, light and dark, at one and two pixels per point: what comes
// back is never another norm, and a row that only touches an edge is read.
TEST_F(LupenrandTest, NoOtherNormFromARowOrANumberTheLensDoesNotHoldWhole) {
    ASSERT_TRUE(erkenner().verfuegbar());
    enum class Kante { Oben, Unten, Links, Rechts };
    struct Fall {
        const char* schrift;
        int groesse;
        double dichte;
        bool dunkel;
        Kante kante;
        int zeile;
        int versatz;  // device pixels into the row at the top or bottom edge (negative: room)
        const char* wort = "";  // what a side's lenses cross
        std::size_t jede = 2;   // of those lenses every n-th, for the suite's time
    };
    const std::vector<std::string> zeilen = {
        "Der Anspruch folgt aus § 823 Abs. 1 BGB in Verbindung mit § 249 BGB.",
        "Im Übrigen gilt § 280 Abs. 1 BGB entsprechend für den Schuldner.",
        "Art. 6 Abs. 1 lit. f DSGVO erlaubt die Verarbeitung zur Wahrung berechtigter Interessen.",
        "Die Frist ergibt sich aus § 195 BGB und beginnt nach § 199 Abs. 1 BGB.",
        "Die Strafbarkeit des Betrugs folgt aus § 263 Abs. 1 StGB.",
        "Das bestimmt § 433 Abs. 1 BGB im Kaufrecht.",  // nothing below its baseline in sans fonts
        "Ein Widerspruch ist nach § 70 Abs. 1 VwGO innerhalb eines Monats zu erheben.",
        "Die Frist ergibt sich aus § 195 BGB und beginnt nach § 199 Abs. 1 BGB.",
        "Nach § 626 Abs. 2 S. 1 BGB kann die Kündigung nur binnen zwei Wochen erfolgen.",
        "Über die Kosten entscheidet das Gericht nach § 91 Abs. 1 ZPO.",
        // A citation whose law lies beyond the right side, below another law's.
        "Art. 6 Abs. 1 lit. f DSGVO erlaubt die Verarbeitung zur Wahrung berechtigter Interessen.",
        "Im Übrigen gilt § 280 Abs. 1 BGB entsprechend für den Schuldner.",
        // Below it one whose "ff. BGB" lies beyond the same side, above another law.
        "Über die Kosten entscheidet das Gericht nach § 92 Abs. 2 ZPO; die Vorschriften gelten.",
        "Der Schuldner ist nach § 242 ff. BGB verpflichtet, die Leistung so zu bewirken.",
        "Nach § 35 S. 1 VwVfG ist ein Verwaltungsakt jede hoheitliche Maßnahme.",
        "Ein Widerspruch ist nach § 70 Abs. 1 VwGO innerhalb eines Monats zu erheben.",
    };
    const std::vector<Fall> faelle = {
        // The tops of digits and letters cut: "§ 195" read as "§ 199", "lit. f" as "lit. t".
        {"DejaVu Serif", 13, 1.0, false, Kante::Oben, 3, 1},
        {"DejaVu Serif", 16, 1.0, false, Kante::Oben, 2, 1},
        {"FreeSerif", 16, 2.0, true, Kante::Oben, 2, 2},
        {"Noto Sans", 13, 1.0, true, Kante::Oben, 2, 0},
        // The feet cut, and a row whose baseline is the lens's last pixel row.
        {"DejaVu Serif", 13, 1.0, false, Kante::Unten, 7, 1},
        {"Noto Sans", 16, 1.0, false, Kante::Unten, 5, 0},
        {"Liberation Sans", 13, 2.0, true, Kante::Unten, 5, 0},
        // Only the tip of the "§" below the line cut: read "§8 70", which gave "§ 8 VwVfG".
        {"Noto Sans", 16, 2.0, true, Kante::Unten, 15, 1},
        // A number the side cuts: "§ 8" or "§ 82" for "§ 823".
        {"Noto Sans", 16, 1.0, true, Kante::Rechts, 0, 0, "823"},
        {"Noto Serif", 13, 2.0, false, Kante::Links, 0, 0, "§ 823"},
        // The side in the gap before "BGB" or across its "B": "§ 280 Abs. 1" took "DSGVO" from above.
        {"Noto Serif", 13, 1.0, true, Kante::Rechts, 11, 0, "1 BGB", 1},
        {"FreeSans", 13, 2.0, false, Kante::Rechts, 11, 0, "1 BGB", 1},
    };
    for (const auto& fall : faelle) {
        const auto seite = testhilfe::zeilenSetzen(fall.schrift, fall.groesse, zeilen, fall.dichte, fall.dunkel);
        std::vector<QRect> lupen;
        if (fall.kante == Kante::Oben) lupen = {testhilfe::lupeOben(seite, fall.zeile, fall.versatz)};
        if (fall.kante == Kante::Unten) lupen = {testhilfe::lupeUnten(seite, fall.zeile, fall.versatz)};
        if (fall.kante == Kante::Links || fall.kante == Kante::Rechts) {
            const auto quer = testhilfe::lupenQuer(seite, fall.zeile, fall.wort, fall.kante == Kante::Rechts);
            for (std::size_t i = 0; i < quer.size(); i += fall.jede) lupen.push_back(quer[i]);
        }
        for (const QRect& lupe : lupen) {
            const std::string text = testhilfe::lesen(seite, lupe, erkenner());
            const auto abgleich = testhilfe::abgleichen(seite, lupe, text);
            const std::string wo = std::string(fall.schrift) + " " + std::to_string(fall.groesse) + " px, " +
                                   (fall.dunkel ? "dark" : "light") + ", " + std::to_string(fall.dichte) +
                                   " pixels per point, lens " + std::to_string(lupe.x()) + ", " + std::to_string(lupe.y());
            for (const auto& zitat : abgleich.falsch) ADD_FAILURE() << "wrong " << zitat << " (" << wo << ") in:\n" << text;
            if (fall.versatz > 0 || fall.kante == Kante::Links || fall.kante == Kante::Rechts) continue;
            for (const auto& zitat : abgleich.verloren) ADD_FAILURE() << zitat << " lost (" << wo << ") in:\n" << text;
        }
    }
}
