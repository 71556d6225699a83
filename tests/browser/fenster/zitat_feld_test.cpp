/*
 * Tests the citation field together with the card or list that shows its hits. Field and list are
 * tied only through the model: typed text is resolved after a pause into hits or law suggestions,
 * arrow keys move the chosen index, and Return or a click opens a place and empties the field.
 * Tests therefore wait until the model's timer has stopped, or resolve directly, before they read
 * hits. The last tests cover nonsense input, more hits than rows, and the real library.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "browser/fenster/fundstellen_liste.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/zitat_feld.h"
#include "fenster_hilfe.h"
#include "library/rechtskreis.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"

namespace browser::fenster::test {
namespace {

// Field and card are built side by side without a window; each is given only the model, so what
// reaches the card from a key press has gone through m.
class ZitatFeldTest : public KleineBibliothek {
protected:
    void SetUp() override {
        KleineBibliothek::SetUp();
        feld = std::make_unique<ZitatFeld>(*m);
        karte = std::make_unique<FundstellenKarte>(*m);
    }

    // Types after any text already in the field and waits until the resolution is no longer
    // pending. False means that the wait ran out, so callers assert the result before reading
    // hits.
    bool tippen(const QString& text) {
        QTest::keyClicks(feld->eingabe(), text);
        return testhilfe::wartenBis([&] { return !m->zitatAufgabe().isActive(); });
    }

    // Sends the key to the field; true when the field kept it.
    bool taste(int schluessel) {
        QKeyEvent e(QEvent::KeyPress, schluessel, Qt::NoModifier);
        // sendEvent() delivers at once and leaves the event with the caller, so its accepted flag
        // can be read afterwards; QTest::keyClick() would not give it back.
        QCoreApplication::sendEvent(feld->eingabe(), &e);
        return e.isAccepted();
    }

    FundstellenListe& liste() { return *karte->liste(); }

    // Both refer to m from the base class. Members of the derived class are destroyed before those
    // of the base, so the widgets go before the model.
    std::unique_ptr<ZitatFeld> feld;
    std::unique_ptr<FundstellenKarte> karte;
};

TEST_F(ZitatFeldTest, PlatzhalterUndBreite) {
    EXPECT_EQ(feld->eingabe()->placeholderText(), "Fundstelle – z. B. 12 ArbGG");
    EXPECT_EQ(feld->eingabe()->width(), 200);
}

// With two hits the chosen index runs 0, 1, 0 on Down and back to 1 on Up, so both ends wrap
// around.
TEST_F(ZitatFeldTest, PfeileWaehlenImKreisEscVerwirftNurDieTreffer) {
    ASSERT_TRUE(tippen("823 BGB"));
    ASSERT_EQ(m->fundstellen().size(), 2u);
    EXPECT_TRUE(taste(Qt::Key_Down));
    EXPECT_EQ(m->gewaehlteFundstelle(), 1);
    EXPECT_TRUE(taste(Qt::Key_Down));
    EXPECT_EQ(m->gewaehlteFundstelle(), 0);
    EXPECT_TRUE(taste(Qt::Key_Up));
    EXPECT_EQ(m->gewaehlteFundstelle(), 1);
    // The keys went to the field, yet the card's mark moves: the rows follow the model's chosen
    // index.
    EXPECT_TRUE(liste().zeilen()[1]->gewaehlt());
    EXPECT_FALSE(liste().zeilen()[0]->gewaehlt());

    EXPECT_TRUE(taste(Qt::Key_Escape));
    EXPECT_TRUE(m->fundstellen().empty());
    EXPECT_EQ(m->gewaehlteFundstelle(), 0);
    // Escape drops the hits but keeps what was typed, so the text can be corrected.
    EXPECT_EQ(feld->eingabe()->text(), "823 BGB");
    // Without hits the keys go on.
    EXPECT_FALSE(taste(Qt::Key_Escape));
    EXPECT_FALSE(taste(Qt::Key_Down));
    EXPECT_EQ(m->gewaehlteFundstelle(), 0);

    // One more character resolves again, the first hit chosen.
    ASSERT_TRUE(tippen(" "));
    EXPECT_EQ(m->fundstellen().size(), 2u);
    EXPECT_EQ(m->gewaehlteFundstelle(), 0);
}

TEST_F(ZitatFeldTest, ReturnOeffnetDieGewaehlteStelle) {
    ASSERT_TRUE(tippen("823 BGB"));
    // Moves from the first hit to the second, the Bavarian one. That is why the source below is
    // "lby"; without this key the first hit would open.
    taste(Qt::Key_Down);
    EXPECT_TRUE(taste(Qt::Key_Return));
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(m->quelle(), "lby");
    EXPECT_TRUE(feld->eingabe()->text().isEmpty());
    EXPECT_TRUE(m->fundstellen().empty());
}

TEST_F(ZitatFeldTest, ZeilenMitBezeichnungTitelUndUnterzeileAusserImOffenenGesetz) {
    // BGB has to be open, since a hit in the open law shows no line below its title while one from
    // another source names it.
    m->oeffneGesetz("BGB", "");
    ASSERT_TRUE(tippen("823 BGB"));
    ASSERT_EQ(liste().zeilen().size(), 2u);
    EXPECT_EQ(liste().kopfzeile(), "Return öffnet die gewählte Stelle — ↑ ↓ wählen");
    const auto* offen = liste().zeilen()[0];
    EXPECT_EQ(offen->bezeichnung(), "§ 823 BGB");
    EXPECT_EQ(offen->titel(), "Schadensersatzpflicht");
    EXPECT_EQ(offen->unterzeile(), "");
    EXPECT_TRUE(offen->gewaehlt());
    const auto* bayern = liste().zeilen()[1];
    EXPECT_EQ(bayern->unterzeile().toStdString(), m->fundstellen()[1].unterzeile());
    EXPECT_TRUE(bayern->unterzeile().startsWith("· Bayern"));
    EXPECT_TRUE(liste().weitere().isEmpty());

    m->setZitatText("823, 999 BGB");
    // Resolves right away instead of waiting for the pause, so hits are there before the window is
    // built.
    m->zitatAufloesen();
    Gesetzesansicht ansicht(*m, {});
    ansicht.resize(1000, 500);
    bildSchreiben(ansicht, "fundstellen");
    ASSERT_TRUE(ansicht.fundstellenKarte()->isVisible());

    // A click reopens the law at the hit, also for the open law.
    m->oeffneGesetz("ZPO", "");
    // The extra space leaves the citation as it is but counts as a change of text, so it is
    // resolved again with ZPO open.
    ASSERT_TRUE(tippen(" "));
    liste().zeilen()[1]->click();
    EXPECT_EQ(m->quelle(), "lby");
    EXPECT_TRUE(m->zitatText().empty());
    // The click itself records the place being left; nothing in the test calls merkeStelle().
    EXPECT_EQ(m->zurueckStellen().back().gesetz, "ZPO");
}

TEST_F(ZitatFeldTest, LeerenDesFeldsNimmtDieVorschlaegeNachDerPauseDesModells) {
    // The real pause, so that the test sees the suggestions stay until it has passed.
    auto modell = u.modell(b.pfad(), GesetzesModel::Fristen{});
    ASSERT_TRUE(browser::test::registerAbwarten(*modell));
    modell->setStartHinweis(false);
    modell->oeffneGesetz("BGB", "");
    Gesetzesansicht ansicht(*modell, {});
    ansicht.show();
    auto* eingabe = ansicht.zitatFeld()->eingabe();
    QTest::keyClicks(eingabe, "bg");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !modell->zitatVorschlaege().empty(); }));
    ASSERT_EQ(ansicht.seitenleiste()->modus(), fenster::Seitenleiste::Modus::vorschlaege);

    // One Backspace for each letter of "bg". The model's text is empty at once, while the
    // suggestions stay until the timer started by the last key has run.
    for (int i = 0; i < 2; ++i) QTest::keyClick(eingabe, Qt::Key_Backspace);
    EXPECT_TRUE(modell->zitatText().empty());
    EXPECT_TRUE(modell->zitatAufgabe().isActive());
    ASSERT_TRUE(testhilfe::wartenBis([&] { return modell->zitatVorschlaege().empty(); }));
    EXPECT_EQ(ansicht.seitenleiste()->modus(), fenster::Seitenleiste::Modus::inhalt);
    EXPECT_FALSE(modell->zitatHinweis());
}

TEST_F(ZitatFeldTest, EinTrefferEineZeile) {
    ASSERT_TRUE(tippen("12 ZPO"));
    ASSERT_EQ(liste().zeilen().size(), 1u);
    // With a single hit there is nothing to choose, so the header leaves out the arrow keys.
    EXPECT_EQ(liste().kopfzeile(), "Return öffnet");
}

TEST_F(ZitatFeldTest, UnsinnigeEingabenGebenEinenHinweisOderNichts) {
    const QString faelle[] = {
        QString(10000, 'x'),
        QString(5000, u'§') + "823",
        QStringLiteral("823\u0001\u0007\tBGB\u0000"),
        QStringLiteral("§"),
        QStringLiteral("\"823 BGB"),
        QStringLiteral("„823 BGB\" \"\" '"),
        QString("823 ").repeated(2500),
    };
    m->oeffneGesetz("BGB", "");
    for (const QString& text : faelle) {
        // The first twelve characters are enough to tell the cases apart in a failure message;
        // some inputs are thousands of characters long.
        const std::string anfang = text.left(12).toStdString();
        m->setZitatText(text.toStdString());
        ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->zitatAufgabe().isActive(); })) << anfang;
        // The field has to take over the text uncut. The longest input has 10,000 characters,
        // below QLineEdit's default limit of 32,767.
        EXPECT_EQ(feld->eingabe()->text().size(), text.size()) << anfang;
        // Nothing that names no norm of the library becomes a hit.
        for (const auto& f : m->fundstellen()) EXPECT_EQ(f.paragraph, "823") << anfang;
        // Return is pressed whether or not there are hits. Either way BGB must still be the open
        // law after the loop.
        taste(Qt::Key_Return);
        m->setZitatText({});
    }
    EXPECT_EQ(m->gesetz(), "BGB");
}

// A school law in fifteen Länder and a day-care law in fourteen: one hit per Land.
TEST(ZitatFeldFassungen, VierzehnZeilenUndDerRestGezaehlt) {
    testhilfe::Testbibliothek b;
    const auto& laender = library::Rechtskreis::laender();
    // Index 14 gets a school law but no day-care law, which makes 15 hits for one citation and 14
    // for the other. laender has to hold at least 15 entries.
    for (std::size_t i = 0; i < 15; ++i) {
        b.norm({.gesetz = "SchulG", .paragraph = "5", .inhalt = "Text.", .quelle = laender[i].code(),
                .titel = "Öffnung"});
        if (i < 14) b.norm({.gesetz = "KiTaG", .paragraph = "2", .inhalt = "Text.", .quelle = laender[i].code()});
    }
    ModellUmgebung u;
    auto m = u.modell(b.pfad());
    ASSERT_TRUE(browser::test::registerAbwarten(*m));
    FundstellenListe liste(*m);
    struct Fall {
        const char* zitat;
        std::size_t treffer;
        const char* weitere;
    };
    // Fourteen hits just fill the rows and leave the closing line empty; the fifteenth gets no row
    // and is counted there instead.
    for (const Fall& f : {Fall{"2 KiTaG", 14, ""}, Fall{"5 SchulG", 15, "… und 1 weitere Fassungen"}}) {
        m->setZitatText(f.zitat);
        m->zitatAufloesen();
        ASSERT_EQ(m->fundstellen().size(), f.treffer) << f.zitat;
        EXPECT_EQ(liste.zeilen().size(), 14u) << f.zitat;
        EXPECT_EQ(liste.weitere(), f.weitere) << f.zitat;
    }
    // A hit beyond the rows is chosen without a mark.
    m->setGewaehlteFundstelle(14);
    // Index 14 is the fifteenth hit, while the rows stand for 0 to 13, so the choice is valid but
    // no row may claim it.
    for (const auto* z : liste.zeilen()) EXPECT_FALSE(z->gewaehlt());
}

TEST(ZitatFeldEcht, Bgb823AufDerEchtenBibliothek) {
    ModellUmgebung u;
    auto m = u.modell(testhilfe::echteBibliothek(), GesetzesModel::Fristen{});
    ASSERT_TRUE(browser::test::registerAbwarten(*m));
    m->oeffneGesetz("BGB", "");
    ZitatFeld feld(*m);
    FundstellenListe liste(*m);

    QTest::keyClicks(feld.eingabe(), "823 bgb");
    // The resolution waits for a pause in typing.
    EXPECT_TRUE(m->zitatAufgabe().isActive());
    EXPECT_EQ(m->zitatAufgabe().interval(), 120);
    // Nothing may be resolved before the pause is over, although the citation is already complete.
    EXPECT_TRUE(m->fundstellen().empty());
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->fundstellen().empty(); }));
    ASSERT_EQ(liste.zeilen().size(), 1u);
    EXPECT_EQ(liste.zeilen()[0]->bezeichnung(), "§ 823 BGB");
    EXPECT_EQ(liste.zeilen()[0]->titel(), "Schadensersatzpflicht");
    EXPECT_EQ(liste.kopfzeile(), "Return öffnet");

    // Taken before Return, since opening the hit changes the current place and this is what the
    // back stack has to hold.
    const auto vorher = m->aktuelleStelle();
    QTest::keyClick(feld.eingabe(), Qt::Key_Return);
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(m->markiert(), "823");
    EXPECT_TRUE(feld.eingabe()->text().isEmpty());
    // Asserted, because back() on an empty container is undefined.
    ASSERT_FALSE(m->zurueckStellen().empty());
    EXPECT_EQ(m->zurueckStellen().back(), *vorher);

    // Leaves BGB first, so that Return has to change the law. The abbreviation without a paragraph
    // yields suggestions instead of hits, and Return opens the first of them.
    m->oeffneGesetz("GG", "");
    QTest::keyClicks(feld.eingabe(), "bgb");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m->zitatVorschlaege().empty(); }));
    // Copied into a string of its own, because opening the law empties the field and may take the
    // suggestions with it.
    const std::string erster = m->zitatVorschlaege().front().gesetz;
    QTest::keyClick(feld.eingabe(), Qt::Key_Return);
    EXPECT_EQ(m->gesetz(), erster);
    EXPECT_TRUE(feld.eingabe()->text().isEmpty());
}

}  // namespace
}  // namespace browser::fenster::test
