/*
 * Assembles the browser's view and moves one sidebar panel between the main row and a popover. Two
 * flags, schmal_ and verzeichnisOffen_, decide where the panel is; resizeEvent and
 * setVerzeichnisOffen change them and then call anordnen, which brings the widgets into line.
 * Choosing an entry, changing the law or scrolling to another norm closes the popover through
 * setVerzeichnisOffen. A jump target found on showing is taken from the model, held while
 * sprungTimer_ runs and then set again.
 */
#include "browser/fenster/gesetzesansicht.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "browser/fenster/aussehen.h"
#include "browser/fenster/fundstellen_liste.h"
#include "browser/fenster/fusszeile.h"
#include "browser/fenster/gesetz_kopf.h"
#include "browser/fenster/lesebereich.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/start_hinweis_leiste.h"
#include "browser/fenster/verzeichnisbaum.h"
#include "browser/fenster/verzeichnisblase.h"
#include "browser/fenster/werkzeugleiste.h"
#include "browser/fenster/wortsuch_feld.h"
#include "browser/fenster/zitat_feld.h"

namespace browser::fenster {

namespace {

constexpr int tafelBreite = 340;
constexpr int blasenHoehe = 450;

}  // namespace

// Members are initialised in the order of the class declaration: the toolbar receives the header
// and both capsules, so these must stay declared before it. The parts start without a parent and
// get one from the layouts they are added to.
Gesetzesansicht::Gesetzesansicht(GesetzesModel& model, Umgebung umgebung, QWidget* eltern)
    : palette::Buehne(eltern),
      model_(model),
      umgebung_(umgebung),
      spalte_(new QVBoxLayout(this)),
      hauptzeile_(new QHBoxLayout),
      kopf_(new GesetzKopf(model, [this](bool offen) { setVerzeichnisOffen(offen); })),
      zitatKapsel_(new Flaeche(Flaeche::Art::glas, 14)),
      zitatFeld_(new ZitatFeld(model)),
      fundstellenKarte_(new FundstellenKarte(model)),
      tafel_(new Flaeche(Flaeche::Art::glas, 20)),
      lesebereich_(new Flaeche(Flaeche::Art::karte, 20)),
      dokument_(new Lesebereich(model, umgebung.oeffner)),
      seitenleiste_(new Seitenleiste(model, [this] { sucheAufheben(); })),
      wortsuchKapsel_(new Feldkapsel(9, true)),
      wortsuchFeld_(new Wortsuchfeld(model, [this] { sucheAufheben(); })),
      werkzeugleiste_(new Werkzeugleiste(model, kopf_, zitatKapsel_, wortsuchKapsel_,
                                         [this] { setVerzeichnisOffen(!verzeichnisOffen_); })),
      fusszeile_(new Fusszeile(model)),
      blase_(new Verzeichnisblase(this, [this] { setVerzeichnisOffen(false); })) {
    blase_->setAnker(werkzeugleiste_->verzeichnisKnopf());
    setMinimumSize(640, 500);
    spalte_->setContentsMargins(20, 20, 20, 20);
    spalte_->setSpacing(14);

    auto* kapsel = new QHBoxLayout(zitatKapsel_);
    kapsel->setContentsMargins(14, 8, 14, 8);
    kapsel->setSpacing(8);
    kapsel->addWidget(zitatFeld_);
    auto* wortsuchReihe = new QHBoxLayout(wortsuchKapsel_);
    wortsuchReihe->setContentsMargins(10, 6, 10, 6);
    wortsuchReihe->setSpacing(6);
    wortsuchReihe->addWidget(wortsuchFeld_);
    spalte_->addWidget(werkzeugleiste_);

    // The signal connected below reports changes only, so the initial state is set here.
    fundstellenKarte_->setVisible(!model_.fundstellen().empty());
    spalte_->addWidget(fundstellenKarte_);

    auto* tafelSpalte = new QVBoxLayout(tafel_);
    tafelSpalte->setContentsMargins(14, 14, 14, 14);
    tafelSpalte->setSpacing(10);
    tafelSpalte->addWidget(seitenleiste_, 1);
    auto* karte = new QVBoxLayout(lesebereich_);
    karte->setContentsMargins(1, 1, 1, 1);
    karte->addWidget(dokument_);
    tafel_->setFixedWidth(tafelBreite);
    schattenSetzen(lesebereich_, 12);
    lesebereich_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    hauptzeile_->setSpacing(14);
    hauptzeile_->addWidget(tafel_);
    hauptzeile_->addWidget(lesebereich_, 1);
    spalte_->addLayout(hauptzeile_, 1);

    spalte_->addWidget(fusszeile_);

    startHinweisZeigen();
    connect(&model_, &GesetzesModel::startHinweisChanged, this, &Gesetzesansicht::startHinweisZeigen);
    connect(&model_, &GesetzesModel::fundstellenChanged, this,
            [this] { fundstellenKarte_->setVisible(!model_.fundstellen().empty()); });
    connect(&model_, &GesetzesModel::gesetzChanged, this, [this] { setVerzeichnisOffen(false); });
    connect(&model_, &GesetzesModel::sichtbarChanged, this, &Gesetzesansicht::sichtbarGeaendert);
    connect(&model_, &GesetzesModel::eintraegeChanged, this, &Gesetzesansicht::sichtbarGeaendert);
    connect(seitenleiste_, &Seitenleiste::gewaehlt, this, [this] { setVerzeichnisOffen(false); });
    // The sidebar follows these first: the open popover fits what it shows now.
    for (auto signal : {&GesetzesModel::zeigtVerlaufChanged, &GesetzesModel::verlaufChanged})
        connect(&model_, signal, this, [this] {
            if (blase_->isVisible()) blase_->platzieren(blasenhoehe());
        });
    // Takes the current norm as the starting point. Otherwise the first signal would count as a
    // move to another norm although nothing had changed.
    sichtbarerParagraph_ = model_.sichtbarerParagraph();

    sprungTimer_.setSingleShot(true);
    sprungTimer_.setInterval(sprungWiederholung);
    connect(&sprungTimer_, &QTimer::timeout, this, &Gesetzesansicht::sprungWiederholen);
    // Brings header, toolbar and panel into line with the initial flags, as no resize may cross
    // the limit.
    anordnen();
}

Gesetzesansicht::~Gesetzesansicht() {
    // The popover holds the sidebar panel while open; it must not report its closing to a view being
    // destroyed.
    blase_->abmelden();
    delete blase_;
}

QWidget* Gesetzesansicht::seitenleistenTafel() const {
    return tafel_;
}
QWidget* Gesetzesansicht::lesebereich() const {
    return lesebereich_;
}
Verzeichnisbaum* Gesetzesansicht::verzeichnisbaum() const {
    return seitenleiste_->verzeichnisbaum();
}

void Gesetzesansicht::sucheAufheben() {
    model_.setSuchtext({});
    model_.trefferSetzen({});
}

QWidget* Gesetzesansicht::verzeichnisblase() const {
    return blase_;
}

void Gesetzesansicht::setVerzeichnisOffen(bool offen) {
    // The flag changes before anordnen runs, so a repeated request made on the way, such as the
    // popover reporting that it closes, ends here. Listeners hear of the change once the widgets
    // are in place.
    if (offen == verzeichnisOffen_) return;
    verzeichnisOffen_ = offen;
    anordnen();
    emit verzeichnisOffenChanged();
}

void Gesetzesansicht::startHinweisZeigen() {
    // The pointer doubles as the state: null means that no hint is in the column, so repeated
    // signals neither add a second one nor remove it twice.
    if (model_.startHinweis() && !startHinweis_) {
        startHinweis_ = new StartHinweisLeiste(model_, umgebung_.infobereich);
        // Index 1 is directly below the toolbar, above the card with the hits.
        spalte_->insertWidget(1, startHinweis_);
    } else if (!model_.startHinweis() && startHinweis_) {
        // The button that asked for this is still in its click.
        startHinweis_->hide();
        spalte_->removeWidget(startHinweis_);
        startHinweis_->deleteLater();
        startHinweis_ = nullptr;
    }
}

void Gesetzesansicht::sichtbarGeaendert() {
    auto paragraph = model_.sichtbarerParagraph();
    // Changed entries lead here too, often with the same norm on top; an open popover then stays
    // open.
    if (paragraph == sichtbarerParagraph_) return;
    sichtbarerParagraph_ = std::move(paragraph);
    setVerzeichnisOffen(false);
    // Opens the outline down to the norm on top and records it as the place read in this law.
    model_.sichtbarGeaendert();
}

void Gesetzesansicht::resizeEvent(QResizeEvent* e) {
    palette::Buehne::resizeEvent(e);
    // The popover is placed anew on every resize, not just when the limit is crossed.
    if (blase_->isVisible()) blase_->platzieren(blasenhoehe());
    // 899 is narrow and 900 wide. Only a change of side rearranges the widgets.
    const bool schmal = e->size().width() < schmalUnter;
    if (schmal == schmal_) return;
    schmal_ = schmal;
    anordnen();
}

void Gesetzesansicht::anordnen() {
    // Narrow, the recent laws show only in the popover: however it closes, or when the window
    // narrows without it, they close too, so that the law header's chevron does not point at a
    // list no one sees and the next opening of the popover shows what its button names.
    if (schmal_ && !verzeichnisOffen_ && model_.zeigtVerlauf()) model_.setZeigtVerlauf(false);
    kopf_->setKompakt(schmal_);
    werkzeugleiste_->setSchmal(schmal_);
    // The popover is not opened for a view that is itself not on screen.
    const bool inBlase = schmal_ && verzeichnisOffen_ && isVisible();
    auto* blasenSpalte = blase_->layout();
    // The panel's parent tells where it is now, so a call that changes nothing moves nothing.
    if (inBlase && tafel_->parentWidget() != blase_) {
        hauptzeile_->removeWidget(tafel_);
        blasenSpalte->addWidget(tafel_);
        // Changing the parent hides a widget, so the panel must be shown again. The popover is
        // measured and placed before it appears, with the panel already inside.
        tafel_->show();
        blase_->platzieren(blasenhoehe());
        blase_->show();
    } else if (!inBlase && tafel_->parentWidget() == blase_) {
        blasenSpalte->removeWidget(tafel_);
        tafel_->setParent(this);
        // Index 0 puts the panel back to the left of the reading pane.
        hauptzeile_->insertWidget(0, tafel_);
        blase_->hide();
    }
    // In the main row the panel shows only when wide; this also brings it back after the change of
    // parent hid it.
    if (tafel_->parentWidget() != blase_) tafel_->setVisible(!schmal_);
}

int Gesetzesansicht::blasenhoehe() const {
    // The recent laws are a short list: the card ends below their last row instead of leaving an
    // empty band. The outline, the hits and the laws to choose from fill its whole height.
    int tafel = blasenHoehe;
    if (seitenleiste_->modus() == Seitenleiste::Modus::verlauf) {
        const QMargins r = tafel_->layout()->contentsMargins();
        const QWidget* seite = seitenleiste_->seite(Seitenleiste::Modus::verlauf);
        // Its explanation wraps at the panel's width.
        const int breite = tafelBreite - r.left() - r.right();
        const int verlauf = seite->hasHeightForWidth() ? seite->heightForWidth(breite) : seite->sizeHint().height();
        // With margins of 14 the list is measured at 340 - 28 = 312. A height of 200 gives a panel
        // of 228, while one of 500 is held at 450.
        tafel = std::min(blasenHoehe, verlauf + r.top() + r.bottom());
    }
    return tafel + 2 * Verzeichnisblase::rand;
}

void Gesetzesansicht::showEvent(QShowEvent* e) {
    palette::Buehne::showEvent(e);
    model_.starten();
    // The target is withdrawn and set again 150 ms later, so that the model sees a fresh change
    // once the rows have their final positions.
    if (const auto ziel = model_.ziel()) {
        zurueckgehaltenesZiel_ = ziel;
        model_.setZiel(std::nullopt);
        sprungTimer_.start();
    }
}

void Gesetzesansicht::hideEvent(QHideEvent* e) {
    palette::Buehne::hideEvent(e);
    // Hidden before the time is up, the target goes back to the model at once; the next showEvent
    // finds it there and starts over.
    if (sprungTimer_.isActive()) {
        sprungTimer_.stop();
        sprungWiederholen();
    }
    setVerzeichnisOffen(false);
}

void Gesetzesansicht::sprungWiederholen() {
    // The held target is emptied before it is handed over, so it is set once at most, and nothing
    // happens when none is held.
    if (auto ziel = std::exchange(zurueckgehaltenesZiel_, std::nullopt)) model_.setZiel(ziel);
}

}  // namespace browser::fenster
