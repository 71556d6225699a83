// The law browser reached the way a reader reaches it, from the tray menu of the whole shell, and
// used through its widgets alone: a citation, a word, the outline, then back and forward.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app_delegate_hilfe.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/gesetzesfenster.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/verzeichnisbaum.h"
#include "browser/fenster/werkzeugleiste.h"
#include "browser/fenster/wortsuch_feld.h"
#include "browser/fenster/zitat_feld.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"

namespace app {
namespace {

using Fenstermodell = browser::GesetzesModel;

bool obenSteht(const Fenstermodell& m, const std::string& paragraph) {
    return testhilfe::wartenBis([&] { return m.sichtbarerParagraph() == paragraph; });
}

TEST(GesetzesfensterVomInfobereich, ZitatWortGliederungZurueckUndVorwaerts) {
    FakeDesktop d;
    d.bibliothek = testhilfe::echteBibliothek();
    d.vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true);
    // Started with the session: no window until the reader asks for one.
    d.argumente = {"--anmeldeobjekt"};
    AppDelegate delegat(d.umgebung());
    delegat.starten();
    ASSERT_EQ(delegat.fenster().gesetzesfenster(), nullptr);

    QAction* oeffnen = delegat.menues().statusmenue()->actions().front();
    ASSERT_EQ(oeffnen->text(), "Tessaluma öffnen");
    oeffnen->trigger();
    auto* fenster = delegat.fenster().gesetzesfenster();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster, testhilfe::geduldMs));
    fenster->resize(1200, 800);
    const Fenstermodell& m = *delegat.fenster().gesetzesModel();
    auto* ansicht = fenster->ansicht();
    ASSERT_TRUE(testhilfe::wartenBis([&] { return m.gesetzesregister() != nullptr; }));

    // A citation, confirmed as soon as its hit is there.
    QLineEdit* zitat = ansicht->zitatFeld()->eingabe();
    QTest::keyClicks(zitat, "823 bgb");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !m.fundstellen().empty(); }));
    QTest::keyClick(zitat, Qt::Key_Return);
    EXPECT_EQ(m.gesetz(), "BGB");
    ASSERT_TRUE(obenSteht(m, "823"));
    testhilfe::bildSpeichern(*fenster, "infobereich_zitat.png");

    // A word of the wording: the sidebar lists the hits, the pane shows the first.
    QLineEdit* wort = ansicht->wortsuchFeld()->eingabe();
    QTest::keyClicks(wort, "Schaden");
    QTest::keyClick(wort, Qt::Key_Return);
    ASSERT_FALSE(m.treffer().empty());
    const std::string ersterTreffer = m.treffer().front().paragraph;
    ASSERT_NE(ersterTreffer, "823");
    ASSERT_TRUE(obenSteht(m, ersterTreffer));
    EXPECT_EQ(ansicht->seitenleiste()->modus(), browser::fenster::Seitenleiste::Modus::suche);
    testhilfe::bildSpeichern(*fenster, "infobereich_wortsuche.png");

    // Back to the contents, and one of its norms followed.
    qobject_cast<QPushButton*>(ansicht->seitenleiste()->kopfRechts())->click();
    ASSERT_EQ(ansicht->seitenleiste()->modus(), browser::fenster::Seitenleiste::Modus::inhalt);
    auto* baum = ansicht->verzeichnisbaum();
    QCoreApplication::processEvents();
    std::optional<library::Gesetzesverzeichnis::Eintrag> gefolgt;
    for (const auto& e : m.eintraege()) {
        if (e.art != "norm" || e.paragraph.empty() || e.paragraph == ersterTreffer) continue;
        const QModelIndex i = baum->indexVon(e.reihenfolge);
        if (!i.isValid() || !baum->viewport()->rect().contains(baum->visualRect(i))) continue;
        gefolgt = e;
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualRect(i).center());
        break;
    }
    ASSERT_TRUE(gefolgt) << "no norm of the outline in view";
    ASSERT_TRUE(obenSteht(m, gefolgt->paragraph));
    testhilfe::bildSpeichern(*fenster, "infobereich_gliederung.png");

    // Back steps through the places in the order they were left, forward returns.
    auto* leiste = ansicht->werkzeugleiste();
    for (const std::string& stelle : {ersterTreffer, std::string("823")}) {
        ASSERT_TRUE(leiste->zurueckKnopf()->isEnabled()) << stelle;
        QTest::mouseClick(leiste->zurueckKnopf(), Qt::LeftButton);
        EXPECT_TRUE(obenSteht(m, stelle)) << stelle;
    }
    for (const std::string& stelle : {ersterTreffer, gefolgt->paragraph}) {
        ASSERT_TRUE(leiste->vorwaertsKnopf()->isEnabled()) << stelle;
        QTest::mouseClick(leiste->vorwaertsKnopf(), Qt::LeftButton);
        EXPECT_TRUE(obenSteht(m, stelle)) << stelle;
    }
    EXPECT_FALSE(leiste->vorwaertsKnopf()->isEnabled());
}

}  // namespace
}  // namespace app
