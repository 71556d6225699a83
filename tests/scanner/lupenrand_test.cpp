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
#include "plattform/fake/fake_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"
#include "erkenner_der_suite.h"
#include "scanner/tesseract/tesseract_erkenner.h"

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
constexpr int kLupenbreite = 1200;
constexpr int kLupenhoehe = 136;  // the four-row lens

class LupenrandTest : public ErkennerDerSuite {};

std::vector<std::string> zitate(const std::string& text) {
    std::vector<std::string> liste;
    for (const auto& zitat : citations::NormParser::parse(text)) liste.push_back(zitat.description());
    return liste;
}

// Running text as the screen shows it, one pixel per point, and the first and last pixel row
// that each row's ink reaches.
struct Seite {
    QImage bild;
    std::vector<std::string> zeilen;
    std::vector<std::pair<int, int>> tinte;
};

Seite seite(const char* schriftname, int groesse, int zeilenzahl) {
    Seite seite;
    const double abstand = groesse * 1.6;
    seite.bild = QImage(kLupenbreite, static_cast<int>(abstand * (zeilenzahl + 1)), QImage::Format_RGB32);
    seite.bild.fill(Qt::white);
    QPainter maler(&seite.bild);
    QFont schrift(schriftname);
    schrift.setPixelSize(groesse);
    maler.setFont(schrift);
    maler.setPen(QColor(20, 20, 20));
    for (int i = 0; i < zeilenzahl; ++i) {
        seite.zeilen.emplace_back(kZeilen[i % std::size(kZeilen)]);
        maler.drawText(QPointF(10, abstand * (i + 1)), QString::fromStdString(seite.zeilen.back()));
    }
    maler.end();
    for (int i = 0; i < zeilenzahl; ++i) {
        // Far enough above and below the baseline for any letter, short of the neighbours' ink.
        const double grundlinie = abstand * (i + 1);
        const int von = static_cast<int>(grundlinie - 1.1 * groesse), bis = static_cast<int>(grundlinie + 0.5 * groesse);
        int erste = -1, letzte = -1;
        for (int y = von; y < bis; ++y) {
            const auto* punkte = reinterpret_cast<const QRgb*>(seite.bild.constScanLine(y));
            if (std::any_of(punkte, punkte + kLupenbreite, [](QRgb p) { return qGray(p) < 255; })) {
                if (erste < 0) erste = y;
                letzte = y;
            }
        }
        seite.tinte.emplace_back(erste, letzte);
    }
    return seite;
}

// The lens over the page, as wide as the screen, from pixel row `oben` down.
std::string lesen(const Seite& seite, int oben, scanner::Texterkenner& erkenner) {
    plattform::FakeBildschirmaufnahme aufnahme;
    const int hoehe = seite.bild.height();
    aufnahme.liste = {plattform::Bildschirm{QRectF(0, 0, kLupenbreite, hoehe), 1.0, 0u}};
    aufnahme.schirm = seite.bild;
    const auto ergebnis = scanner::ScreenTextReader::lesen(QRectF(0, hoehe - oben - kLupenhoehe, kLupenbreite, kLupenhoehe),
                                                           aufnahme, erkenner);
    if (const auto* reading = std::get_if<scanner::Reading>(&ergebnis)) return reading->text;
    return {};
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
        const Seite s = seite(schrift.name, schrift.groesse, static_cast<int>(std::size(kZeilen)) + 2 * vorlauf);
        for (int i = vorlauf; i < vorlauf + static_cast<int>(std::size(kZeilen)); ++i) {
            for (const bool oben : {true, false}) {
                const int lupe = oben ? s.tinte[i].first : s.tinte[i].second + 1 - kLupenhoehe;
                const std::string text = lesen(s, lupe, erkenner());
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
        ASSERT_TRUE(reading) << rechts;
        for (const auto& zitat : citations::NormParser::parseWithin(reading->text, reading->focusRanges)) {
            EXPECT_TRUE(zitat.gesetz == "GG" || zitat.gesetzVermutet)
                << zitat.description() << " with the lens's right edge at " << rechts - gVon
                << " points into the G, in:\n" << reading->text;
        }
    }
}
