#include "normtext/views/normsatz_ansicht.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <set>

#include "normtext/views/textfeld.h"
#include "palette/marke.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/geduld.h"
#include "testhilfe/gii_normen.h"
#include "testhilfe/tabellenfelder.h"
#include "testhilfe/testdaten.h"

using namespace normtext;
using namespace normtext::views;

namespace {

std::string gii() {
    return testhilfe::testdaten("gii").string() + "/";
}

// As the result panel shows wording: a serif font and the palette's paper and ink.
void wieImPanel(QWidget& w, palette::Erscheinung e = palette::Erscheinung::hell) {
    QFont schrift(QStringLiteral("serif"), 11);
    schrift.setStyleHint(QFont::Serif);
    w.setFont(schrift);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, palette::Marke::papier.aufloesen(e));
    p.setColor(QPalette::WindowText, palette::Marke::tinte.aufloesen(e));
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

void aufBreite(QWidget& w, int breite) {
    w.resize(breite, 100);
    w.resize(breite, w.heightForWidth(breite));
}

QRect rahmenIn(const QWidget* kind, const QWidget* ansicht) {
    return QRect(kind->mapTo(ansicht, QPoint(0, 0)), kind->size());
}

// The text fields of an enumeration in child order: marker, body, marker, body, …
std::vector<TextFeld*> felder(const QWidget* eltern) {
    auto liste = eltern->findChildren<TextFeld*>(Qt::FindDirectChildrenOnly);
    return {liste.begin(), liste.end()};
}

TEST(NormsatzAnsicht, TypesetsARealNormWithParagraphsListsAndATable) {
    auto wortlaut = testhilfe::giiWortlaut(gii() + "gg_BJNR000010949_2022-12-27.xml", "Anhang EV");
    ASSERT_TRUE(wortlaut);
    NormsatzAnsicht ansicht{StilText(*wortlaut)};
    wieImPanel(ansicht);
    aufBreite(ansicht, 600);
    ansicht.show();
    testhilfe::bildSpeichern(ansicht, "normsatz_gg_anhang_ev.png");

    auto listen = ansicht.findChildren<Gliederungssatz*>();
    auto tabellen = ansicht.findChildren<Tabellenraster*>();
    ASSERT_EQ(listen.size(), 2u);
    ASSERT_EQ(tabellen.size(), 1u);
    // The pieces stand in text order, 8 apart, none overlapping the next.
    EXPECT_GE(rahmenIn(tabellen[0], &ansicht).top(), rahmenIn(listen[0], &ansicht).bottom() + 8);
    EXPECT_GE(rahmenIn(listen[1], &ansicht).top(), rahmenIn(tabellen[0], &ansicht).bottom() + 8);
    EXPECT_LE(rahmenIn(listen[1], &ansicht).bottom(), ansicht.height());

    for (auto* liste : listen) {
        auto f = felder(liste);
        ASSERT_EQ(f.size() % 2, 0u);
        int vorigeUnterkante = -1;
        int absatzText = -1;
        for (std::size_t i = 0; i < f.size(); i += 2) {
            const QRect marke = f[i]->geometry();
            const QRect rumpf = f[i + 1]->geometry();
            const QString markentext = f[i]->reinerText();
            // Hanging indent: the marker ends before its text begins, and the text is wrapped
            // inside the view.
            if (!markentext.isEmpty()) {
                EXPECT_LE(marke.left() + f[i]->setzgroesse(std::nullopt).breite, rumpf.left());
            }
            EXPECT_LE(rumpf.right(), liste->width());
            if (markentext.startsWith('(')) {
                EXPECT_EQ(marke.left(), 0) << markentext.toStdString();
                absatzText = rumpf.left();
            }
            if (markentext == "1." || markentext == "2.") {
                // A numbered item's text lies further in than a paragraph's text.
                EXPECT_GT(rumpf.left(), absatzText) << markentext.toStdString();
            }
            // Rows never overlap.
            EXPECT_GE(std::min(marke.top(), rumpf.top()), vorigeUnterkante) << i;
            vorigeUnterkante = std::max(marke.bottom(), rumpf.bottom());
        }
    }

    // The table stays inside the width; its rows with their dividers follow one another.
    auto zellen = felder(tabellen[0]);
    ASSERT_EQ(zellen.size(), 8u);
    EXPECT_EQ(zellen[0]->reinerText(), "1991");
    EXPECT_EQ(zellen[7]->reinerText(), "70 vom Hundert");
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        EXPECT_LE(rahmenIn(zellen[i], &ansicht).right(), 600);
        if (i >= 2) {
            EXPECT_GT(zellen[i]->geometry().top(), zellen[i - 2]->geometry().bottom());
        }
    }
    EXPECT_NEAR(zellen[1]->geometry().left(), zellen[0]->setzgroesse(std::nullopt).breite + 14, 1);
}

TEST(NormsatzAnsicht, SetsASignatureBlockCentredBelowTheText) {
    const std::string datei = gii() + "m_nz2eurobek_2010/BJNR197600010.xml";
    auto text = testhilfe::giiWortlaut(datei, "(XXXX)");
    auto schluss = testhilfe::giiWortlaut(datei, "Schlussformel");
    ASSERT_TRUE(text && schluss);
    // The notice's wording with its closing formula, as the last norm of a law carries it.
    NormsatzAnsicht ansicht{StilText(*text + "\n" + *schluss)};
    wieImPanel(ansicht);
    aufBreite(ansicht, 600);
    ansicht.show();
    testhilfe::bildSpeichern(ansicht, "normsatz_schlusszeichnung.png");

    auto teile = felder(&ansicht);
    ASSERT_EQ(teile.size(), 1u);  // the prose; the signature block is a stack of its own
    auto stapel = ansicht.findChildren<Stapel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(stapel.size(), 1u);
    auto zeilen = felder(stapel[0]);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0]->reinerText(), "Der Bundesminister der Finanzen");
    // 8 between the pieces and 6 more above the block; the line is centred in the full width.
    EXPECT_EQ(rahmenIn(zeilen[0], &ansicht).top(), teile[0]->geometry().bottom() + 1 + 8 + 6);
    EXPECT_EQ(zeilen[0]->width(), 600);

    QImage bild = zeilen[0]->grab().toImage();
    int links = bild.width(), rechts = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    ASSERT_LT(links, rechts);
    EXPECT_NEAR(links, bild.width() - 1 - rechts, 4);
}

// The overview at the head of a fee schedule and the first fees below it, as the library build
// stores them: each heading stands over its columns, and no cell breaks a word, at the panel's
// width and in a wider pane.
TEST(NormsatzAnsicht, AnOverviewKeepsItsHeadingsOverTheirColumnsAndBreaksNoWord) {
    auto wortlaut =
        testhilfe::giiWortlaut(std::string(TESSALUMA_FIXTURES) + "/tabellen/gebuehrenuebersicht.xml", "Anlage");
    ASSERT_TRUE(wortlaut);
    for (const int breite : {440, 640}) {
        SCOPED_TRACE(breite);
        NormsatzAnsicht ansicht{StilText(*wortlaut)};
        wieImPanel(ansicht);
        aufBreite(ansicht, breite);
        ansicht.show();
        testhilfe::bildSpeichern(ansicht, QStringLiteral("normsatz_gebuehrenuebersicht_%1.png").arg(breite));

        EXPECT_EQ(testhilfe::gebrocheneZellen(ansicht), std::vector<std::string>());
        const auto links = [&](const char* text) { return testhilfe::zellenanfang(ansicht, QString::fromUtf8(text)); };
        ASSERT_TRUE(links("Seite"));
        EXPECT_EQ(links("Nummer"), links("1 bis 15"));
        EXPECT_EQ(links("Übersicht"), links("A."));
        // The pages of a section and of a subsection, and the titles of both.
        EXPECT_EQ(links("Seite"), links("14"));
        EXPECT_EQ(links("Seite"), links("20"));
        EXPECT_EQ(links("Gebühren in besonderen Fällen"), links("I."));
        EXPECT_LT(links("I."), links("Kontrastmitteleinbringungen"));
        // The fees right below are a table of their own, in columns of their own.
        EXPECT_EQ(ansicht.findChildren<Tabellenraster*>().size(), 2u);
        EXPECT_EQ(links("Leistung"), links("Beratung - auch mittels Fernsprecher -"));
        EXPECT_EQ(links("Punktzahl"), links("227"));
    }
}

TEST(NormsatzAnsicht, PlainProseIsOneTextAndEmptyWordingNothing) {
    NormsatzAnsicht prosa(StilText("Ein Satz.\nNoch ein Satz."));
    auto f = felder(&prosa);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]->reinerText(), "Ein Satz.\nNoch ein Satz.");

    NormsatzAnsicht leer(StilText{});
    EXPECT_TRUE(felder(&leer).empty());
    EXPECT_EQ(leer.heightForWidth(300), 0);

    // A new wording replaces the old pieces.
    prosa.setSatz(StilText("(1) Eins\n(2) Zwei"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(felder(&prosa).empty());
    EXPECT_EQ(prosa.findChildren<Gliederungssatz*>().size(), 1u);
}

// The most saturated pixel: inside a glyph, away from its smoothed edges.
QColor schriftfarbe(QWidget& w) {
    QImage bild = w.grab().toImage();
    QColor beste;
    int saettigung = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            QColor c = bild.pixelColor(x, y);
            if (c.red() - c.blue() > saettigung) {
                saettigung = c.red() - c.blue();
                beste = c;
            }
        }
    return beste;
}

TEST(NormsatzAnsicht, FollowsTheFontAndTheAppearanceItIsGiven) {
    Stil rot;
    rot.vordergrund = Farbe{"hervorhebung", 1.0};
    NormsatzAnsicht ansicht(StilText("█", rot));
    wieImPanel(ansicht, palette::Erscheinung::hell);
    aufBreite(ansicht, 100);
    ansicht.show();
    const int kleinHoch = ansicht.heightForWidth(100);

    QColor hell = schriftfarbe(ansicht);
    EXPECT_NEAR(hell.redF(), 0.66, 0.02);
    EXPECT_NEAR(hell.greenF(), 0.13, 0.02);

    wieImPanel(ansicht, palette::Erscheinung::dunkel);
    QFont gross = ansicht.font();
    gross.setPointSize(30);
    ansicht.setFont(gross);
    QCoreApplication::processEvents();
    aufBreite(ansicht, 100);
    EXPECT_GT(ansicht.heightForWidth(100), kleinHoch);
    QColor dunkel = schriftfarbe(ansicht);
    EXPECT_NEAR(dunkel.redF(), 0.95, 0.02);
    EXPECT_NEAR(dunkel.greenF(), 0.55, 0.02);
}

TEST(NormsatzAnsicht, ReportsClickedLinks) {
    Stil verweis;
    verweis.link = "tessaluma-verweis://zitat?text=Art.%203%20GG";
    NormsatzAnsicht ansicht(StilText("█████", verweis));
    aufBreite(ansicht, 200);
    ansicht.show();
    QUrl geklickt;
    QObject::connect(&ansicht, &NormsatzAnsicht::linkAngeklickt, [&](const QUrl& u) { geklickt = u; });
    auto* feld = felder(&ansicht).at(0);
    const QPointF punkt(5, feld->height() / 2.0);
    QMouseEvent druck(QEvent::MouseButtonPress, punkt, feld->mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, punkt, feld->mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(feld, &druck);
    QApplication::sendEvent(feld, &los);
    EXPECT_EQ(geklickt.toEncoded().toStdString(), verweis.link);
}

// ---- long wording -------------------------------------------------------------------------------

// A long wording of one kind: a table or prose of `zeilen` short lines, and the text that ends it.
struct LangerSatz {
    const char* art;
    std::string text;
    QString letzteZeile;
};

std::vector<LangerSatz> langeSaetze(int zeilen) {
    std::vector<LangerSatz> out;
    const auto bauen = [&](const char* art, auto zeile, const std::string& letzte) {
        std::string text;
        for (int i = 1; i <= zeilen; ++i) text += zeile(i) + (i < zeilen ? "\n" : "");
        out.push_back({art, text, QString::fromStdString(letzte)});
    };
    // Numbers of one width, so that no row needs a wider column than the first.
    bauen("table", [](int i) { return "Nr. " + std::to_string(10000 + i) + "\tLeistung\t" + std::to_string(i * 3); },
          "Nr. " + std::to_string(10000 + zeilen));
    bauen("prose", [](int i) { return "Zeile " + std::to_string(i) + " des Anhangs."; },
          "Zeile " + std::to_string(zeilen) + " des Anhangs.");
    return out;
}

// The view as the panel and the reading pane hold it: in a scrolling column of 500 × 400.
struct ImRollbereich {
    explicit ImRollbereich(const StilText& satz) : ansicht(new NormsatzAnsicht(satz)) {
        wieImPanel(*ansicht);
        ansicht->setZeilenabstand(4);
        bereich.setWidgetResizable(true);
        bereich.setWidget(ansicht);
        bereich.resize(500, 400);
        bereich.show();
        // Laid out and drawn once, without the idle turns of the event loop.
        QCoreApplication::sendPostedEvents();
    }
    std::size_t gesetzteBytes() const {
        std::size_t n = 0;
        for (const auto* feld : ansicht->findChildren<TextFeld*>()) n += feld->reinerText().toUtf8().size();
        return n;
    }
    QScrollArea bereich;
    NormsatzAnsicht* ansicht;
};

TEST(NormsatzAnsicht, ALongWordingShowsItsFirstScreenWithoutSettingAllOfIt) {
    for (const auto& fall : langeSaetze(1200)) {
        ImRollbereich r{StilText(fall.text)};
        // The first lines are there, in view; far less than the whole is set.
        const auto felder = r.ansicht->findChildren<TextFeld*>();
        ASSERT_FALSE(felder.empty()) << fall.art;
        EXPECT_LT(r.gesetzteBytes(), fall.text.size() / 8) << fall.art;
        EXPECT_FALSE(r.ansicht->ganzGesetzt()) << fall.art;
        // The scroll range already stands for the whole wording, which is far taller than a screen.
        EXPECT_GT(r.bereich.verticalScrollBar()->maximum(), 20 * 400) << fall.art;
        if (fall.art == std::string("table")) testhilfe::bildSpeichern(r.bereich, "normsatz_lang_anfang.png");
    }
}

TEST(NormsatzAnsicht, ScrollingToTheEndOfALongWordingShowsItsEnd) {
    for (const auto& fall : langeSaetze(1200)) {
        ImRollbereich r{StilText(fall.text)};
        QScrollBar* leiste = r.bereich.verticalScrollBar();
        // The bottom is where the scroll bar ends once the rest is set; until then it grows.
        const auto letzteImBild = [&] {
            leiste->setValue(leiste->maximum());
            for (const auto* feld : r.ansicht->findChildren<TextFeld*>()) {
                if (!feld->reinerText().endsWith(fall.letzteZeile)) continue;
                const QRect imBild(feld->mapTo(r.bereich.viewport(), QPoint(0, 0)), feld->size());
                return r.bereich.viewport()->rect().contains(imBild.bottomLeft());
            }
            return false;
        };
        ASSERT_TRUE(testhilfe::wartenBis(letzteImBild)) << fall.art;
        EXPECT_TRUE(r.ansicht->ganzGesetzt()) << fall.art;
        if (fall.art == std::string("table")) testhilfe::bildSpeichern(r.bereich, "normsatz_lang_ende.png");
    }
}

// A long wording set in parts looks as it would whole: the same space between lines where one
// part ends and the next begins, and a table's columns where they were above.
TEST(NormsatzAnsicht, TheSeamsBetweenThePartsOfALongWordingDoNotShow) {
    for (const auto& fall : langeSaetze(1200)) {
        ImRollbereich r{StilText(fall.text)};
        r.ansicht->ganzSetzen();
        r.ansicht->resize(500, r.ansicht->heightForWidth(500));
        ASSERT_GT(r.ansicht->gesetzteEinheiten(), 2u) << fall.art;
        // The text fields holding a line's body (for prose: its start), top to bottom.
        std::vector<const TextFeld*> koerper;
        for (const auto* feld : r.ansicht->findChildren<TextFeld*>()) {
            const QString t = feld->reinerText();
            if (t.startsWith("Leistung") || t.startsWith("Zeile ")) koerper.push_back(feld);
        }
        std::sort(koerper.begin(), koerper.end(), [&](const auto* a, const auto* b) {
            return a->mapTo(r.ansicht, QPoint(0, 0)).y() < b->mapTo(r.ansicht, QPoint(0, 0)).y();
        });
        ASSERT_GE(koerper.size(), 3u) << fall.art;
        std::set<int> abstaende, linkeKanten;
        for (std::size_t i = 1; i < koerper.size(); ++i) {
            const QPoint a = koerper[i - 1]->mapTo(r.ansicht, QPoint(0, 0));
            const QPoint b = koerper[i]->mapTo(r.ansicht, QPoint(0, 0));
            abstaende.insert(b.y() - a.y());
            linkeKanten.insert(b.x());
        }
        // Prose parts hold many lines each: their tops lie as far apart as those of whole parts.
        EXPECT_LE(*abstaende.rbegin() - *abstaende.begin(), 1) << fall.art;
        EXPECT_EQ(linkeKanten.size(), 1u) << fall.art;
    }
}

// Long prose is set in several fields, but it selects as the one text it is: a drag from one
// part into the next selects across the cut, and the copy shortcut copies the lines on both sides.
TEST(NormsatzAnsicht, ADragSelectsAcrossTheCutOfLongProseAndCopiesBothSides) {
    const auto prosa = langeSaetze(1200)[1];
    ImRollbereich r{StilText(prosa.text)};
    r.ansicht->setMarkierbar(true);
    r.ansicht->ganzSetzen();
    r.ansicht->resize(500, r.ansicht->heightForWidth(500));
    // The part that ends with line 40 and the one that begins with line 41.
    TextFeld* oben = nullptr;
    TextFeld* unten = nullptr;
    for (auto* feld : r.ansicht->findChildren<TextFeld*>()) {
        if (feld->reinerText().endsWith("Zeile 40 des Anhangs.")) oben = feld;
        if (feld->reinerText().startsWith("Zeile 41 des Anhangs.")) unten = feld;
    }
    ASSERT_TRUE(oben && unten);
    const double zeile = QFontMetricsF(oben->font()).lineSpacing() + oben->zeilenabstand();
    // The start of a field's last line, and of the second line of a field.
    const QPoint letzteZeile(0, oben->height() - 3);
    const QPoint zweiteZeile(0, static_cast<int>(1.5 * zeile));
    struct Zug {
        const char* name;
        TextFeld* von;
        QPoint vonPunkt;
        TextFeld* bis;
        QPoint bisPunkt;
        QString erwartet;
    };
    const Zug zuege[] = {
        {"abwaerts", oben, letzteZeile, unten, zweiteZeile, QStringLiteral("Zeile 40 des Anhangs.\nZeile 41 des Anhangs.\n")},
        {"aufwaerts", unten, QPoint(0, 3), oben, letzteZeile, QStringLiteral("Zeile 40 des Anhangs.\n")},
        {"innerhalb eines Teils", unten, QPoint(0, 3), unten, zweiteZeile, QStringLiteral("Zeile 41 des Anhangs.\n")},
    };
    for (const auto& z : zuege) {
        QTest::mousePress(z.von, Qt::LeftButton, Qt::NoModifier, z.vonPunkt);
        const QPoint ziel = z.von->mapFromGlobal(z.bis->mapToGlobal(z.bisPunkt));
        QMouseEvent bewegung(QEvent::MouseMove, ziel, z.bis->mapToGlobal(z.bisPunkt), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
        QApplication::sendEvent(z.von, &bewegung);
        QTest::mouseRelease(z.von, Qt::LeftButton, Qt::NoModifier, ziel);
        EXPECT_EQ(z.von->markierterText(), z.erwartet) << z.name;
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(z.von, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), z.erwartet) << z.name;
    }
    // A click into a part starts afresh: nothing stays selected in the others.
    QTest::mouseClick(oben, Qt::LeftButton, Qt::NoModifier, QPoint(0, 3));
    EXPECT_EQ(unten->markierterText(), QString());
    EXPECT_EQ(oben->markierterText(), QString());
}

TEST(NormsatzAnsicht, ALongWordingIsSetUpToAPartAskedForAndNoFurther) {
    Stil zitiert;
    zitiert.gewicht = Schriftgewicht::halbfett;
    StilText satz(langeSaetze(1200)[0].text);
    satz.anhaengen("\nNr. 11201\t");
    satz.anhaengen("Der zitierte Satz.", zitiert);
    satz.anhaengen(StilText("\n" + langeSaetze(800)[0].text));
    NormsatzAnsicht ansicht(satz);
    const auto passt = [](const Stil& s) { return s.gewicht == Schriftgewicht::halbfett; };
    ASSERT_TRUE(ansicht.setzenBis(passt));
    const auto gesetzt = ansicht.gesetzteEinheiten();
    EXPECT_LT(gesetzt, ansicht.einheiten().size());
    bool gefunden = false;
    for (const auto* feld : ansicht.findChildren<TextFeld*>()) gefunden |= feld->reinerText().contains("Der zitierte Satz.");
    EXPECT_TRUE(gefunden);
    // The unit with the cited sentence is the last one set.
    const auto& letzte = ansicht.einheiten()[gesetzt - 1];
    EXPECT_LE(letzte.von, 1200u);
    EXPECT_GT(letzte.bis, 1200u);
    EXPECT_FALSE(ansicht.setzenBis([](const Stil& s) { return s.betont; }));
}

}  // namespace
