/*
 * Draws the tray icon from one table of outline steps, in two ways. For the screen,
 * menueleistenGlyphe turns the table into a path, menueleistenZeichnen fills it and strokes the
 * corner marks, menueleistenbild renders that at a scale, and menueleistenSymbol collects several
 * sizes. For the icon theme, menueleistenSvg writes the same table as path data, but repeats the
 * offset, scale, frame and corner marks as literal text. A change to those constants or to
 * eckmarken therefore has to be made in the SVG text as well.
 */
#include "app/menueleistenbild.h"

#include <QPainter>
#include <QPixmap>
#include <array>
#include <sstream>

namespace app {

namespace {

// One drawing command of the outline: move, quadratic curve, line or close.
struct Schritt {
    char art;  // 'M', 'Q', 'L', 'Z'
    double x, y;
    double kx, ky;  // control point of a curve
};

// The outer outline (to the first close) and the inner counter.
constexpr std::array<Schritt, 65> glyphe{{
    {'M', 251.7874, 555, 0, 0},
    {'Q', 200.2963, 545.1648, 222.7693, 555},
    {'Q', 164.9419, 517.783, 177.8233, 535.347},
    {'Q', 152.0778, 478.2333, 152.0778, 500.2363},
    {'Q', 160.2593, 449.9115, 152.0778, 460.443},
    {'Q', 181.5659, 439.38, 168.4581, 439.38},
    {'Q', 202.6289, 447.8052, 193.7337, 439.38},
    {'Q', 211.5241, 468.3981, 211.5241, 456.2304},
    {'Q', 206.3715, 485.0222, 211.5241, 478.2333},
    {'Q', 196.0837, 497.19, 201.2363, 491.8111},
    {'Q', 190.9311, 508.1915, 190.9311, 502.5689},
    {'Q', 199.8263, 520.8293, 190.9311, 514.7367},
    {'Q', 223.2393, 530.4207, 208.7215, 526.9044},
    {'Q', 254.12, 533.937, 237.7396, 533.937},
    {'Q', 301.4159, 520.133, 284.5481, 533.937},
    {'Q', 318.2663, 481.9759, 318.2663, 506.3115},
    {'Q', 313.34, 460.913, 318.2663, 470.2607},
    {'Q', 296.7333, 441.9389, 308.4311, 451.5478},
    {'Q', 265.3652, 421.1196, 285.0181, 432.3474},
    {'L', 237.7396, 405.6619, 0, 0},
    {'Q', 172.6707, 357.217, 191.8711, 379.9163},
    {'Q', 153.4878, 304.5596, 153.4878, 334.5178},
    {'Q', 199.8263, 235.2607, 153.4878, 253.9911},
    {'Q', 175.247, 203.1963, 183.9159, 221.7004},
    {'Q', 166.5956, 163.6467, 166.5956, 184.7096},
    {'Q', 190.7048, 106.3067, 166.5956, 127.5959},
    {'Q', 255.06, 85, 214.7967, 85},
    {'Q', 300.7022, 93.1989, 280.8056, 85},
    {'Q', 332.0704, 115.6544, 320.5989, 101.3804},
    {'Q', 343.5419, 148.1889, 343.5419, 129.9459},
    {'Q', 335.813, 171.8456, 343.5419, 162.7067},
    {'Q', 314.5237, 180.967, 328.0841, 180.967},
    {'Q', 294.627, 173.7081, 302.3385, 180.967},
    {'Q', 286.8981, 154.7515, 286.8981, 166.4493},
    {'Q', 290.1707, 141.6437, 286.8981, 146.3263},
    {'Q', 296.7333, 133.4448, 293.4433, 136.9611},
    {'Q', 300.0059, 125.2633, 300.0059, 129.9459},
    {'Q', 286.8981, 109.8056, 300.0059, 115.8981},
    {'Q', 254.59, 103.7304, 273.7904, 103.7304},
    {'Q', 215.2667, 115.4281, 229.3144, 103.7304},
    {'Q', 201.2363, 148.6589, 201.2363, 127.1259},
    {'Q', 205.9189, 169.7393, 201.2363, 159.9041},
    {'Q', 221.5856, 188.6959, 210.5841, 179.557},
    {'Q', 250.3774, 208.1226, 232.587, 197.8174},
    {'L', 278.473, 224.503, 0, 0},
    {'Q', 340.7393, 273.6615, 321.5389, 249.7785},
    {'Q', 359.9222, 326.5452, 359.9222, 297.527},
    {'Q', 350.3307, 363.3096, 359.9222, 347.1556},
    {'Q', 319.1889, 395.3741, 340.7393, 379.4463},
    {'Q', 355.2396, 466.9881, 355.2396, 424.8622},
    {'Q', 342.1319, 512.6304, 355.2396, 492.7337},
    {'Q', 305.6285, 543.7722, 329.0241, 532.527},
    {'Q', 251.7874, 555, 282.2156, 555},
    {'Z', 0, 0, 0, 0},
    {'M', 299.5359, 381.7963, 0, 0},
    {'Q', 319.9026, 362.1259, 314.0537, 370.5511},
    {'Q', 325.7515, 343.413, 325.7515, 353.7007},
    {'Q', 314.5237, 313.2111, 325.7515, 328.4252},
    {'Q', 282.6856, 285.3593, 303.2785, 297.997},
    {'L', 220.4193, 248.3685, 0, 0},
    {'Q', 195.37, 265.9326, 202.6289, 257.7337},
    {'Q', 188.1285, 285.8293, 188.1285, 274.1315},
    {'Q', 197.4763, 313.6811, 188.1285, 300.347},
    {'Q', 223.6919, 336.8504, 206.8415, 327.0152},
    {'Z', 0, 0, 0, 0},
}};

// Design units per point, and where the design area starts on the square.
constexpr double kEinheit = 0.025;
// Together with the scale, the offsets centre the corner marks on the square: x runs from 29 ·
// 0.025 + 2.6 = 3.325 to 483 · 0.025 + 2.6 = 14.675, which leaves 3.325 points on either side of
// 18.
constexpr double kVersatzX = 2.6;
constexpr double kVersatzY = 1.0;
constexpr QRectF kRahmen(126, 65, 260, 510);
constexpr double kEckradius = 32;

// Both corner marks as one path of two open strokes.
QPainterPath eckmarken() {
    // The second stroke is the first one turned by 180 degrees about (256, 320): its start (149,
    // 28) becomes (363, 612).
    QPainterPath p;
    p.moveTo(149, 28);
    p.lineTo(35, 28);
    p.quadTo(29, 28, 29, 34);
    p.lineTo(29, 148);
    p.moveTo(363, 612);
    p.lineTo(477, 612);
    p.quadTo(483, 612, 483, 606);
    p.lineTo(483, 492);
    return p;
}

// In design units: after the scale of 0.025, 60 gives a line of 1.5 points and 40 a line of 1
// point.
double strichbreite(bool offen) { return offen ? 60 : 40; }

}  // namespace

QPainterPath menueleistenGlyphe() {
    QPainterPath p;
    for (const auto& s : glyphe) {
        switch (s.art) {
            case 'M': p.moveTo(s.x, s.y); break;
            case 'L': p.lineTo(s.x, s.y); break;
            // The table stores the end point before the control point, while quadTo takes the
            // control point first.
            case 'Q': p.quadTo(s.kx, s.ky, s.x, s.y); break;
            default: p.closeSubpath(); break;
        }
    }
    return p;
}

void menueleistenZeichnen(QPainter& maler, bool offen, const QColor& farbe) {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling keeps the offset in points; the other way round, 2.6 would shrink
    // to 0.065.
    maler.translate(kVersatzX, kVersatzY);
    maler.scale(kEinheit, kEinheit);
    QPainterPath flaeche;
    if (offen) {
        flaeche.addRoundedRect(kRahmen, kEckradius, kEckradius);
        flaeche.addPath(menueleistenGlyphe());
        // A point in the frame alone is enclosed once and filled, one in the sign twice and left
        // clear, one in the sign's counter three times and filled again.
        flaeche.setFillRule(Qt::OddEvenFill);
    } else {
        flaeche = menueleistenGlyphe();
        flaeche.setFillRule(Qt::WindingFill);
    }
    maler.fillPath(flaeche, farbe);
    QPen stift(farbe, strichbreite(offen), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    maler.strokePath(eckmarken(), stift);
    maler.restore();
}

QImage menueleistenbild(bool offen, double skala, const QColor& farbe) {
    // Rounds to whole pixels: a scale of 1.25 gives 22.5 and so 23 pixels a side. For
    // menueleistenSymbol it also absorbs the error of dividing by 18, so that 22 comes back as 22.
    const int seite = qRound(menueleistenGroesse * skala);
    QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted on
    // it.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.scale(skala, skala);
    menueleistenZeichnen(maler, offen, farbe);
    maler.end();
    return bild;
}

QIcon menueleistenSymbol(bool offen, const QColor& farbe) {
    QIcon symbol;
    // Each size is drawn anew from the outline rather than scaled from a bitmap. The division runs
    // in double, so 16 gives a scale of about 0.889 and not 0.
    for (const int seite : {16, 18, 22, 24, 32, 36, 44, 48, 64})
        symbol.addPixmap(QPixmap::fromImage(menueleistenbild(offen, seite / menueleistenGroesse, farbe)));
    symbol.setIsMask(true);
    return symbol;
}

QColor infobereichFarbe() { return QColor(0x7c, 0x7a, 0x77); }

std::string menueleistenHinweis(bool offen) { return offen ? "Tessaluma, Lupe offen" : "Tessaluma"; }

std::string menueleistenSvg(bool offen) {
    std::ostringstream d;
    // The coordinates have up to seven significant digits; the stream's default of six would
    // shorten 251.7874 to 251.787.
    d.precision(8);
    for (const auto& s : glyphe) {
        if (s.art == 'Z')
            d << "Z";
        else if (s.art == 'Q')
            d << "Q" << s.kx << " " << s.ky << " " << s.x << " " << s.y;
        else
            d << s.art << s.x << " " << s.y;
    }
    std::ostringstream svg;
    svg << R"s(<svg xmlns="http://www.w3.org/2000/svg" width="18" height="18" viewBox="0 0 18 18">)s"
        << R"s(<g transform="translate(2.6 1) scale(0.025)" fill="#000" stroke="#000">)s";
    // The frame is kRahmen with kEckradius written out: the top edge runs from 126 + 32 = 158 to
    // 386 − 32 = 354, and the arcs fill the corners.
    if (offen)
        svg << R"s(<path fill-rule="evenodd" stroke="none" d="M158 65H354A32 32 0 0 1 386 97V543A32 32 0 0 1 354 575)s"
            << R"s(H158A32 32 0 0 1 126 543V97A32 32 0 0 1 158 65Z)s" << d.str() << R"s("/>)s";
    else
        svg << R"s(<path fill-rule="nonzero" stroke="none" d=")s" << d.str() << R"s("/>)s";
    svg << R"s(<path fill="none" stroke-linecap="round" stroke-width=")s" << strichbreite(offen)
        << R"s(" d="M149 28L35 28Q29 28 29 34L29 148M363 612L477 612Q483 612 483 606L483 492"/></g></svg>)s" << "\n";
    return svg.str();
}

}  // namespace app
