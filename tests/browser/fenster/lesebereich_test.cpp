/*
 * Exercises the reading pane that shows a law as a column of rows and keeps its scroll position in
 * step with the model. Control runs both ways: a target or place set in the model scrolls the
 * pane, and scrolling reports the row at the top back to the model, which feeds the footer and the
 * history. Rows are addressed by number, and only those near the visible part exist as widgets, so
 * many tests call `auslegen` before they ask for a row or a position. The first tests use a bare
 * pane over a small library; later ones place it in the whole view, with a generated fee schedule,
 * a stored table or the real library.
 */
#include "browser/fenster/lesebereich.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>

#include "basis/sqlite.h"
#include "browser/fenster/dokumentblock.h"
#include "browser/fenster/fusszeile.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/normzeile.h"
#include "browser/zeilenkennung.h"
#include "fenster_hilfe.h"
#include "normtext/views/normsatz_ansicht.h"
#include "normtext/views/textfeld.h"
#include "palette/symbol_knopf.h"
#include "plattform/fake/fake_desktop.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/farbschema.h"
#include "testhilfe/geduld.h"
#include "testhilfe/gii_normen.h"
#include "testhilfe/tabellenfelder.h"

namespace browser::fenster::test {
namespace {

// A bare pane over the small library's BGB, already laid out. It is only 100 high, so that few
// rows fit and a jump really has to scroll.
class Lesebereich : public KleineBibliothek {
protected:
    void SetUp() override {
        KleineBibliothek::SetUp();
        m->oeffneGesetz("BGB", "");
        // The fixture has the same name as the class it tests, so the pane's type needs its
        // namespace in front.
        pane = std::make_unique<fenster::Lesebereich>(*m, &oeffner);
        pane->resize(600, 100);
        pane->show();
        pane->auslegen();
    }
    // The row at the pane's top edge.
    bool obenSteht(long long kennung) { return pane->zeilenOberkante(kennung) == 0; }

    // Declared before the pane, and so destroyed after it: the pane is given a pointer to this
    // opener. The fake records links in a list the tests can read.
    plattform::FakeDesktopOeffner oeffner;
    std::unique_ptr<fenster::Lesebereich> pane;
};

// A norm's first part keeps the entry's own number, and further parts get negative ones: entry 7,
// part 2 is -(7 × 100000 + 2) = -700002. Part 99999 is the highest that leaves the entry's digits
// alone; one more would carry over into entry 8.
TEST_F(Lesebereich, ZeilenkennungenUndGruppenMitGenauEinerZeile) {
    EXPECT_EQ(zeilenKennung(7, 0), 7);
    EXPECT_EQ(zeilenKennung(7, 2), -700002);
    EXPECT_EQ(oberkante, std::numeric_limits<long long>::min());
    // Written as a subtraction because 9223372036854775808 does not fit a long long, so the
    // smallest value cannot be written as one negated literal.
    EXPECT_EQ(oberkante, -9223372036854775807LL - 1);
    // Every row leads back to its entry; the top edge stays before all of them.
    for (const int abschnitt : {0, 1, 2, 99999}) EXPECT_EQ(eintragsplatz(zeilenKennung(7, abschnitt)), 7) << abschnitt;
    // The top edge is negative like the number of a further part, but it must not be taken apart
    // into an entry; it comes back unchanged.
    EXPECT_EQ(eintragsplatz(oberkante), oberkante);
    EXPECT_EQ(pane->kennungen(), (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A group's empty paragraph among the expanded norms changes nothing.
    m->normAufklappen("");
    m->normAufklappen("823");
    pane->auslegen();
    EXPECT_EQ(pane->kennungen(), (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Lesebereich, ZielScrolltJedesMalUndStehtDanachAufNichts) {
    // Two rounds with the same target: since the model's target is empty again after each jump,
    // setting 7 a second time counts as a new request and scrolls once more.
    for (int mal = 0; mal < 2; ++mal) {
        m->setZiel(7);
        EXPECT_EQ(m->ziel(), std::nullopt);
        EXPECT_TRUE(obenSteht(7)) << mal;
        EXPECT_EQ(m->sichtbar(), 7);
        pane->verticalScrollBar()->setValue(0);
        EXPECT_EQ(pane->oben(), 0);
        // At the very start the model is told the top edge and not row 1, so the beginning of the
        // law stays distinct from its first entry.
        EXPECT_EQ(m->sichtbar(), oberkante);
    }
    // A target the pane does not have changes nothing but is taken all the same.
    m->setZiel(7);
    m->setZiel(999);
    EXPECT_EQ(m->ziel(), std::nullopt);
    EXPECT_TRUE(obenSteht(7));
}

TEST_F(Lesebereich, EineStelleVomModellScrolltDorthinAusserDieNormStehtSchonOben) {
    m->setSichtbar(7);
    EXPECT_TRUE(obenSteht(7));
    // The heading right above § 823 on top shows § 823 already.
    m->setZiel(6);
    ASSERT_TRUE(obenSteht(6));
    // Scrolling to row 7 here would push its heading out of view without showing anything new, so
    // the pane stays on row 6. Row 2 below has no such excuse and is scrolled to.
    m->setSichtbar(7);
    EXPECT_TRUE(obenSteht(6));
    m->setSichtbar(2);
    EXPECT_TRUE(obenSteht(2));
}

TEST_F(Lesebereich, EinGeoeffnetesGesetzBeginntGanzOben) {
    m->setZiel(7);
    // Makes sure the pane has left the top; otherwise the zero expected after opening the next law
    // would prove nothing.
    ASSERT_GT(pane->oben(), 0);
    m->oeffneGesetz("ZPO", "");
    pane->auslegen();
    EXPECT_EQ(pane->oben(), 0);
    EXPECT_EQ(m->sichtbar(), oberkante);
    m->oeffneGesetz("BGB", "");
    m->setZiel(7);
    // The same law again: back to its top.
    m->oeffneGesetz("BGB", "");
    pane->auslegen();
    EXPECT_EQ(pane->oben(), 0);
}

// Checks both ends, so that rows are seen to be dropped as well as built: at the top row 1 exists
// and row 8 does not, and after the jump to row 8 it is the other way round. `zeile` gives null
// for a row that is in the column but not built, so callers must check it.
TEST_F(Lesebereich, NurZeilenNaheDemSichtbarenBereichSindGebaut) {
    pane->resize(600, 120);
    pane->auslegen();
    EXPECT_LT(pane->gebauteZeilen(), 8);
    EXPECT_NE(pane->zeile(1), nullptr);
    EXPECT_EQ(pane->zeile(8), nullptr);
    m->setZiel(8);
    EXPECT_NE(pane->zeile(8), nullptr);
    EXPECT_EQ(pane->zeile(1), nullptr);
}

TEST_F(Lesebereich, VerweiseGehenZumModellZumDesktopOderNirgendwohin) {
    // Starts away from the law's top, so that Back has a distinct place to restore.
    m->setZiel(2);
    const auto vorher = m->aktuelleStelle();
    pane->verweisOeffnen(QUrl("tessaluma-verweis://norm?gesetz=BGB&quelle=&paragraph=826"));
    EXPECT_EQ(m->sichtbarerParagraph(), "826");
    EXPECT_TRUE(obenSteht(6) || obenSteht(8));
    m->zurueck();
    // Keeps the event loop running for a moment, so a late layout or scroll that moved the
    // restored place would show up in the comparison.
    QTest::qWait(50);
    EXPECT_EQ(m->aktuelleStelle(), vorher);

    pane->verweisOeffnen(QUrl("https://www.gesetze-im-internet.de/bgb/"));
    EXPECT_EQ(oeffner.links, (std::vector<std::string>{"https://www.gesetze-im-internet.de/bgb/"}));
    // Both the place and the Back list are recorded, because a refused link must neither move the
    // reader nor leave an entry in the history.
    const auto stelle = m->aktuelleStelle();
    const auto zurueck = m->zurueckStellen();
    // A local file, a script, the program's own scheme with an unknown target, a foreign scheme
    // and a malformed address. None may reach the desktop, so the list still holds just the one
    // web link from above.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "tessaluma-verweis://unbekannt?x=1",
                            "x-programm://start", "::kaputt::"})
        pane->verweisOeffnen(QUrl(url));
    EXPECT_EQ(oeffner.links.size(), 1u);
    EXPECT_EQ(m->aktuelleStelle(), stelle);
    EXPECT_EQ(m->zurueckStellen(), zurueck);
}

TEST_F(Lesebereich, DieMarkierungDesSprungzielsBlendetAusWennDasModellSieLoescht) {
    // The fade belongs to the interface effects, so they are switched on here whatever the
    // machine's setting is.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    auto fristen = browser::test::kurzeFristen();
    fristen.markierung = std::chrono::milliseconds(400);
    // This model hides the fixture's: it needs its own marking time of 400 ms, long enough to be
    // seen set and short enough to wait for. It is declared before the local pane and so outlives
    // it.
    auto m = u.modell(b.pfad(), fristen);
    m->oeffneGesetz("BGB", "");
    fenster::Lesebereich pane(*m, nullptr);
    pane.resize(600, 100);
    pane.show();
    m->springeZuEintrag(*m->eintragZuParagraph("622"));
    auto* zeile = pane.normzeile(5);
    ASSERT_NE(zeile, nullptr);
    auto* block = zeile->block();
    EXPECT_TRUE(block->werte().markiert);
    // How the block fades is its own test; a loaded machine may skip the fade's middle here.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !block->werte().markiert; }));
    // The flag drops first and the drawn strength follows as it fades, so the two are awaited one
    // after the other.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return block->markierung() == 0; }));
    EXPECT_EQ(block->layout()->contentsMargins().left(), 0);
}

TEST_F(Lesebereich, EineBibliothekDieUnterwegsKaputtGehtZeigtDieNormenMitIhrerAnmerkung) {
    // The rows built so far keep their texts; the next ones find no norm table any more.
    basis::oeffneSchreibend(b.pfad())->exec("DROP TABLE normen");
    // Row 8 lies outside the part built so far, so its text is read only now, after the table has
    // gone.
    m->setZiel(8);
    auto* zeile = pane->normzeile(8);
    ASSERT_NE(zeile, nullptr);
    EXPECT_FALSE(zeile->block()->werte().norm);
    ASSERT_NE(zeile->block()->satz(), nullptr);
    // The failed reading is told in the row itself: the block has no norm, yet it still has a
    // text, and that text carries the note.
    EXPECT_NE(zeile->block()->satz()->satz().reinerText().find("[Anm. Tessaluma: "), std::string::npos);
}

TEST(LesebereichOhneBibliothek, KeineDatenbankObenMittigOhneZeilen) {
    ModellUmgebung u;
    auto m = u.modell("/gibt/es/nicht/normen.sqlite3");
    m->oeffneGesetz("BGB", "");
    ASSERT_EQ(m->bestandFehler(), "Keine Datenbank vorhanden");
    fenster::Lesebereich pane(*m, nullptr);
    pane.resize(600, 400);
    pane.show();
    pane.auslegen();
    EXPECT_TRUE(pane.kennungen().empty());
    // The error takes the place of the rows: the column has no row numbers, and a single header
    // row holds the message.
    ASSERT_EQ(pane.kopfzeilen(), 1);
    auto* fehler = pane.kopfzeile(0)->findChild<QLabel*>("bestandFehler");
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(fehler->text(), "Keine Datenbank vorhanden");
    EXPECT_TRUE(fehler->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(pane.kopfzeile(0)->y(), fenster::Lesebereich::randOben);
    EXPECT_EQ(fehler->y(), 40);
}

// What the library does not hold is said at the top of the pane: a law (also the one stored as
// last opened, which a later library may lack), a Land's law with its Land, or a paragraph of a
// law that is there, whose rows then follow.
TEST(LesebereichNichtImBestand, DasFehlendeStehtObenImLesebereich) {
    testhilfe::Testbibliothek b;
    kleineBibliothek(b);
    // One way of opening a law and what the pane then says. An empty `hinweis` means that no note
    // may appear; `zeilen` tells whether the law's rows are listed.
    struct Fall {
        const char* was;
        std::function<void(GesetzesModel&, ModellUmgebung&)> oeffnen;
        std::optional<std::string> hinweis;
        bool zeilen;
    };
    const Fall faelle[] = {
        {"zuletzt geöffnet",
         [](GesetzesModel& m, ModellUmgebung& u) {
             // Puts a law the library lacks into the settings as the last one opened, so that the
             // start routine meets it. The note names the part before the bar.
             u.vorgaben.setzen(GesetzesModel::letztesGesetzSchluessel, std::string("VerkEHKflAusbV|"));
             m.starten();
         },
         "Nicht im Bestand: VerkEHKflAusbV", false},
        {"Landesrecht", [](GesetzesModel& m, ModellUmgebung&) { m.oeffneGesetz("FehltG", "lby"); },
         "Nicht im Bestand: FehltG · Bayern", false},
        {"Paragraph", [](GesetzesModel& m, ModellUmgebung&) { m.oeffneGesetz("BGB", "", "9999"); },
         "Nicht im Bestand: § 9999 BGB", true},
        {"vorhanden", [](GesetzesModel& m, ModellUmgebung&) { m.oeffneGesetz("BGB", ""); }, std::nullopt, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case gets its own settings, so the last law stored by the first one cannot
        // influence the others.
        ModellUmgebung u;
        auto m = u.modell(b.pfad());
        m->setStartHinweis(false);
        // The law is opened before the view exists. The note must therefore come from the model's
        // state when the view is built, and not only from a change the view happens to hear of.
        f.oeffnen(*m, u);
        ASSERT_TRUE(browser::test::registerAbwarten(*m));
        Gesetzesansicht ansicht(*m, {});
        ansicht.resize(1000, 600);
        ansicht.show();
        auto* pane = ansicht.dokument();
        pane->auslegen();
        QLabel* hinweis = nullptr;
        // The note is looked for by object name in each header row, because its position among
        // them is not fixed here.
        for (int i = 0; i < pane->kopfzeilen(); ++i)
            if (auto* l = pane->kopfzeile(i)->findChild<QLabel*>("nichtImBestand")) hinweis = l;
        EXPECT_EQ(hinweis ? std::optional(hinweis->text().toStdString()) : std::nullopt, f.hinweis);
        EXPECT_EQ(!pane->kennungen().empty(), f.zeilen);
        if (f.hinweis && !f.zeilen) {
            ASSERT_NE(hinweis, nullptr);
            EXPECT_TRUE(hinweis->isVisibleTo(pane));
            testhilfe::bildSpeichern(ansicht, "gesetzesansicht_nicht_im_bestand.png");
        }
    }
}

}  // namespace
}  // namespace browser::fenster::test

namespace browser::fenster::test {
namespace {

// A point on the first link of the field: the field's tooltip names the link there.
std::optional<QPoint> linkPunkt(const normtext::views::TextFeld& feld) {
    const auto oben = feld.oberkanteVon([](const normtext::Stil& s) { return !s.link.empty(); });
    if (!oben) return std::nullopt;
    for (int x = 0; x < feld.width(); ++x)
        if (!feld.hinweisBei(QPoint(x, static_cast<int>(*oben) + 6)).isEmpty())
            return QPoint(x + 3, static_cast<int>(*oben) + 6);
    return std::nullopt;
}

TEST_F(Lesebereich, StrgKlickFolgtDemVerweisEinfacherKlickSetztNurDieAuswahl) {
    // The block is filled by hand and stands outside the pane; only the connection below joins
    // them. A click thus travels from the text field through the block's signal to the pane, and
    // from there to the model.
    DokumentblockWerte w;
    w.eintrag.art = "norm";
    w.eintrag.bezeichnung = "§ 1";
    w.eintrag.paragraph = "1";
    w.norm = library::GefundeneNorm{"", "Es gilt § 826 entsprechend."};
    w.gesetz = "BGB";
    Dokumentblock block(w);
    QObject::connect(&block, &Dokumentblock::linkAngeklickt, pane.get(), &fenster::Lesebereich::verweisOeffnen);
    // Gives the block the height its text needs at this width, so that the link is not cut off.
    block.resize(500, block.heightForWidth(500));
    block.show();
    QCoreApplication::processEvents();
    auto* feld = block.findChild<normtext::views::TextFeld*>();
    ASSERT_NE(feld, nullptr);
    const auto punkt = linkPunkt(*feld);
    ASSERT_TRUE(punkt);
    EXPECT_EQ(feld->hinweisBei(*punkt), "Mit Strg-Klick öffnen");

    m->setZiel(2);
    const auto vorher = m->aktuelleStelle();
    // The same point is clicked twice, first without and then with Ctrl, so the modifier alone
    // decides whether the place changes.
    QTest::mouseClick(feld, Qt::LeftButton, Qt::NoModifier, *punkt);
    EXPECT_EQ(m->aktuelleStelle(), vorher);
    QTest::mouseClick(feld, Qt::LeftButton, Qt::ControlModifier, *punkt);
    EXPECT_EQ(m->sichtbarerParagraph(), "826");
    m->zurueck();
    QTest::qWait(50);
    EXPECT_EQ(m->aktuelleStelle(), vorher);
    // A reference to another norm is settled within the model and must not be handed to the
    // desktop.
    EXPECT_TRUE(oeffner.links.empty());
}

// A fee schedule like the GOÄ's: twelve short norms, then an annex long enough to be laid out in
// parts, at the very end of the law.
class LesebereichMitLangerAnlage : public AnsichtUeberKleinerBibliothek {
protected:
    // The library is filled before the base class sets up the model and view over it. The 500
    // lines make the annex large enough for the model to list it among its large norms, which the
    // test asserts.
    void SetUp() override {
        for (int i = 1; i <= 12; ++i) {
            const auto p = std::to_string(i);
            b.norm({.gesetz = "GebO", .paragraph = p, .inhalt = "Die Gebühren bemessen sich nach § " + p + "."});
            b.gliederung({.gesetz = "GebO", .reihenfolge = i, .art = "norm", .bezeichnung = "§ " + p, .paragraph = p});
        }
        std::string verzeichnis;
        for (int nr = 1; nr <= 500; ++nr)
            verzeichnis += "Nummer " + std::to_string(nr) + ": Beratung, auch mündlich, je Leistung 80 Punkte\n";
        b.norm({.gesetz = "GebO", .paragraph = "Anlage", .inhalt = verzeichnis, .titel = "Gebührenverzeichnis"});
        b.gliederung(
            {.gesetz = "GebO", .reihenfolge = 13, .art = "norm", .bezeichnung = "Anlage", .paragraph = "Anlage"});
        AnsichtUeberKleinerBibliothek::SetUp();
    }
};

TEST_F(LesebereichMitLangerAnlage, DieAnlageAmEndeStehtSofortObenUndKeineNormDavor) {
    // Starts once from another law and once from the same one, because reopening the law already
    // shown must end at the annex just as a change of law does.
    for (const std::string vorher : {"BGB", "GebO"}) {
        m->oeffneGesetz(vorher, "");
        ansicht->dokument()->auslegen();
        // Every place the model and the pane name, and every place the history takes, from the
        // opening on.
        std::vector<std::string> gezeigt;
        std::vector<std::string> vermerkt;
        // Writes down each paragraph the model names while this law is open. Checking only the end
        // would miss a norm that was shown for a moment on the way to the annex.
        const auto mitschreiben = [&] {
            if (auto p = m->sichtbarerParagraph(); p && m->gesetz() == "GebO") gezeigt.push_back(*p);
        };
        auto a = QObject::connect(m.get(), &GesetzesModel::sichtbarChanged, mitschreiben);
        auto e = QObject::connect(m.get(), &GesetzesModel::eintraegeChanged, mitschreiben);
        auto v = QObject::connect(m.get(), &GesetzesModel::verlaufChanged, [&] {
            for (const auto& eintrag : m->verlauf().eintraege)
                if (eintrag.gesetz == "GebO") vermerkt.push_back(eintrag.paragraph);
        });

        m->oeffneGesetz("GebO", "", "Anlage");
        ASSERT_TRUE(m->grosseNormen().contains("Anlage"));
        const auto anlage = m->eintragZuParagraph("Anlage")->reihenfolge;
        ASSERT_TRUE(testhilfe::wartenBis([&] { return ansicht->dokument()->zeilenOberkante(anlage) == 0; })) << vorher;
        // The pane lays out again on the next turns, and a jump put off would have come by twice its pause.
        ASSERT_TRUE(testhilfe::fristAbwarten(2 * browser::test::kurzeFristen().sprung));
        // Checked again after the wait, because a later layout could move the row away once it had
        // reached the top.
        EXPECT_EQ(ansicht->dokument()->zeilenOberkante(anlage), 0) << vorher;
        EXPECT_EQ(m->sichtbarerParagraph(), "Anlage") << vorher;
        EXPECT_TRUE(std::all_of(gezeigt.begin(), gezeigt.end(), [](const auto& p) { return p == "Anlage"; }))
            << vorher << ": " << ::testing::PrintToString(gezeigt);
        EXPECT_TRUE(std::all_of(vermerkt.begin(), vermerkt.end(), [](const auto& p) { return p == "Anlage"; }))
            << vorher << ": " << ::testing::PrintToString(vermerkt);
        // The handlers hold references to lists that live for one round only. Left connected, they
        // would write into destroyed lists in the next round.
        QObject::disconnect(a);
        QObject::disconnect(e);
        QObject::disconnect(v);
    }
    testhilfe::bildSpeichern(*ansicht, "gesetzesansicht_lange_anlage.png");
}

// The overview at the head of a fee schedule as the library build stores it, in a window just
// wide enough for the sidebar: each heading stands over its columns and no cell breaks a word.
class LesebereichMitGebuehrenuebersicht : public KleineBibliothek {
protected:
    void SetUp() override {
        const auto wortlaut =
            testhilfe::giiWortlaut(std::string(TESSALUMA_FIXTURES) + "/tabellen/gebuehrenuebersicht.xml", "Anlage");
        // Stops the set-up if the stored table cannot be read, since the text is dereferenced on
        // the next line.
        ASSERT_TRUE(wortlaut);
        b.norm({.gesetz = "GebO", .paragraph = "Anlage", .inhalt = *wortlaut, .titel = "Gebührenverzeichnis"});
        b.gliederung(
            {.gesetz = "GebO", .reihenfolge = 1, .art = "norm", .bezeichnung = "Anlage", .paragraph = "Anlage"});
        KleineBibliothek::SetUp();
        m->setStartHinweis(false);
    }
};

TEST_F(LesebereichMitGebuehrenuebersicht, KoepfeUeberIhrenSpaltenUndKeinWortGebrochen) {
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        // Holds the light or dark scheme for one round and is created before the view, so the view
        // is built in those colours.
        const testhilfe::Farbschema farben(dunkel);
        Gesetzesansicht ansicht(*m, {});
        // Exactly the limit: the view counts as narrow only below this width, so this is the
        // tightest one that still has the wide layout.
        ansicht.resize(Gesetzesansicht::schmalUnter, 640);
        ansicht.show();
        m->oeffneGesetz("GebO", "", "Anlage");
        const auto links = [&](const char* text) { return testhilfe::zellenanfang(ansicht, QString::fromUtf8(text)); };
        // The pane is laid out anew on each try until the heading "Seite" has a position, so that
        // the column comparisons below work on a finished table.
        ASSERT_TRUE(testhilfe::wartenBis([&] {
            ansicht.dokument()->auslegen();
            return links("Seite").has_value();
        }));
        EXPECT_FALSE(ansicht.schmal());
        testhilfe::bildSpeichern(ansicht, dunkel ? "gesetzesansicht_gebuehrenuebersicht_dunkel.png"
                                                 : "gesetzesansicht_gebuehrenuebersicht_hell.png");
        // Compared with an empty list instead of asking for emptiness, so that a failure prints
        // the cells that break a word.
        EXPECT_EQ(testhilfe::gebrocheneZellen(ansicht), std::vector<std::string>());
        // Each heading must begin at the same horizontal position as a cell of its column; the
        // page column is checked against two cells, 14 and 20.
        EXPECT_EQ(links("Nummer"), links("1 bis 15"));
        EXPECT_EQ(links("Übersicht"), links("A."));
        EXPECT_EQ(links("Seite"), links("14"));
        EXPECT_EQ(links("Seite"), links("20"));
    }
}

TEST(LesebereichEcht, EineLangeNormAufgeklapptUndBGBVonOben) {
    ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek());
    m->setStartHinweis(false);
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(1200, 800);
    ansicht.show();
    m->oeffneGesetz("18. BImSchV", "", "Anhang 1");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return m->sichtbarerParagraph() == "Anhang 1"; }));
    auto* pane = ansicht.dokument();
    const auto eintrag = *m->eintragZuParagraph("Anhang 1");
    pane->auslegen();
    auto* zeile = pane->normzeile(eintrag.reihenfolge);
    ASSERT_NE(zeile, nullptr);
    ASSERT_NE(zeile->aufklapper(), nullptr);
    testhilfe::bildSpeichern(ansicht, "gesetzesansicht_18bimschv_anhang1.png");
    zeile->aufklapper()->click();
    pane->auslegen();
    const auto kennungen = pane->kennungen();
    EXPECT_NE(std::find(kennungen.begin(), kennungen.end(), zeilenKennung(eintrag.reihenfolge, 1)), kennungen.end());
    // The first part keeps the entry's own positive number, so only the others have negative ones.
    // A norm in four parts adds three such rows, hence the one taken off the number of parts.
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(kennungen.begin(), kennungen.end(),
                                                     [&](long long k) { return k < 0 && eintragsplatz(k) == eintrag.reihenfolge; })),
              m->abschnitte("Anhang 1").size() - 1);

    m->oeffneGesetz("BGB", "");
    pane->auslegen();
    EXPECT_EQ(pane->oben(), 0);
    EXPECT_EQ(m->sichtbar(), oberkante);
    // The law runs to § 2385, yet only a few dozen rows may exist as widgets at its top.
    EXPECT_LE(pane->gebauteZeilen(), 40);
    testhilfe::bildSpeichern(ansicht, "gesetzesansicht_bgb_oben.png");
}

// "2385 bgb" and Return: the law's last norm is short, and the end of the column keeps it below
// the top. It is still the place the reader was brought to: marked, named in the footer and kept
// in the history, until the reader scrolls.
TEST(LesebereichEcht, DieLetzteNormDesGesetzesIstNachDemSprungMarkiertUndBenannt) {
    ModellUmgebung u;
    auto fristen = browser::test::kurzeFristen();
    // A full minute, so that the marking is still there after all the waiting below.
    fristen.markierung = std::chrono::minutes(1);
    auto m = u.modell(testhilfe::echteBibliothek(), fristen);
    m->setStartHinweis(false);
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(1200, 800);
    ansicht.show();
    ASSERT_TRUE(browser::test::registerAbwarten(*m));
    // Begins at § 1, so that the jump has to cross the whole law to a part that has not been built
    // yet.
    m->oeffneGesetz("BGB", "", "1");
    auto* pane = ansicht.dokument();
    pane->auslegen();
    const auto letzte = m->eintraege().back();
    ASSERT_EQ(letzte.paragraph, "2385");

    m->setZitatText("2385 bgb");
    m->zitatAufloesen();
    // The citation must resolve to a single place before it is confirmed, so that there is no
    // choice of where the jump goes.
    ASSERT_EQ(m->fundstellen().size(), 1u);
    m->zitatBestaetigen();
    // The pane lays out again on the next turns.
    ASSERT_TRUE(testhilfe::fristAbwarten(2 * fristen.sprung));
    auto* zeile = pane->normzeile(letzte.reihenfolge);
    ASSERT_NE(zeile, nullptr);
    ASSERT_TRUE(pane->zeilenOberkante(letzte.reihenfolge));
    EXPECT_GT(*pane->zeilenOberkante(letzte.reihenfolge), 0) << "the column's end holds it below the top";
    // The scroll bar is at its maximum, so the row cannot rise any further. The place therefore
    // has to come from the jump, since the row at the top edge is a different one.
    EXPECT_EQ(pane->oben(), pane->verticalScrollBar()->maximum()) << "the pane shows the law's end";
    EXPECT_TRUE(zeile->block()->werte().markiert);
    EXPECT_EQ(m->sichtbarerParagraph(), "2385");
    EXPECT_EQ(ansicht.fusszeile()->ort()->text(), "BGB § 2385");
    ASSERT_FALSE(m->verlauf().eintraege.empty());
    // The newest entry stands at the front of the history.
    EXPECT_EQ(m->verlauf().eintraege.front().paragraph, "2385");
    // The picture once the marking has faded in.
    QTest::qWait(3 * Dokumentblock::ueberblendung);
    testhilfe::bildSpeichern(ansicht, "gesetzesansicht_letzte_norm.png");

    // Scrolled up by the reader, the row at the top is the place again.
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->value() - 300);
    // An empty value would also differ from "2385", so it is first made sure that the model names
    // a paragraph at all.
    ASSERT_TRUE(m->sichtbarerParagraph());
    EXPECT_NE(m->sichtbarerParagraph(), "2385");
    EXPECT_NE(ansicht.fusszeile()->ort()->text(), "BGB § 2385");
}

}  // namespace
}  // namespace browser::fenster::test
