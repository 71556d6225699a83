/*
 * Shows the model's hits as clickable rows and keeps them in step with it. A change to the hits or
 * the hint rebuilds the rows through aufbauen, while a change of the choice just restyles them
 * through wahlZeigen. A click goes back to the model, whose change signals in turn update the
 * list. The card adds the painted background and the shadow around the list.
 */
#include "browser/fenster/fundstellen_liste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "browser/fenster/aussehen.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace Marke = palette::Marke;

namespace {

constexpr double karteRadius = 14;
constexpr double zeilenRadius = 6;

// The side margins of 11 equal those of the rows, so that these lines and the rows share their
// left and right edges. The text is filled in later by aufbauen.
QLabel* randzeile(const QFont& f, int oben, int unten) {
    auto* l = beschriftung({}, f, Marke::tinteLeise);
    l->setWordWrap(true);
    l->setContentsMargins(11, oben, 11, unten);
    return l;
}

}  // namespace

FundstellenZeile::FundstellenZeile(const Fundstelle& f, QWidget* eltern)
    : QAbstractButton(eltern),
      zeichen_(new QLabel),
      bezeichnung_(beschriftung(QString::fromStdString(f.bezeichnung + " " + f.gesetz), serif(12.5, QFont::DemiBold),
                                Marke::akzentTief)),
      titel_(new Einzeiler(schrift(12), Marke::tinte, Qt::ElideRight)) {
    setCursor(Qt::PointingHandCursor);
    bezeichnung_->setObjectName("bezeichnung");
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(11, 5, 11, 5);
    reihe->setSpacing(7);
    zeichen_->setFixedWidth(12);
    zeichen_->setAlignment(Qt::AlignCenter);
    reihe->addWidget(zeichen_);
    reihe->addWidget(bezeichnung_);
    titel_->setText(QString::fromStdString(f.titel));
    reihe->addWidget(titel_);
    // For a hit in the open law unterzeile_ stays null, which unterzeile() turns into an empty
    // text.
    if (!f.istOffen) {
        unterzeile_ = new Einzeiler(schrift(11), Marke::tinteLeise, Qt::ElideMiddle);
        unterzeile_->setText(QString::fromStdString(f.unterzeile()));
        reihe->addWidget(unterzeile_);
    }
    reihe->addStretch(1);
    // Presses must reach the button itself and not the labels lying on it. The layout makes the
    // labels children of the row as they are added, so this has to come after the last addWidget.
    for (QWidget* kind : findChildren<QWidget*>()) kind->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Gives the symbol label its pixmap from the start, fully transparent until the row is chosen.
    setGewaehlt(false);
}

void FundstellenZeile::setGewaehlt(bool gewaehlt) {
    gewaehlt_ = gewaehlt;
    // The symbol keeps its place when not shown, so that all rows align.
    zeichen_->setPixmap(palette::symbol(QStringLiteral("return"), farbe(Marke::akzent, gewaehlt ? 1 : 0), 10));
    update();
}

QString FundstellenZeile::bezeichnung() const {
    return bezeichnung_->text();
}
QString FundstellenZeile::titel() const {
    // The full title, even where the row's width shows it cut off.
    return titel_->text();
}
QString FundstellenZeile::unterzeile() const {
    return unterzeile_ ? unterzeile_->text() : QString();
}

QSize FundstellenZeile::sizeHint() const {
    return layout()->sizeHint();
}
QSize FundstellenZeile::minimumSizeHint() const {
    // Taken from the layout's minimum and not its hint, so that a narrow list can squeeze the row
    // and have its lines cut.
    return layout()->minimumSize();
}

void FundstellenZeile::paintEvent(QPaintEvent*) {
    if (!gewaehlt_) return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    QPainterPath form;
    form.addRoundedRect(QRectF(rect()), zeilenRadius, zeilenRadius);
    maler.fillPath(form, farbe(Marke::akzent, 0.13));
}

FundstellenListe::FundstellenListe(GesetzesModel& model, QWidget* eltern)
    : QWidget(eltern),
      model_(model),
      spalte_(new QVBoxLayout(this)),
      kopf_(randzeile(schrift(10, QFont::DemiBold), 9, 5)),
      zeilenBereich_(new QWidget),
      zeilenSpalte_(new QVBoxLayout(zeilenBereich_)),
      weitere_(randzeile(schrift(10.5), 5, 5)),
      hinweis_(randzeile(schrift(10.5), 4, 8)) {
    QFont k = kopf_->font();
    k.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    kopf_->setFont(k);
    spalte_->setContentsMargins(0, 0, 0, 0);
    spalte_->setSpacing(0);
    zeilenSpalte_->setContentsMargins(0, 0, 0, 0);
    zeilenSpalte_->setSpacing(0);
    spalte_->addWidget(kopf_);
    spalte_->addWidget(zeilenBereich_);
    spalte_->addWidget(weitere_);
    spalte_->addWidget(hinweis_);
    connect(&model_, &GesetzesModel::fundstellenChanged, this, &FundstellenListe::aufbauen);
    connect(&model_, &GesetzesModel::zitatHinweisChanged, this, &FundstellenListe::aufbauen);
    connect(&model_, &GesetzesModel::gewaehlteFundstelleChanged, this, &FundstellenListe::wahlZeigen);
    // The signals report later changes only, so the model's present state is read once here.
    aufbauen();
}

void FundstellenListe::aufbauen() {
    const auto& treffer = model_.fundstellen();
    kopf_->setText(treffer.size() == 1 ? QStringLiteral("Return öffnet")
                                       : QStringLiteral("Return öffnet die gewählte Stelle — ↑ ↓ wählen"));
    // A row may be the sender of the click that emptied the list: it goes once that click is done.
    for (auto* z : zeilen_) {
        // Deletion waits for the event loop, so the old row is hidden and taken out of the layout
        // at once; otherwise it would still stand among the new ones.
        z->hide();
        zeilenSpalte_->removeWidget(z);
        z->deleteLater();
    }
    zeilen_.clear();
    // Row i shows hit i, which wahlZeigen relies on when it compares positions with the model's
    // index.
    for (std::size_t i = 0; i < std::min(treffer.size(), zeilenGrenze); ++i) {
        auto* z = new FundstellenZeile(treffer[i], zeilenBereich_);
        // The row's copy: opening rewrites the list that the index points into.
        connect(z, &QAbstractButton::clicked, this, [this, f = treffer[i]] { model_.oeffneFundstelle(f); });
        zeilenSpalte_->addWidget(z);
        zeilen_.push_back(z);
    }
    // With 20 hits, 14 get rows and this line counts the other 6; with 14 or fewer it is hidden
    // and its text is empty.
    weitere_->setVisible(treffer.size() > zeilenGrenze);
    weitere_->setText(treffer.size() > zeilenGrenze
                          ? QStringLiteral("… und %1 weitere Fassungen").arg(treffer.size() - zeilenGrenze)
                          : QString());
    const auto& hinweis = model_.zitatHinweis();
    hinweis_->setVisible(hinweis.has_value());
    hinweis_->setText(hinweis ? QString::fromStdString(*hinweis) : QString());
    // New rows start out unchosen, so the model's choice has to be applied again after a rebuild.
    wahlZeigen();
}

void FundstellenListe::wahlZeigen() {
    // Compared as int, so that a negative index stays negative and matches no row. An index past
    // the rows shown likewise leaves all of them unmarked.
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        zeilen_[i]->setGewaehlt(static_cast<int>(i) == model_.gewaehlteFundstelle());
}

QString FundstellenListe::kopfzeile() const {
    return kopf_->text();
}
QString FundstellenListe::weitere() const {
    return weitere_->text();
}
QString FundstellenListe::hinweis() const {
    return hinweis_->text();
}

FundstellenKarte::FundstellenKarte(GesetzesModel& model, QWidget* eltern)
    : QWidget(eltern), liste_(new FundstellenListe(model)) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(liste_);
    schattenSetzen(this, 10);
}

void FundstellenKarte::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // A widget paints before its children, so the list appears on top of the card.
    karteZeichnen(maler, rect(), karteRadius);
}

}  // namespace browser::fenster
