/*
 * Builds the four pages of the side panel in a stacked layout and keeps them in step with
 * GesetzesModel. A signal of the model calls one of the private refresh methods, which rereads the
 * model and refills or recolours its own page, whether or not that page is showing; modusWaehlen
 * decides which page is on top. Choosing a row emits gewaehlt and then calls the model, and the
 * panel changes only when the model's signals come back. Lists are refilled whole through
 * Zeilenliste, while the contents page leaves its rows to Verzeichnisbaum.
 */
#include "browser/fenster/seitenleiste.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "browser/fenster/aussehen.h"
#include "browser/fenster/gesetzeszeile.h"
#include "browser/fenster/trefferzeile.h"
#include "browser/fenster/verlaufszeile.h"
#include "browser/fenster/verzeichnisbaum.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace Marke = palette::Marke;

namespace {

// A middle dot with a space after it; the text in front brings its own space, so three hits read
// "Wortsuche · 3".
const QString seitenleistenPunkt = QStringLiteral("\u00B7 ");

// A page's header: title left, the right-hand element at the far end.
QHBoxLayout* seitenKopf(QLabel* titel, QWidget* rechts) {
    // The row has no parent yet. The caller's addLayout ties it and both widgets to the page.
    auto* reihe = new QHBoxLayout;
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(8);
    reihe->addWidget(titel, 0, Qt::AlignVCenter);
    reihe->addStretch(1);
    reihe->addWidget(rechts, 0, Qt::AlignVCenter);
    return reihe;
}

// Hands the new page's column out through `spalte`, so the constructor can reuse one variable for
// page after page. The page has no parent until the stacked layout takes it in.
QWidget* leereSeite(QVBoxLayout*& spalte) {
    auto* seite = new QWidget;
    spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(10);
    return seite;
}


}  // namespace

Zeilenliste::Zeilenliste(int zeilenAbstand, QWidget* eltern) : QScrollArea(eltern), zeilenAbstand_(zeilenAbstand) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    palette::schlankeRollleiste(verticalScrollBar());
    viewport()->setAutoFillBackground(false);
    // Even without rows an inner widget with a layout is set, so the list starts out in the same
    // state that a later empty refill leaves behind.
    fuellen({});
}

// Takes ownership of the rows by placing them in a new inner widget. The former rows go with the
// old one, so pointers got from zeilen() must not be kept across a refill.
void Zeilenliste::fuellen(const std::vector<QWidget*>& zeilen) {
    // setWidget would delete the previous widget on the spot, and with it a row whose click
    // handler may still be running. Taking it out first leaves the deletion to the event loop.
    if (QWidget* alt = takeWidget()) {
        alt->hide();
        alt->setParent(nullptr);
        alt->deleteLater();
    }
    auto* innen = new QWidget;
    auto* spalte = new QVBoxLayout(innen);
    spalte->setContentsMargins(0, 2, 0, 2);
    spalte->setSpacing(zeilenAbstand_);
    for (auto* zeile : zeilen) spalte->addWidget(zeile);
    // Keeps a few rows together at the top instead of spreading them over the height. zeilen()
    // passes over this item because it holds no widget.
    spalte->addStretch(1);
    setWidget(innen);
    // The scroll area fills the widget it is given; the panel behind must show through.
    innen->setAutoFillBackground(false);
    // What it asks for follows the new rows: the page's layout keeps the old answer otherwise, and
    // the popover of recent laws is as tall as that page asks.
    updateGeometry();
}

std::vector<QWidget*> Zeilenliste::zeilen() const {
    std::vector<QWidget*> liste;
    if (!widget()) return liste;
    const auto* spalte = widget()->layout();
    for (int i = 0; i < spalte->count(); ++i)
        if (auto* w = spalte->itemAt(i)->widget()) liste.push_back(w);
    return liste;
}

// Creates the widgets of every page before the first refresh runs, as the refresh methods use
// their labels and lists without a null check. Each leereSeite call points `spalte` at the next
// page, so the order of the blocks matters.
Seitenleiste::Seitenleiste(GesetzesModel& model, std::function<void()> sucheAufheben, QWidget* eltern)
    : QWidget(eltern), model_(model), sucheAufheben_(std::move(sucheAufheben)), seiten_(new QStackedLayout(this)) {
    const QFont kopfSchrift = schrift(12, QFont::DemiBold);
    QVBoxLayout* spalte = nullptr;

    suchSeite_ = leereSeite(spalte);
    suchTitel_ = beschriftung({}, kopfSchrift, Marke::tinteLeise);
    inhaltsverzeichnis_ = textKnopf(QStringLiteral("Inhaltsverzeichnis"), 12);
    // An empty std::function would throw when called, hence the test. The page changes later,
    // through modusWaehlen, once the model reports the new search text.
    connect(inhaltsverzeichnis_, &QPushButton::clicked, this, [this] {
        if (sucheAufheben_) sucheAufheben_();
    });
    spalte->addLayout(seitenKopf(suchTitel_, inhaltsverzeichnis_));
    trefferListe_ = new Zeilenliste(2);
    spalte->addWidget(trefferListe_, 1);

    vorschlagSeite_ = leereSeite(spalte);
    vorschlagTitel_ = beschriftung(QStringLiteral("Gesetz wählen"), kopfSchrift, Marke::tinte);
    vorschlagAnzahl_ = beschriftung({}, schrift(11), Marke::tinteLeise);
    spalte->addLayout(seitenKopf(vorschlagTitel_, vorschlagAnzahl_));
    vorschlagListe_ = new Zeilenliste(1);
    spalte->addWidget(vorschlagListe_, 1);

    verlaufSeite_ = leereSeite(spalte);
    verlaufTitel_ = beschriftung(QStringLiteral("Zuletzt verwendet"), kopfSchrift, Marke::tinte);
    leeren_ = textKnopf(QStringLiteral("Leeren"), 11);
    connect(leeren_, &QPushButton::clicked, &model_, &GesetzesModel::verlaufLeeren);
    spalte->addLayout(seitenKopf(verlaufTitel_, leeren_));
    verlaufListe_ = new Zeilenliste(1);
    spalte->addWidget(verlaufListe_, 1);
    // Stands in for the list while there are no recent laws; verlaufNeu shows one of the two and
    // hides the other.
    verlaufLeer_ = new QWidget;
    {
        auto* leer = new QVBoxLayout(verlaufLeer_);
        leer->setContentsMargins(0, 4, 0, 0);
        leer->setSpacing(6);
        auto* erklaerung = beschriftung(
            QStringLiteral("Hier stehen die Gesetze, die Sie zuletzt benutzt haben – mit der Stelle, an der Sie waren."),
            schrift(12), Marke::tinteLeise);
        erklaerung->setWordWrap(true);
        leer->addWidget(erklaerung);
        leer->addWidget(beschriftung(QStringLiteral("Ein Kürzel oben genügt: 12 ArbGG"), schrift(12), Marke::tinteLeise));
    }
    spalte->addWidget(verlaufLeer_);
    QFont heuteSchrift = schrift(10, QFont::DemiBold);
    heuteSchrift.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    heuteTitel_ = beschriftung(QStringLiteral("Heute gelesen"), heuteSchrift, Marke::tinteLeise);
    heuteTitel_->setContentsMargins(0, 8, 0, 0);
    spalte->addWidget(heuteTitel_);
    // Holds the place in the column: verlaufNeu looks this widget up in the layout and swaps it
    // for the one with the rows.
    heuteZeilen_ = new QWidget;
    spalte->addWidget(heuteZeilen_);
    // With the list hidden this spacer takes the free height and keeps the explanation at the top.
    // With the list showing, the list's stretch factor of 1 wins over the 0 here.
    spalte->addStretch(0);

    inhaltSeite_ = leereSeite(spalte);
    inhaltTitel_ = beschriftung({}, kopfSchrift, Marke::tinte);
    normAnzahl_ = beschriftung({}, schrift(11), Marke::tinteLeise);
    spalte->addLayout(seitenKopf(inhaltTitel_, normAnzahl_));
    hinweis_ = beschriftung(
        QStringLiteral("Kein amtliches Inhaltsverzeichnis – die Normen stehen in der Reihenfolge der Quelle."),
        schrift(11), Marke::tinteLeise);
    hinweis_->setWordWrap(true);
    spalte->addWidget(hinweis_);
    auto* kapsel = new Feldkapsel(8, false);
    auto* kapselReihe = new QHBoxLayout(kapsel);
    kapselReihe->setContentsMargins(10, 5, 10, 5);
    kapselReihe->setSpacing(6);
    kapselReihe->addWidget(symbolBeschriftung(QStringLiteral("line.3.horizontal.decrease"), Marke::tinteLeise, 10));
    filter_ = new QLineEdit;
    schlichteEingabe(filter_, schrift(12), Marke::tinte);
    filter_->setPlaceholderText(QStringLiteral("Filtern"));
    filter_->setText(QString::fromStdString(model_.filter()));
    kapselReihe->addWidget(filter_, 1);
    spalte->addWidget(kapsel);
    baum_ = new Verzeichnisbaum(model_);
    spalte->addWidget(baum_, 1);

    seiten_->addWidget(suchSeite_);
    seiten_->addWidget(vorschlagSeite_);
    seiten_->addWidget(verlaufSeite_);
    seiten_->addWidget(inhaltSeite_);

    // textEdited reports the reader's typing but not setText, so the handler below, which writes
    // the model's filter into the field, does not lead back here.
    connect(filter_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.setFilter(text.toStdString());
        model_.zeilenAktualisieren();
    });
    connect(&model_, &GesetzesModel::filterChanged, this, [this] {
        const QString text = QString::fromStdString(model_.filter());
        // While the reader types, the field already holds this text. Setting it again would throw
        // the cursor to the end, so only a filter changed elsewhere is written.
        if (text != filter_->text()) filter_->setText(text);
    });
    // Each of these three signals can change the answer of modusFuer. They share one member
    // function type, which is what lets them stand in one list.
    for (auto signal : {&GesetzesModel::suchtextChanged, &GesetzesModel::zitatVorschlaegeChanged,
                        &GesetzesModel::zeigtVerlaufChanged})
        connect(&model_, signal, this, &Seitenleiste::modusWaehlen);
    connect(&model_, &GesetzesModel::trefferChanged, this, &Seitenleiste::trefferNeu);
    connect(&model_, &GesetzesModel::sichtbarChanged, this, &Seitenleiste::trefferMarkieren);
    connect(&model_, &GesetzesModel::eintraegeChanged, this, &Seitenleiste::trefferMarkieren);
    connect(&model_, &GesetzesModel::zitatVorschlaegeChanged, this, &Seitenleiste::vorschlaegeNeu);
    connect(&model_, &GesetzesModel::verlaufChanged, this, &Seitenleiste::verlaufNeu);
    // Whether a recent law is drawn as open depends on the law and its source, so a change of
    // either rebuilds the rows just as a changed history does.
    connect(&model_, &GesetzesModel::gesetzChanged, this, &Seitenleiste::verlaufNeu);
    connect(&model_, &GesetzesModel::quelleChanged, this, &Seitenleiste::verlaufNeu);
    connect(&model_, &GesetzesModel::hatInhaltsverzeichnisChanged, this, &Seitenleiste::inhaltKopfNeu);
    connect(&model_, &GesetzesModel::eintraegeChanged, this, &Seitenleiste::inhaltKopfNeu);
    connect(&model_, &GesetzesModel::sichtbareZeilenChanged, this, &Seitenleiste::inhaltKopfNeu);

    // The signals report later changes only; what the model holds already is read here once.
    trefferNeu();
    vorschlaegeNeu();
    verlaufNeu();
    inhaltKopfNeu();
    modusWaehlen();
}

Seitenleiste::Modus Seitenleiste::modusFuer(const GesetzesModel& model) {
    // The recent laws show while the reader asked for them, as the law header's chevron says; a
    // search or suggestions begun later end that request in the model.
    if (model.zeigtVerlauf()) return Modus::verlauf;
    if (model.sucheAktiv()) return Modus::suche;
    if (!model.zitatVorschlaege().empty()) return Modus::vorschlaege;
    return Modus::inhalt;
}

// The switch has no default, so a compiler can warn when a mode is added without a page.
// Modus::inhalt leaves by break to give the function its final return.
QWidget* Seitenleiste::seite(Modus modus) const {
    switch (modus) {
        case Modus::suche: return suchSeite_;
        case Modus::vorschlaege: return vorschlagSeite_;
        case Modus::verlauf: return verlaufSeite_;
        case Modus::inhalt: break;
    }
    return inhaltSeite_;
}

// Goes by modus_, the mode last applied, and does not ask the model again, so the title belongs to
// the page on top.
QLabel* Seitenleiste::titel() const {
    switch (modus_) {
        case Modus::suche: return suchTitel_;
        case Modus::vorschlaege: return vorschlagTitel_;
        case Modus::verlauf: return verlaufTitel_;
        case Modus::inhalt: break;
    }
    return inhaltTitel_;
}

QWidget* Seitenleiste::kopfRechts() const {
    switch (modus_) {
        case Modus::suche: return inhaltsverzeichnis_;
        case Modus::vorschlaege: return vorschlagAnzahl_;
        case Modus::verlauf: return leeren_;
        case Modus::inhalt: break;
    }
    return normAnzahl_;
}

// The contents mode yields an empty list, because its tree paints its rows and has no widget for
// each.
std::vector<QWidget*> Seitenleiste::zeilen() const {
    switch (modus_) {
        case Modus::suche: return trefferListe_->zeilen();
        case Modus::vorschlaege: return vorschlagListe_->zeilen();
        case Modus::verlauf: {
            auto liste = verlaufListe_->zeilen();
            // Direct children only: a search through all levels would return the labels inside
            // each row as well.
            for (auto* zeile : heuteZeilen_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) liste.push_back(zeile);
            return liste;
        }
        case Modus::inhalt: break;
    }
    return {};
}

void Seitenleiste::modusWaehlen() {
    modus_ = modusFuer(model_);
    seiten_->setCurrentWidget(seite(modus_));
}

void Seitenleiste::trefferNeu() {
    const auto& treffer = model_.treffer();
    suchTitel_->setText(treffer.empty() ? QStringLiteral("Wortsuche: kein Treffer")
                                        : QStringLiteral("Wortsuche ") + seitenleistenPunkt + QString::number(treffer.size()));
    // Remembered as the state the new rows are built with; trefferMarkieren compares against it to
    // see whether the mark has moved.
    markierterParagraph_ = model_.sichtbarerParagraph();
    const QString begriff = QString::fromStdString(model_.suchtext());
    std::vector<QWidget*> zeilen;
    zeilen.reserve(treffer.size());
    for (const auto& t : treffer) {
        const bool markiert = markierterParagraph_ && *markierterParagraph_ == t.paragraph;
        // The hit is captured by value, since the vector it comes from belongs to the model and
        // may be replaced before the row is clicked.
        auto waehlen = [this, t] {
            emit gewaehlt();
            // Comes before the jump, while the model still stands at the old place.
            model_.merkeStelle();
            model_.springeZuParagraph(t);
        };
        zeilen.push_back(new Trefferzeile(t, markiert, std::move(waehlen), begriff));
    }
    trefferListe_->fuellen(zeilen);
}

// Moves the mark on the existing rows, which keeps the scroll position that a refill would lose.
// An unchanged paragraph returns at once, which matters because two signals lead here. With no
// visible paragraph the mark is taken off every row.
void Seitenleiste::trefferMarkieren() {
    if (model_.treffer().empty() || model_.sichtbarerParagraph() == markierterParagraph_) return;
    markierterParagraph_ = model_.sichtbarerParagraph();
    for (auto* w : trefferListe_->zeilen())
        if (auto* zeile = qobject_cast<Trefferzeile*>(w))
            zeile->setGewaehlt(markierterParagraph_ && *markierterParagraph_ == zeile->paragraph());
}

void Seitenleiste::vorschlaegeNeu() {
    const auto& vorschlaege = model_.zitatVorschlaege();
    vorschlagAnzahl_->setText(QString::number(vorschlaege.size()));
    std::vector<QWidget*> zeilen;
    // As with the hits, the row keeps its own copy of the law, independent of the model's list.
    for (const auto& g : vorschlaege)
        zeilen.push_back(new Gesetzeszeile(g, [this, g] {
            emit gewaehlt();
            model_.oeffneVorschlag(g);
        }));
    vorschlagListe_->fuellen(zeilen);
}

void Seitenleiste::verlaufNeu() {
    const auto& verlauf = model_.verlauf();
    // One reading of the clock serves all rows, so their ages are measured from the same instant.
    // The texts then stand until this method runs again.
    const auto jetzt = std::chrono::system_clock::now();
    const auto zeile = [&](const library::Verlauf::Eintrag& e) {
        // Both have to match: the same abbreviation from another source is not the open law.
        const bool offen = e.gesetz == model_.gesetz() && e.quelle == model_.quelle();
        return new Verlaufszeile(e, offen, jetzt, [this, e] {
            emit gewaehlt();
            model_.oeffneVerlaufseintrag(e);
        });
    };
    std::vector<QWidget*> zeilen;
    for (const auto& e : verlauf.eintraege) zeilen.push_back(zeile(e));
    verlaufListe_->fuellen(zeilen);
    const bool leer = verlauf.eintraege.empty();
    leeren_->setVisible(!leer);
    verlaufListe_->setVisible(!leer);
    verlaufLeer_->setVisible(leer);

    // Today's rows stand directly in the page's column, 10 apart, outside the scroll view.
    auto* alt = heuteZeilen_;
    // A row in the old widget may be the one whose click led here, so that widget is hidden and
    // unparented below and deleted by the event loop.
    heuteZeilen_ = new QWidget;
    auto* heute = new QVBoxLayout(heuteZeilen_);
    heute->setContentsMargins(0, 0, 0, 0);
    heute->setSpacing(10);
    for (const auto& e : verlauf.heuteGelesen) heute->addWidget(zeile(e));
    // replaceWidget returns the old layout item, which then belongs to the caller. Deleting it
    // frees the item alone; `alt` lives on until its own deletion.
    delete verlaufSeite_->layout()->replaceWidget(alt, heuteZeilen_);
    alt->hide();
    alt->setParent(nullptr);
    alt->deleteLater();
    heuteTitel_->setVisible(!verlauf.heuteGelesen.empty());
    // Comes after the replacement, which gives the widget its parent. A widget without one would
    // open as a window of its own when made visible.
    heuteZeilen_->setVisible(!verlauf.heuteGelesen.empty());
}

void Seitenleiste::inhaltKopfNeu() {
    const bool amtlich = model_.hatInhaltsverzeichnis();
    inhaltTitel_->setText(amtlich ? QStringLiteral("Inhalt") : QStringLiteral("Normen"));
    // Only an empty optional falls back to the law's total. A filter count of 0 is a value and
    // shows as 0.
    normAnzahl_->setText(normanzahlText(model_.gefilterteNormAnzahl().value_or(model_.normAnzahl())));
    // A law the library lacks has no norms whose order the note could explain.
    hinweis_->setVisible(!amtlich && model_.normAnzahl() > 0);
}

}  // namespace browser::fenster
