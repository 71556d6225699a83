// The result panel as a user sees it: paper behind scrolled content in light and dark, the
// close button, headings that keep their citation whole, the cited part in view on opening, the
// wording before the first paragraph, and input that must neither crash nor loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <chrono>

#include "ansicht_hilfe.h"
#include "basis/sqlite.h"
#include "normtext/farbrollen.h"
#include "normtext/views/normsatz_ansicht.h"
#include "normtext/views/textfeld.h"
#include "palette/aussehen.h"
#include "panel/views/ergebnis_rahmen_view.h"
#include "panel/views/feste_ueberschrift.h"
#include "panel/views/kopf_knopf.h"
#include "panel/views/norm_overlay_content.h"
#include "panel/views/ueberschrift.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/farbschema.h"
#include "testhilfe/geduld.h"
#include "testhilfe/gii_normen.h"
#include "testhilfe/tabellenfelder.h"
#include "zitat/paragraphzeichen.h"

namespace {

using panel::NormOverlayModel;
using panel::views::ErgebnisRahmenView;

// The panel's frame with its content, shown at the size the panel would give it.
struct Panelbild {
    explicit Panelbild(std::vector<panel::NormEntry> eintraege, int hoehe = 320) {
        model.setFesthalten([] {});
        model.setGrundDeckkraft(1.0);
        model.setEntries(std::move(eintraege));
        model.setNeedsScroll(true);
        rahmen = std::make_unique<ErgebnisRahmenView>(model, testhilfe::echteBibliothek());
        rahmen->resize(panel::views::NormOverlayContent::breite, hoehe);
        rahmen->show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    QImage bild(const QString& name) const {
        QImage b = rahmen->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        b.save(QCoreApplication::applicationDirPath() + "/bild_" + name + ".png");
        return b;
    }
    QScrollArea* rollbereich() const { return rahmen->inhalt()->rollbereich(); }
    NormOverlayModel model;
    std::unique_ptr<ErgebnisRahmenView> rahmen;
};

bool zitiert(const normtext::Stil& s) {
    return s.gewicht == normtext::Schriftgewicht::halbfett && s.vordergrund &&
           s.vordergrund->rolle == normtext::Farbrolle::hervorhebung;
}

QString zitierterText(const normtext::views::TextFeld& feld) {
    QString out;
    for (const auto& l : feld.text().laeufe())
        if (zitiert(l.stil)) out += QString::fromStdString(l.text);
    return out;
}

TEST(ErgebnisAnzeige, GerollterInhaltLiegtAufDemPapierInDerRundenFormHellUndDunkel) {
    for (const bool dunkel : {false, true}) {
        testhilfe::Farbschema palette(dunkel);
        Panelbild p({ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1"),
                     ansicht::echterEintrag("StGB", "242", "§ 242 StGB")});
        ASSERT_TRUE(p.rollbereich());
        const QImage b = p.bild(dunkel ? "gerollt_dunkel" : "gerollt_hell");
        const QColor papier = palette::farbe(palette::Marke::papier);
        // The left margin of the column and the space below the content are bare paper.
        for (const QPoint punkt : {QPoint(9, 120), QPoint(9, 250), QPoint(250, 300)})
            EXPECT_EQ(b.pixelColor(punkt).rgb(), papier.rgb()) << dunkel << " at " << punkt.x() << "," << punkt.y();
        // The corners stay round: nothing is painted outside the shape.
        EXPECT_EQ(b.pixelColor(1, b.height() - 2).alpha(), 0) << dunkel;
        EXPECT_EQ(b.pixelColor(b.width() - 2, b.height() - 2).alpha(), 0) << dunkel;
        // The bar is slim and draws nothing along the right edge nor in the rounded corner below.
        const QScrollBar* leiste = p.rollbereich()->verticalScrollBar();
        const QRect balken(leiste->mapTo(p.rahmen.get(), QPoint(0, 0)), leiste->size());
        EXPECT_LE(balken.width(), 14) << dunkel;
        for (int y = balken.top(); y <= balken.bottom() && y < b.height() - 26; ++y)
            ASSERT_EQ(b.pixelColor(b.width() - 3, y).rgb(), papier.rgb()) << dunkel << " at " << y;
        for (int y = b.height() - 20; y < b.height() - 10; ++y)
            ASSERT_EQ(b.pixelColor(b.width() - 8, y).rgb(), papier.rgb()) << dunkel << " at " << y;
    }
}

TEST(ErgebnisAnzeige, SchliessknopfIst22MalAnd22MitEinemKreuzVonRund8Punkten) {
    Panelbild p({ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1")}, 200);
    const QToolButton* knopf = p.rahmen->schliessknopf();
    EXPECT_EQ(knopf->geometry(), QRect(12, 4, 22, 22));
    EXPECT_EQ(knopf->toolTip(), "Ergebnis schließen (Esc)");
    const QImage b = p.bild("schliessknopf").copy(knopf->geometry());
    const QColor papier = palette::farbe(palette::Marke::papier);
    QRect kreuz;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (qAbs(qGray(b.pixel(x, y)) - qGray(papier.rgb())) > 40) kreuz |= QRect(x, y, 1, 1);
    EXPECT_GE(kreuz.width(), 8);
    EXPECT_LE(kreuz.width(), 12);
    EXPECT_GE(kreuz.height(), 8);
}

// Every heading of the test library, with the entry's two buttons, at the panel's column width.
TEST(ErgebnisAnzeige, KeineUeberschriftDerBibliothekBrichtInIhrerFundstelle) {
    auto db = basis::oeffneLesend(testhilfe::echteBibliothek());
    SQLite::Statement normen(*db, "SELECT gesetz, paragraph, titel FROM normen WHERE quelle=''");
    const int spaltenbreite = panel::views::NormOverlayContent::breite - 2 * 18;
    int gesehen = 0, eigeneZeile = 0;
    while (normen.executeStep()) {
        const std::string gesetz = normen.getColumn(0).getString();
        const std::string label =
            zitat::Paragraphzeichen::mitZeichen(normen.getColumn(1).getString(), gesetz == "GG") + " " + gesetz;
        auto* titel = new panel::views::Ueberschrift(
            panel::views::ueberschriftText(label, normen.getColumn(2).getString()));
        titel->setFont(palette::systemSchrift(13));
        panel::views::Kopfzeile kopf(
            titel, {},
            {new panel::views::KopfKnopf("Fundstelle\nkopieren", "doc.on.doc", "", false, {}),
             new panel::views::KopfKnopf("Im Gesetz nachschlagen", "book.closed", "", true, {})});
        // Beside the buttons only when it fits there on one line; otherwise on a full-width row.
        const bool neben = kopf.nebeneinander(spaltenbreite);
        const int breite = neben ? titel->idealbreite() : spaltenbreite;
        const int zeichen = static_cast<int>(QString::fromStdString(label).size());
        EXPECT_EQ(titel->zeilenVon(0, zeichen, breite), 1) << label;
        if (neben) {
            EXPECT_EQ(titel->heightForWidth(breite), titel->heightForWidth(100000)) << label;
        }
        eigeneZeile += neben ? 0 : 1;
        ++gesehen;
    }
    EXPECT_GT(gesehen, 1000);
    EXPECT_GT(eigeneZeile, 0);
}

TEST(ErgebnisAnzeige, Paragraph309Nr7LitAOeffnetAmZitiertenTeilMitSeinerRegel) {
    auto e = ansicht::echterEintrag("BGB", "309", "§ 309 BGB");
    e.nummer = 7;
    e.buchstabe = "a";
    Panelbild p({e}, 560);
    p.bild("paragraph_309_nr7_lit_a");
    ASSERT_TRUE(p.rollbereich());
    const int oben = p.rollbereich()->verticalScrollBar()->value();
    EXPECT_GT(oben, 300);

    // The first field inside the visible area holds the item's heading, and the marked text is
    // the whole item 7 a) with its rule.
    const QWidget* spalte = p.rahmen->inhalt()->spalte();
    QString markiert;
    const normtext::views::TextFeld* erstesSichtbares = nullptr;
    int erstesOben = 1 << 30;
    for (const auto* feld : spalte->findChildren<normtext::views::TextFeld*>()) {
        markiert += zitierterText(*feld);
        const int y = feld->mapTo(spalte, QPoint(0, 0)).y();
        if (y >= oben && y < erstesOben && !feld->reinerText().trimmed().isEmpty()) {
            erstesOben = y;
            erstesSichtbares = feld;
        }
    }
    EXPECT_TRUE(markiert.contains("(Verletzung von Leben, Körper, Gesundheit)")) << markiert.toStdString();
    EXPECT_TRUE(markiert.contains("ein Ausschluss oder eine Begrenzung der Haftung für Schäden aus der Verletzung des "
                                  "Lebens"))
        << markiert.toStdString();
    EXPECT_FALSE(markiert.contains("Grobes Verschulden"));
    ASSERT_TRUE(erstesSichtbares);
    const QString erstes = erstesSichtbares->reinerText();
    EXPECT_TRUE(erstes == "a)" || erstes.startsWith("(Verletzung von Leben")) << erstes.toStdString();
}

// Scrolled to the cited part, the panel always shows whose text it is: the entry's own heading
// where heading and cited part fit together, else the heading laid over the top of the view.
TEST(ErgebnisAnzeige, DerZitierteTeilErscheintNieOhneDieUeberschriftSeinesEintrags) {
    auto p309 = ansicht::echterEintrag("BGB", "309", "§ 309 BGB");
    p309.nummer = 7;
    p309.buchstabe = "a";
    struct Fall {
        const char* name;
        std::vector<panel::NormEntry> eintraege;
        int hoehe;
        bool ueberDieSicht;  // the heading is laid over the view
        const char* ueberschrift;
    };
    const std::vector<Fall> faelle{
        {"drei Normen",
         {ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1"), ansicht::echterEintrag("BGB", "280", "§ 280 BGB", "1"),
          ansicht::echterEintrag("StGB", "242", "§ 242 StGB", "1")},
         594,
         false,
         "§ 823 BGB"},
        {"tief in der Norm", {p309}, 560, true, "§ 309 BGB"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Panelbild p(f.eintraege, f.hoehe);
        p.bild(QString("ueberschrift_") + (f.ueberDieSicht ? "ueber_der_sicht" : "im_eintrag"));
        ASSERT_TRUE(p.rollbereich());
        const auto* inhalt = p.rahmen->inhalt();
        const QWidget* sicht = p.rollbereich()->viewport();
        const auto zitatOben = inhalt->zitatOben();
        ASSERT_TRUE(zitatOben);
        const int oben = p.rollbereich()->verticalScrollBar()->value();
        const auto* fest = inhalt->festeUeberschrift();
        ASSERT_TRUE(fest);
        EXPECT_EQ(fest->isVisible(), f.ueberDieSicht);
        // Where the view's text begins: below the laid-over heading, if there is one.
        const int frei = fest->isVisible() ? fest->geometry().bottom() + 1 - sicht->mapTo(inhalt, QPoint(0, 0)).y() : 0;
        EXPECT_GE(*zitatOben - oben, frei) << "the cited part is hidden above";
        EXPECT_LT(*zitatOben - oben, sicht->height() - 40) << "the cited part is not in view";
        if (f.ueberDieSicht) {
            EXPECT_TRUE(fest->text().contains(QString::fromUtf8(f.ueberschrift).replace(' ', QChar(0x00a0))))
                << fest->text().toStdString();
        } else {
            const auto* kopf = inhalt->spalte()->findChild<panel::views::Ueberschrift*>("ueberschrift");
            ASSERT_TRUE(kopf);
            const QRect imBlick(kopf->mapTo(sicht, QPoint(0, 0)), kopf->size());
            EXPECT_TRUE(sicht->rect().contains(imBlick)) << "heading at " << imBlick.y() << ", view " << sicht->height();
        }
    }
}

TEST(ErgebnisAnzeige, OhneZitiertenTeilOeffnetDieNormAmAnfang) {
    Panelbild p({ansicht::echterEintrag("StGB", "242", "§ 242 StGB"),
                 ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1")},
                150);
    ASSERT_TRUE(p.rollbereich());
    // § 823 Abs. 1 is cited as a paragraph: its box is the cited part, below § 242.
    EXPECT_GT(p.rollbereich()->verticalScrollBar()->value(), 0);
    Panelbild ohne({ansicht::echterEintrag("StGB", "242", "§ 242 StGB")}, 100);
    EXPECT_EQ(ohne.rollbereich()->verticalScrollBar()->value(), 0);
}

// The words of a text, split at white space.
QStringList woerter(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

TEST(ErgebnisAnzeige, WortlautVorDemErstenAbsatzFehltNicht) {
    const auto e = ansicht::echterEintrag("18. BImSchV", "Anhang 1", "Anhang 1 18. BImSchV");
    ASSERT_FALSE(e.extraction.others.empty());
    Panelbild p({e}, 560);
    p.bild("bimschv_anhang_1");
    const QString gezeigt = ansicht::normtext(*p.rahmen->inhalt()->spalte()).trimmed();
    EXPECT_TRUE(gezeigt.startsWith("Ermittlungs- und Beurteilungsverfahren 1. Allgemeines"))
        << gezeigt.left(200).toStdString();
    // Every word of the wording, in its order (footnote hints may stand between them).
    const QStringList soll = woerter(QString::fromStdString(e.inhalt));
    const QStringList ist = woerter(gezeigt);
    qsizetype j = 0;
    for (qsizetype i = 0; i < soll.size(); ++i) {
        while (j < ist.size() && ist[j] != soll[i]) ++j;
        ASSERT_LT(j, ist.size()) << "missing from word " << i << ": " << soll[i].toStdString();
        ++j;
    }
}

// The overview at the head of a fee schedule as the library build stores it: in the panel's
// narrow column each heading still stands over its columns and no cell breaks a word.
TEST(ErgebnisAnzeige, UebersichtMitKoepfenUeberIhrenSpaltenUndOhneGebrocheneWoerter) {
    const auto wortlaut =
        testhilfe::giiWortlaut(std::string(TESSALUMA_FIXTURES) + "/tabellen/gebuehrenuebersicht.xml", "Anlage");
    ASSERT_TRUE(wortlaut);
    auto e = ansicht::eintrag(*wortlaut);
    e.label = "Anlage GebO";
    e.titel = "Gebührenverzeichnis";
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        testhilfe::Farbschema palette(dunkel);
        Panelbild p({e}, 640);
        p.bild(dunkel ? "gebuehrenuebersicht_dunkel" : "gebuehrenuebersicht_hell");
        const QWidget& spalte = *p.rahmen->inhalt()->spalte();
        const auto links = [&](const char* text) { return testhilfe::zellenanfang(spalte, QString::fromUtf8(text)); };
        ASSERT_TRUE(links("Seite"));
        EXPECT_EQ(testhilfe::gebrocheneZellen(spalte), std::vector<std::string>());
        EXPECT_EQ(links("Nummer"), links("1 bis 15"));
        EXPECT_EQ(links("Übersicht"), links("A."));
        EXPECT_EQ(links("Seite"), links("14"));
        EXPECT_EQ(links("Seite"), links("20"));
    }
}

TEST(ErgebnisAnzeige, LeererWortlautLangesWortUndDreihundertPunkteGehenOhneAbsturzUndOhneSchleife) {
    auto leer = ansicht::eintrag("");
    auto wort = ansicht::eintrag("(1) Text.");
    wort.label = std::string(200, 'W');
    std::string liste = "Es gilt:\n";
    for (int i = 1; i <= 300; ++i) liste += std::to_string(i) + ". (Punkt " + std::to_string(i) + ")\nRegel.\n";
    auto punkte = ansicht::eintrag(liste);
    punkte.nummer = 300;
    const auto start = std::chrono::steady_clock::now();
    Panelbild p({leer, wort, punkte}, 560);
    p.bild("schlechte_eingaben");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    EXPECT_GT(p.rahmen->inhalt()->natuerlicheHoehe(), 1000);
    // The long heading wraps inside the column instead of running out of it.
    for (const auto* kopf : p.rahmen->inhalt()->spalte()->findChildren<panel::views::Ueberschrift*>()) {
        EXPECT_LE(kopf->mapTo(p.rahmen.get(), QPoint(kopf->width(), 0)).x(), 500);
        EXPECT_GE(kopf->height(), kopf->heightForWidth(kopf->width()));
    }
    EXPECT_GT(p.rollbereich()->verticalScrollBar()->value(), 1000);  // item 300 is far down
}

// A cited item deep inside a wording too long to set at once: the wording is set as far as the
// item at once, which is brought into view and shown as cited before the rest is set while the
// program is idle (two thousand lines stand before it, more than the idle turns of the event loop
// set while the panel opens). The item is found as the panel finds cited numbers: as a list item
// ("750.") or, in a table, by its label ("Nr. 900").
TEST(ErgebnisAnzeige, ZitierteStelleTiefInEinemLangenWortlautKommtSofortInsBild) {
    struct Fall {
        const char* name;
        std::string text;
        std::int64_t nummer;
        QString zitiertBeginnt;
    };
    std::string vorbemerkungen;
    for (int i = 1; i <= 2000; ++i) vorbemerkungen += "Vorbemerkung " + std::to_string(i) + " zum Anhang.\n";
    std::string liste = vorbemerkungen;
    for (int i = 1; i <= 900; ++i)
        liste += std::to_string(i) + ". Regel für den Fall " + std::to_string(i) + ", die ihre Zeile im Anhang füllt.\n";
    std::string tabelle = vorbemerkungen;
    for (int i = 1; i <= 999; ++i)
        tabelle += "Nr. " + std::to_string(i) + "\tLeistung " + std::to_string(i) + " der Anlage\t" +
                   std::to_string(3 * i) + " Punkte\n";
    const Fall faelle[] = {
        {"Listenpunkt", liste, 750, QStringLiteral("750. Regel für den Fall 750")},
        {"Tabellenzeile", tabelle, 900, QStringLiteral("Nr. 900")},
    };
    for (const auto& f : faelle) {
        auto e = ansicht::eintrag(f.text);
        e.nummer = f.nummer;
        Panelbild p({e}, 560);
        ASSERT_TRUE(p.rollbereich()) << f.name;
        const QWidget* sicht = p.rollbereich()->viewport();
        bool imBild = false;
        for (const auto* feld : p.rahmen->inhalt()->spalte()->findChildren<normtext::views::TextFeld*>()) {
            if (!zitierterText(*feld).startsWith(f.zitiertBeginnt)) continue;
            const auto y = feld->oberkanteVon(zitiert);
            imBild = y && sicht->rect().contains(feld->mapTo(sicht, QPoint(1, static_cast<int>(*y) + 1)));
        }
        EXPECT_TRUE(imBild) << f.name;
        EXPECT_GT(p.rollbereich()->verticalScrollBar()->value(), 20000) << f.name;
        p.bild(QStringLiteral("langer_wortlaut_zitiert_%1").arg(f.nummer));
    }
}

// While the rest of a long wording is set, the column grows; where the reader has scrolled to
// stays where it is, neither drawn back to the cited part nor to the top.
TEST(ErgebnisAnzeige, WerDenLangenWortlautRolltBleibtWoErIstWaehrendDerRestGesetztWird) {
    std::string tabelle;
    for (int i = 1; i <= 999; ++i)
        tabelle += "Nr. " + std::to_string(i) + "\tLeistung " + std::to_string(i) + " der Anlage\t" +
                   std::to_string(3 * i) + " Punkte\n";
    for (const std::optional<std::int64_t> nummer : {std::optional<std::int64_t>(), std::optional<std::int64_t>(40)}) {
        auto e = ansicht::eintrag(tabelle);
        e.nummer = nummer;
        Panelbild p({e}, 560);
        ASSERT_TRUE(p.rollbereich());
        auto* satz = p.rahmen->inhalt()->spalte()->findChild<normtext::views::NormsatzAnsicht*>();
        ASSERT_TRUE(satz);
        ASSERT_FALSE(satz->ganzGesetzt());
        QScrollBar* leiste = p.rollbereich()->verticalScrollBar();
        for (int i = 0; i < 8; ++i) leiste->triggerAction(QAbstractSlider::SliderPageStepAdd);
        const int gerollt = leiste->value();
        ASSERT_GT(gerollt, 0);
        ASSERT_TRUE(testhilfe::wartenBis([&] { return satz->ganzGesetzt(); }));
        QApplication::processEvents();
        EXPECT_EQ(leiste->value(), gerollt) << (nummer ? "zitiert" : "ohne Zitat");
    }
}

}  // namespace
