/*
 * Reads the text under the lens in two halves: a capture slightly larger than the lens, then
 * recognition of the lens's own rows, whose lines are checked for cut words and cut rows before
 * they are composed into one text. A failure travels as a `ReadResult` in place of the value and
 * ends the path early. Screen rectangles and recognised boxes have y up, pixels have y down, so
 * each step that crosses over flips y; boxes are fractions of the picture they were read from.
 */
#include "scanner/screen_text_reader.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "basis/abgefangen.h"
#include "citations/ocr_correction.h"
#include "scanner/lupenkante.h"
#include "scanner/lupenregel.h"

namespace scanner::ScreenTextReader {

namespace {

// Rectangles that are apart or merely touch count as 0.
double flaeche(const QRectF& a, const QRectF& b) {
    const QRectF schnitt = a.intersected(b);
    return schnitt.isEmpty() ? 0.0 : schnitt.width() * schnitt.height();
}

// The result is a view into the argument, which must outlive it. A blank text gives an empty view.
std::string_view getrimmt(std::string_view text) {
    constexpr std::string_view leer = " \t\n\r\v\f";
    const auto anfang = text.find_first_not_of(leer);
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(leer) - anfang + 1);
}

// Halves away from zero, as the pixel size of a capture is defined.
int gerundet(double wert) {
    return static_cast<int>(std::lround(wert));
}

// A normalised y-up box of an image of `breite` × `hoehe` pixels in pixels, y down.
QRect inPixeln(const QRectF& box, int breite, int hoehe) {
    // With y up, `box.bottom()` is the upper edge on screen. Rounding outwards takes in every
    // pixel touched, and the 1 comes off because QRect corners are inclusive: y 0.255 to 0.5 of
    // 100 rows gives rows 50 to 74. A box without extent still yields one pixel.
    const int links = static_cast<int>(std::floor(box.left() * breite));
    const int rechts = static_cast<int>(std::ceil(box.right() * breite)) - 1;
    const int oben = static_cast<int>(std::floor((1.0 - box.bottom()) * hoehe));
    const int unten = static_cast<int>(std::ceil((1.0 - box.top()) * hoehe)) - 1;
    return QRect(QPoint(links, oben), QPoint(std::max(links, rechts), std::max(oben, unten)));
}

// Averages the outermost ring, each pixel counted once: two full rows, then the columns without
// their corners, 8 samples for 3 × 3. The size checks keep a picture one pixel high or wide from
// being counted twice. An empty picture gives white.
QColor randfarbe(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    long anzahl = 0;
    const auto dazu = [&](int x, int y) {
        const QRgb p = rgb.pixel(x, y);
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
        ++anzahl;
    };
    const int w = rgb.width(), h = rgb.height();
    for (int x = 0; x < w; ++x) {
        dazu(x, 0);
        if (h > 1) dazu(x, h - 1);
    }
    for (int y = 1; y + 1 < h; ++y) {
        dazu(0, y);
        if (w > 1) dazu(w - 1, y);
    }
    if (anzahl == 0) return Qt::white;
    return QColor(gerundet(r / anzahl), gerundet(g / anzahl), gerundet(b / anzahl));
}

}  // namespace

std::optional<std::size_t> bildschirmFuer(const std::vector<plattform::Bildschirm>& bildschirme,
                                          const QRectF& rechteck) {
    if (bildschirme.empty()) return std::nullopt;
    std::size_t bester = 0;
    // Only a larger overlap replaces the choice, so a rectangle that touches no screen still gets
    // the first one.
    for (std::size_t i = 1; i < bildschirme.size(); ++i) {
        if (flaeche(bildschirme[i].rahmen, rechteck) > flaeche(bildschirme[bester].rahmen, rechteck)) bester = i;
    }
    return bester;
}

CaptureOutcome aufnehmen(const QRectF& rechteck, plattform::Bildschirmaufnahme& aufnahme) {
    if (rechteck.width() < 1 || rechteck.height() < 1) {
        basis::fehlerZeile("Ausschnitt zu klein");
        return ReadResult{NoText{}};
    }
    const auto bildschirme = aufnahme.bildschirme();
    const auto index = bildschirmFuer(bildschirme, rechteck);
    if (!index || !bildschirme[*index].nummer) {
        basis::fehlerZeile("Kein Bildschirm für den Ausschnitt gefunden");
        return ReadResult{NoText{}};
    }
    const plattform::Bildschirm& bildschirm = bildschirme[*index];
    // y is up here, so the distance from the top is taken between the two `bottom()` values: a
    // frame from 0 to 1000 and a rectangle from 700 to 740 give a top of 260.
    const QRectF& rahmen = bildschirm.rahmen;
    // The screen's own points, origin top-left.
    const QRectF ausschnitt(rechteck.left() - rahmen.left(), rahmen.bottom() - rechteck.bottom(), rechteck.width(),
                            rechteck.height());
    const double faktor =
        bildschirm.pixelProPunkt <= 1.0 ? kVergroesserungBeiEinfacherDichte : bildschirm.pixelProPunkt;
    // At a density of 1, a rectangle of 260 × 34 points is asked for as 520 × 68 pixels; at 1.5 it
    // is 390 × 51.
    const QSize pixel(gerundet(faktor * rechteck.width()), gerundet(faktor * rechteck.height()));
    plattform::Aufnahme ergebnis = aufnahme.aufnehmen(bildschirm, ausschnitt, pixel);
    if (ergebnis.bild.isNull()) {
        // X11 asks no permission to read the screen, so every failure is a failed capture.
        basis::fehlerZeile("Bildschirmaufnahme fehlgeschlagen: " + ergebnis.fehler);
        return ReadResult{AufnahmeFehlgeschlagen{ergebnis.fehler}};
    }
    // The recogniser takes the source resolution from here: 72 pixels per point-inch, times the factor.
    const int proMeter = gerundet(faktor * 72.0 / 0.0254);
    // A factor of 2 means 144 dpi, stored as 5669 dots per metre, which `TesseractErkenner` turns
    // back into 144.
    ergebnis.bild.setDotsPerMeterX(proMeter);
    ergebnis.bild.setDotsPerMeterY(proMeter);
    return ergebnis.bild;
}

std::optional<zitat::Textbereich> teilUnterDerLupe(const ErkannteZeile& zeile, std::string_view getrimmterText,
                                                   double von, double bis) {
    if (zeile.text.empty()) return std::nullopt;
    // The first and last character with a centre in the range frame the result, so one between
    // them without a position is included. Offsets count bytes of `zeile.text`, not letters.
    std::optional<std::size_t> anfang, ende;
    for (const auto& zeichen : zeile.zeichen) {
        if (!zeichen.mitteX || *zeichen.mitteX < von || *zeichen.mitteX > bis) continue;
        if (!anfang) anfang = zeichen.von;
        ende = zeichen.bis;
    }
    if (!anfang) return std::nullopt;
    const auto fund = std::string_view(zeile.text).find(getrimmterText);
    if (fund == std::string_view::npos) return std::nullopt;
    // Limits the hit to the trimmed text and makes it relative to that text's start: in " BGB "
    // the trimmed text begins at 1, so a hit from 0 to 2 becomes 0 to 1.
    const std::size_t start = std::max(*anfang, fund);
    const std::size_t schluss = std::min(*ende, fund + getrimmterText.size());
    if (schluss < start) return std::nullopt;
    return zitat::Textbereich{start - fund, schluss - fund};
}

namespace {

// What the sides cut is told by the picture as the screen showed it, `gezeigt`, not by the one the
// engine read, in which cut glyphs may be painted over.
std::vector<TextBand::Line> zeilenAus(const std::vector<ErkannteZeile>& erkannt, const QImage& gezeigt, double von,
                                      double bis) {
    const QImage& bild = gezeigt;
    std::vector<TextBand::Line> ergebnis;
    for (const auto& ganzeZeile : erkannt) {
        // The box is a fraction, so it fits `gezeigt` as well as the picture the engine read,
        // provided both have the same size.
        const QRect engine = inPixeln(ganzeZeile.box, bild.width(), bild.height());
        const Lupenkante::Tinte tinte(bild, engine);
        // Where these rows differ from the engine's, they are turned back into y-up fractions
        // below: rows 10 to 29 of 100 give y 0.7 and height 0.2.
        const QRect box = Lupenkante::eigeneZeilen(tinte, engine);
        const auto seiten = Lupenregel::seiten(tinte, box, Lupenregel::woerter(ganzeZeile));
        const ErkannteZeile zeile = Lupenregel::ohneAngeschnitteneWoerter(ganzeZeile, seiten);
        // Trimmed only after the cut words are gone, since dropping one can leave a blank at the
        // end. The view points into `zeile`, so the line below takes a copy.
        const std::string_view text = getrimmt(zeile.text);
        if (text.empty()) continue;
        // The row's own ink rather than the engine's box, which may reach into the rows beside it.
        const QRectF eigene = box == engine ? zeile.box
                                            : QRectF(zeile.box.x(), 1.0 - static_cast<double>(box.bottom() + 1) / bild.height(),
                                                     zeile.box.width(), static_cast<double>(box.height()) / bild.height());
        // The focus is measured on the shortened line, so its offsets fit the text stored beside
        // it.
        TextBand::Line line{std::string(text), eigene, teilUnterDerLupe(zeile, text, von, bis)};
        line.linksOffen = seiten.links.offen;
        line.rechtsOffen = seiten.rechts.offen;
        ergebnis.push_back(std::move(line));
    }
    return ergebnis;
}

}  // namespace

std::optional<std::vector<TextBand::Line>> erkennen(const QImage& bild, double von, double bis,
                                                    Texterkenner& erkenner, const QImage& gezeigt) {
    auto erkannt = erkenner.erkennen(bild);
    // No value means that the engine failed; an empty list means that it found nothing to keep.
    if (!erkannt) return std::nullopt;
    return zeilenAus(*erkannt, gezeigt.isNull() ? bild : gezeigt, von, bis);
}

QImage gepolstert(const QImage& bild, const Nachleserand& rand) {
    QImage ergebnis(rand.gepolsterteBreite(), rand.gepolsterteHoehe(), QImage::Format_RGB32);
    if (ergebnis.isNull()) return ergebnis;
    ergebnis.fill(randfarbe(bild));
    // A new image has a default resolution; without these two lines the engine would assume
    // another text size in the second pass than in the first.
    ergebnis.setDotsPerMeterX(bild.dotsPerMeterX());
    ergebnis.setDotsPerMeterY(bild.dotsPerMeterY());
    QPainter maler(&ergebnis);
    maler.drawImage(QPoint(rand.rand, rand.rand), bild);
    return ergebnis;
}

std::optional<std::vector<TextBand::Line>> texterkennung(const QImage& bild, double von, double bis,
                                                         Texterkenner& erkenner, const QImage& gezeigt) {
    const QImage& wieGezeigt = gezeigt.isNull() ? bild : gezeigt;
    // Only when the engine found no line at all: lines it found whose words were all cut stay out.
    const auto erkannt = erkenner.erkennen(bild);
    if (!erkannt) return std::nullopt;
    auto erste = zeilenAus(*erkannt, wieGezeigt, von, bis);
    if (!erkannt->empty()) return erste;
    const Nachleserand rand(bild.width(), bild.height());
    const QImage mitRand = gepolstert(bild, rand);
    if (mitRand.isNull()) return erste;
    // The padding shifts and shrinks the picture's content within the new width, so the lens range
    // has to be converted too.
    const auto [innenVon, innenBis] = rand.bereichHinein(von, bis);
    // Both pictures get the same margin, or the boxes found in one would miss the ink in the
    // other.
    auto zweite = erkennen(mitRand, innenVon, innenBis, erkenner, gepolstert(wieGezeigt, rand));
    // A failed second pass is no failure of the whole: the first one did run, and its empty list
    // stands.
    if (!zweite || zweite->empty()) return erste;
    // Only the boxes refer to the padded picture. The focus is a range of text and stays as it is.
    for (auto& line : *zweite) line.box = rand.boxZurueck(line.box);
    return zweite;
}

std::variant<Erfasst, ReadResult> erfassen(const QRectF& lens, plattform::Bildschirmaufnahme& aufnahme) {
    // The margins would make any lens large enough to capture; one of less than a point is refused as such.
    if (lens.width() < 1 || lens.height() < 1) return std::get<ReadResult>(aufnehmen(lens, aufnahme));
    const auto bildschirme = aufnahme.bildschirme();
    QRectF ausschnitt = lens.adjusted(-kRandNebenDerLupe, -kRandUeberDerLupe, kRandNebenDerLupe, kRandUeberDerLupe);
    // The screen is chosen by the lens itself, not by the widened rectangle. Clipping to it keeps
    // the margins from reaching into a neighbouring screen; a lens off the chosen screen stays
    // unclipped.
    if (const auto index = bildschirmFuer(bildschirme, lens)) {
        const QRectF schnitt = ausschnitt.intersected(bildschirme[*index].rahmen);
        if (!schnitt.isEmpty()) ausschnitt = schnitt;
    }
    CaptureOutcome ergebnis = aufnehmen(ausschnitt, aufnahme);
    if (auto* fehler = std::get_if<ReadResult>(&ergebnis)) return *fehler;
    return Erfasst{lens, ausschnitt, std::get<QImage>(std::move(ergebnis))};
}

ReadResult auswerten(const Erfasst& erfasst, Texterkenner& erkenner) {
    const QRectF& lens = erfasst.lens;
    const QRectF& ausschnitt = erfasst.ausschnitt;
    const QImage& ganz = erfasst.bild;
    // Asked first, as nothing below works without an engine. With `TesseractErkenner` this call
    // starts the engines if needed and waits until one is ready or all have failed.
    if (!erkenner.verfuegbar()) return AufnahmeFehlgeschlagen{"Texterkennung nicht verfügbar (Sprachdaten fehlen)"};

    // The lens's rows of the capture (y-up points, so the lens's top is its larger y); only they are read.
    const double pixel = ganz.height() / std::max(1.0, ausschnitt.height());
    // For a lens from y 700 to 734 in a capture from 698 to 736 at 2 pixels per point, the rows
    // run from 4 up to but not including 72: the 68 rows of the lens without the margins.
    Lupenkante::Lupenzeilen zeilenDerLupe{
        std::clamp(gerundet((ausschnitt.bottom() - lens.bottom()) * pixel), 0, ganz.height()),
        std::clamp(gerundet((ausschnitt.bottom() - lens.top()) * pixel), 0, ganz.height()), pixel};
    // A lens outside the capture is clamped to no rows at all; then the whole picture is read.
    if (zeilenDerLupe.unten <= zeilenDerLupe.oben) zeilenDerLupe = {0, ganz.height(), pixel};
    // `bild` keeps the rows as shown and goes into every result below, while `lesbar` is only for
    // the engine.
    const QImage bild = ganz.copy(0, zeilenDerLupe.oben, ganz.width(), zeilenDerLupe.unten - zeilenDerLupe.oben);
    const QImage lesbar = Lupenkante::zumLesen(ganz, zeilenDerLupe);

    const auto bereich = [](double a, double b) { return std::pair{std::min(a, b), std::max(a, b)}; };
    // The lens's sides as fractions of the capture's width: with 4 points of margin beside a lens
    // of 260, 4/268 to 264/268, about 0.015 to 0.985.
    const auto [von, bis] = bereich((lens.left() - ausschnitt.left()) / ausschnitt.width(),
                                    (lens.right() - ausschnitt.left()) / ausschnitt.width());
    auto zeilen = texterkennung(lesbar, von, bis, erkenner, bild);
    // A failed recognition and an empty one both end here, with the picture attached.
    if (!zeilen || zeilen->empty()) return NoText{bild};

    for (auto& zeile : *zeilen) {
        // The boxes count from the lens's first row, `ganz` from the capture's, hence the shift:
        // row 0 of `bild` may be row 4 of `ganz`.
        const QRect box = inPixeln(zeile.box, bild.width(), bild.height()).translated(0, zeilenDerLupe.oben);
        // The row's ground and ink over its box and the capture's rows beyond the lens beside it.
        const QRect band = box.adjusted(0, -box.height() / 2, 0, box.height() / 2);
        // Measured on `ganz`, because `bild` ends at the lens's edges and cannot show ink that
        // runs on beyond them.
        zeile.angeschnitten = Lupenkante::angeschnitten(Lupenkante::Tinte(ganz, band), box, zeilenDerLupe);
    }

    // Width to height of the strip that was read, in points, which the fractions in the boxes no
    // longer show: 268 wide and 68 pixels high at 2 per point gives 268/34, about 7.9.
    const double seitenverhaeltnis = ausschnitt.width() / std::max(1.0, bild.height() / pixel);
    auto komponiert = TextBand::compose(*zeilen, citations::OCRCorrection::correct, 0.0, 1.0, seitenverhaeltnis);
    if (komponiert) komponiert = Lupenregel::nurEigeneGesetze(std::move(*komponiert));
    // Checked after both steps, since the composing and the rule on laws can each leave nothing.
    if (!komponiert) return NoText{bild};
    return Reading{std::move(komponiert->text), komponiert->focus, std::move(komponiert->focusRanges), bild};
}

ReadResult lesen(const QRectF& lens, plattform::Bildschirmaufnahme& aufnahme, Texterkenner& erkenner) {
    auto erfasst = erfassen(lens, aufnahme);
    // After a failed capture the engine is never asked, so this path does not wait for its start.
    if (auto* fehler = std::get_if<ReadResult>(&erfasst)) return *fehler;
    return auswerten(std::get<Erfasst>(erfasst), erkenner);
}

}  // namespace scanner::ScreenTextReader
