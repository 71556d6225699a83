/*
 * Sets lines of text on a page, measures where their ink and citations lie, and compares what a
 * recogniser reads through a lens with what the lens holds. zeilenSetzen places the lines in
 * points, malen paints them and vermessen records rows and columns in device pixels. The lens
 * builders work from those measurements, lesen runs the reader on one lens, and abgleichen judges
 * the text it gave. Baselines, starts, ink and citations run parallel to the lines, so one index
 * serves them all.
 */
#include "testhilfe/zeilen_unter_der_lupe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <variant>

#include "citations/norm_parser.h"
#include "plattform/fake/fake_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"

namespace testhilfe {

namespace {

constexpr int kLupenbreite = 1200, kLupenhoehe = 136;
// Text keeps this far from the page's edge, in points.
constexpr double kSeitenrand = 10;

std::vector<std::string> zitate(const std::string& text) {
    std::vector<std::string> liste;
    for (const auto& zitat : citations::NormParser::parse(text)) liste.push_back(zitat.description());
    return liste;
}

int inPixeln(const GesetzteZeilen& seite, double punkte) {
    return static_cast<int>(std::lround(punkte * seite.dichte));
}

std::pair<double, double> seitenspalten(const Seitenlage& lage) {
    if (lage.seiteBis <= lage.seiteVon) return {0, lage.breite};
    return {lage.seiteVon, lage.seiteBis};
}

QColor grundfarbe(bool dunkel) {
    return dunkel ? QColor(30, 30, 32) : QColor(Qt::white);
}

}  // namespace

GesetzteZeilen zeilenSetzen(const std::string& schrift, int groesse, const std::vector<std::string>& zeilen,
                            double dichte, bool dunkel, const Seitenlage& lage) {
    GesetzteZeilen s;
    s.dichte = dichte;
    s.dunkel = dunkel;
    s.lage = lage;
    s.zeilen = zeilen;
    s.schrift = QFont(QString::fromStdString(schrift));
    s.schrift.setPixelSize(groesse);
    const double abstand = groesse * 1.6;
    const int anzahl = static_cast<int>(zeilen.size());
    const QFontMetricsF mass(s.schrift);
    const auto [von, bis] = seitenspalten(lage);
    for (int i = 0; i < anzahl; ++i) {
        // Four line spacings lie above the first baseline: 15 pixel type has a spacing of 24, so
        // three lines sit at 96, 120 and 144 on a page 264 high.
        s.grundlinie.push_back(abstand * (i + 4));
        if (lage.rechtsbuendig)
            s.anfang.push_back(bis - kSeitenrand - mass.horizontalAdvance(QString::fromStdString(zeilen[i])));
        else
            s.anfang.push_back(von > 0 ? von + kSeitenrand : GesetzteZeilen::kLinks);
    }
    s.hoehe = abstand * (anzahl + 8);
    s.bild = QImage(static_cast<int>(lage.breite * dichte), static_cast<int>(s.hoehe * dichte),
                    QImage::Format_RGB32);
    QPainter maler(&s.bild);
    maler.scale(dichte, dichte);
    malen(maler, s);
    maler.end();
    vermessen(s);
    return s;
}

// Works in points, so the caller scales the painter. The first fill covers the whole width, which
// matters because zeilenSetzen hands over an image with undefined content; the clip then cuts text
// at the page's edge instead of letting it run onto the surroundings.
void malen(QPainter& maler, const GesetzteZeilen& seite) {
    const auto [von, bis] = seitenspalten(seite.lage);
    const double hoehe = seite.hoehe;
    maler.fillRect(QRectF(0, 0, seite.lage.breite, hoehe), QColor(40, 44, 52));
    maler.fillRect(QRectF(von, 0, bis - von, hoehe), grundfarbe(seite.dunkel));
    maler.setClipRect(QRectF(von, 0, bis - von, hoehe));
    maler.setFont(seite.schrift);
    maler.setPen(seite.dunkel ? QColor(225, 225, 225) : QColor(20, 20, 20));
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i)
        maler.drawText(QPointF(seite.anfang[i], seite.grundlinie[i]), QString::fromStdString(seite.zeilen[i]));
    maler.setClipping(false);
}

void vermessen(GesetzteZeilen& s) {
    const QRgb hintergrund = grundfarbe(s.dunkel).rgb();
    const auto [seiteVon, seiteBis] = seitenspalten(s.lage);
    // Clamped because the image size is truncated while inPixeln rounds: 1001 points at density
    // 1.5 give an image 1501 wide but a right edge of 1502.
    const int links = std::clamp(inPixeln(s, seiteVon), 0, s.bild.width());
    const int rechts = std::clamp(inPixeln(s, seiteBis), links, s.bild.width());
    const int groesse = s.schrift.pixelSize();
    const QFontMetricsF mass(s.schrift);
    s.tinte.clear();
    s.zitate.clear();
    for (std::size_t i = 0; i < s.zeilen.size(); ++i) {
        // Far enough above and below the baseline for any letter, short of the neighbours' ink.
        const int von = static_cast<int>((s.grundlinie[i] - 1.1 * groesse) * s.dichte);
        // The 1.1 and 0.5 add up to the 1.6 line spacing, so neighbouring bands meet without
        // overlapping: 15 pixel type with baseline 96 at density 2 gets rows 159 to 206, and the
        // next line starts at 207.
        const int bis = static_cast<int>((s.grundlinie[i] + 0.5 * groesse) * s.dichte);
        int erste = -1, letzte = -1;
        for (int y = std::max(0, von); y < std::min(bis, s.bild.height()); ++y) {
            const auto* punkte = reinterpret_cast<const QRgb*>(s.bild.constScanLine(y));
            // Only the page's columns count, since the surroundings would pass for ink; the mask
            // leaves out the alpha byte.
            if (std::any_of(punkte + links, punkte + rechts, [&](QRgb p) { return (p & 0xffffff) != (hintergrund & 0xffffff); })) {
                if (erste < 0) erste = y;
                letzte = y;
            }
        }
        s.tinte.emplace_back(erste, letzte);
        std::vector<Zitatstelle> stellen;
        const std::string& zeile = s.zeilen[i];
        // Offsets from the parser count UTF-8 bytes, so the prefix is decoded before it is
        // measured: offset 3 in "§ 823" is two characters in.
        const auto spalte = [&](std::size_t bytes) {
            const QString davor = QString::fromUtf8(zeile.data(), static_cast<qsizetype>(bytes));
            return inPixeln(s, s.anfang[i] + mass.horizontalAdvance(davor));
        };
        for (const auto& zitat : citations::NormParser::parse(zeile))
            stellen.push_back({zitat.description(), spalte(zitat.range.von), spalte(zitat.range.bis), zitat.range.von,
                               zitat.range.bis});
        s.zitate.push_back(std::move(stellen));
    }
}

// versatz counts the ink rows cut off at the top; 0 puts the lens edge right on the first one.
QRect lupeOben(const GesetzteZeilen& seite, int zeile, int versatz) {
    return QRect(inPixeln(seite, 30), seite.tinte[zeile].first + versatz, inPixeln(seite, kLupenbreite),
                 inPixeln(seite, kLupenhoehe));
}

QRect lupeUnten(const GesetzteZeilen& seite, int zeile, int versatz) {
    const int hoehe = inPixeln(seite, kLupenhoehe);
    // The last row held is the last ink row less versatz: with ink ending at 200, versatz 3 and a
    // height of 272 the lens spans -74 to 197.
    return QRect(inPixeln(seite, 30), seite.tinte[zeile].second - versatz + 1 - hoehe, inPixeln(seite, kLupenbreite),
                 hoehe);
}

QRect lupeMittig(const GesetzteZeilen& seite, int zeile) {
    const int hoehe = inPixeln(seite, kLupenhoehe);
    const int mitte = (seite.tinte[zeile].first + seite.tinte[zeile].second) / 2;
    return QRect(inPixeln(seite, 30), mitte - hoehe / 2, inPixeln(seite, kLupenbreite), hoehe);
}

// Moves one edge of a 500 point lens across the word in steps of two pixels: the left edge or,
// with rechts, the right one. The word must occur in the line; its first occurrence is used.
std::vector<QRect> lupenQuer(const GesetzteZeilen& seite, int zeile, const std::string& wort, bool rechts) {
    const QFontMetricsF mass(seite.schrift);
    const QString text = QString::fromStdString(seite.zeilen[zeile]);
    const QString gesucht = QString::fromStdString(wort);
    const int stelle = static_cast<int>(text.indexOf(gesucht));
    const double anfang = seite.anfang[zeile] + mass.horizontalAdvance(text.left(stelle));
    const double ende = seite.anfang[zeile] + mass.horizontalAdvance(text.left(stelle + gesucht.size()));
    const QRect mittig = lupeMittig(seite, zeile);
    const int breite = inPixeln(seite, 500);
    std::vector<QRect> lupen;
    for (int x = static_cast<int>(anfang * seite.dichte); x <= static_cast<int>(ende * seite.dichte); x += 2)
        lupen.emplace_back(rechts ? x - breite : x, mittig.top(), breite, mittig.height());
    return lupen;
}

std::vector<QRect> lupenUm(const GesetzteZeilen& seite, int zeile, const Zitatstelle& zitat, QSizeF groesse,
                           const std::vector<double>& versaetze) {
    const int breite = inPixeln(seite, groesse.width()), hoehe = inPixeln(seite, groesse.height());
    const int mitteY = (seite.tinte[zeile].first + seite.tinte[zeile].second) / 2;
    const int mitteX = (zitat.von + zitat.bis) / 2;
    const int spielraum = inPixeln(seite, 1);
    std::vector<QRect> lupen;
    for (const double versatz : versaetze) {
        const QRect lupe(mitteX - breite / 2 + inPixeln(seite, versatz), mitteY - hoehe / 2, breite, hoehe);
        // One point of room is required on both sides, and right() is the last column inside,
        // hence the + 1. For a citation from 400 to 600 and a lens 600 pixels wide at density 2,
        // an offset of 99 points still fits and 100 is dropped.
        if (zitat.von - spielraum >= lupe.left() && zitat.bis + spielraum <= lupe.right() + 1) lupen.push_back(lupe);
    }
    return lupen;
}

// Gives one lens per digit of the citation, with an edge through the digit's middle, so half of it
// is lost; a citation without digits gives none.
std::vector<QRect> lupenDurchZiffern(const GesetzteZeilen& seite, int zeile, const Zitatstelle& zitat, QSizeF groesse,
                                     bool rechts) {
    const QFontMetricsF mass(seite.schrift);
    const std::string& text = seite.zeilen[zeile];
    const int breite = inPixeln(seite, groesse.width()), hoehe = inPixeln(seite, groesse.height());
    const int mitteY = (seite.tinte[zeile].first + seite.tinte[zeile].second) / 2;
    std::vector<QRect> lupen;
    for (std::size_t i = zitat.textVon; i < zitat.textBis; ++i) {
        if (text[i] < '0' || text[i] > '9') continue;
        const QString davor = QString::fromUtf8(text.data(), static_cast<qsizetype>(i));
        const double mitte = seite.anfang[zeile] + mass.horizontalAdvance(davor) + mass.horizontalAdvance(QChar(text[i])) / 2;
        const int x = inPixeln(seite, mitte);
        lupen.emplace_back(rechts ? x - breite : x, mitteY - hoehe / 2, breite, hoehe);
    }
    return lupen;
}

std::string lesen(const GesetzteZeilen& seite, const QRect& lupe, scanner::Texterkenner& erkenner) {
    plattform::FakeBildschirmaufnahme aufnahme;
    const double w = seite.bild.width() / seite.dichte, h = seite.bild.height() / seite.dichte;
    // The picture is the fake's only screen: 1000 pixels at density 2 make it 500 points high, and
    // a lens at y 100 with height 272 then starts at 314.
    aufnahme.liste = {plattform::Bildschirm{QRectF(0, 0, w, h), seite.dichte, 0u}};
    aufnahme.schirm = seite.bild;
    aufnahme.schirmDichte = seite.dichte;
    // The lens in y-up points.
    const QRectF punkte(lupe.x() / seite.dichte, h - (lupe.y() + lupe.height()) / seite.dichte,
                        lupe.width() / seite.dichte, lupe.height() / seite.dichte);
    const auto ergebnis = scanner::ScreenTextReader::lesen(punkte, aufnahme, erkenner);
    if (const auto* reading = std::get_if<scanner::Reading>(&ergebnis)) return reading->text;
    return {};
}

// Sorts citations three ways: expected ones lie wholly in the lens, possible ones are on a line it
// touches but are cut or beside it, and anything else read is false. Reading a possible one is
// neither demanded nor held against the reader.
Abgleich abgleichen(const GesetzteZeilen& seite, const QRect& lupe, const std::string& gelesen) {
    Abgleich abgleich;
    std::vector<std::string> moeglich;
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i) {
        const auto [erste, letzte] = seite.tinte[i];
        if (letzte < lupe.top() || erste > lupe.bottom()) continue;
        const bool zeileGehalten = erste >= lupe.top() && letzte <= lupe.bottom();
        for (const auto& z : seite.zitate[i]) {
            const bool gehalten = zeileGehalten && z.von >= lupe.left() && z.bis <= lupe.right() + 1;
            (gehalten ? abgleich.erwartet : moeglich).push_back(z.beschreibung);
        }
    }
    // The parser names a citation that a text repeats once.
    const auto einmal = [](std::vector<std::string>& liste) {
        std::sort(liste.begin(), liste.end());
        liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    };
    einmal(abgleich.erwartet);
    // Expected ones count as possible too, so one read more than once is not called false after
    // its first copy is taken out.
    moeglich.insert(moeglich.end(), abgleich.erwartet.begin(), abgleich.erwartet.end());
    einmal(moeglich);
    auto bekommen = zitate(gelesen);
    for (const auto& z : abgleich.erwartet) {
        const auto t = std::find(bekommen.begin(), bekommen.end(), z);
        if (t == bekommen.end()) {
            abgleich.verloren.push_back(z);
            continue;
        }
        bekommen.erase(t);
    }
    for (const auto& z : bekommen)
        if (std::find(moeglich.begin(), moeglich.end(), z) == moeglich.end()) abgleich.falsch.push_back(z);
    return abgleich;
}

}  // namespace testhilfe
