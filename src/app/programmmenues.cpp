/*
 * Builds the tray menu and one menu bar per window from the same set of wrapped commands, and
 * finds certain items again later by a number stored on them as a property. The tray menu exists
 * only after statusItemEinrichten, and statusmenueAktualisieren does nothing before that; menu
 * bars can be made without it. Both builders call tastenkuerzelSpiegeln, which writes the stored
 * shortcuts into each Befehlsmenue still alive. The tray menu pulls its state from quellen_
 * whenever it is about to show, while the icon changes only when statusSymbolAktualisieren is
 * called.
 */
#include "app/programmmenues.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "app/abgesichert.h"
#include "app/befehlsmenue.h"
#include "app/menueleistenbild.h"
#include "app/verlaufsmenue.h"
#include "scanner/kurzbefehl.h"

namespace app {

namespace {

constexpr const char* kTag = "tessalumaTag";
constexpr const char* kLupeTitel = "Lupe einblenden";
constexpr const char* kAblageTitel = "Aus Zwischenablage nachschlagen";

// Each command a menu sends is wrapped once, here, named as its item is.
Programmmenues::Befehle abgesicherteBefehle(Programmmenues::Befehle b) {
    // Designated initialisers have to follow the order in which Befehle declares its members. A
    // command left out here would still compile but arrive in the menus as an empty function.
    return {.oeffneGesetze = abgesichert("Tessaluma öffnen", std::move(b.oeffneGesetze)),
            .richteLupeEin = abgesichert("Lupe einrichten", std::move(b.richteLupeEin)),
            .toggleScanner = abgesichert(kLupeTitel, std::move(b.toggleScanner)),
            .lookupClipboard = abgesichert(kAblageTitel, std::move(b.lookupClipboard)),
            .oeffneEinstellungen = abgesichert("Einstellungen", std::move(b.oeffneEinstellungen)),
            .oeffneEinfuehrung = abgesichert("Kurzanleitung", std::move(b.oeffneEinfuehrung)),
            .oeffneSupport = abgesichert("Support und Kontakt", std::move(b.oeffneSupport)),
            .zeigeUeber = abgesichert("Über Tessaluma", std::move(b.zeigeUeber)),
            .nachUpdatesSuchen = abgesichert("Nach Updates suchen", std::move(b.nachUpdatesSuchen)),
            .ausblenden = abgesichert("Tessaluma ausblenden", std::move(b.ausblenden)),
            .alleNachVorn = abgesichert("Alle Fenster in den Vordergrund", std::move(b.alleNachVorn)),
            .quit = abgesichert("Tessaluma beenden", std::move(b.quit)),
            .oeffneLetzteFundstelle = abgesichert("Zuletzt nachgeschlagen", std::move(b.oeffneLetzteFundstelle)),
            .globalerBefehl = abgesichert("Kurzbefehl im Menü", std::move(b.globalerBefehl))};
}

// A global shortcut is shown after a tab, so Qt draws it as the item's key but never binds it.
QString mitKurzbefehl(const char* titel, const scanner::Kurzbefehl& k) {
    return QString::fromUtf8(titel) + u'\t' + QString::fromStdString(k.beschriftung());
}

// The standard editing commands go to the widget with the focus, as far as it has them.
void anFokus(const char* methode) {
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus) return;
    // indexOfMethod wants the full signature, such as "undo()", while invokeMethod takes the bare
    // name. Looking first means that a focused widget without the command, a button for instance,
    // is passed over quietly.
    const QByteArray signatur = QByteArray(methode) + "()";
    if (fokus->metaObject()->indexOfMethod(signatur.constData()) >= 0) QMetaObject::invokeMethod(fokus, methode);
}

}  // namespace

Programmmenues::Programmmenues(basis::Benutzervorgaben& vorgaben, plattform::Infobereich& infobereich,
                               Befehle befehle, Quellen quellen)
    : vorgaben_(vorgaben),
      infobereich_(infobereich),
      befehle_(abgesicherteBefehle(std::move(befehle))),
      quellen_(std::move(quellen)) {}

Programmmenues::~Programmmenues() {
    // The tray was given a plain pointer to the menu, so it gets null here, while statusmenue_
    // still exists; members are destroyed only after this body. The tray object itself must
    // therefore outlive this one.
    if (statusmenue_) infobereich_.einrichten(nullptr);
}

// Searches depth first: an item is tested before its submenu, and the submenu before the next
// item.
QAction* Programmmenues::eintragMitTag(const QMenu& menue, int tag) {
    for (QAction* a : menue.actions()) {
        // An item without the property reads as 0, so 0 cannot serve as a tag: searching for it
        // would return the first untagged item, even a separator.
        if (a->property(kTag).toInt() == tag) return a;
        if (a->menu())
            if (QAction* innen = eintragMitTag(*a->menu(), tag)) return innen;
    }
    return nullptr;
}

QAction* Programmmenues::eintrag(QMenu& menue, const QString& titel, const std::function<void()>& aktion,
                                 const QKeySequence& taste, int tag) {
    auto* a = menue.addAction(titel);
    if (!taste.isEmpty()) a->setShortcut(taste);
    if (tag) a->setProperty(kTag, tag);
    // The lambda keeps its own copy of the command, so the item does not depend on the reference
    // passed in. With this as context object, the connection ends when Programmmenues is
    // destroyed, even if a window's menu bar lives longer.
    connect(a, &QAction::triggered, this, [aktion] { aktion(); });
    return a;
}

void Programmmenues::statusItemEinrichten() {
    statusmenue_ = std::make_unique<Befehlsmenue>();
    auto& m = *statusmenue_;
    const auto& b = befehle_;
    m.setToolTipsVisible(true);
    eintrag(m, "Tessaluma öffnen", b.oeffneGesetze, QKeySequence(QStringLiteral("Ctrl+L")));
    eintrag(m, "Lupe einrichten…", b.richteLupeEin, {}, tagFreigabe);
    eintrag(m, kLupeTitel, b.toggleScanner, {}, tagLupe);
    eintrag(m, kAblageTitel, b.lookupClipboard, {}, tagZwischenablage);
    auto* verlauf = new QMenu(QStringLiteral("Zuletzt nachgeschlagen"), &m);
    verlauf->setToolTipsVisible(true);
    // The tag sits on the action that opens the submenu, not on the QMenu. Through that action a
    // refresh can both hide the whole entry and reach the submenu to refill it.
    m.addMenu(verlauf)->setProperty(kTag, tagVerlauf);
    m.addSeparator();
    eintrag(m, "Einstellungen…", b.oeffneEinstellungen, QKeySequence(QStringLiteral("Ctrl+,")));
    auto* hilfe = new QMenu(QStringLiteral("Hilfe"), &m);
    eintrag(*hilfe, "Kurzanleitung…", b.oeffneEinfuehrung);
    eintrag(*hilfe, "Support und Kontakt…", b.oeffneSupport);
    m.addMenu(hilfe);
    eintrag(m, "Über Tessaluma", b.zeigeUeber);
    eintrag(m, "Nach Updates suchen…", b.nachUpdatesSuchen);
    m.addSeparator();
    eintrag(m, "Tessaluma beenden", b.quit, QKeySequence(QStringLiteral("Ctrl+Q")));
    // The refresh reads the stored history and settings.
    connect(&m, &QMenu::aboutToShow, this,
            [aktualisieren = abgesichert("Statusmenü", [this] { statusmenueAktualisieren(); })] { aktualisieren(); });

    statusSymbolAktualisieren();
    infobereich_.einrichten(&m);
    tastenkuerzelSpiegeln();
    // Without this first refresh the recent look-ups would stay empty and the permission item keep
    // its default text until aboutToShow fires.
    statusmenueAktualisieren();
}

QMenuBar* Programmmenues::hauptmenueEinrichten(QWidget* fenster) {
    const auto& b = befehle_;
    auto* leiste = new QMenuBar(fenster);
    auto* programm = leiste->addMenu(QStringLiteral("Tessaluma"));
    eintrag(*programm, "Über Tessaluma", b.zeigeUeber);
    eintrag(*programm, "Nach Updates suchen…", b.nachUpdatesSuchen);
    programm->addSeparator();
    eintrag(*programm, "Einstellungen…", b.oeffneEinstellungen, QKeySequence(QStringLiteral("Ctrl+,")));
    programm->addSeparator();
    // Hiding the other programs' windows is the window manager's business here.
    eintrag(*programm, "Tessaluma ausblenden", b.ausblenden, QKeySequence(QStringLiteral("Ctrl+H")));
    programm->addSeparator();
    eintrag(*programm, "Tessaluma beenden", b.quit, QKeySequence(QStringLiteral("Ctrl+Q")));

    auto* bearbeiten = leiste->addMenu(QStringLiteral("Bearbeiten"));
    // The editing items look up the focused widget when they are triggered, not when the bar is
    // built, so one item serves each text field in turn.
    eintrag(*bearbeiten, "Rückgängig", [] { anFokus("undo"); }, QKeySequence(QStringLiteral("Ctrl+Z")));
    eintrag(*bearbeiten, "Wiederholen", [] { anFokus("redo"); }, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    bearbeiten->addSeparator();
    eintrag(*bearbeiten, "Ausschneiden", [] { anFokus("cut"); }, QKeySequence(QStringLiteral("Ctrl+X")));
    eintrag(*bearbeiten, "Kopieren", [] { anFokus("copy"); }, QKeySequence(QStringLiteral("Ctrl+C")));
    eintrag(*bearbeiten, "Einfügen", [] { anFokus("paste"); }, QKeySequence(QStringLiteral("Ctrl+V")));
    eintrag(*bearbeiten, "Alles auswählen", [] { anFokus("selectAll"); }, QKeySequence(QStringLiteral("Ctrl+A")));

    // Made as a Befehlsmenue instead of by addMenu with a title, because only that type carries
    // the global shortcuts that tastenkuerzelSpiegeln hands out.
    auto* gesetze = new Befehlsmenue(QStringLiteral("Gesetze"), leiste);
    eintrag(*gesetze, "Gesetze öffnen", b.oeffneGesetze, QKeySequence(QStringLiteral("Ctrl+L")));
    eintrag(*gesetze, kAblageTitel, b.lookupClipboard, {}, tagZwischenablage);
    leiste->addMenu(gesetze);
    // The entry turns null when the window deletes its bar. It stays in the list, and
    // befehlsmenues skips it.
    fenstermenues_.emplace_back(gesetze);

    auto* fensterMenue = leiste->addMenu(QStringLiteral("Fenster"));
    // Guards the two items below: once the window is gone the pointer is null and they do nothing.
    QPointer<QWidget> w(fenster);
    eintrag(*fensterMenue, "Minimieren", [w] { if (w) w->showMinimized(); }, QKeySequence(QStringLiteral("Ctrl+M")));
    eintrag(*fensterMenue, "Schließen", [w] { if (w) w->close(); }, QKeySequence(QStringLiteral("Ctrl+W")));
    fensterMenue->addSeparator();
    eintrag(*fensterMenue, "Alle Fenster in den Vordergrund", b.alleNachVorn);

    auto* hilfe = leiste->addMenu(QStringLiteral("Hilfe"));
    eintrag(*hilfe, "Kurzanleitung…", b.oeffneEinfuehrung);
    eintrag(*hilfe, "Support und Kontakt…", b.oeffneSupport);
    tastenkuerzelSpiegeln();
    return leiste;
}

std::vector<Befehlsmenue*> Programmmenues::befehlsmenues() const {
    std::vector<Befehlsmenue*> alle;
    if (statusmenue_) alle.push_back(statusmenue_.get());
    for (const auto& m : fenstermenues_)
        if (m) alle.push_back(m.data());
    return alle;
}

void Programmmenues::tastenkuerzelSpiegeln() {
    // Both shortcuts are loaded from the settings on each call, so a change shows up by calling
    // this again; nothing is cached here.
    const auto lupe = scanner::Kurzbefehl::laden(vorgaben_, scanner::Kurzbefehl::Platz::lupe);
    const auto ablage = scanner::Kurzbefehl::laden(vorgaben_, scanner::Kurzbefehl::Platz::zwischenablage);
    for (Befehlsmenue* m : befehlsmenues()) {
        m->globaleBefehle = {lupe, ablage};
        m->weitergeben = befehle_.globalerBefehl;
        // The text is rebuilt from the bare title each time, so a repeated call does not append a
        // second shortcut: a label of Strg+Super+L gives "Lupe einblenden", a tab and
        // "Strg+Super+L". A window's law menu has no item with tagLupe, so the search returns null
        // there and only the clipboard item is updated.
        if (QAction* a = eintragMitTag(*m, tagLupe)) a->setText(mitKurzbefehl(kLupeTitel, lupe));
        if (QAction* a = eintragMitTag(*m, tagZwischenablage)) a->setText(mitKurzbefehl(kAblageTitel, ablage));
    }
}

void Programmmenues::statusmenueAktualisieren() {
    if (!statusmenue_) return;
    // With no source, or a source that has no state yet, the permission item keeps the text and
    // visibility it had.
    if (const auto zustand = quellen_.freigabe ? quellen_.freigabe() : std::nullopt) {
        if (QAction* a = eintragMitTag(*statusmenue_, tagFreigabe)) {
            // The item disappears once the permission is granted. In the state neustartNoetig it
            // stays visible and its text asks for a restart; in other states it offers the plain
            // setup.
            a->setVisible(*zustand != scanner::Bildschirmfreigabe::Zustand::freigegeben);
            a->setText(*zustand == scanner::Bildschirmfreigabe::Zustand::neustartNoetig
                           ? QStringLiteral("Lupe einrichten – Neustart nötig…")
                           : QStringLiteral("Lupe einrichten…"));
        }
    }
    tastenkuerzelSpiegeln();

    QAction* verlaufEintrag = eintragMitTag(*statusmenue_, tagVerlauf);
    if (!verlaufEintrag || !verlaufEintrag->menu() || !quellen_.verlauf) return;
    // The source returns its history by value, so today's entries are loaded into this local
    // object.
    library::Verlauf verlauf = quellen_.verlauf();
    verlauf.heuteLaden(std::chrono::system_clock::now());
    const auto eintraege = verlaufMenueeintraege(verlauf);
    verlaufEintrag->setVisible(!eintraege.empty());
    QMenu* untermenue = verlaufEintrag->menu();
    // Clearing deletes the submenu's old actions along with their connections; otherwise each
    // opening would add the same look-ups again.
    untermenue->clear();
    for (const auto& e : eintraege) {
        const std::string titel = verlaufMenuetitel(e);
        auto* a = untermenue->addAction(QString::fromStdString(verlaufMenuetitelGekuerzt(titel)));
        // The item shows the shortened title and the tooltip the full one, which appears because
        // the submenu was built with tooltips switched on.
        a->setToolTip(QString::fromStdString(titel));
        // The entry is copied into the lambda, since the list it comes from ends with this call
        // while the item can be clicked much later.
        connect(a, &QAction::triggered, this, [oeffnen = befehle_.oeffneLetzteFundstelle, e] { oeffnen(e); });
    }
}

void Programmmenues::statusSymbolAktualisieren() {
    // Without a source the magnifier counts as closed; symbol and hint both follow this one value,
    // so they agree.
    const bool offen = quellen_.lupeOffen && quellen_.lupeOffen();
    infobereich_.symbolSetzen(menueleistenSymbol(offen, infobereichFarbe()), menueleistenHinweis(offen));
}

}  // namespace app
