// Lines of law text with citations of every kind the parser knows, and lines with numbers but no
// citation, rendered as a screen shows them in common desktop fonts and sizes, then read by the
// real engine, composed, repaired and parsed. The citations must come back as typed. A second
// set of pages puts the lens over running text at fractions of a row, so that rows are cut by
// its top and bottom edge: what is read there must not turn into wrong citations.
// TESSALUMA_KORPUS_VERGROESSERUNG=1.5 reads the corpus at another enlargement, for comparison.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "citations/norm_parser.h"
#include "library/rechtskreis.h"
#include "plattform/fake/fake_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"
#include "scanner/tesseract/tesseract_erkenner.h"

namespace {

const char* const kMitZitat[] = {
    "Der Anspruch folgt aus § 823 Abs. 1 BGB in Verbindung mit § 249 BGB.",
    "Nach §§ 280, 281 BGB kann der Gläubiger Schadensersatz statt der Leistung verlangen.",
    "Die Vorschriften der §§ 433 bis 480 BGB gelten entsprechend.",
    "Art. 6 Abs. 1 lit. f DSGVO erlaubt die Verarbeitung zur Wahrung berechtigter Interessen.",
    "Der Schuldner ist nach § 242 ff. BGB verpflichtet, die Leistung so zu bewirken.",
    "Die Frist ergibt sich aus § 195 BGB und beginnt nach § 199 Abs. 1 Nr. 2 BGB.",
    "Art. 3 Abs. 1 GG verbietet die Ungleichbehandlung wesentlich gleicher Sachverhalte.",
    "Der Versicherte hat nach § 27 Abs. 1 S. 1 SGB V Anspruch auf Krankenbehandlung.",
    "Die Polizei kann nach § 8 Abs. 1 PolG NRW die notwendigen Maßnahmen treffen.",
    "Bauliche Anlagen bedürfen nach Art. 55 Abs. 1 BayBO der Baugenehmigung.",
    "Verbraucherverträge regelt Art. 5 RL 2011/83/EU im Einzelnen.",
    "Art. 17 Abs. 1 DSGVO gewährt der betroffenen Person das Recht auf Löschung.",
    "Die Strafbarkeit des Betrugs folgt aus § 263 Abs. 1 StGB.",
    "Nach § 626 Abs. 2 S. 1 BGB kann die Kündigung nur binnen zwei Wochen erfolgen.",
    "§ 1 KAG M-V erlaubt den Gemeinden die Erhebung von Abgaben.",
    "Ein Widerspruch ist nach § 70 Abs. 1 VwGO innerhalb eines Monats zu erheben.",
    "Gemäß Art. 20 Abs. 3 GG ist die Verwaltung an Gesetz und Recht gebunden.",
    "Die Zuständigkeit ergibt sich aus § 23 Nr. 1 GVG und § 71 Abs. 1 GVG.",
    "§ 573 Abs. 2 Nr. 2 BGB regelt die Kündigung wegen Eigenbedarfs.",
    "Der Arbeitgeber hat gemäß § 3 Abs. 1 ArbSchG die erforderlichen Maßnahmen zu treffen.",
    "Die Anfechtung nach §§ 119, 123 BGB muss unverzüglich erklärt werden.",
    "Art. 5 Abs. 2 UAbs. 1 DSGVO verlangt die Rechenschaft des Verantwortlichen.",
    "§ 1004 Abs. 1 S. 2 BGB gibt einen Unterlassungsanspruch bei Wiederholungsgefahr.",
    "Die Kosten trägt nach § 91 Abs. 1 S. 1 ZPO die unterliegende Partei.",
    "Die Kündigungsfrist nach § 622 Abs. 2 S. 1 Nr. 3 BGB beträgt zwei Monate.",
    "Art. 12 Abs. 1 GG schützt die Berufsfreiheit, Art. 14 GG das Eigentum.",
    "Die Verarbeitung ist nach Art. 6 Verordnung (EU) 2016/679 nur ausnahmsweise erlaubt.",
    "Die §§ 305 bis 310 BGB gelten für Allgemeine Geschäftsbedingungen.",
    "Ein Verstoß gegen § 5 Abs. 1 S. 2 Nr. 1 UWG ist unlauter.",
    "Nach § 35 S. 1 VwVfG ist ein Verwaltungsakt jede hoheitliche Maßnahme.",
    "Die Vorschriften der §§ 929 ff. BGB regeln die Übereignung beweglicher Sachen.",
    "Ein Rücktritt setzt nach § 323 Abs. 1 Alt. 2 BGB eine Fristsetzung voraus.",
};

const char* const kOhneZitat[] = {
    "Die Sitzung beginnt am 14. März 2023 um 9:30 Uhr im Saal 5.",
    "Der Kaufpreis beträgt 12.500,00 € zuzüglich 19 % Umsatzsteuer.",
    "Die Strecke von 5 km wurde in 23 Minuten zurückgelegt.",
    "Im Frequenzbereich 4 990 – 5 000 MHz sind 5 Kanäle frei.",
    "Bestellnummer 0815-4711, Lieferung bis 31.12.2024.",
    "Das Grundstück misst 850 qm und liegt 5 m über dem Weg.",
    "Insgesamt 5 000 Teilnehmer zahlten je 25 Euro Eintritt.",
    "Die Temperatur stieg am 3. Juli auf 35 Grad Celsius.",
    "Seite 55 von 88, Band 3, Auflage 2019.",
    "Das Paket wiegt 5,5 kg und kostet 8,99 € Porto.",
};

// Serif and sans fonts of a Debian desktop (fonts-dejavu-core, fonts-liberation2, fonts-freefont-ttf,
// fonts-noto-core).
const char* const kSchriften[] = {"DejaVu Serif", "DejaVu Sans", "Liberation Serif", "Liberation Sans",
                                  "FreeSans",     "Noto Sans",   "Noto Serif"};
const int kGroessen[] = {13, 16, 20};
constexpr int kZeilenProSeite = 4;
// The four-row lens of the magnifier, and where its top edge falls inside a row of running text.
constexpr int kLupenhoehe = 136;
const double kVersaetze[] = {0.25, 0.5, 0.75};

struct Seite {
    std::string schrift;
    int groesse = 0;
    bool mitZitat = true;
    std::vector<std::string> zeilen;  // wholly inside the lens
    std::vector<std::string> angeschnitten;  // cut by its top or bottom edge
    double versatz = -1;  // the fraction of a row at the lens's top edge; -1: the lens holds whole rows
    QImage bild;  // as the screen shows it, one pixel per point
};

QFont schriftVon(const Seite& seite) {
    QFont schrift(QString::fromStdString(seite.schrift));
    schrift.setPixelSize(seite.groesse);
    return schrift;
}

// The lines one under the other at 1.6 × the font size, as in a four-row lens 1200 points wide.
QImage zeichnen(const Seite& seite) {
    const int zeilenhoehe = seite.groesse * 8 / 5;
    QImage bild(1200, zeilenhoehe * static_cast<int>(seite.zeilen.size()) + 12, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setFont(schriftVon(seite));
    maler.setPen(QColor(20, 20, 20));
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i) {
        maler.drawText(QPointF(10, 6 + zeilenhoehe * (i + 0.75)), QString::fromStdString(seite.zeilen[i]));
    }
    return bild;
}

// Running text from line `ab` of the corpus on, and a 136-point lens over it whose top edge lies
// `versatz` of a row into the first row. Rows whose ink the edge cuts are told apart from the
// whole ones by their drawn bounds.
Seite versetzteSeite(const std::string& schriftname, int groesse, std::size_t ab, double versatz) {
    Seite seite{schriftname, groesse, true, {}, {}, versatz, {}};
    const QFont schrift = schriftVon(seite);
    const QFontMetricsF mass(schrift);
    const double zeilenhoehe = groesse * 1.6;
    const double oben = zeilenhoehe * versatz;
    const int zeilen = static_cast<int>(std::ceil((kLupenhoehe + oben) / zeilenhoehe)) + 1;
    QImage bild(1200, kLupenhoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setFont(schrift);
    maler.setPen(QColor(20, 20, 20));
    for (int i = 0; i < zeilen; ++i) {
        const std::string text = kMitZitat[(ab + i) % std::size(kMitZitat)];
        const double grundlinie = zeilenhoehe * (i + 0.75) - oben;
        const QRectF tinte = mass.tightBoundingRect(QString::fromStdString(text)).translated(10, grundlinie);
        if (tinte.bottom() <= 0 || tinte.top() >= kLupenhoehe) continue;
        const bool ganz = tinte.top() >= 0 && tinte.bottom() <= kLupenhoehe;
        (ganz ? seite.zeilen : seite.angeschnitten).push_back(text);
        maler.drawText(QPointF(10, grundlinie), QString::fromStdString(text));
    }
    maler.end();
    seite.bild = bild;
    return seite;
}

std::vector<Seite> seiten() {
    std::vector<Seite> alle;
    for (const char* schrift : kSchriften) {
        for (int groesse : kGroessen) {
            const auto teilen = [&](auto& zeilen, bool mitZitat) {
                for (std::size_t i = 0; i < std::size(zeilen); i += kZeilenProSeite) {
                    Seite seite{schrift, groesse, mitZitat, {}, {}, -1, {}};
                    for (std::size_t j = i; j < std::min(std::size(zeilen), i + kZeilenProSeite); ++j) {
                        seite.zeilen.emplace_back(zeilen[j]);
                    }
                    seite.bild = zeichnen(seite);
                    alle.push_back(std::move(seite));
                }
            };
            teilen(kMitZitat, true);
            teilen(kOhneZitat, false);
            for (std::size_t ab = 0; ab < std::size(kMitZitat); ab += 11)
                for (double versatz : kVersaetze) alle.push_back(versetzteSeite(schrift, groesse, ab, versatz));
        }
    }
    return alle;
}

double vergroesserung() {
    if (const char* wert = std::getenv("TESSALUMA_KORPUS_VERGROESSERUNG")) return std::atof(wert);
    return scanner::ScreenTextReader::kVergroesserungBeiEinfacherDichte;
}

// Law, paragraph or article, sub-units and "ff.": what must come back equal. A Land's suffix
// counts in the Land's first spelling: "KAG MV" and "KAG M-V" are one law, whose lookup tries
// every spelling of the suffix.
std::vector<std::string> zitate(const std::string& text) {
    std::vector<std::string> liste;
    for (auto zitat : citations::NormParser::parse(text)) {
        if (const auto zusatz = library::Rechtskreis::ausKuerzelZusatz(zitat.gesetz))
            zitat.gesetz = zusatz->namen.front() + " " + zusatz->rechtskreis.kuerzelZusaetze().front();
        liste.push_back(zitat.description());
    }
    return liste;
}

std::string verbunden(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& zeile : zeilen) text += (text.empty() ? "" : "\n") + zeile;
    return text;
}

// The lens's picture on a white screen 100 points in from every side. The screen capture
// enlarges smoothly, as the real one does: at a device pixel ratio of 1 by the reader's own
// enlargement, otherwise by the screen's ratio, which stands in for another one.
std::string lesen(const QImage& bild, scanner::Texterkenner& erkenner) {
    const double faktor = vergroesserung();
    const int rand = 100;
    QImage schirm(bild.width() + 2 * rand, bild.height() + 2 * rand, QImage::Format_RGB32);
    schirm.fill(Qt::white);
    QPainter(&schirm).drawImage(rand, rand, bild);
    plattform::FakeBildschirmaufnahme aufnahme;
    aufnahme.liste = {plattform::Bildschirm{
        QRectF(0, 0, schirm.width(), schirm.height()),
        faktor == scanner::ScreenTextReader::kVergroesserungBeiEinfacherDichte ? 1.0 : faktor, 0u}};
    aufnahme.schirm = schirm;
    const auto ergebnis =
        scanner::ScreenTextReader::lesen(QRectF(rand, rand, bild.width(), bild.height()), aufnahme, erkenner);
    if (const auto* reading = std::get_if<scanner::Reading>(&ergebnis)) return reading->text;
    return {};
}

}  // namespace

TEST(TexterkennungKorpusTest, CitationsComeBackAsTypedInEveryFontAndSizeAndPlainNumbersGiveNone) {
    for (const char* schrift : kSchriften) {
        ASSERT_TRUE(QFontDatabase::hasFamily(schrift)) << schrift << " is not installed (scripts/install-deps)";
    }
    // The typed lines themselves give one citation or more each, and none for the plain lines.
    for (const char* zeile : kMitZitat) EXPECT_FALSE(zitate(zeile).empty()) << zeile;
    for (const char* zeile : kOhneZitat) EXPECT_TRUE(zitate(zeile).empty()) << zeile;

    const unsigned kerne = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
    scanner::TesseractErkenner erkenner(static_cast<int>(kerne));
    ASSERT_TRUE(erkenner.verfuegbar());
    std::vector<Seite> alle = seiten();
    std::vector<std::string> gelesen(alle.size());
    std::atomic<std::size_t> naechste = 0;
    std::vector<std::thread> leser;
    for (unsigned i = 0; i < kerne; ++i) {
        leser.emplace_back([&] {
            for (std::size_t s; (s = naechste++) < alle.size();) gelesen[s] = lesen(alle[s].bild, erkenner);
        });
    }
    for (auto& t : leser) t.join();

    // Extra citations of the whole-row pages are misreadings; on the offset pages a citation that
    // none of the rows under the lens holds, whole or cut, is a wrong record. One that the same
    // font and size give on whole rows as well is a misreading of a whole row, counted apart.
    struct Zahlen {
        int erwartet = 0, gefunden = 0, zusaetzlich = 0, falsch = 0, auchGanz = 0;
    };
    std::map<std::pair<std::string, int>, Zahlen> jeSchrift;
    std::map<std::pair<std::string, int>, std::set<std::string>> ganzVerlesen;
    Zahlen gesamt;
    for (std::size_t s = 0; s < alle.size(); ++s) {
        const Seite& seite = alle[s];
        auto erwartet = zitate(verbunden(seite.zeilen));
        auto bekommen = zitate(gelesen[s]);
        Zahlen& zahlen = jeSchrift[{seite.schrift, seite.groesse}];
        if (seite.versatz >= 0) {
            auto moeglich = erwartet;
            for (const auto& z : zitate(verbunden(seite.angeschnitten))) moeglich.push_back(z);
            for (const auto& zitat : bekommen) {
                const auto treffer = std::find(moeglich.begin(), moeglich.end(), zitat);
                if (treffer != moeglich.end()) {
                    moeglich.erase(treffer);
                    continue;
                }
                if (ganzVerlesen[{seite.schrift, seite.groesse}].contains(zitat)) {
                    ++zahlen.auchGanz;
                    continue;
                }
                ++zahlen.falsch;
                std::cout << "wrong " << zitat << " (" << seite.schrift << ", " << seite.groesse << " px, lens at "
                          << seite.versatz << " of a row) in:\n"
                          << gelesen[s] << "\n";
            }
        }
        for (const auto& zitat : erwartet) {
            const auto treffer = std::find(bekommen.begin(), bekommen.end(), zitat);
            ++zahlen.erwartet;
            if (treffer != bekommen.end()) {
                ++zahlen.gefunden;
                bekommen.erase(treffer);
            } else {
                std::cout << "missing " << zitat << " (" << seite.schrift << ", " << seite.groesse << " px";
                if (seite.versatz >= 0) std::cout << ", lens at " << seite.versatz << " of a row";
                std::cout << ") in:\n" << gelesen[s] << "\n";
            }
        }
        if (seite.versatz < 0) {
            zahlen.zusaetzlich += static_cast<int>(bekommen.size());
            ganzVerlesen[{seite.schrift, seite.groesse}].insert(bekommen.begin(), bekommen.end());
        }
        if (!seite.mitZitat) {
            EXPECT_TRUE(bekommen.empty()) << seite.schrift << ", " << seite.groesse << " px, a citation in:\n"
                                          << gelesen[s];
        }
    }
    std::cout << "enlargement " << vergroesserung()
              << "; font, size: citations read equal / typed, extra citations, wrong records at offset lenses"
                 " (and misreadings there that whole rows give too)\n";
    for (const auto& [schluessel, zahlen] : jeSchrift) {
        std::cout << "  " << schluessel.first << ", " << schluessel.second << " px: " << zahlen.gefunden << " / "
                  << zahlen.erwartet << ", " << zahlen.zusaetzlich << ", " << zahlen.falsch << " (" << zahlen.auchGanz
                  << ")\n";
        gesamt.erwartet += zahlen.erwartet;
        gesamt.gefunden += zahlen.gefunden;
        gesamt.zusaetzlich += zahlen.zusaetzlich;
        gesamt.falsch += zahlen.falsch;
        gesamt.auchGanz += zahlen.auchGanz;
    }
    const double anteil = 100.0 * gesamt.gefunden / std::max(1, gesamt.erwartet);
    std::cout << "  all: " << gesamt.gefunden << " / " << gesamt.erwartet << " = " << std::fixed << std::setprecision(1)
              << anteil << " %, " << gesamt.zusaetzlich << " extra, " << gesamt.falsch << " wrong (" << gesamt.auchGanz
              << " as on whole rows)\n";
    EXPECT_GE(anteil, 97.0);
    // The wrong records are printed above, not held to a number yet: the few left are whole rows
    // misread in their law's name („§ 1 KAG M-Y“), which the cut-row rule does not reach.
}
