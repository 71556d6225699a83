// The tray menu, the menu bars of the titled windows and what they show of the global shortcuts.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

#include "app/app_delegate.h"
#include "app/menueleistenbild.h"
#include "app/verlaufsmenue.h"
#include "library/verlauf.h"

namespace app {

namespace {

// Name of the dynamic property under which eintrag() stores a tag and eintragMitTag() looks for
// it. Going by tags instead of titles keeps an entry findable after its text has been rewritten.
constexpr const char* kTag = "tessalumaTag";
// This title and the next are constants because tastenkuerzelSpiegeln() builds the whole text anew
// from them. Appending to the current text would add another tab and key on each call.
constexpr const char* kLupeTitel = "Lupe einblenden";
constexpr const char* kAblageTitel = "Aus Zwischenablage nachschlagen";

// `ziel` is the context of the connection: Qt drops the connection when that object dies, so an
// `aktion` that captures it is not called afterwards. Tag 0 means untagged and sets no property.
QAction* eintrag(QMenu& menue, const QString& titel, QObject* ziel, std::function<void()> aktion,
                 const QKeySequence& taste = {}, int tag = 0) {
    auto* a = menue.addAction(titel);
    if (!taste.isEmpty()) a->setShortcut(taste);
    if (tag) a->setProperty(kTag, tag);
    QObject::connect(a, &QAction::triggered, ziel, [aktion = std::move(aktion)] { aktion(); });
    return a;
}

// A global shortcut is shown after a tab, so Qt draws it as the item's key but never binds it.
QString mitKurzbefehl(const char* titel, const scanner::Kurzbefehl& k) {
    return QString::fromUtf8(titel) + u'\t' + QString::fromStdString(k.beschriftung());
}

// The standard editing commands go to the widget with the focus, as far as it has them.
void anFokus(const char* methode) {
    // There is no focus widget while none of the program's windows has the keyboard; the command
    // then does nothing.
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus) return;
    // indexOfMethod() wants the full signature, so "undo" becomes "undo()". Asking first lets a
    // widget without the command ignore it quietly, where invokeMethod() would log a warning.
    const QByteArray signatur = QByteArray(methode) + "()";
    if (fokus->metaObject()->indexOfMethod(signatur.constData()) >= 0) QMetaObject::invokeMethod(fokus, methode);
}

}  // namespace

// Searches depth first and tests an entry before its submenu, so a tag on the submenu's own entry
// is found too. Callers must pass a tag other than 0: a missing property reads as 0, and the first
// untagged entry would match. Gives nullptr when the menu has no such entry.
QAction* AppDelegate::eintragMitTag(const QMenu& menue, int tag) {
    for (QAction* a : menue.actions()) {
        if (a->property(kTag).toInt() == tag) return a;
        if (a->menu())
            if (QAction* innen = eintragMitTag(*a->menu(), tag)) return innen;
    }
    return nullptr;
}

void AppDelegate::statusItemEinrichten() {
    // Must be set before the calls at the end, since befehlsmenues() and
    // statusmenueAktualisieren() pass over a missing tray menu.
    statusmenue_ = std::make_unique<Befehlsmenue>();
    auto& m = *statusmenue_;
    m.setToolTipsVisible(true);
    eintrag(m, "Tessaluma öffnen", this, [this] { oeffneGesetze(); }, QKeySequence(QStringLiteral("Ctrl+L")));
    eintrag(m, "Lupe einrichten…", this, [this] { richteLupeEin(); }, {}, tagFreigabe);
    eintrag(m, kLupeTitel, this, [this] { toggleScanner(); }, {}, tagLupe);
    eintrag(m, kAblageTitel, this, [this] { lookupClipboard(); }, {}, tagZwischenablage);
    // addMenu() with a ready menu does not take ownership, so the parent `m` is what deletes it.
    // Tooltips are a setting of each menu, hence the second setToolTipsVisible().
    auto* verlauf = new QMenu(QStringLiteral("Zuletzt nachgeschlagen"), &m);
    verlauf->setToolTipsVisible(true);
    // The tag goes on the entry that stands for the submenu, so that statusmenueAktualisieren()
    // can both refill the submenu and hide it as a whole.
    m.addMenu(verlauf)->setProperty(kTag, tagVerlauf);
    m.addSeparator();
    eintrag(m, "Einstellungen…", this, [this] { oeffneEinstellungen(); }, QKeySequence(QStringLiteral("Ctrl+,")));
    auto* hilfe = new QMenu(QStringLiteral("Hilfe"), &m);
    eintrag(*hilfe, "Kurzanleitung…", this, [this] { oeffneEinfuehrung(); });
    eintrag(*hilfe, "Support und Kontakt…", this, [this] { oeffneSupport(); });
    m.addMenu(hilfe);
    eintrag(m, "Über Tessaluma", this, [this] { zeigeUeber(); });
    eintrag(m, "Nach Updates suchen…", this, [this] { nachUpdatesSuchen(); });
    m.addSeparator();
    eintrag(m, "Tessaluma beenden", this, [this] { quit(); }, QKeySequence(QStringLiteral("Ctrl+Q")));
    // Permission, shortcuts and history can change while the menu is closed, so they are read
    // again just before each showing.
    connect(&m, &QMenu::aboutToShow, this, [this] { statusmenueAktualisieren(); });

    statusSymbolAktualisieren();
    umgebung_.infobereich.einrichten(&m);
    tastenkuerzelSpiegeln();
    statusmenueAktualisieren();
}

// Builds a separate bar for the given window, which owns it as its parent. The actions belong to
// the delegate, except for the window commands and the editing commands.
QMenuBar* AppDelegate::hauptmenueEinrichten(QWidget* fenster) {
    auto* leiste = new QMenuBar(fenster);
    auto* programm = leiste->addMenu(QStringLiteral("Tessaluma"));
    eintrag(*programm, "Über Tessaluma", this, [this] { zeigeUeber(); });
    eintrag(*programm, "Nach Updates suchen…", this, [this] { nachUpdatesSuchen(); });
    programm->addSeparator();
    eintrag(*programm, "Einstellungen…", this, [this] { oeffneEinstellungen(); },
            QKeySequence(QStringLiteral("Ctrl+,")));
    programm->addSeparator();
    // Hiding the other programs' windows is the window manager's business here.
    eintrag(*programm, "Tessaluma ausblenden", this, [this] { ausblenden(); }, QKeySequence(QStringLiteral("Ctrl+H")));
    programm->addSeparator();
    eintrag(*programm, "Tessaluma beenden", this, [this] { quit(); }, QKeySequence(QStringLiteral("Ctrl+Q")));

    auto* bearbeiten = leiste->addMenu(QStringLiteral("Bearbeiten"));
    eintrag(*bearbeiten, "Rückgängig", this, [] { anFokus("undo"); }, QKeySequence(QStringLiteral("Ctrl+Z")));
    eintrag(*bearbeiten, "Wiederholen", this, [] { anFokus("redo"); }, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    bearbeiten->addSeparator();
    eintrag(*bearbeiten, "Ausschneiden", this, [] { anFokus("cut"); }, QKeySequence(QStringLiteral("Ctrl+X")));
    eintrag(*bearbeiten, "Kopieren", this, [] { anFokus("copy"); }, QKeySequence(QStringLiteral("Ctrl+C")));
    eintrag(*bearbeiten, "Einfügen", this, [] { anFokus("paste"); }, QKeySequence(QStringLiteral("Ctrl+V")));
    eintrag(*bearbeiten, "Alles auswählen", this, [] { anFokus("selectAll"); }, QKeySequence(QStringLiteral("Ctrl+A")));

    // Built by hand because addMenu() with a title would make a plain QMenu, which would not hand
    // on the global shortcuts. The bar is its parent and deletes it with the window.
    auto* gesetze = new Befehlsmenue(QStringLiteral("Gesetze"), leiste);
    eintrag(*gesetze, "Gesetze öffnen", this, [this] { oeffneGesetze(); }, QKeySequence(QStringLiteral("Ctrl+L")));
    eintrag(*gesetze, kAblageTitel, this, [this] { lookupClipboard(); }, {}, tagZwischenablage);
    leiste->addMenu(gesetze);
    fenstermenues_.emplace_back(gesetze);

    auto* fensterMenue = leiste->addMenu(QStringLiteral("Fenster"));
    // The connections hang on the delegate, not on the window, so the window is held weakly and
    // checked at each use.
    QPointer<QWidget> w(fenster);
    eintrag(*fensterMenue, "Minimieren", this, [w] { if (w) w->showMinimized(); },
            QKeySequence(QStringLiteral("Ctrl+M")));
    eintrag(*fensterMenue, "Schließen", this, [w] { if (w) w->close(); }, QKeySequence(QStringLiteral("Ctrl+W")));
    fensterMenue->addSeparator();
    eintrag(*fensterMenue, "Alle Fenster in den Vordergrund", this, [this] {
        // The windows are asked for at the click, so those opened after this bar was built are
        // raised as well.
        for (QWidget* t : titelfenster()) t->raise();
    });

    auto* hilfe = leiste->addMenu(QStringLiteral("Hilfe"));
    eintrag(*hilfe, "Kurzanleitung…", this, [this] { oeffneEinfuehrung(); });
    eintrag(*hilfe, "Support und Kontakt…", this, [this] { oeffneSupport(); });
    // Comes after the entry in `fenstermenues_`, or the new menu would have neither the shortcut's
    // text nor its handler.
    tastenkuerzelSpiegeln();
    return leiste;
}

// Collects the tray menu, if there is one, and the window menus still alive; those deleted with
// their window read as null and are skipped. The pointers are for immediate use, not for keeping.
std::vector<Befehlsmenue*> AppDelegate::befehlsmenues() const {
    std::vector<Befehlsmenue*> alle;
    if (statusmenue_) alle.push_back(statusmenue_.get());
    for (const auto& m : fenstermenues_)
        if (m) alle.push_back(m.data());
    return alle;
}

// Loads both shortcuts from the settings and brings every command menu in line with them: the
// presses to let through, their handler and the titles shown. Calling it again simply overwrites
// the earlier state.
void AppDelegate::tastenkuerzelSpiegeln() {
    const auto lupe = scanner::Kurzbefehl::laden(umgebung_.vorgaben, scanner::Kurzbefehl::Platz::lupe);
    const auto ablage = scanner::Kurzbefehl::laden(umgebung_.vorgaben, scanner::Kurzbefehl::Platz::zwischenablage);
    QPointer<AppDelegate> schwach(this);
    for (Befehlsmenue* m : befehlsmenues()) {
        m->globaleBefehle = {lupe, ablage};
        // Befehlsmenue calls this from a timer after it has closed, so the delegate is held weakly
        // here.
        m->weitergeben = [schwach](const scanner::Kurzbefehl& k) {
            if (schwach) schwach->globalenBefehlAusfuehren(k);
        };
        // The window menus have no magnifier entry; the search gives nullptr there and the step is
        // skipped.
        if (QAction* a = eintragMitTag(*m, tagLupe)) a->setText(mitKurzbefehl(kLupeTitel, lupe));
        if (QAction* a = eintragMitTag(*m, tagZwischenablage)) a->setText(mitKurzbefehl(kAblageTitel, ablage));
    }
}

void AppDelegate::statusmenueAktualisieren() {
    if (!statusmenue_) return;
    // Without a permission object the setup entry keeps the text and visibility it had.
    if (freigabe_) {
        freigabe_->aktualisieren();
        if (QAction* a = eintragMitTag(*statusmenue_, tagFreigabe)) {
            const auto zustand = freigabe_->zustand();
            // Once permission is granted there is nothing left to set up, so the entry disappears;
            // in the other states it stays, with its own text when a restart is needed.
            a->setVisible(zustand != scanner::Bildschirmfreigabe::Zustand::freigegeben);
            a->setText(zustand == scanner::Bildschirmfreigabe::Zustand::neustartNoetig
                           ? QStringLiteral("Lupe einrichten – Neustart nötig…")
                           : QStringLiteral("Lupe einrichten…"));
        }
    }
    tastenkuerzelSpiegeln();

    QAction* verlaufEintrag = eintragMitTag(*statusmenue_, tagVerlauf);
    if (!verlaufEintrag || !verlaufEintrag->menu()) return;
    // An existing law browser model supplies its history; otherwise one is made over the settings.
    // Either way `verlauf` is a local object.
    library::Verlauf verlauf = gesetzesModel_ ? gesetzesModel_->verlauf()
                                              : library::Verlauf(umgebung_.vorgaben, library::verlaufSchluessel, 10, 6);
    verlauf.heuteLaden(std::chrono::system_clock::now());
    const auto eintraege = verlaufMenueeintraege(verlauf);
    // With no entries the whole submenu is hidden instead of opening empty.
    verlaufEintrag->setVisible(!eintraege.empty());
    QMenu* untermenue = verlaufEintrag->menu();
    // clear() also deletes the old actions, as the submenu owns them, and their connections go
    // with them.
    untermenue->clear();
    for (const auto& e : eintraege) {
        const std::string titel = verlaufMenuetitel(e);
        // The menu shows the shortened title, the tooltip the full one.
        auto* a = untermenue->addAction(QString::fromStdString(verlaufMenuetitelGekuerzt(titel)));
        a->setToolTip(QString::fromStdString(titel));
        // `e` is captured by value, because `eintraege` is gone by the time the user clicks.
        connect(a, &QAction::triggered, this, [this, e] { oeffneLetzteFundstelle(e); });
    }
}

void AppDelegate::statusSymbolAktualisieren() {
    // Before a scanner exists the magnifier counts as closed.
    const bool offen = scanner_ && scanner_->isScanning;
    umgebung_.infobereich.symbolSetzen(menueleistenSymbol(offen, infobereichFarbe()), menueleistenHinweis(offen));
}

}  // namespace app
