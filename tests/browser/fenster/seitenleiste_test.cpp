/*
 * Runs the sidebar over a model with a small library and checks that mode, heading, counter and
 * rows agree with the model's state. The tests change the model or click and type in the sidebar,
 * then read both sides, so they cover the way from model to widgets and back. One fixture takes
 * the sidebar out of a full law view, the other supplies just the model for a sidebar standing
 * alone. Suggestions arrive later and are waited for; the other modes are expected as soon as the
 * call returns.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "browser/fenster/gesetz_kopf.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/gesetzeszeile.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/trefferzeile.h"
#include "browser/fenster/verlaufszeile.h"
#include "fenster_hilfe.h"
#include "testhilfe/geduld.h"

namespace browser::fenster::test {
namespace {

using Modus = Seitenleiste::Modus;

// From here on the plain name means this fixture and hides the widget class, which is why the
// widget is written fenster::Seitenleiste below and the alias Modus is declared before the
// fixture.
class Seitenleiste : public AnsichtUeberKleinerBibliothek {
protected:
    void SetUp() override {
        AnsichtUeberKleinerBibliothek::SetUp();
        // Borrowed from the view, which is ready only after the base class has set up.
        leiste = ansicht->seitenleiste();
    }

    std::vector<Zeilenknopf*> knoepfe() const {
        std::vector<Zeilenknopf*> liste;
        // A row of another class would become null here and keep its place, so sizes and positions
        // still match zeilen().
        for (auto* w : leiste->zeilen()) liste.push_back(qobject_cast<Zeilenknopf*>(w));
        return liste;
    }

    // Today's list as the screen reader writes it beside the history.
    void heuteGelesenVermerken(const std::vector<std::string>& gesetze) {
        // A Verlauf of its own writes into the test's settings store, apart from the one the model
        // holds. The entries therefore need heuteSpeichern() before others can read them.
        library::Verlauf heute(u.vorgaben, library::verlaufSchluessel, 10, 6, u.heute);
        for (const auto& g : gesetze) heute.heuteVermerken({g, "", "", "", g + " lang", "", u.heute}, u.heute);
        heute.heuteSpeichern();
    }

    fenster::Seitenleiste* leiste = nullptr;
};

TEST_F(Seitenleiste, DieErsteZutreffendeArtGewinnt) {
    m->oeffneGesetz("BGB", "");
    m->setZitatText("bg");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->zitatVorschlaege().empty(); }));
    // Kept to compare with the counter and the number of rows when the suggestions come back in
    // later steps.
    const auto vorschlaege = m->zitatVorschlaege().size();
    m->setSuchtext("Xylophon");

    // The recent laws, asked for by the law header, show over a search or suggestions; a search
    // typed or suggestions offered later take their place.
    struct Schritt {
        const char* was;
        std::function<void()> tun;
        Modus modus;
        QString titel;
    };
    // The steps run in this order on one model, each starting from the state the last one left.
    // The first has a search and suggestions at once, and the search wins; when it is lifted, the
    // suggestions beneath it reappear. Typed blanks are no search and leave the recent laws in
    // place. With the suggestions gone too, the contents remain.
    const std::vector<Schritt> schritte{
        {"Suche und Vorschläge", [] {}, Modus::suche, "Wortsuche: kein Treffer"},
        {"Verlauf über der Suche", [&] { m->verlaufUmschalten(); }, Modus::verlauf, "Zuletzt verwendet"},
        {"Verlauf wieder zu", [&] { m->verlaufUmschalten(); }, Modus::suche, "Wortsuche: kein Treffer"},
        {"Verlauf, dann neu gesucht", [&] { m->verlaufUmschalten(); m->setSuchtext("Gericht"); }, Modus::suche,
         "Wortsuche: kein Treffer"},
        {"Suche aufgehoben", [&] { ansicht->sucheAufheben(); }, Modus::vorschlaege, "Gesetz wählen"},
        {"Verlauf über den Vorschlägen", [&] { m->verlaufUmschalten(); }, Modus::verlauf, "Zuletzt verwendet"},
        {"nur Leerzeichen gesucht", [&] { m->setSuchtext("   "); }, Modus::verlauf, "Zuletzt verwendet"},
        {"neu getippt", [&] { m->setZitatText({}); m->setZitatText("bg"); m->zitatAufloesen(); }, Modus::vorschlaege,
         "Gesetz wählen"},
        {"Vorschläge geleert", [&] { m->setZitatText({}); m->zitatAufloesen(); }, Modus::inhalt, "Inhalt"},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.was);
        s.tun();
        // Suggestions come with a delay, so this mode is waited for. The other modes are checked
        // without waiting and have to be set when tun() returns.
        if (s.modus == Modus::vorschlaege) {
            ASSERT_TRUE(testhilfe::wartenBis([&] { return leiste->modus() == s.modus; }));
        }
        EXPECT_EQ(leiste->modus(), s.modus);
        EXPECT_EQ(ansicht->kopf()->chevronOben(), s.modus == Modus::verlauf);
        EXPECT_EQ(leiste->titel()->text(), s.titel);
        EXPECT_TRUE(leiste->seite(s.modus)->isVisible());
        if (s.modus == Modus::vorschlaege) {
            // The widget at the right of the heading depends on the mode: a label with a count
            // here, a button while the recent laws show. The cast is valid only after the mode has
            // been checked.
            EXPECT_EQ(static_cast<QLabel*>(leiste->kopfRechts())->text(), QString::number(vorschlaege));
            EXPECT_EQ(leiste->zeilen().size(), vorschlaege);
            EXPECT_NE(qobject_cast<Gesetzeszeile*>(leiste->zeilen().front()), nullptr);
        }
    }
}

// Without a reading pane, whose few rows of the small law could not put a later norm on top.
using SeitenleisteAllein = KleineBibliothek;

TEST_F(SeitenleisteAllein, TrefferMarkeFolgtDemLesebereichUndZurueckFuehrtVorDieWahl) {
    // The sidebar is built before a law is open, so what it shows below has to reach it as changes
    // of the model.
    fenster::Seitenleiste leiste_(*m, {});
    auto* leiste = &leiste_;
    const auto knoepfe = [&] {
        std::vector<Zeilenknopf*> liste;
        for (auto* w : leiste->zeilen()) liste.push_back(qobject_cast<Zeilenknopf*>(w));
        return liste;
    };
    m->oeffneGesetz("BGB", "", "1");
    m->setSuchtext("verpflichtet");
    // Runs the search now instead of waiting for it to start after typing, so the hits can be read
    // on the next line.
    m->sucheAusfuehren();
    ASSERT_EQ(m->treffer().size(), 2u);
    EXPECT_EQ(leiste->titel()->text(), QStringLiteral("Wortsuche \u00B7 2"));
    auto zeilen = knoepfe();
    ASSERT_EQ(zeilen.size(), 2u);
    // The pane jumped to the first hit, so its row is the marked one.
    EXPECT_TRUE(zeilen[0]->gewaehlt());
    EXPECT_FALSE(zeilen[1]->gewaehlt());

    const auto vorher = m->aktuelleStelle();
    zeilen[1]->click();
    EXPECT_EQ(m->sichtbarerParagraph(), m->treffer()[1].paragraph);
    // The mark moves within the rows shown; the label of the marked hit takes the accent colour.
    EXPECT_EQ(knoepfe(), zeilen);
    const auto beschriftungsFarbe = [](Zeilenknopf* z) {
        return z->findChild<QLabel*>("beschriftung")->palette().color(QPalette::WindowText);
    };
    EXPECT_FALSE(zeilen[0]->gewaehlt());
    EXPECT_TRUE(zeilen[1]->gewaehlt());
    EXPECT_EQ(beschriftungsFarbe(zeilen[0]), farbe(palette::Marke::tinte));
    EXPECT_EQ(beschriftungsFarbe(zeilen[1]), farbe(palette::Marke::akzent));

    m->zurueck();
    EXPECT_EQ(m->aktuelleStelle(), vorher);
    // Fetched again, since going back may have rebuilt the rows and the old pointers would then
    // dangle.
    zeilen = knoepfe();
    EXPECT_TRUE(zeilen[0]->gewaehlt());

    // Scrolled to a norm without a hit: nothing is marked.
    m->setSichtbar(m->eintragZuParagraph("1")->reihenfolge);
    for (auto* z : knoepfe()) EXPECT_FALSE(z->gewaehlt());
}

TEST_F(Seitenleiste, LeerenLeertDieLetztenUndLaesstHeuteGelesenStehen) {
    heuteGelesenVermerken({"ZPO", "GG"});
    m->oeffneGesetz("ZPO", "");
    // Opened last, so BGB leads the recent laws and is also the open one when the rows are
    // checked.
    m->oeffneGesetz("BGB", "", "823");
    m->verlaufUmschalten();
    ASSERT_EQ(leiste->modus(), Modus::verlauf);
    ASSERT_EQ(m->verlauf().eintraege.size(), 2u);
    EXPECT_TRUE(leiste->kopfRechts()->isVisible());
    EXPECT_FALSE(leiste->verlaufLeer()->isVisible());
    EXPECT_TRUE(leiste->heuteGelesenTitel()->isVisible());
    // Two recent, two read today; only the open law's rows are tinted.
    const auto zeilen = knoepfe();
    ASSERT_EQ(zeilen.size(), 4u);
    // The rows are BGB and ZPO from the recent laws, then the two read today, GG and ZPO. Only the
    // first belongs to the open law.
    EXPECT_EQ((std::vector<bool>{zeilen[0]->gewaehlt(), zeilen[1]->gewaehlt(), zeilen[2]->gewaehlt(),
                                 zeilen[3]->gewaehlt()}),
              (std::vector<bool>{true, false, false, false}));

    qobject_cast<QPushButton*>(leiste->kopfRechts())->click();
    EXPECT_TRUE(m->verlauf().eintraege.empty());
    // Stored at once: a model started afresh reads the emptied list.
    EXPECT_TRUE(u.modell(b.pfad())->verlauf().eintraege.empty());
    EXPECT_FALSE(leiste->kopfRechts()->isVisible());
    EXPECT_TRUE(leiste->verlaufLeer()->isVisible());
    const auto texte = leiste->verlaufLeer()->findChildren<QLabel*>();
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[0]->text(), "Hier stehen die Gesetze, die Sie zuletzt benutzt haben – mit der Stelle, an der Sie "
                                "waren.");
    EXPECT_EQ(texte[1]->text(), "Ein Kürzel oben genügt: 12 ArbGG");
    EXPECT_TRUE(leiste->heuteGelesenTitel()->isVisible());
    // What is left are the two laws read today; clearing does not touch that list.
    ASSERT_EQ(leiste->zeilen().size(), 2u);
    bildSchreiben(*leiste, "seitenleiste_verlauf_leer");

    // A row opens its law at the remembered place and leaves the recent mode.
    knoepfe()[0]->click();
    // GG was noted after ZPO, so the newest entry stands first.
    EXPECT_EQ(m->gesetz(), "GG");
    EXPECT_FALSE(m->zeigtVerlauf());
    EXPECT_EQ(leiste->modus(), Modus::inhalt);
}

TEST_F(Seitenleiste, InhaltMitUndOhneAmtlichesVerzeichnisUndDerFilterBleibt) {
    m->oeffneGesetz("BGB", "");
    EXPECT_EQ(leiste->titel()->text(), "Inhalt");
    // The counter gives the number of norms; headings of the outline are not counted.
    EXPECT_EQ(static_cast<QLabel*>(leiste->kopfRechts())->text(), QString::number(m->normAnzahl()));
    EXPECT_FALSE(leiste->hinweis()->isVisible());
    EXPECT_EQ(leiste->filterFeld()->placeholderText(), "Filtern");

    m->oeffneGesetz("ZPO", "");
    EXPECT_EQ(leiste->titel()->text(), "Normen");
    EXPECT_EQ(static_cast<QLabel*>(leiste->kopfRechts())->text(), "2");
    EXPECT_TRUE(leiste->hinweis()->isVisible());
    EXPECT_EQ(leiste->hinweis()->text(),
              "Kein amtliches Inhaltsverzeichnis – die Normen stehen in der Reihenfolge der Quelle.");
    bildSchreiben(*ansicht, "seitenleiste_normen");

    // Real key strokes make the field emit textEdited, the signal for input by the user.
    QTest::keyClicks(leiste->filterFeld(), "12");
    EXPECT_EQ(m->filter(), "12");
    ASSERT_EQ(m->sichtbareZeilen().size(), 1u);
    // The number counts what the filter leaves, and the whole law again once it is emptied.
    EXPECT_EQ(static_cast<QLabel*>(leiste->kopfRechts())->text(), "1");
    for (const bool dunkel : {false, true}) {
        // Declared before the view and so destroyed after it: the view lives entirely under these
        // system colours.
        const Systemfarben system(dunkel);
        Gesetzesansicht bild(*m, {});
        bild.resize(1200, 700);
        bildSchreiben(bild, dunkel ? "seitenleiste_gefiltert_dunkel" : "seitenleiste_gefiltert");
    }
    // Typed behind the text already there, so the filter is now "12xyz" and matches nothing.
    QTest::keyClicks(leiste->filterFeld(), "xyz");
    EXPECT_EQ(static_cast<QLabel*>(leiste->kopfRechts())->text(), "0");
    leiste->filterFeld()->clear();
    // clear() emits textChanged but not textEdited, which Qt keeps for input by the user, so the
    // signal is sent by hand.
    emit leiste->filterFeld()->textEdited({});
    EXPECT_EQ(static_cast<QLabel*>(leiste->kopfRechts())->text(), "2");
    QTest::keyClicks(leiste->filterFeld(), "12");
    // The search covers the contents while a filter is set; once it is lifted, both the field's
    // text and the filtered row have to be back.
    m->setSuchtext("Gericht");
    EXPECT_EQ(leiste->modus(), Modus::suche);
    ansicht->sucheAufheben();
    EXPECT_EQ(leiste->modus(), Modus::inhalt);
    EXPECT_EQ(leiste->filterFeld()->text(), "12");
    EXPECT_EQ(m->sichtbareZeilen().size(), 1u);
}

// The pane says "Nicht im Bestand"; the column beside it has no norms whose order a note could explain.
TEST_F(Seitenleiste, EinFehlendesGesetzHatKeinenHinweisZurReihenfolge) {
    // A law whose note is visible comes first, so the check below proves that the note is taken
    // away and not merely that it was not shown yet.
    m->oeffneGesetz("ZPO", "");
    ASSERT_TRUE(leiste->hinweis()->isVisible());
    m->oeffneGesetz("FehltG", "");
    ASSERT_TRUE(m->nichtImBestand().has_value());
    EXPECT_EQ(leiste->modus(), Modus::inhalt);
    EXPECT_FALSE(leiste->hinweis()->isVisible());
    for (const bool dunkel : {false, true}) {
        const Systemfarben system(dunkel);
        Gesetzesansicht bild(*m, {});
        bild.resize(1200, 700);
        bildSchreiben(bild, dunkel ? "seitenleiste_fehlendes_gesetz_dunkel" : "seitenleiste_fehlendes_gesetz");
    }
}

TEST_F(Seitenleiste, FilterAusSonderzeichenGibtPassendeZeilenOderKeine) {
    m->oeffneGesetz("BGB", "");
    // Quotes, "%", "_", "*" and "NEAR(" have a meaning in SQL patterns or full-text queries; as
    // plain text they match no row of this law. Read as a wildcard, "%" would match all rows. The
    // text with a zero byte needs its length 3, since a bare literal would end after "a".
    for (const auto& text : std::vector<std::string>{"\"", "%", "_", "*", "NEAR(", std::string("a\0b", 3), "\x01\x7f",
                                   std::string(10000, 'x'), "Schaden%"}) {
        // Cut to 12 characters so that the text of 10000 does not flood the output on failure.
        SCOPED_TRACE(text.substr(0, 12));
        const auto eingabe = QString::fromStdString(text);
        leiste->filterFeld()->setText(eingabe);
        emit leiste->filterFeld()->textEdited(eingabe);
        EXPECT_EQ(leiste->modus(), Modus::inhalt);
        EXPECT_TRUE(m->sichtbareZeilen().empty());
    }
}

}  // namespace
}  // namespace browser::fenster::test
