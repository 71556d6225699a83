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

constexpr int kBreite = 1300;
constexpr int kLupenbreite = 1200, kLupenhoehe = 136;

std::vector<std::string> zitate(const std::string& text) {
    std::vector<std::string> liste;
    for (const auto& zitat : citations::NormParser::parse(text)) liste.push_back(zitat.description());
    return liste;
}

int inPixeln(const GesetzteZeilen& seite, double punkte) {
    return static_cast<int>(std::lround(punkte * seite.dichte));
}

}  // namespace

GesetzteZeilen zeilenSetzen(const std::string& schrift, int groesse, const std::vector<std::string>& zeilen,
                            double dichte, bool dunkel) {
    GesetzteZeilen s;
    s.dichte = dichte;
    s.zeilen = zeilen;
    const double abstand = groesse * 1.6;
    const int anzahl = static_cast<int>(zeilen.size());
    s.bild = QImage(static_cast<int>(kBreite * dichte), static_cast<int>(abstand * (anzahl + 8) * dichte),
                    QImage::Format_RGB32);
    const QColor grund = dunkel ? QColor(30, 30, 32) : QColor(Qt::white);
    s.bild.fill(grund);
    s.schrift = QFont(QString::fromStdString(schrift));
    s.schrift.setPixelSize(groesse);
    std::vector<double> grundlinien;
    QPainter maler(&s.bild);
    maler.scale(dichte, dichte);
    maler.setFont(s.schrift);
    maler.setPen(dunkel ? QColor(225, 225, 225) : QColor(20, 20, 20));
    for (int i = 0; i < anzahl; ++i) {
        grundlinien.push_back(abstand * (i + 4));
        maler.drawText(QPointF(GesetzteZeilen::kLinks, grundlinien.back()), QString::fromStdString(zeilen[i]));
    }
    maler.end();
    const QRgb hintergrund = grund.rgb();
    for (int i = 0; i < anzahl; ++i) {
        // Far enough above and below the baseline for any letter, short of the neighbours' ink.
        const int von = static_cast<int>((grundlinien[i] - 1.1 * groesse) * dichte);
        const int bis = static_cast<int>((grundlinien[i] + 0.5 * groesse) * dichte);
        int erste = -1, letzte = -1;
        for (int y = von; y < bis; ++y) {
            const auto* punkte = reinterpret_cast<const QRgb*>(s.bild.constScanLine(y));
            if (std::any_of(punkte, punkte + s.bild.width(), [&](QRgb p) { return p != hintergrund; })) {
                if (erste < 0) erste = y;
                letzte = y;
            }
        }
        s.tinte.emplace_back(erste, letzte);
    }
    return s;
}

QRect lupeOben(const GesetzteZeilen& seite, int zeile, int versatz) {
    return QRect(inPixeln(seite, 30), seite.tinte[zeile].first + versatz, inPixeln(seite, kLupenbreite),
                 inPixeln(seite, kLupenhoehe));
}

QRect lupeUnten(const GesetzteZeilen& seite, int zeile, int versatz) {
    const int hoehe = inPixeln(seite, kLupenhoehe);
    return QRect(inPixeln(seite, 30), seite.tinte[zeile].second - versatz + 1 - hoehe, inPixeln(seite, kLupenbreite),
                 hoehe);
}

QRect lupeMittig(const GesetzteZeilen& seite, int zeile) {
    const int hoehe = inPixeln(seite, kLupenhoehe);
    const int mitte = (seite.tinte[zeile].first + seite.tinte[zeile].second) / 2;
    return QRect(inPixeln(seite, 30), mitte - hoehe / 2, inPixeln(seite, kLupenbreite), hoehe);
}

std::vector<QRect> lupenQuer(const GesetzteZeilen& seite, int zeile, const std::string& wort, bool rechts) {
    const QFontMetricsF mass(seite.schrift);
    const QString text = QString::fromStdString(seite.zeilen[zeile]);
    const QString gesucht = QString::fromStdString(wort);
    const int stelle = static_cast<int>(text.indexOf(gesucht));
    const double anfang = GesetzteZeilen::kLinks + mass.horizontalAdvance(text.left(stelle));
    const double ende = GesetzteZeilen::kLinks + mass.horizontalAdvance(text.left(stelle + gesucht.size()));
    const QRect mittig = lupeMittig(seite, zeile);
    const int breite = inPixeln(seite, 500);
    std::vector<QRect> lupen;
    for (int x = static_cast<int>(anfang * seite.dichte); x <= static_cast<int>(ende * seite.dichte); x += 2)
        lupen.emplace_back(rechts ? x - breite : x, mittig.top(), breite, mittig.height());
    return lupen;
}

std::string lesen(const GesetzteZeilen& seite, const QRect& lupe, scanner::Texterkenner& erkenner) {
    plattform::FakeBildschirmaufnahme aufnahme;
    const double w = seite.bild.width() / seite.dichte, h = seite.bild.height() / seite.dichte;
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

Abgleich abgleichen(const GesetzteZeilen& seite, const QRect& lupe, const std::string& gelesen) {
    Abgleich abgleich;
    std::vector<std::string> moeglich;
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i) {
        const auto [erste, letzte] = seite.tinte[i];
        if (letzte < lupe.top() || erste > lupe.bottom()) continue;
        const bool gehalten = erste >= lupe.top() && letzte <= lupe.bottom();
        for (const auto& z : zitate(seite.zeilen[i])) (gehalten ? abgleich.erwartet : moeglich).push_back(z);
    }
    // The parser names a citation that a text repeats once.
    const auto einmal = [](std::vector<std::string>& liste) {
        std::sort(liste.begin(), liste.end());
        liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    };
    einmal(abgleich.erwartet);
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
