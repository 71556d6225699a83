/*
 * Records a key combination through an event filter on the whole application and hands it to the
 * callbacks it was built with. nimmtAuf_ is the state behind it: aufnahmeStarten() sets it,
 * releases the hot keys and installs the filter, aufnahmeBeenden() undoes all three, and
 * cancelling, success, hiding and destruction pass through the latter. tasteVerarbeiten() judges
 * the key presses; a refused one leaves a warning in hinweis_ and the recording goes on.
 * anzeigen() derives button and hint line from these two members and lesen_.
 */
#include "app/einstellungen/befehl_aufnehmer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/einstellungen/einstellungen_stil.h"
#include "palette/aussehen.h"

namespace app::einstellungen {

BefehlAufnehmer::BefehlAufnehmer(const QString& name, std::function<scanner::Kurzbefehl()> lesen,
                                 std::function<void(const scanner::Kurzbefehl&)> schreiben,
                                 std::function<void()> fertig, Griffe griffe, Nachbar nachbar, QWidget* eltern)
    : QWidget(eltern),
      lesen_(std::move(lesen)),
      schreiben_(std::move(schreiben)),
      fertig_(std::move(fertig)),
      griffe_(std::move(griffe)),
      nachbar_(std::move(nachbar)) {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(stil::zeileRandH, stil::zeileRandV, stil::zeileRandH, stil::zeileRandV);
    zeile->setSpacing(16);
    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(3);
    auto* titel = new QLabel(name, this);
    titel->setFont(stil::schrift(13, QFont::Medium));
    stil::faerben(*titel, stil::Farbrolle::tinte);
    hinweisZeile_ = new QLabel(this);
    hinweisZeile_->setFont(stil::schrift(11, QFont::Normal));
    spalte->addWidget(titel);
    spalte->addWidget(hinweisZeile_);
    zeile->addLayout(spalte);
    zeile->addStretch(1);
    knopf_ = new QPushButton(this);
    knopf_->setFont(stil::schrift(13, QFont::DemiBold));
    palette::kapselKnopf(knopf_);
    knopf_->setMinimumWidth(68);
    knopf_->setFocusPolicy(Qt::NoFocus);
    zeile->addWidget(knopf_);
    connect(knopf_, &QPushButton::clicked, this, [this] { klick(); });
    // Calls lesen_, so the callback must work from construction on.
    anzeigen();
}

QString BefehlAufnehmer::warnungVergeben(const QString& befehl) {
    return QStringLiteral("Schon für „%1“ vergeben – bitte ein anderes Kürzel wählen").arg(befehl);
}

BefehlAufnehmer::~BefehlAufnehmer() {
    // Destroyed during a recording, the row must still bind the hot keys again. That path also
    // calls lesen_, so whatever the callbacks reach has to outlive the row.
    if (nimmtAuf_) aufnahmeBeenden();
}

void BefehlAufnehmer::anzeigen() {
    knopf_->setText(nimmtAuf_ ? QStringLiteral("…") : QString::fromStdString(lesen_().beschriftung()));
    // Room around the title, so that "Strg+Super+L" does not touch the button's edges.
    knopf_->setMinimumWidth(std::max(68, knopf_->fontMetrics().horizontalAdvance(knopf_->text()) + 28));
    // A warning outranks both hints and stays, even after Esc, until the next recording starts.
    if (hinweis_) {
        hinweisZeile_->setText(*hinweis_);
        stil::faerben(*hinweisZeile_, stil::Farbrolle::warnung);
    } else {
        hinweisZeile_->setText(QString::fromUtf8(nimmtAuf_ ? hinweisAufnahme : hinweisRuhend));
        stil::faerben(*hinweisZeile_, stil::Farbrolle::leise);
    }
}

void BefehlAufnehmer::klick() {
    if (nimmtAuf_)
        aufnahmeBeenden();
    else
        aufnahmeStarten();
}

void BefehlAufnehmer::aufnahmeStarten() {
    hinweis_.reset();
    nimmtAuf_ = true;
    // Grabbed keys never reach a window: the current combination must be free to be pressed here.
    if (griffe_.loslassen) griffe_.loslassen();
    qApp->installEventFilter(this);
    anzeigen();
}

void BefehlAufnehmer::aufnahmeBeenden() {
    nimmtAuf_ = false;
    qApp->removeEventFilter(this);
    // Runs after schreiben_ when a shortcut was accepted, so binding can already use the new one.
    if (griffe_.binden) griffe_.binden();
    anzeigen();
}

bool BefehlAufnehmer::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (!nimmtAuf_) return QWidget::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
        case QEvent::ShortcutOverride:
            // Accepted, the key goes on as a key press instead of triggering a menu's shortcut.
            ereignis->accept();
            return true;
        case QEvent::KeyPress:
            tasteVerarbeiten(static_cast<const QKeyEvent&>(*ereignis));
            return true;
        // Releases are swallowed too, so no widget sees the end of a press it never got. Mouse
        // events pass, which lets a second click on the button cancel.
        case QEvent::KeyRelease:
            return true;
        default:
            return QWidget::eventFilter(objekt, ereignis);
    }
}

void BefehlAufnehmer::tasteVerarbeiten(const QKeyEvent& ereignis) {
    // Tested before anything else, so Esc cancels even with modifiers held and cannot become part
    // of a shortcut.
    if (ereignis.key() == Qt::Key_Escape) {
        aufnahmeBeenden();
        return;
    }
    // A modifier pressed on its way to a combination is no key of its own yet.
    switch (ereignis.key()) {
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_Shift:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_AltGr:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return;
        default:
            break;
    }
    const auto befehl = scanner::Kurzbefehl::ausEreignis(ereignis);
    if (!befehl) {
        hinweis_ = QString::fromUtf8(warnungOhneModifikator);
        anzeigen();
        return;
    }
    if (nachbar_.lesen) {
        const auto anderer = nachbar_.lesen();
        // Key and modifiers must both match to count as taken; the recording then goes on for
        // another try.
        if (anderer.keyCode == befehl->keyCode && anderer.modifiers == befehl->modifiers) {
            hinweis_ = warnungVergeben(nachbar_.name);
            anzeigen();
            return;
        }
    }
    // The order matters: the shortcut is stored before the recording ends, since ending binds the
    // hot keys and shows what lesen_ returns; belegt is asked last, and its warning needs the
    // second anzeigen().
    schreiben_(*befehl);
    aufnahmeBeenden();
    if (fertig_) fertig_();
    if (griffe_.belegt && griffe_.belegt()) hinweis_ = QString::fromUtf8(warnungBelegt);
    anzeigen();
}

void BefehlAufnehmer::hideEvent(QHideEvent* ereignis) {
    // A hidden row would otherwise keep swallowing the program's key presses.
    if (nimmtAuf_) aufnahmeBeenden();
    QWidget::hideEvent(ereignis);
}

}  // namespace app::einstellungen
