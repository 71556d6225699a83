#include "scanner/screen_text_reader.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_set>

#include "basis/abgefangen.h"
#include "citations/gesetzesnamen.h"
#include "citations/ocr_correction.h"
#include "citations/randzeichen.h"
#include "scanner/lupenkante.h"

namespace scanner::ScreenTextReader {

namespace {

double flaeche(const QRectF& a, const QRectF& b) {
    const QRectF schnitt = a.intersected(b);
    return schnitt.isEmpty() ? 0.0 : schnitt.width() * schnitt.height();
}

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

// Whether a word may be a part of a citation: a number, a sign, a designator, a joining word or a
// law's name. Such words beside a cut one may have lost the rest of their citation to the cut.
bool zitatteil(std::string_view wort) {
    static const std::unordered_set<std::string_view> woerter{
        "Art.", "Artikel", "Abs.", "Absatz", "UAbs.", "S.", "Satz", "Nr.", "Nummer", "lit.", "Buchst.", "Alt.",
        "Var.", "Hs.", "ff.", "f.", "bis", "und", "oder", "i.V.m."};
    const std::string_view kern = citations::ohneRandzeichen(wort, ",;:()");
    if (kern.find_first_of("0123456789") != std::string_view::npos || kern.find("§") != std::string_view::npos)
        return true;
    if (kern.size() == 1 && kern[0] >= 'a' && kern[0] <= 'z') return true;  // "lit. f"
    return woerter.contains(kern) || citations::NormParser::siehtAusWieGesetz(kern);
}

// A normalised y-up box of an image of `breite` × `hoehe` pixels in pixels, y down.
QRect inPixeln(const QRectF& box, int breite, int hoehe) {
    const int links = static_cast<int>(std::floor(box.left() * breite));
    const int rechts = static_cast<int>(std::ceil(box.right() * breite)) - 1;
    const int oben = static_cast<int>(std::floor((1.0 - box.bottom()) * hoehe));
    const int unten = static_cast<int>(std::ceil((1.0 - box.top()) * hoehe)) - 1;
    return QRect(QPoint(links, oben), QPoint(std::max(links, rechts), std::max(oben, unten)));
}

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
    const QRectF& rahmen = bildschirm.rahmen;
    // The screen's own points, origin top-left.
    const QRectF ausschnitt(rechteck.left() - rahmen.left(), rahmen.bottom() - rechteck.bottom(), rechteck.width(),
                            rechteck.height());
    const double faktor =
        bildschirm.pixelProPunkt <= 1.0 ? kVergroesserungBeiEinfacherDichte : bildschirm.pixelProPunkt;
    const QSize pixel(gerundet(faktor * rechteck.width()), gerundet(faktor * rechteck.height()));
    plattform::Aufnahme ergebnis = aufnahme.aufnehmen(bildschirm, ausschnitt, pixel);
    if (ergebnis.bild.isNull()) {
        // X11 asks no permission to read the screen, so every failure is a failed capture.
        basis::fehlerZeile("Bildschirmaufnahme fehlgeschlagen: " + ergebnis.fehler);
        return ReadResult{AufnahmeFehlgeschlagen{ergebnis.fehler}};
    }
    // The recogniser takes the source resolution from here: 72 pixels per point-inch, times the factor.
    const int proMeter = gerundet(faktor * 72.0 / 0.0254);
    ergebnis.bild.setDotsPerMeterX(proMeter);
    ergebnis.bild.setDotsPerMeterY(proMeter);
    return ergebnis.bild;
}

std::optional<zitat::Textbereich> teilUnterDerLupe(const ErkannteZeile& zeile, std::string_view getrimmterText,
                                                   double von, double bis) {
    if (zeile.text.empty()) return std::nullopt;
    std::optional<std::size_t> anfang, ende;
    for (const auto& zeichen : zeile.zeichen) {
        if (!zeichen.mitteX || *zeichen.mitteX < von || *zeichen.mitteX > bis) continue;
        if (!anfang) anfang = zeichen.von;
        ende = zeichen.bis;
    }
    if (!anfang) return std::nullopt;
    const auto fund = std::string_view(zeile.text).find(getrimmterText);
    if (fund == std::string_view::npos) return std::nullopt;
    const std::size_t start = std::max(*anfang, fund);
    const std::size_t schluss = std::min(*ende, fund + getrimmterText.size());
    if (schluss < start) return std::nullopt;
    return zitat::Textbereich{start - fund, schluss - fund};
}

ErkannteZeile ohneAngeschnitteneWoerter(const ErkannteZeile& zeile, double linksGrenze, double rechtsGrenze,
                                        bool ungelesenLinks, bool ungelesenRechts) {
    const auto amRand = [&](const ErkanntesZeichen& z) {
        return (z.linksX && *z.linksX <= linksGrenze) || (z.rechtsX && *z.rechtsX >= rechtsGrenze);
    };
    // Words as runs of characters other than blanks with nothing between them; each as its first
    // and last character.
    std::vector<std::pair<std::size_t, std::size_t>> woerter;
    bool angeschnitten = false;
    std::optional<std::size_t> wortEnde;
    for (std::size_t k = 0; k < zeile.zeichen.size(); ++k) {
        const ErkanntesZeichen& z = zeile.zeichen[k];
        if (getrimmt(std::string_view(zeile.text).substr(z.von, z.bis - z.von)).empty()) {
            wortEnde.reset();
            continue;
        }
        if (wortEnde != z.von) woerter.emplace_back(k, k);
        woerter.back().second = k;
        wortEnde = z.bis;
        angeschnitten = angeschnitten || amRand(z);
    }
    if (!angeschnitten && !ungelesenLinks && !ungelesenRechts) return zeile;
    // The cut words, and the citation's words beside them: "§ 280 Abs." before a cut "1 BGB" is
    // another norm's citation, or one whose law the parser takes from another line.
    const auto zeichenVon = [&](std::size_t w) {
        return std::pair{zeile.zeichen.begin() + static_cast<std::ptrdiff_t>(woerter[w].first),
                         zeile.zeichen.begin() + static_cast<std::ptrdiff_t>(woerter[w].second) + 1};
    };
    const auto textVon = [&](std::size_t w) {
        const auto [anfang, ende] = zeichenVon(w);
        return std::string_view(zeile.text).substr(anfang->von, std::prev(ende)->bis - anfang->von);
    };
    const auto anzahl = static_cast<std::ptrdiff_t>(woerter.size());
    std::vector<bool> weg(woerter.size(), false);
    std::ptrdiff_t letztesLinks = -1, erstesRechts = anzahl;
    for (std::ptrdiff_t w = 0; w < anzahl; ++w) {
        const auto [anfang, ende] = zeichenVon(static_cast<std::size_t>(w));
        const bool links = std::any_of(anfang, ende, [&](const ErkanntesZeichen& z) { return z.linksX && *z.linksX <= linksGrenze; });
        const bool rechts = std::any_of(anfang, ende, [&](const ErkanntesZeichen& z) { return z.rechtsX && *z.rechtsX >= rechtsGrenze; });
        if (links) letztesLinks = w;
        if (rechts && erstesRechts == anzahl) erstesRechts = w;
        weg[static_cast<std::size_t>(w)] = links || rechts;
    }
    const auto mitweg = [&](std::ptrdiff_t w) {
        if (w < 0 || w >= anzahl || weg[static_cast<std::size_t>(w)] || !zitatteil(textVon(static_cast<std::size_t>(w))))
            return false;
        weg[static_cast<std::size_t>(w)] = true;
        return true;
    };
    // At the left side only a cut word that may itself be a citation's part (a number, a law, a
    // letter of either) takes its neighbours along: beside a cut plain word ("haftet", "Nach") the
    // citation after it is whole. Of a cut word read as punctuation alone (a ":" for the stroke of a
    // "1" or a "B") nothing tells what it was. At the right side any cut word may be the citation's
    // rest cut anywhere ("B!" for "BG", "fi" for "ff."), and its law may lie beyond: the citation
    // before it goes unless it already names its law (a noun after "§ 823 Abs. 1 BGB").
    const auto kernVon = [&](std::ptrdiff_t w) {
        return citations::ohneRandzeichen(textVon(static_cast<std::size_t>(w)), ",;:()");
    };
    const auto teilEinesZitats = [&](std::ptrdiff_t w) {
        const std::string_view kern = kernVon(w);
        return kern.size() <= 1 || zitatteil(kern);
    };
    const auto gesetzGenannt = [&](std::ptrdiff_t w) {
        return w > 0 && citations::NormParser::siehtAusWieGesetz(kernVon(w - 1));
    };
    // A cut word of which nothing was read may have been any part of a citation.
    const bool linksMit = letztesLinks >= 0 ? teilEinesZitats(letztesLinks) : ungelesenLinks;
    const bool rechtsMit = erstesRechts < anzahl
                               ? teilEinesZitats(erstesRechts) || !gesetzGenannt(erstesRechts)
                               : ungelesenRechts;
    for (auto w = letztesLinks + 1; linksMit && mitweg(w);) ++w;
    for (auto w = erstesRechts - 1; rechtsMit && mitweg(w);) --w;
    ErkannteZeile ergebnis{{}, zeile.box, {}};
    for (std::size_t w = 0; w < woerter.size(); ++w) {
        if (weg[w]) continue;
        const auto [anfang, ende] = zeichenVon(w);
        if (!ergebnis.text.empty()) ergebnis.text += ' ';
        const std::size_t von = anfang->von;
        for (auto z = anfang; z != ende; ++z) {
            ergebnis.zeichen.push_back(*z);
            ergebnis.zeichen.back().von = z->von - von + ergebnis.text.size();
            ergebnis.zeichen.back().bis = z->bis - von + ergebnis.text.size();
        }
        ergebnis.text += zeile.text.substr(von, std::prev(ende)->bis - von);
    }
    return ergebnis;
}

namespace {

// In pixels of an image `breite` wide; 0 for a row of one word.
int weitesterWortabstand(const ErkannteZeile& zeile, int breite) {
    double weitester = 0;
    std::optional<double> rechtsDavor;
    std::optional<std::size_t> wortEnde;
    for (const ErkanntesZeichen& z : zeile.zeichen) {
        if (getrimmt(std::string_view(zeile.text).substr(z.von, z.bis - z.von)).empty()) {
            wortEnde.reset();
            continue;
        }
        // A new word where the text between the characters is a blank.
        if (wortEnde != z.von && rechtsDavor && z.linksX) weitester = std::max(weitester, *z.linksX - *rechtsDavor);
        wortEnde = z.bis;
        if (z.rechtsX) rechtsDavor = z.rechtsX;
    }
    return static_cast<int>(std::ceil(weitester * breite));
}

std::vector<TextBand::Line> zeilenAus(const std::vector<ErkannteZeile>& erkannt, const QImage& bild, double von,
                                      double bis) {
    const int breite = std::max(1, bild.width());
    std::vector<TextBand::Line> ergebnis;
    for (const auto& ganzeZeile : erkannt) {
        // Ink in the side's own pixel column; and the word the side may cut or whose citation may go
        // on beyond it, with what the engine read of it: a cut "3" is often left out and "82"
        // read for "823", a gap from the side.
        double links = 0.5 / breite, rechts = 1.0 - 0.5 / breite;
        const QRect box = inPixeln(ganzeZeile.box, bild.width(), bild.height());
        const Lupenkante::Tinte tinte(bild, box);
        // A law wholly beyond the right side lies a word gap from the last ink shown, often more
        // than half a row's height: "§ 280 Abs. 1" before it would take its law from another row.
        // After a digit the gap is wider than the row's widest by the digit's own room beside its ink
        // (a "1" stands in a digit's width), up to a quarter of the row's height.
        // Beyond the left side lies a citation's "§" or "Art.", without which its rest is no citation.
        const int hoehe = box.height();
        const int rechtsWeit = std::clamp(weitesterWortabstand(ganzeZeile, breite) + hoehe / 4, hoehe / 2, hoehe);
        const auto [linksBis, rechtsAb] =
            Lupenkante::seitlichAngeschnitten(tinte, box, hoehe / 2, rechtsWeit, std::max(2, hoehe / 5));
        // A character that begins left of the cut word's end (or ends right of its start) is a part of it.
        if (linksBis > 0) links = std::max(links, (linksBis - 0.5) / breite);
        if (rechtsAb < bild.width()) rechts = std::min(rechts, (rechtsAb + 0.5) / breite);
        const ErkannteZeile zeile =
            ohneAngeschnitteneWoerter(ganzeZeile, links, rechts, linksBis > 0, rechtsAb < bild.width());
        const std::string_view text = getrimmt(zeile.text);
        if (text.empty()) continue;
        ergebnis.push_back({std::string(text), zeile.box, teilUnterDerLupe(zeile, text, von, bis)});
    }
    return ergebnis;
}

}  // namespace

std::optional<std::vector<TextBand::Line>> erkennen(const QImage& bild, double von, double bis,
                                                    Texterkenner& erkenner) {
    auto erkannt = erkenner.erkennen(bild);
    if (!erkannt) return std::nullopt;
    return zeilenAus(*erkannt, bild, von, bis);
}

QImage gepolstert(const QImage& bild, const Nachleserand& rand) {
    QImage ergebnis(rand.gepolsterteBreite(), rand.gepolsterteHoehe(), QImage::Format_RGB32);
    if (ergebnis.isNull()) return ergebnis;
    ergebnis.fill(randfarbe(bild));
    ergebnis.setDotsPerMeterX(bild.dotsPerMeterX());
    ergebnis.setDotsPerMeterY(bild.dotsPerMeterY());
    QPainter maler(&ergebnis);
    maler.drawImage(QPoint(rand.rand, rand.rand), bild);
    return ergebnis;
}

std::optional<std::vector<TextBand::Line>> texterkennung(const QImage& bild, double von, double bis,
                                                         Texterkenner& erkenner) {
    // Only when the engine found no line at all: lines it found whose words were all cut stay out.
    const auto erkannt = erkenner.erkennen(bild);
    if (!erkannt) return std::nullopt;
    auto erste = zeilenAus(*erkannt, bild, von, bis);
    if (!erkannt->empty()) return erste;
    const Nachleserand rand(bild.width(), bild.height());
    const QImage mitRand = gepolstert(bild, rand);
    if (mitRand.isNull()) return erste;
    const auto [innenVon, innenBis] = rand.bereichHinein(von, bis);
    auto zweite = erkennen(mitRand, innenVon, innenBis, erkenner);
    if (!zweite || zweite->empty()) return erste;
    for (auto& line : *zweite) line.box = rand.boxZurueck(line.box);
    return zweite;
}

std::variant<Erfasst, ReadResult> erfassen(const QRectF& lens, plattform::Bildschirmaufnahme& aufnahme) {
    // The margins would make any lens large enough to capture; one of less than a point is refused as such.
    if (lens.width() < 1 || lens.height() < 1) return std::get<ReadResult>(aufnehmen(lens, aufnahme));
    const auto bildschirme = aufnahme.bildschirme();
    QRectF ausschnitt = lens.adjusted(-kRandNebenDerLupe, -kRandUeberDerLupe, kRandNebenDerLupe, kRandUeberDerLupe);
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
    if (!erkenner.verfuegbar()) return AufnahmeFehlgeschlagen{"Texterkennung nicht verfügbar (Sprachdaten fehlen)"};

    // The lens's rows of the capture (y-up points, so the lens's top is its larger y); only they are read.
    const double pixel = ganz.height() / std::max(1.0, ausschnitt.height());
    Lupenkante::Lupenzeilen zeilenDerLupe{
        std::clamp(gerundet((ausschnitt.bottom() - lens.bottom()) * pixel), 0, ganz.height()),
        std::clamp(gerundet((ausschnitt.bottom() - lens.top()) * pixel), 0, ganz.height()), pixel};
    if (zeilenDerLupe.unten <= zeilenDerLupe.oben) zeilenDerLupe = {0, ganz.height(), pixel};
    const QImage bild = ganz.copy(0, zeilenDerLupe.oben, ganz.width(), zeilenDerLupe.unten - zeilenDerLupe.oben);

    const auto bereich = [](double a, double b) { return std::pair{std::min(a, b), std::max(a, b)}; };
    const auto [von, bis] = bereich((lens.left() - ausschnitt.left()) / ausschnitt.width(),
                                    (lens.right() - ausschnitt.left()) / ausschnitt.width());
    auto zeilen = texterkennung(bild, von, bis, erkenner);
    if (!zeilen || zeilen->empty()) return NoText{bild};

    for (auto& zeile : *zeilen) {
        const QRect box = inPixeln(zeile.box, bild.width(), bild.height()).translated(0, zeilenDerLupe.oben);
        // The row's ground and ink over its box and the capture's rows beyond the lens beside it.
        const QRect band = box.adjusted(0, -box.height() / 2, 0, box.height() / 2);
        zeile.angeschnitten = Lupenkante::angeschnitten(Lupenkante::Tinte(ganz, band), box, zeilenDerLupe);
    }

    const double seitenverhaeltnis = ausschnitt.width() / std::max(1.0, bild.height() / pixel);
    auto komponiert = TextBand::compose(*zeilen, citations::OCRCorrection::correct, 0.0, 1.0, seitenverhaeltnis);
    if (!komponiert) return NoText{bild};
    return Reading{std::move(komponiert->text), komponiert->focus, std::move(komponiert->focusRanges), bild};
}

ReadResult lesen(const QRectF& lens, plattform::Bildschirmaufnahme& aufnahme, Texterkenner& erkenner) {
    auto erfasst = erfassen(lens, aufnahme);
    if (auto* fehler = std::get_if<ReadResult>(&erfasst)) return *fehler;
    return auswerten(std::get<Erfasst>(erfasst), erkenner);
}

}  // namespace scanner::ScreenTextReader
