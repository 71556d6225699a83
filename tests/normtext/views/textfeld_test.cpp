// Selecting, copying and following links in a text field, driven by mouse and key events.
#include "normtext/views/textfeld.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTest>

using namespace normtext;
using namespace normtext::views;

// Readable failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// stelle() reckons with unwrapped lines, so a text whose points it gives has to fit into this
// width.
constexpr int breite = 400;

// The height follows from the width, so the field ends up just as high as its wrapped text. A
// point on a later line then lies inside the widget, where the mouse events reach it.
void aufBreite(QWidget& w) {
    w.resize(breite, 100);
    w.resize(breite, w.heightForWidth(breite));
}

// The point of the cursor position before character `i` of a line of `text` (UTF-16 units),
// `zeile` lines down; the field is left aligned without margins, so the font's advances tell.
QPoint stelle(const TextFeld& feld, const QString& zeilentext, int i, int zeile = 0) {
    const QFontMetricsF m(feld.font());
    const double x = m.horizontalAdvance(zeilentext.left(i));
    const double y = m.lineSpacing() * (zeile + 0.5);
    return QPointF(x, y).toPoint();
}

// Presses at `von`, moves by way of the midpoint to `bis` and releases there. The modifiers are
// held from the press to the release, as a user would hold them.
void ziehen(TextFeld& feld, QPoint von, QPoint bis, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
    QTest::mousePress(&feld, Qt::LeftButton, tasten, von);
    QTest::mouseMove(&feld, (von + bis) / 2);
    // A move changes no button, hence NoButton; the held left button is named in the separate set
    // of buttons, which tells a drag from mere hovering.
    QMouseEvent bewegung(QEvent::MouseMove, bis, feld.mapToGlobal(bis), Qt::NoButton, Qt::LeftButton, tasten);
    QApplication::sendEvent(&feld, &bewegung);
    QTest::mouseRelease(&feld, Qt::LeftButton, tasten, bis);
}

// One drag between two cursor positions, each a character index within its own line. Positions 4
// to 15 enclose the 11 characters from 4 to 14.
struct Zug {
    const char* name;
    int vonZeichen, vonZeile, bisZeichen, bisZeile;
    QString erwartet;
};

TEST(TextFeld, ZiehenMarkiertGenauDieZeichenUndStrgCKopiertSie) {
    // A superscript sentence number and umlauts, and a second line.
    const QString erste = QStringLiteral("(1) ²Änderungen gelten fünf Tage.");
    const QString zweite = QStringLiteral("Zweite Zeile");
    // The field takes UTF-8, where "²" and "Ä" need two bytes each, while the drags count UTF-16
    // units, where each is one.
    TextFeld feld(StilText((erste + "\n" + zweite).toStdString()));
    feld.setMarkierbar(true);
    aufBreite(feld);
    feld.show();

    const Zug zuege[] = {
        {"vorwaerts ueber Hochzahl und Umlaut", 4, 0, 15, 0, QStringLiteral("²Änderungen")},
        {"rueckwaerts", 15, 0, 4, 0, QStringLiteral("²Änderungen")},
        {"ueber den Zeilenumbruch", 28, 0, 6, 1, QStringLiteral("Tage.\nZweite")},
    };
    for (const auto& z : zuege) {
        const auto text = [&](int zeile) { return zeile == 0 ? erste : zweite; };
        ziehen(feld, stelle(feld, text(z.vonZeile), z.vonZeichen, z.vonZeile),
               stelle(feld, text(z.bisZeile), z.bisZeichen, z.bisZeile));
        EXPECT_EQ(feld.markierterText(), z.erwartet) << z.name;
        // The clipboard is overwritten before each copy. The first two drags expect the same text,
        // so a copy that did nothing would otherwise pass on the second.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(&feld, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), z.erwartet) << z.name;
    }

    // A click places the selection without selecting; copying then leaves the clipboard alone.
    QTest::mouseClick(&feld, Qt::LeftButton, Qt::NoModifier, stelle(feld, erste, 8));
    // The last drag left "Tage.\nZweite" selected, so the empty result also shows that the click
    // drops an earlier selection.
    EXPECT_EQ(feld.markierterText(), QString());
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::keyClick(&feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
}

TEST(TextFeld, NichtMarkierbarWirdNichtsMarkiert) {
    const QString text = QStringLiteral("Ein Satz ohne Auswahl.");
    TextFeld feld(StilText(text.toStdString()));
    aufBreite(feld);
    feld.show();
    // In a selectable field this drag would give "Ein Satz". setMarkierbar() is not called here,
    // so the test also fixes the default.
    ziehen(feld, stelle(feld, text, 0), stelle(feld, text, 8));
    EXPECT_EQ(feld.markierterText(), QString());
}

TEST(TextFeld, LinksFolgenImMarkierbarenTextNurMitStrgKlick) {
    Stil verweis;
    verweis.link = "tessaluma-verweis://norm?gesetz=BGB&quelle=&paragraph=280";
    StilText satz("Siehe ");
    satz.anhaengen("§ 280 BGB", verweis);
    satz.anhaengen(" dazu.");
    const QString zeile = QStringLiteral("Siehe § 280 BGB dazu.");
    // "Siehe " takes positions 0 to 5 and the link 6 to 14, so position 8, before the "2", lies
    // well inside it. A temporary field supplies the font for measuring.
    const QPoint aufDemLink = stelle(TextFeld(satz), zeile, 8);

    struct Fall {
        const char* name;
        bool markierbar;
        Qt::KeyboardModifiers tasten;
        bool folgt;
    };
    // Where text can be selected, a plain click belongs to the selection and the link needs Ctrl;
    // elsewhere the plain click is enough.
    const Fall faelle[] = {
        {"markierbar, einfacher Klick", true, Qt::NoModifier, false},
        {"markierbar, Strg-Klick", true, Qt::ControlModifier, true},
        {"nicht markierbar, einfacher Klick", false, Qt::NoModifier, true},
    };
    for (const auto& f : faelle) {
        TextFeld feld(satz);
        feld.setMarkierbar(f.markierbar);
        aufBreite(feld);
        feld.show();
        std::vector<QUrl> gefolgt;
        QObject::connect(&feld, &TextFeld::linkAngeklickt, [&](const QUrl& u) { gefolgt.push_back(u); });
        // Press and release fall on the same point, so this is a click without any drag.
        QTest::mouseClick(&feld, Qt::LeftButton, f.tasten, aufDemLink);
        if (f.folgt)
            EXPECT_EQ(gefolgt, std::vector<QUrl>{QUrl(QString::fromStdString(verweis.link))}) << f.name;
        else
            EXPECT_TRUE(gefolgt.empty()) << f.name;
    }

    // Selecting by a drag that starts on the link follows nothing, Ctrl held or not.
    TextFeld feld(satz);
    feld.setMarkierbar(true);
    aufBreite(feld);
    feld.show();
    std::vector<QUrl> gefolgt;
    QObject::connect(&feld, &TextFeld::linkAngeklickt, [&](const QUrl& u) { gefolgt.push_back(u); });
    // Ctrl is held because it is what lets a click follow the link here; the movement alone has to
    // prevent that. Positions 6 to 10 give "§ 28".
    ziehen(feld, stelle(feld, zeile, 6), stelle(feld, zeile, 10), Qt::ControlModifier);
    EXPECT_EQ(feld.markierterText(), QStringLiteral("§ 28"));
    EXPECT_TRUE(gefolgt.empty());
}

TEST(TextFeld, ZeilenabstandNurZwischenDenZeilen) {
    const StilText dreiZeilen("Eins\nZwei\nDrei");
    TextFeld ohne(dreiZeilen);
    TextFeld mit(dreiZeilen);
    mit.setZeilenabstand(4);
    // Three lines have two gaps: 2 × 4 = 8. Spacing added above the first or below the last line
    // would give more.
    EXPECT_EQ(mit.heightForWidth(breite) - ohne.heightForWidth(breite), 8);

    TextFeld eineZeile(StilText("Eins"));
    // Measured before the spacing is set, so that the field serves as its own reference: one line
    // has no gap.
    const int hoch = eineZeile.heightForWidth(breite);
    eineZeile.setZeilenabstand(4);
    EXPECT_EQ(eineZeile.heightForWidth(breite), hoch);
}

// A table lays out no column narrower than this, so that words break only where they may: at
// blanks and after hyphens, not at a no-break space.
TEST(TextFeld, MindestbreiteIstDasBreitesteWort) {
    const struct {
        const char* text;
        const char* wort;
    } faelle[] = {
        {"Grundleistungen und allgemeine Leistungen", "Grundleistungen"},
        {"Zuschläge zu ambulanten Operations- und Anästhesieleistungen", "Anästhesieleistungen"},
        {"neben Nummer\u00a0800\u00a0und\u00a0801 nicht", "Nummer\u00a0800\u00a0und\u00a0801"},
        {"Seite", "Seite"},
        {"", ""},
    };
    for (const auto& fall : faelle) {
        TextFeld feld{StilText(fall.text)};
        const QFontMetricsF m(feld.font());
        // An empty text has to give about 0. The tolerance of 1 leaves room for a width rounded to
        // whole pixels.
        EXPECT_NEAR(feld.mindestbreite(), m.horizontalAdvance(QString::fromUtf8(fall.wort)), 1) << fall.text;
    }
}

}  // namespace
