/*
 * Builds entry views from a Werte value and checks what a reader sees or sets off: labels and text
 * fields found by object name or type, their geometry, the clipboard text and the callbacks a
 * click or link reaches. Fold state and chosen version go in through Werte at construction, so a
 * case that needs another state builds another view. Sizes and positions are read after the view
 * has been given a width, by a fixed width and an activated layout or by drawing a picture of it.
 * The clipboard and the application font belong to the whole process, so a case copies before it
 * reads and the font is put back afterwards.
 */
#include "panel/views/norm_entry_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>

#include "ansicht_hilfe.h"
#include "normtext/views/textfeld.h"
#include "panel/views/absatz_view.h"
#include "palette/aussehen.h"
#include "panel/views/kopf_knopf.h"
#include "palette/symbol_knopf.h"
#include "panel/views/ueberschrift.h"
#include "testhilfe/echte_bibliothek.h"

namespace {

using panel::views::AbsatzView;
using panel::views::NormEntryView;

// Takes the entry by value and moves that copy on, so a caller can go on changing its own entry
// and pass it again. The callbacks stay unset; cases that need one assign it to the result.
NormEntryView::Werte werte(panel::NormEntry e, bool auf = false) {
    NormEntryView::Werte w;
    w.entry = std::move(e);
    w.aufgeklappt = auf;
    w.dbPfad = testhilfe::echteBibliothek();
    return w;
}

// Comparing the result with a one-element list also proves that no second label of that name
// exists.
std::vector<QString> stellenangaben(const QWidget& w) {
    std::vector<QString> out;
    for (auto* l : w.findChildren<QLabel*>("stellenangabe")) out.push_back(l->text());
    return out;
}

TEST(NormEntryView, Paragraph823Absatz1MitUmschalterUndKopie) {
    // The last argument is the cited paragraph, here (1) of a section that has two.
    auto e = ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1");
    e.id = "e1";
    NormEntryView zu(werte(e));
    auto* absaetze = zu.findChild<AbsatzView*>();
    ASSERT_TRUE(absaetze);
    EXPECT_EQ(stellenangaben(zu), std::vector<QString>{"Absatz 1"});
    ASSERT_TRUE(absaetze->umschalter());
    // Two paragraphs less the cited one leave 1 to unfold.
    EXPECT_EQ(absaetze->umschalter()->text(), "1 weitere Abs.");
    EXPECT_EQ(absaetze->umschalter()->symbolName(), "chevron.right");
    ansicht::bildSchreiben(zu, "eintrag_823_zu");

    NormEntryView auf(werte(e, true));
    auto* aufAbsaetze = auf.findChild<AbsatzView*>();
    EXPECT_EQ(aufAbsaetze->umschalter()->symbolName(), "chevron.down");
    const auto gruppen = auf.findChildren<QWidget*>("absatzgruppe");
    // With (1) cited nothing stands before it, so (2) makes up the single group.
    ASSERT_EQ(gruppen.size(), 1u);
    auto* feld = gruppen[0]->findChild<normtext::views::TextFeld*>();
    ASSERT_TRUE(feld);
    EXPECT_TRUE(ansicht::normtext(*gruppen[0]).startsWith("(2) "));
    // Paragraphs around the cited one are set smaller and in a quieter ink than running text,
    // which the five-paragraph case expects at 13 pixels in the normal ink.
    EXPECT_EQ(feld->font().pixelSize(), 12);
    EXPECT_EQ(feld->palette().color(QPalette::WindowText), palette::farbe(palette::Marke::tinteLeise));
    // Positions mean nothing before a layout pass. Activating the layout runs it at once, without
    // waiting for the event loop.
    auf.setFixedWidth(500);
    auf.show();
    auf.layout()->activate();
    EXPECT_GT(gruppen[0]->y(), aufAbsaetze->umschalter()->y());
    ansicht::bildSchreiben(auf, "eintrag_823_auf");

    // The folded view copies the cited paragraph and leaves (2) out. The heading is label, dash
    // and title, followed by an empty line.
    zu.kopieren();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "§ 823 BGB – Schadensersatzpflicht\n\n(1) Wer vorsätzlich oder fahrlässig das Leben, den Körper, die "
              "Gesundheit, die Freiheit, das Eigentum oder ein sonstiges Recht eines anderen widerrechtlich verletzt, "
              "ist dem anderen zum Ersatz des daraus entstehenden Schadens verpflichtet.");
    // Without a title the dash goes too, so the label is followed directly by the empty line.
    e.titel.clear();
    NormEntryView(werte(e)).kopieren();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("§ 823 BGB\n\n(1) Wer"));
}

TEST(NormEntryView, LangesWortDerUeberschriftWirdUmbrochenStattAbgeschnitten) {
    auto e = ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1");
    e.id = "e1";
    auto w = werte(e);
    // An empty function is enough, as nothing here is clicked; the header is then expected to hold
    // two buttons.
    w.oeffne = [](const panel::NormEntry&, const std::string&) {};
    // Beside the buttons while it fits there on one line, else on a row of its own above them.
    for (const auto& [breite, nebeneinander] : {std::pair{560, true}, std::pair{400, false}, std::pair{320, false}}) {
        NormEntryView v(w);
        // Drawing comes first because it is what gives the view its width in this loop; the
        // geometry below would be meaningless without it.
        ansicht::bildSchreiben(v, QStringLiteral("eintrag_ueberschrift_%1").arg(breite), breite);
        auto* kopf = v.findChild<panel::views::Ueberschrift*>("ueberschrift");
        ASSERT_TRUE(kopf);
        const auto knoepfe = v.findChildren<panel::views::KopfKnopf*>();
        ASSERT_EQ(knoepfe.size(), 2u);
        for (auto* k : knoepfe) {
            EXPECT_FALSE(kopf->geometry().intersects(k->geometry())) << breite;
            // One comparison covers both layouts: at 560 the heading must not end above the
            // buttons, at 400 and 320 it must end strictly above them.
            EXPECT_EQ(kopf->geometry().bottom() < k->geometry().top(), !nebeneinander) << breite;
        }
        // The heading must be at least as wide as its own word width, so that no word is cut, and
        // as tall as its text needs once wrapped at that width.
        EXPECT_GE(kopf->width(), kopf->wortbreite()) << breite;
        EXPECT_GE(kopf->height(), kopf->heightForWidth(kopf->width())) << breite;
    }
}

// Sets the application font for one case and puts the old one back, so that other tests in the
// same process keep theirs.
class AnwendungsschriftFuerKopfknoepfe {
public:
    // The old font is saved before anything changes. An empty family keeps the current font, and
    // the destructor then merely sets the same font again.
    explicit AnwendungsschriftFuerKopfknoepfe(const QString& familie) : vorher_(QApplication::font()) {
        if (familie.isEmpty()) return;
        // Starting from a copy keeps size and weight, so a case differs from the default in its
        // family alone.
        QFont f = vorher_;
        f.setFamilies({familie});
        QApplication::setFont(f);
    }
    // Runs as well when a failed ASSERT leaves the test early, since that is an ordinary return.
    ~AnwendungsschriftFuerKopfknoepfe() { QApplication::setFont(vorher_); }

private:
    QFont vorher_;
};

// A header button's label keeps the lines its title gives ("Fundstelle", "kopieren") whatever the
// font family, a style sheet over the panel or the column width: every line fits the button on
// one line and the whole button lies inside the header row.
TEST(NormEntryView, KopfknopfbeschriftungBrichtNieUm) {
    auto e = ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1");
    e.id = "e1";
    auto w = werte(e);
    w.oeffne = [](const panel::NormEntry&, const std::string&) {};
    // One combination of application font family, style sheet on the view and width in pixels; an
    // empty string leaves that influence out.
    struct Fall {
        const char* familie;
        const char* stil;
        int breite;
    };
    for (const Fall& fall : {Fall{"", "", 464}, Fall{"DejaVu Sans", "", 464}, Fall{"Liberation Sans", "", 320},
                             Fall{"", "* { font-family: 'DejaVu Sans'; font-size: 15px; }", 464},
                             Fall{"", "* { font-size: 16pt; }", 320}}) {
        // Must stand before the view, so that the view is built under this font and is destroyed
        // before the old one returns.
        AnwendungsschriftFuerKopfknoepfe schrift(fall.familie);
        NormEntryView v(w);
        // Set after construction, so buttons that already exist have to adapt their size to the
        // new font.
        v.setStyleSheet(fall.stil);
        ansicht::bildSchreiben(v, "eintrag_kopfknoepfe", fall.breite);
        const auto knoepfe = v.findChildren<panel::views::KopfKnopf*>();
        ASSERT_EQ(knoepfe.size(), 2u);
        for (const auto* k : knoepfe) {
            // Names the combination and the button in a failure message, which the loop would
            // otherwise leave open.
            const QString wo = QStringLiteral("%1 / %2 / %3: %4")
                                   .arg(fall.familie, fall.stil)
                                   .arg(fall.breite)
                                   .arg(k->accessibleName());
            // Measures with the button's own font, as a style sheet can make it differ from the
            // application font.
            const QFontMetricsF mass(k->font());
            // The advance of a string is measured as a single line, so the label is split at its
            // line breaks first.
            const QStringList zeilen = k->text().split('\n');
            for (const QString& zeile : zeilen)
                EXPECT_LT(mass.horizontalAdvance(zeile), k->width()) << qPrintable(wo);
            // Line heights can be fractional while widget heights are whole pixels, hence the
            // rounding down: two lines of 15.6 give 31.2, and a height of 31 passes.
            EXPECT_GE(k->height(), qFloor(zeilen.size() * mass.height())) << qPrintable(wo);
            EXPECT_GE(k->width(), k->sizeHint().width()) << qPrintable(wo);
            // A child's geometry is given in its parent's coordinates, so it can be held against
            // the parent's rectangle without mapping.
            EXPECT_TRUE(k->parentWidget()->rect().contains(k->geometry())) << qPrintable(wo);
        }
    }
}

// One paragraph per line, each with its number in brackets. The same text serves with and without
// a citation.
const std::string fuenf = "(1) Eins.\n(2) Zwei.\n(3) Drei.\n(4) Vier.\n(5) Fünf.";

TEST(NormEntryView, FuenfAbsaetzeZitiertAnAbsatz2UndOhneZitat) {
    NormEntryView zu(werte(ansicht::eintrag(fuenf, "2")));
    auto* a = zu.findChild<AbsatzView*>();
    EXPECT_EQ(a->umschalter()->text(), "4 weitere Abs.");
    // While folded, the other paragraphs have no group widgets at all; they are not merely hidden.
    EXPECT_TRUE(zu.findChildren<QWidget*>("absatzgruppe").empty());

    NormEntryView auf(werte(ansicht::eintrag(fuenf, "2"), true));
    auf.setFixedWidth(500);
    auf.show();
    auf.layout()->activate();
    auto* b = auf.findChild<AbsatzView*>();
    const auto gruppen = auf.findChildren<QWidget*>("absatzgruppe");
    // Citing (2) splits the other four into (1) before the box and (3) to (5) after it, hence two
    // groups.
    ASSERT_EQ(gruppen.size(), 2u);
    // The order of the search result says nothing about the place on screen, so the upper group is
    // picked by its y position.
    const auto* oben = gruppen[0]->y() < gruppen[1]->y() ? gruppen[0] : gruppen[1];
    EXPECT_LT(oben->y(), b->kasten()->y());
    EXPECT_EQ(ansicht::normtext(*oben), "(1) Eins.");

    NormEntryView ohne(werte(ansicht::eintrag(fuenf)));
    auto* c = ohne.findChild<AbsatzView*>();
    // With nothing cited there is nothing to fold around: no toggle and no box, and all five
    // paragraphs show although the view was not asked to unfold.
    EXPECT_FALSE(c->umschalter());
    EXPECT_FALSE(c->kasten());
    const auto felder = c->findChildren<normtext::views::TextFeld*>();
    ASSERT_EQ(felder.size(), 10u);  // marker and body of each paragraph
    for (auto* f : felder) {
        EXPECT_EQ(f->font().pixelSize(), 13);
        EXPECT_EQ(f->palette().color(QPalette::WindowText), palette::farbe(palette::Marke::tinte));
    }
}

// A text field's place in the entry: in the cited box, in a group around it, or elsewhere.
enum class Ort { kasten, gruppe, sonst };

// Climbs from the field towards the window and returns the first match. The paragraph view may be
// null, for text without paragraphs, and a null box matches nothing because w is never null inside
// the loop.
Ort ortVon(const QWidget* feld, const AbsatzView* absaetze) {
    for (const QWidget* w = feld; w; w = w->parentWidget()) {
        if (absaetze && w == absaetze->kasten()) return Ort::kasten;
        if (w->objectName() == "absatzgruppe") return Ort::gruppe;
    }
    return Ort::sonst;
}

TEST(NormEntryView, ZitierteUndUngegliederteTexteSindMarkierbarMitIhremZeilenabstand) {
    // Names an entry, the place to look at in it, and whether fields there can be selected and
    // with what line spacing.
    struct Fall {
        const char* name;
        panel::NormEntry entry;
        Ort ort;
        bool markierbar;
        double zeilenabstand;
    };
    // The first two cases share one entry and differ in the place examined: the cited box is
    // selectable with spacing 0, the groups around it are not and have spacing 3. Text without any
    // paragraphs is selectable, too.
    const Fall faelle[] = {
        {"zitierter Absatz", ansicht::eintrag(fuenf, "2"), Ort::kasten, true, 0},
        {"Absätze um den Kasten", ansicht::eintrag(fuenf, "2"), Ort::gruppe, false, 3},
        {"nichts zitiert", ansicht::eintrag(fuenf), Ort::sonst, false, 4},
        {"ohne Absätze", ansicht::eintrag("Ein Satz ohne Absätze."), Ort::sonst, true, 4},
    };
    for (const auto& f : faelle) {
        // Unfolded, since the groups exist in that state alone.
        NormEntryView v(werte(f.entry, true));
        const auto* absaetze = v.findChild<AbsatzView*>();
        // Counts the fields examined; without it a case whose place holds no field would pass
        // unchecked.
        int gefunden = 0;
        for (auto* feld : v.findChildren<normtext::views::TextFeld*>()) {
            if (ortVon(feld, absaetze) != f.ort) continue;
            ++gefunden;
            EXPECT_EQ(feld->markierbar(), f.markierbar) << f.name << ": " << feld->reinerText().toStdString();
            EXPECT_EQ(feld->zeilenabstand(), f.zeilenabstand) << f.name << ": " << feld->reinerText().toStdString();
        }
        EXPECT_GT(gefunden, 0) << f.name;
    }

    // What a selection looks like in the cited box, for a person to look at.
    NormEntryView v(werte(ansicht::echterEintrag("BGB", "823", "§ 823 BGB", "1")));
    // Drawing lays the field out first, as the drag below ends at a point computed from its width
    // and height.
    ansicht::bildSchreiben(v, "eintrag_823_markiert");
    // The box also holds the marker as a field of its own; the first word of the body tells the
    // two apart.
    normtext::views::TextFeld* zitiert = nullptr;
    for (auto* feld : v.findChildren<normtext::views::TextFeld*>())
        if (ortVon(feld, v.findChild<AbsatzView*>()) == Ort::kasten && feld->reinerText().startsWith("Wer"))
            zitiert = feld;
    ASSERT_TRUE(zitiert);
    const QPoint von(30, 8);
    const QPoint bis(zitiert->width() / 2, zitiert->height() - 8);
    QTest::mousePress(zitiert, Qt::LeftButton, Qt::NoModifier, von);
    // A move changes no button, so the event carries none as its cause and the left one as still
    // held, which is how Qt describes a drag.
    QMouseEvent ziehen(QEvent::MouseMove, bis, zitiert->mapToGlobal(bis), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zitiert, &ziehen);
    QTest::mouseRelease(zitiert, Qt::LeftButton, Qt::NoModifier, bis);
    EXPECT_FALSE(zitiert->markierterText().isEmpty());
    ansicht::bildSchreiben(v, "eintrag_823_markiert");
}

TEST(NormEntryView, ReiterJeFassung) {
    // The entry's own text differs from the text of all three versions, so the output shows which
    // one was drawn.
    auto e = ansicht::eintrag("(1) Bund.", "1");
    e.id = "e";
    const std::vector<std::pair<library::Rechtskreis, std::string>> kreise = {
        {library::Rechtskreis::bund, "(1) Bundestext."},
        {library::Rechtskreis::bayern, "(1) Bayerntext."},
        {library::Rechtskreis::nordrheinWestfalen, "(1) NRW-Text."}};
    for (const auto& [rk, text] : kreise) {
        panel::NormFassung f;
        f.rechtskreis = rk;
        f.gesetzLang = "Langname " + rk.kurzname();
        f.titel = "Titel " + rk.kurzname();
        f.extraction = normtext::AbsatzExtractor::extract(text, std::string("1"));
        e.fassungen.push_back(f);
    }
    // Draws a fresh view for one index and joins its texts with a bar, so that a search cannot
    // match across two neighbouring texts.
    auto zeigt = [&](std::int64_t index) {
        auto w = werte(e);
        w.gewaehlt = index;
        NormEntryView v(w);
        QString s;
        for (const auto& t : ansicht::texte(v)) s += t + "|";
        return s;
    };
    EXPECT_TRUE(zeigt(2).contains("NRW-Text"));
    EXPECT_TRUE(zeigt(2).contains("Langname NRW"));
    // Valid indexes are 0 to 2; one below and one above the range both fall back to the first
    // version.
    for (std::int64_t i : {-1, 5}) EXPECT_TRUE(zeigt(i).contains("Bundestext")) << i;

    // Two records, as one click has to report twice: the index through one callback, and the
    // jurisdiction with the law's short name through the other.
    std::vector<std::int64_t> gespeichert;
    std::vector<std::pair<std::string, std::string>> gemerkt;
    auto w = werte(e);
    w.gewaehlt = 2;
    w.waehleFassung = [&](std::int64_t i) { gespeichert.push_back(i); };
    w.merke = [&](const library::Rechtskreis& r, const std::string& k) { gemerkt.emplace_back(r.code(), k); };
    NormEntryView v(w);
    ASSERT_TRUE(v.reiter());
    std::vector<QString> namen;
    for (auto* r : v.reiter()->reiter()) namen.push_back(r->text());
    EXPECT_EQ(namen, (std::vector<QString>{"Bund", "Bayern", "NRW"}));
    // The tab at the chosen index 2 carries the capsule look.
    EXPECT_TRUE(v.reiter()->reiter()[2]->aussehen().kapsel);
    v.reiter()->reiter()[0]->click();
    EXPECT_EQ(gespeichert, std::vector<std::int64_t>{0});
    // The federal jurisdiction has an empty code, so the first half of the pair is empty by
    // intent.
    EXPECT_EQ(gemerkt, (std::vector<std::pair<std::string, std::string>>{{"", "TestG"}}));
    ansicht::bildSchreiben(v, "eintrag_reiter");

    // A single version leaves nothing to choose, so both the tabs and the long name of the law
    // disappear.
    e.fassungen.resize(1);
    NormEntryView eine(werte(e));
    EXPECT_FALSE(eine.reiter());
    EXPECT_FALSE(eine.findChild<QLabel*>("gesetzLang"));
}

TEST(NormEntryView, FussnotenWerdenVerortetOderAlsZeilenGezeigt) {
    // Covers three outcomes: a note for a paragraph that exists, one that names a sentence without
    // a paragraph, and one for a paragraph (8) the text lacks.
    const std::vector<normtext::Fussnoten::Eintrag> noten = {
        {"5", "§ 5 Abs. 2a: Hinweis zu 2a"}, {"5", "§ 5 Satz 9: nur Satz"}, {"5", "§ 5 Abs. 8: fremder Absatz"}};
    NormEntryView v(werte(ansicht::eintrag("(1) Eins.\n(2a) Zwei a.", "2a", noten)));
    QString alles;
    for (const auto& t : ansicht::texte(v)) alles += t + "|";
    // A placed note stands in brackets within the text and loses its leading reference, here "§ 5
    // Abs. 2a:".
    EXPECT_TRUE(alles.contains("[Fußnote: Hinweis zu 2a]")) << alles.toStdString();
    // The bar right after the words shows that the note ends a text of its own, outside any
    // brackets.
    EXPECT_TRUE(alles.contains("Fußnote: nur Satz|")) << alles.toStdString();
    EXPECT_TRUE(alles.contains("Fußnote: fremder Absatz|")) << alles.toStdString();

    // A note written „Abs. 2A“ belongs to (2a), not to (2) before it.
    NormEntryView gross(
        werte(ansicht::eintrag("(1) Eins.\n(2) Zwei.\n(2a) Zwei a.", "2a", {{"5", "§ 5 Abs. 2A: gross geschrieben"}})));
    const auto grossTexte = ansicht::texte(gross);
    // The note must follow the body of (2a) directly, and the count after it makes sure it is not
    // repeated as a separate line.
    EXPECT_NE(std::find_if(grossTexte.begin(), grossTexte.end(),
                           [](const QString& s) { return s.contains("Zwei a. [Fußnote: gross geschrieben]"); }),
              grossTexte.end());
    EXPECT_EQ(std::count_if(grossTexte.begin(), grossTexte.end(),
                            [](const QString& s) { return s.contains("gross geschrieben"); }),
              1);

    NormEntryView ungegliedert(
        werte(ansicht::eintrag("Ein Satz ohne Absätze.", std::nullopt, {{"5", "§ 5 Abs. 3: ohne Platz"}})));
    std::vector<QString> t = ansicht::texte(ungegliedert);
    // The line carries the note as the text analysis found no place for it.
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const QString& s) { return s.contains("ohne Platz"); }), 1);
    // Together with the count of one, this shows that the single mention is the separate line and
    // not a bracket in the text.
    EXPECT_NE(std::find_if(t.begin(), t.end(),
                           [](const QString& s) { return s.startsWith("Fußnote: ") && s.contains("ohne Platz"); }),
              t.end());
}

TEST(NormEntryView, LinksGehenNurAlsVerweisOderWebadresseWeiter) {
    std::vector<std::string> gefolgt;
    std::vector<QUrl> system;
    auto w = werte(ansicht::eintrag("(1) Eins."));
    // The source comes from the entry: the link below has an empty one of its own, yet the
    // callback must receive this value.
    w.entry.quelle = "lby";
    w.folgeVerweis = [&](const std::string& url, const panel::NormEntry& e, const std::string& quelle) {
        gefolgt.push_back(url + " " + e.label + " " + quelle);
    };
    w.systemOeffnen = [&](const QUrl& u) { system.push_back(u); };
    NormEntryView v(w);
    // Three schemes, three outcomes: the web address goes to the system, the internal reference to
    // the callback, and the file address to neither.
    v.verweisOeffnen(QUrl("https://example.org/x"));
    v.verweisOeffnen(QUrl("tessaluma-verweis://norm?gesetz=BGB&quelle=&paragraph=280"));
    v.verweisOeffnen(QUrl("file:///etc/passwd"));
    EXPECT_EQ(system, std::vector<QUrl>{QUrl("https://example.org/x")});
    // The callback joined its arguments with spaces: the unchanged link, the entry's label and the
    // entry's source.
    EXPECT_EQ(gefolgt,
              std::vector<std::string>{"tessaluma-verweis://norm?gesetz=BGB&quelle=&paragraph=280 § 5 TestG lby"});
}

}  // namespace
