/*
 * Checks the rows that list search hits, laws and recently used places, partly through the free
 * functions that compose their texts and partly through built widgets whose children are found by
 * object name. Points in time are passed in as constants, so the wording of an age does not depend
 * on the clock. Where layout matters, a row is given a width of 312 pixels and measured through
 * geometry, font metrics or the colours of a rendered picture. A cut text is recognised by the
 * ellipsis at its end.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "browser/fenster/aussehen.h"
#include "browser/fenster/gesetzeszeile.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/trefferzeile.h"
#include "browser/fenster/verlaufszeile.h"
#include "fenster_hilfe.h"

namespace browser::fenster::test {
namespace {

using namespace std::chrono_literals;

TEST(Trefferzeile, Beschriftung) {
    struct Fall {
        std::string bezeichnung, paragraph, erwartet;
    };
    // A designation wins over the paragraph. Without one, a paragraph starting with "Art. ",
    // "Anlage" or "Anhang" stands as it is and others get the section sign: "12" becomes "§ 12".
    // "Art5" lacks the point and blank, so it counts as a plain number and becomes "§ Art5".
    for (const auto& f : {Fall{"§ 5", "5", "§ 5"}, Fall{"", "Art. 5", "Art. 5"}, Fall{"", "Anlage 2", "Anlage 2"},
                          Fall{"", "Anhang 3", "Anhang 3"}, Fall{"", "Art5", "§ Art5"}, Fall{"", "12", "§ 12"}})
        EXPECT_EQ(trefferBeschriftung({f.paragraph, f.bezeichnung, "", ""}), f.erwartet) << f.paragraph;
    int gewaehlt = 0;
    Trefferzeile zeile({"5", "", "Titel", ""}, true, [&] { ++gewaehlt; });
    // An empty excerpt builds no child at all, so code looking for "auszug" has to expect null.
    EXPECT_EQ(zeile.findChild<QWidget*>("auszug"), nullptr);
    zeile.click();
    EXPECT_EQ(gewaehlt, 1);
}

TEST(Trefferzeile, AuszugStehtUnterDerKopfzeileInHoechstensZweiZeilen) {
    std::string lang;
    // Twelve repeats make over 600 characters, far more than two lines of 312 pixels can hold.
    for (int i = 0; i < 12; ++i) lang += "Wer vorsätzlich oder fahrlässig das Leben verletzt, ";
    struct Fall {
        std::string auszug;
        qsizetype zeilen;
    };
    for (const auto& f : {Fall{"zum Ersatz verpflichtet", 1}, Fall{lang, 2}}) {
        SCOPED_TRACE(f.zeilen);
        // As wide as the sidebar's list.
        Zeilenliste liste(2);
        liste.resize(312, 300);
        auto* zeile = new Trefferzeile({"823", "§ 823", "Schadensersatzpflicht", f.auszug}, true, {});
        liste.fuellen({zeile});
        bildSchreiben(liste, "trefferzeile_" + QString::number(f.zeilen));
        // Qt lays out children late, so the positions read below mean something only once the row
        // sits in the list and has been laid out.
        const auto* auszug = zeile->findChild<Mehrzeiler*>("auszug");
        const auto* kopf = zeile->findChild<QLabel*>("beschriftung");
        ASSERT_NE(auszug, nullptr);
        // QRect::bottom() is the last row of pixels inside the rectangle, so "greater than" means
        // that label and excerpt share no row of pixels.
        EXPECT_GT(auszug->y(), kopf->geometry().bottom());
        // geometry() is relative to the parent, so this comparison fits as long as the excerpt is
        // a direct child of the row.
        EXPECT_TRUE(zeile->rect().contains(auszug->geometry()));
        const QStringList gezeigt = auszug->zeilen(auszug->width());
        EXPECT_EQ(gezeigt.size(), f.zeilen);
        // The height is exactly the lines shown: a smaller one would clip the second line, a
        // larger one would leave a gap below a single line.
        EXPECT_EQ(auszug->height(), f.zeilen * auszug->fontMetrics().lineSpacing());
        // The line count doubles as the flag for a cut text, since the long excerpt is the case
        // with two lines.
        EXPECT_EQ(gezeigt.back().endsWith(QStringLiteral("…")), f.zeilen == 2);
    }
}

// The lines are kept per width; a new text or font must not show the old ones.
TEST(Mehrzeiler, ZeilenFolgenTextUndSchriftBeiGleicherBreite) {
    const QString kurz = QStringLiteral("zum Ersatz verpflichtet");
    const QString lang = QStringLiteral("Wer vorsätzlich oder fahrlässig das Leben, den Körper, die Gesundheit, "
                                        "die Freiheit, das Eigentum oder ein sonstiges Recht verletzt");
    Mehrzeiler text(schrift(11), Qt::black, 2);
    // The width stays the same through the changes of text and font below, so lines kept from the
    // earlier state would be found again and fail the checks.
    const int breite = 200;
    text.setText(kurz);
    EXPECT_EQ(text.zeilen(breite), QStringList{kurz});
    text.setText(lang);
    ASSERT_EQ(text.zeilen(breite).size(), 2);
    EXPECT_TRUE(text.zeilen(breite).back().endsWith(QStringLiteral("…")));
    EXPECT_EQ(text.heightForWidth(breite), 2 * text.fontMetrics().lineSpacing());
    // As wide as its whole text it stands on one line.
    EXPECT_EQ(text.zeilen(text.sizeHint().width()), QStringList{lang});

    text.setText(kurz);
    const QString vorher = text.zeilen(breite).front();
    const int breiteVorher = text.sizeHint().width();
    // Text and width are unchanged here; the larger font alone has to discard the kept lines. What
    // fitted on one line at size 11 needs two at size 30, and its first line ends at an earlier
    // word.
    text.setFont(schrift(30));
    EXPECT_GT(text.sizeHint().width(), breiteVorher);
    EXPECT_EQ(text.zeilen(breite).size(), 2);
    EXPECT_NE(text.zeilen(breite).front(), vorher);

    // A line separator breaks the line even where the width would hold the whole text.
    text.setText(QStringLiteral("Satz 1") + QChar(QChar::LineSeparator) + QStringLiteral("Satz 2"));
    EXPECT_EQ(text.zeilen(2000).size(), 2);

    // A single line is the cut last line: its blanks run together as where it is cut.
    Mehrzeiler einzeilig(schrift(11), Qt::black, 1);
    einzeilig.setText(QStringLiteral(" zum  Ersatz "));
    EXPECT_EQ(einzeilig.zeilen(2000), QStringList{QStringLiteral("zum Ersatz")});
}

TEST(Gesetzeszeile, AnzahlOhneTrennzeichenUndKennungMitLangname) {
    Gesetzeszeile bgb({"BGB", "Bürgerliches Gesetzbuch", "", 2502, true}, {});
    // The count is written without a thousands separator: 2502, not 2.502.
    EXPECT_EQ(bgb.findChild<QLabel*>("anzahl")->text(), "2502");
    EXPECT_EQ(bgb.toolTip(), "Bürgerliches Gesetzbuch");
    EXPECT_EQ(bgb.findChild<QLabel*>("kuerzel")->text(), "BGB");
    EXPECT_EQ(bgb.findChild<QLabel*>("kuerzel")->width(), 92);
    // The cast is unchecked, so the object name "lang" has to stay with an Einzeiler; the same
    // goes for "name" below.
    EXPECT_EQ(static_cast<Einzeiler*>(bgb.findChild<QWidget*>("lang"))->text(), "Bürgerliches Gesetzbuch");

    // For this law with source "lnw" and a false last field, no abbreviation label is built. The
    // long name then stands in a child called "name" instead of "lang".
    Gesetzeszeile nrw({"SCHULG-NRW-2005", "Schulgesetz für das Land Nordrhein-Westfalen", "lnw", 12, false}, {});
    EXPECT_EQ(nrw.findChild<QLabel*>("kuerzel"), nullptr);
    EXPECT_EQ(static_cast<Einzeiler*>(nrw.findChild<QWidget*>("name"))->text(),
              "Schulgesetz für das Land Nordrhein-Westfalen");
}

TEST(Verlaufszeile, Zeitangabe) {
    // 2026-03-15 12:00 UTC.
    const basis::Zeitpunkt jetzt(std::chrono::seconds(1773576000));
    struct Fall {
        std::chrono::seconds vorher;
        std::string erwartet;
    };
    // Minutes round down, so 59 min 59 s is still 59. "gestern" goes by elapsed hours and not by
    // the calendar: 47 h 59 min before is 13 March 12:01 UTC, two dates back, and still "gestern".
    // 72 h before gives the date, 12 March. A time 10 s in the future, as after a clock change,
    // reads "gerade".
    for (const auto& f : {Fall{59s, "gerade"}, Fall{61s, "vor 1 Min."}, Fall{59min + 59s, "vor 59 Min."},
                          Fall{3h, "vor 3 Std."}, Fall{30h, "gestern"}, Fall{47h + 59min, "gestern"},
                          Fall{72h, "12. März"}, Fall{-10s, "gerade"}})
        EXPECT_EQ(zeitangabe(jetzt - f.vorher, jetzt), f.erwartet) << f.vorher.count();
    // 3 December 2025, 12:00 UTC: a date in the previous year is also shown without its year, and
    // the long month name is shortened.
    EXPECT_EQ(zeitangabe(basis::Zeitpunkt(std::chrono::seconds(1764763200)), jetzt), "3. Dez.");
}

TEST(Verlaufszeile, UnterzeileUndHinweis) {
    // The fields are filled by position: law, source, paragraph, designation, long name, title and
    // time of last use. The time stays empty until the row is built below.
    library::Verlauf::Eintrag bgb{"BGB", "", "823", "§ 823", "Bürgerliches Gesetzbuch", "Schadensersatzpflicht", {}};
    EXPECT_EQ(unterzeile(bgb), "Bürgerliches Gesetzbuch · Schadensersatzpflicht");
    EXPECT_EQ(verlaufHinweis(bgb), "Öffnet BGB § 823");
    auto ohne = bgb;
    // Paragraph and designation are both cleared, so that the hint has no place left to name and
    // ends after the law.
    ohne.paragraph.clear();
    ohne.bezeichnung.clear();
    EXPECT_EQ(verlaufHinweis(ohne), "Öffnet BGB");
    library::Verlauf::Eintrag nrw{"SCHULG-NRW-2005", "lnw", "", "", "Schulgesetz NRW", "Öffnung", {}};
    // With the source "lnw" the second line leaves out the law's long name and keeps the title
    // alone.
    EXPECT_EQ(unterzeile(nrw), "Öffnung");
    const basis::Zeitpunkt jetzt(std::chrono::seconds(1773576000));
    bgb.zuletzt = jetzt - 3h;
    Verlaufszeile zeile(bgb, true, jetzt, {});
    EXPECT_EQ(zeile.toolTip(), "Öffnet BGB § 823");
    EXPECT_EQ(zeile.findChild<QLabel*>("zeit")->text(), "vor 3 Std.");
    EXPECT_EQ(zeile.findChild<QLabel*>("bezeichnung")->text(), "§ 823");
    EXPECT_EQ(static_cast<Einzeiler*>(zeile.findChild<QWidget*>("unterzeile"))->text(),
              "Bürgerliches Gesetzbuch · Schadensersatzpflicht");
}

// A magnifier lookup records the panel's label, which names the law again ("§ 823 BGB"); the row
// names the law once, before it.
TEST(Verlaufszeile, DieStelleNenntDasGesetzNichtNochEinmal) {
    struct Fall {
        std::string gesetz, quelle, bezeichnung, gezeigt, hinweis;
    };
    // The law is taken off the end of the designation as a whole word, and for the source "lnw" a
    // following "NRW" goes with it: "§ 5 PolG NRW" becomes "§ 5". Comparing bare endings would
    // turn "§ 5 AG" under the law "G" into "§ 5 A".
    const Fall faelle[] = {
        {"BGB", "", "§ 823 BGB", "§ 823", "Öffnet BGB § 823"},
        {"BGB", "", "§ 823", "§ 823", "Öffnet BGB § 823"},
        {"PolG", "lnw", "§ 5 PolG NRW", "§ 5", "Öffnet PolG § 5"},
        {"GG", "", "Art. 3 GG", "Art. 3", "Öffnet GG Art. 3"},
        // A designation that only ends like the law is kept.
        {"G", "", "§ 5 AG", "§ 5 AG", "Öffnet G § 5 AG"},
    };
    const basis::Zeitpunkt jetzt(std::chrono::seconds(1773576000));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bezeichnung);
        // The paragraph is "5" in each case, even beside "§ 823", so the text shown can only come
        // from the designation.
        Verlaufszeile zeile({f.gesetz, f.quelle, "5", f.bezeichnung, "", "", jetzt}, false, jetzt, {});
        EXPECT_EQ(zeile.findChild<QLabel*>("bezeichnung")->text().toStdString(), f.gezeigt);
        EXPECT_EQ(zeile.toolTip().toStdString(), f.hinweis);
    }
    // Only the law: nothing is left to show beside it.
    Verlaufszeile nurGesetz({"BGB", "", "", "BGB", "", "", jetzt}, false, jetzt, {});
    EXPECT_EQ(nurGesetz.findChild<QLabel*>("bezeichnung"), nullptr);
}

// An abbreviation longer than its column is cut with "…" within the column, clear of the long name.
TEST(Gesetzeszeile, LangesKuerzelWirdInSeinerSpalteMitAuslassungGekuerzt) {
    struct Fall {
        std::string kuerzel;
        bool gekuerzt;
    };
    for (const auto& f : {Fall{"BGB", false}, Fall{"VerkEHKflAusbV", true}, Fall{"SeeUnterkunftsV", true}}) {
        SCOPED_TRACE(f.kuerzel);
        Gesetzeszeile zeile({f.kuerzel, "Verordnung über etwas sehr Langes", "", 12, true}, {});
        zeile.resize(312, zeile.sizeHint().height());
        const auto* kuerzel = zeile.findChild<QLabel*>("kuerzel");
        ASSERT_NE(kuerzel, nullptr);
        EXPECT_EQ(kuerzel->text().endsWith(QChar(0x2026)), f.gekuerzt) << kuerzel->text().toStdString();
        // An uncut abbreviation has to match letter for letter, which the check for the ellipsis
        // alone would not show.
        EXPECT_EQ(kuerzel->text() == QString::fromStdString(f.kuerzel), !f.gekuerzt);
        EXPECT_LE(kuerzel->fontMetrics().horizontalAdvance(kuerzel->text()), kuerzel->width());
        // No ink in the gap between the column and the long name.
        const QImage bild = bildVon(zeile);
        const auto* lang = zeile.findChild<QWidget*>("lang");
        // right() is the last column inside the label, hence the +1 and -1. With a label from x 10
        // to 101 and the long name at 110, the gap runs from 102 to 109 and is 8 wide.
        const QRect luecke(kuerzel->geometry().right() + 1, kuerzel->y(), lang->x() - kuerzel->geometry().right() - 1,
                           kuerzel->height());
        // Stops before an empty or very narrow gap would make the colour check below meaningless.
        ASSERT_GE(luecke.width(), 8);
        const QColor grund = grundIn(bild, luecke);
        EXPECT_EQ(tinteIn(bild, luecke), grund);
        if (f.gekuerzt) bildSchreiben(zeile, "gesetzeszeile_gekuerzt");
    }
}

// The excerpt around a word-search hit is cut to start a little before the hit, at a word, so that
// the hit stands on the first of its two lines, marked in the accent colours.
TEST(Trefferzeile, DerAuszugZeigtDenSuchbegriffInSeinerErstenZeileMarkiert) {
    const QString vorne = QStringLiteral(
        "…chtsverhältnissen im Sinne des Absatzes 1 sowie nach den allgemeinen Vorschriften über die Haftung des "
        "Schuldners für den daraus entstehenden ");
    const QString hinten = QStringLiteral(" verpflichtet, soweit nicht ein anderes bestimmt ist, und zwar auch dann…");
    struct Fall {
        const char* was;
        QString auszug;
        QString begriff;
    };
    // The first and third terms are written in lower case and still have to find "Schaden" and
    // "Folgeschaden". In the third the hit starts inside a word, so the cut has to go back to the
    // start of that word.
    const Fall faelle[] = {
        {"Begriff weit hinten", vorne + QStringLiteral("Schaden") + hinten, QStringLiteral("schaden")},
        {"Begriff am Anfang", QStringLiteral("Schaden") + hinten, QStringLiteral("Schaden")},
        {"Begriff mitten im Wort", vorne + QStringLiteral("Folgeschaden") + hinten, QStringLiteral("schaden")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Zeilenliste liste(2);
        liste.resize(312, 300);
        auto* zeile = new Trefferzeile(
            {"280", "§ 280", "Schadensersatz wegen Pflichtverletzung", f.auszug.toStdString()}, false, {}, f.begriff);
        liste.fuellen({zeile});
        const QImage bild = bildVon(liste);
        auto* auszug = zeile->findChild<Mehrzeiler*>("auszug");
        ASSERT_NE(auszug, nullptr);
        const QStringList gezeigt = auszug->zeilen(auszug->width());
        ASSERT_FALSE(gezeigt.isEmpty());
        const QString erste = gezeigt.front();
        EXPECT_TRUE(erste.contains(f.begriff, Qt::CaseInsensitive)) << erste.toStdString();
        // It starts at a word: the original text has a blank (or its start) before what is shown.
        QString anfang = erste;
        // The ellipsis put before a cut start is not part of the source text and would spoil the
        // search below.
        if (anfang.startsWith(QChar(0x2026))) anfang.remove(0, 1);
        const auto stelle = f.auszug.indexOf(anfang.left(12));
        ASSERT_GE(stelle, 0) << erste.toStdString();
        // Three starts are valid: the very beginning, a place after a blank, or index 1 behind the
        // excerpt's own leading ellipsis, which was removed from the shown line above.
        EXPECT_TRUE(stelle == 0 || f.auszug[stelle - 1] == QLatin1Char(' ') ||
                    (stelle == 1 && f.auszug[0] == QChar(0x2026)))
            << erste.toStdString();
        // The hit is marked: in the excerpt's first line there is ink of the deep accent.
        const QRect ersteZeile(auszug->mapTo(&liste, QPoint(0, 0)),
                               QSize(auszug->width(), auszug->fontMetrics().lineSpacing()));
        const QColor grund = grundIn(bild, ersteZeile);
        bool markiert = false;
        for (int y = ersteZeile.top(); y <= ersteZeile.bottom() && !markiert; ++y)
            for (int x = ersteZeile.left(); x <= ersteZeile.right() && !markiert; ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Red has to exceed green by more than 40, which rules out the grey edges of
                // ordinary text: a pixel of 120, 120, 120 gives 0.
                markiert = c.red() - c.green() > 40 && inFarbe(c, grund, farbe(palette::Marke::akzentTief));
            }
        EXPECT_TRUE(markiert);
        // The difference of addresses is the index 0 to 2 because f refers into the array; with a
        // copy per round it would be meaningless.
        bildSchreiben(liste, QStringLiteral("trefferzeile_markiert_%1").arg(&f - faelle));
    }
}

}  // namespace
}  // namespace browser::fenster::test
