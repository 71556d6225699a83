/*
 * Builds the settings window as one scrolling column of sections and keeps it in step with
 * EinstellungenModel. A user's action calls a setter of the model and often a second call that
 * stores; the model's signals lead to aktualisieren(), which writes the whole state back into the
 * controls. The constructor therefore builds the sections first, then connects the signals, then
 * fills the controls once. While the view is shown, a timer keeps asking the model about the
 * screen recording permission. Cards and column let the stage painted by the view show through.
 */
#include "app/einstellungen/einstellungen_ansicht.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "app/einstellungen/einstellungen_stil.h"
#include "library/rechtskreis.h"
#include "palette/buehne.h"
#include "palette/marke.h"
#include "palette/aussehen.h"
#include "palette/auswahlkapsel.h"
#include "palette/schalter.h"

namespace app::einstellungen {

using palette::Schalter;

namespace {

// The rows of a section on a rounded, lighter surface.
class EinstellungenKarte : public QWidget {
public:
    explicit EinstellungenKarte(QWidget* eltern) : QWidget(eltern) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        // Asked at each paint, so the card follows a change of the widget's palette. Before a
        // double colon only namespaces and types are looked up, which is why palette:: names the
        // namespace although QWidget has a member palette().
        const auto e = palette::erscheinungVon(palette());
        QColor grund = palette::Marke::karte.aufloesen(e);
        grund.setAlphaF(0.82F);
        QPainterPath pfad;
        pfad.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
        maler.fillPath(pfad, grund);
        maler.setPen(QPen(palette::Marke::kontur.aufloesen(e), 1));
        maler.drawPath(pfad);
    }
};

// A wrapper holds the 1 high line, so the side margins belong to the separator and hiding the
// wrapper removes both. The line is a bare widget and shows its colour only because
// autoFillBackground is on.
QWidget* einstellungenTrenner() {
    auto* huelle = new QWidget;
    huelle->setObjectName(QStringLiteral("trenner"));
    auto* layout = new QHBoxLayout(huelle);
    layout->setContentsMargins(stil::zeileRandH, 0, stil::zeileRandH, 0);
    auto* linie = new QWidget;
    linie->setFixedHeight(1);
    linie->setAutoFillBackground(true);
    QPalette p = linie->palette();
    p.setColor(QPalette::Window, palette::Marke::linie.aufloesen(palette::aktuelleErscheinung()));
    linie->setPalette(p);
    layout->addWidget(linie);
    return huelle;
}

// The label takes the spare width, which pushes the control to the right edge. steuerung may be
// null for a row that only informs, as in gesetze().
QWidget* einstellungenZeile(QWidget* beschriftung, QWidget* steuerung) {
    auto* zeile = new QWidget;
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(stil::zeileRandH, stil::zeileRandV, stil::zeileRandH, stil::zeileRandV);
    layout->setSpacing(16);
    layout->addWidget(beschriftung, 1);
    if (steuerung) layout->addWidget(steuerung, 0, Qt::AlignVCenter);
    return zeile;
}

QPushButton* einstellungenKnopf(const QString& titel) {
    auto* knopf = new QPushButton(titel);
    knopf->setFont(stil::schrift(13, QFont::Normal));
    palette::kapselKnopf(knopf);
    return knopf;
}

QPixmap freigabeZeichen(bool erteilt) {
    const qreal faktor = qApp ? qApp->devicePixelRatio() : 1.0;
    // Sized in device pixels and then given the ratio, so the drawing below stays in units of 18
    // by 18: at a ratio of 2 the image has 36 by 36 pixels.
    QPixmap bild(QSize(18, 18) * faktor);
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(stil::farbe(erteilt ? stil::Farbrolle::erfolg : stil::Farbrolle::warnung));
    maler.drawEllipse(QRectF(0.5, 0.5, 17, 17));
    maler.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (erteilt) {
        const QPointF haken[] = {{5, 9.5}, {8, 12.5}, {13, 6}};
        maler.drawPolyline(haken, 3);
    } else {
        maler.drawLine(QPointF(9, 4.5), QPointF(9, 10.5));
        // With a round cap a point becomes a dot as wide as the pen, the foot of the exclamation
        // mark.
        maler.drawPoint(QPointF(9, 13.5));
    }
    return bild;
}

// Slider steps of 0.05 s counted from 0.25 s: 0.25 is step 0, 0.55 step 6 and 1.2 step 19.
// Rounding is needed because the division can land just below the whole number.
int haltedauerStufe(double sekunden) {
    return static_cast<int>(std::lround((sekunden - 0.25) / 0.05));
}
// Exact hundredths, so that the stored value is 0.55 and not a neighbour of it.
double haltedauerVonStufe(int stufe) {
    return (25 + 5 * stufe) / 100.0;
}

}  // namespace

// Stacks a heading over a card with the given rows, top to bottom. Adding the rows to the layout
// makes the card their parent, so they live and die with the section; separators are ordinary rows
// that the caller puts between. The object name keeps the name as written, while the heading shows
// it in capitals.
QWidget* EinstellungenAnsicht::abschnitt(const QString& name, const std::vector<QWidget*>& zeilen, QWidget* eltern) {
    auto* abschnitt = new QWidget(eltern);
    abschnitt->setObjectName(QStringLiteral("abschnitt:") + name);
    auto* layout = new QVBoxLayout(abschnitt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);
    auto* kopf = new QLabel(name.toUpper(), abschnitt);
    kopf->setObjectName(QStringLiteral("ueberschrift"));
    QFont f = stil::schrift(10, QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    kopf->setFont(f);
    stil::faerben(*kopf, stil::Farbrolle::akzent);
    kopf->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(kopf);
    auto* karte = new EinstellungenKarte(abschnitt);
    auto* kartenLayout = new QVBoxLayout(karte);
    kartenLayout->setContentsMargins(0, 0, 0, 0);
    kartenLayout->setSpacing(0);
    for (QWidget* zeile : zeilen) kartenLayout->addWidget(zeile);
    layout->addWidget(karte);
    return abschnitt;
}

// With erklaerung given, the caller gets the lower label to fill later, and it stays visible even
// if text is empty now; without it, an empty text hides the label and leaves the title alone. The
// label still belongs to the returned column.
QWidget* EinstellungenAnsicht::beschriftung(const QString& titel, const QString& text, QLabel** erklaerung) {
    auto* spalte = new QWidget;
    auto* layout = new QVBoxLayout(spalte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto* kopf = new QLabel(titel, spalte);
    kopf->setObjectName(QStringLiteral("titel"));
    kopf->setFont(stil::schrift(13, QFont::Medium));
    stil::faerben(*kopf, stil::Farbrolle::tinte);
    layout->addWidget(kopf);
    auto* zusatz = new QLabel(text, spalte);
    zusatz->setObjectName(QStringLiteral("erklaerung"));
    zusatz->setFont(stil::schrift(11, QFont::Normal));
    zusatz->setWordWrap(true);
    stil::faerben(*zusatz, stil::Farbrolle::leise);
    zusatz->setVisible(!text.isEmpty() || erklaerung);
    layout->addWidget(zusatz);
    if (erklaerung) *erklaerung = zusatz;
    return spalte;
}

// model is kept by reference and captured by the rows' callbacks, so it must outlive the view.
EinstellungenAnsicht::EinstellungenAnsicht(EinstellungenModel& model, Aufnahmegriffe griffe, QWidget* eltern)
    : QWidget(eltern), model_(model) {
    setFixedSize(breite, hoehe);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    auto* rollbereich = new QScrollArea(this);
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setWidgetResizable(true);
    rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollbereich->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rollbereich->setAttribute(Qt::WA_TranslucentBackground);
    rollbereich->viewport()->setAutoFillBackground(false);
    palette::schlankeRollleiste(rollbereich->verticalScrollBar());
    aussen->addWidget(rollbereich);

    auto* spalte = new QWidget;
    spalte->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(spalte);
    layout->setContentsMargins(36, 40, 36, 30);
    layout->setSpacing(22);
    auto* titel = new QLabel(QStringLiteral("Einstellungen"), spalte);
    titel->setFont(stil::schrift(28, QFont::DemiBold));
    stil::faerben(*titel, stil::Farbrolle::tinte);
    titel->setContentsMargins(0, 0, 0, 2);
    layout->addWidget(titel);
    // The sections stand in the order of these calls. aktualisieren() writes through the members
    // they set, nearly all without a null check, so leaving a section out means adapting it too.
    layout->addWidget(aufrufen(griffe));
    layout->addWidget(berechtigung());
    layout->addWidget(recht());
    layout->addWidget(gesetze());
    layout->addWidget(start());
    layout->addWidget(diagnose());
    layout->addWidget(ueber());
    layout->addStretch(1);
    rollbereich->setWidget(spalte);
    // The scroll area fills what it holds; the stage behind must show through.
    spalte->setAutoFillBackground(false);
    spalte->setObjectName(QStringLiteral("spalte"));

    // Only prepared here; showEvent() starts it and hideEvent() stops it.
    freigabeTimer_.setInterval(freigabeIntervallMs);
    connect(&freigabeTimer_, &QTimer::timeout, this, [this] { freigabeBeobachten(); });
    // Any of these signals refreshes the whole view. A new setting needs its signal here and its
    // line in aktualisieren(); the loop works only as long as the signals share one parameter
    // list.
    for (auto signal : {&EinstellungenModel::scannerGeaendert, &EinstellungenModel::zwischenablageGeaendert,
                        &EinstellungenModel::wahltasteAnGeaendert, &EinstellungenModel::haltedauerGeaendert,
                        &EinstellungenModel::heimatGeaendert, &EinstellungenModel::gemerkteGeaendert,
                        &EinstellungenModel::beimAnmeldenGeaendert, &EinstellungenModel::anmeldeFehlerGeaendert,
                        &EinstellungenModel::spotlightGeaendert, &EinstellungenModel::freigegebenGeaendert})
        connect(&model_, signal, this, [this] { aktualisieren(); });
    aktualisieren();
}

// The two recorders know each other's name and shortcut as Nachbar, so neither accepts the
// combination the other holds. Their callbacks read the model anew each time, which lets a change
// of one count at once for the other.
QWidget* EinstellungenAnsicht::aufrufen(const Aufnahmegriffe& griffe) {
    auto* m = &model_;
    const QString lupeName = QStringLiteral("Lupe ein- und ausblenden");
    const QString ablageName = QStringLiteral("Zwischenablage nachschlagen");
    lupe_ = new BefehlAufnehmer(
        lupeName, [m] { return m->scanner(); }, [m](const scanner::Kurzbefehl& k) { m->setScanner(k); },
        [m] { m->kurzbefehleSichern(); }, griffe.lupe, {ablageName, [m] { return m->zwischenablage(); }});
    lupe_->setObjectName(QStringLiteral("lupeAufnehmer"));
    ablage_ = new BefehlAufnehmer(
        ablageName, [m] { return m->zwischenablage(); }, [m](const scanner::Kurzbefehl& k) { m->setZwischenablage(k); },
        [m] { m->kurzbefehleSichern(); }, griffe.zwischenablage, {lupeName, [m] { return m->scanner(); }});
    ablage_->setObjectName(QStringLiteral("ablageAufnehmer"));

    wahltaste_ = new Schalter(QStringLiteral("Alt-Taste gedrückt halten"));
    wahltaste_->setObjectName(QStringLiteral("wahltasteSchalter"));
    // clicked and not a signal of changed state: aktualisieren() setting the switch must not write
    // to the model.
    connect(wahltaste_, &Schalter::clicked, this, [this](bool an) {
        model_.setWahltasteAn(an);
        model_.wahltasteSichern();
    });
    auto* wahltasteZeile = einstellungenZeile(
        beschriftung(QStringLiteral("Alt-Taste gedrückt halten"),
                     QStringLiteral("Alt allein halten blendet die Lupe ein, Alt antippen blendet sie aus")),
        wahltaste_);

    auto* regler = new QWidget;
    auto* reglerLayout = new QHBoxLayout(regler);
    reglerLayout->setContentsMargins(0, 0, 0, 0);
    reglerLayout->setSpacing(10);
    haltedauer_ = new QSlider(Qt::Horizontal);
    haltedauer_->setObjectName(QStringLiteral("haltedauerRegler"));
    haltedauer_->setRange(0, haltedauerStufe(1.2));
    haltedauer_->setSingleStep(1);
    haltedauer_->setPageStep(1);
    haltedauer_->setFixedWidth(130);
    haltedauer_->setAccessibleName(QStringLiteral("Haltedauer"));
    palette::schlankerRegler(haltedauer_);
    connect(haltedauer_, &QSlider::valueChanged, this, [this](int stufe) {
        // valueChanged also fires when aktualisieren() moves the slider. Without this guard a
        // stored 0.57 s, shown as step 6, would be overwritten with 0.55 s just by opening the
        // window.
        if (schreibtModell_) return;
        const double wert = haltedauerVonStufe(stufe);
        // An unchanged value is not stored again; comparing doubles exactly works here because a
        // step yields the same double each time.
        if (wert == model_.haltedauer()) return;
        model_.setHaltedauer(wert);
        model_.wahltasteSichern();
    });
    haltedauerWert_ = new QLabel;
    haltedauerWert_->setObjectName(QStringLiteral("haltedauerWert"));
    haltedauerWert_->setFont(stil::schrift(12, QFont::Normal));
    stil::faerben(*haltedauerWert_, stil::Farbrolle::tinte);
    // A fixed width keeps the slider in place while the digits change.
    haltedauerWert_->setFixedWidth(48);
    haltedauerWert_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reglerLayout->addWidget(haltedauer_);
    reglerLayout->addWidget(haltedauerWert_);
    haltedauerZeile_ = einstellungenZeile(
        beschriftung(
            QStringLiteral("Haltedauer"),
            QStringLiteral("Kürzer reagiert schneller, länger verwechselt sich seltener mit Alt-Kürzeln wie Alt+Tab")),
        regler);
    haltedauerZeile_->setObjectName(QStringLiteral("haltedauerZeile"));
    // Kept as a member like the row itself, because both vanish together when holding the Alt key
    // is switched off.
    haltedauerTrenner_ = einstellungenTrenner();

    return abschnitt(QStringLiteral("Aufrufen"),
                     {lupe_, einstellungenTrenner(), ablage_, einstellungenTrenner(), wahltasteZeile,
                      haltedauerTrenner_, haltedauerZeile_},
                     nullptr);
}

QWidget* EinstellungenAnsicht::berechtigung() {
    auto* steuerung = new QWidget;
    auto* layout = new QHBoxLayout(steuerung);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    freigabeSymbol_ = new QLabel;
    freigabeSymbol_->setObjectName(QStringLiteral("freigabeSymbol"));
    freigabeSymbol_->setFixedSize(18, 18);
    layout->addWidget(freigabeSymbol_);
    // Only a desktop with a page to grant the permission on gets a button that leads there.
    if (model_.erlaubnis().hatEinstellungsseite()) {
        // Built without a title, which depends on the permission and comes from aktualisieren().
        // Without such a page no button is made, and aktualisieren() tests the pointer for that.
        freigabeKnopf_ = einstellungenKnopf({});
        freigabeKnopf_->setObjectName(QStringLiteral("freigabeKnopf"));
        connect(freigabeKnopf_, &QPushButton::clicked, this, [this] { model_.freigabeSeiteOeffnen(); });
        layout->addWidget(freigabeKnopf_);
    }
    auto* zeile = einstellungenZeile(beschriftung(QStringLiteral("Bildschirmaufnahme"), {}, &freigabeText_), steuerung);
    return abschnitt(QStringLiteral("Berechtigung"), {zeile}, nullptr);
}

QWidget* EinstellungenAnsicht::recht() {
    heimat_ = new palette::Auswahlkapsel;
    heimat_->setObjectName(QStringLiteral("heimatAuswahl"));
    heimat_->setFixedWidth(190);
    heimat_->setAccessibleName(QStringLiteral("Landesrecht bevorzugen"));
    // The first entry carries no code and stands for no preference. The separator takes index 1,
    // so the states begin at index 2; selection goes by the code in the item data, not by index.
    heimat_->addItem(QStringLiteral("Kein Land"), QString());
    heimat_->insertSeparator(1);
    for (const auto& land : library::Rechtskreis::laender())
        heimat_->addItem(QString::fromStdString(land.name()), QString::fromStdString(land.code()));
    // activated fires for the user's choice only, not for setCurrentIndex() in aktualisieren(). An
    // entry without code clears the preference; the others are turned back into a Rechtskreis.
    connect(heimat_, &QComboBox::activated, this, [this](int index) {
        const std::string code = heimat_->itemData(index).toString().toStdString();
        model_.setHeimat(code.empty() ? std::nullopt : library::Rechtskreis::ausCode(code));
        model_.heimatSichern();
    });
    auto* heimatZeile = einstellungenZeile(
        beschriftung(
            QStringLiteral("Landesrecht bevorzugen"),
            QStringLiteral("Bundesrecht steht vorn; bei Kürzeln, die mehrere Länder haben, dieses Land zuerst")),
        heimat_);

    auto* verwerfen = einstellungenKnopf(QStringLiteral("Verwerfen"));
    verwerfen->setObjectName(QStringLiteral("verwerfenKnopf"));
    connect(verwerfen, &QPushButton::clicked, this, [this] { model_.gemerkteVerwerfen(); });
    // The text holds a count and is written by aktualisieren(), which also hides the row and its
    // separator while the count is 0.
    gemerkteZeile_ =
        einstellungenZeile(beschriftung(QStringLiteral("Gemerkte Auswahl"), {}, &gemerkteText_), verwerfen);
    gemerkteZeile_->setObjectName(QStringLiteral("gemerkteZeile"));
    gemerkteTrenner_ = einstellungenTrenner();
    return abschnitt(QStringLiteral("Recht"), {heimatZeile, gemerkteTrenner_, gemerkteZeile_}, nullptr);
}

QWidget* EinstellungenAnsicht::gesetze() {
    // Read once, when the window is built: the library changes only with a new start.
    const auto stand = model_.bestand();
    // stand may be empty; then the row says that nothing is given and *stand is not touched.
    auto* standZeile =
        einstellungenZeile(beschriftung(stand ? QString::fromStdString("Stand " + model_.bestandsmonat())
                                              : QStringLiteral("Gesetzesstand"),
                                        stand ? QString::fromStdString(EinstellungenModel::gesetzeText(*stand))
                                              : QStringLiteral("Nicht angegeben")),
                           nullptr);
    standZeile->setObjectName(QStringLiteral("gesetzeZeile"));
    spotlight_ = new Schalter(QStringLiteral("In der Desktop-Suche"));
    spotlight_->setObjectName(QStringLiteral("spotlightSchalter"));
    connect(spotlight_, &Schalter::clicked, this, [this](bool an) {
        model_.setSpotlight(an);
        model_.spotlightSichern();
    });
    auto* sucheZeile = einstellungenZeile(
        beschriftung(
            QStringLiteral("In der Desktop-Suche"),
            QStringLiteral("„823 bgb“ in der Desktop-Suche führt zur Norm. Die Normen erscheinen dann auch bei "
                           "alltäglichen Suchen; das Anmelden dauert wenige Sekunden")),
        spotlight_);
    return abschnitt(QStringLiteral("Gesetze"), {standZeile, einstellungenTrenner(), sucheZeile}, nullptr);
}

QWidget* EinstellungenAnsicht::start() {
    anmelden_ = new Schalter(QStringLiteral("Beim Anmelden starten"));
    anmelden_->setObjectName(QStringLiteral("anmeldenSchalter"));
    // Only the user's click stores: the switch returning to the real state after a failure must
    // not undo the message that explains it.
    connect(anmelden_, &Schalter::clicked, this, [this](bool an) {
        model_.setBeimAnmelden(an);
        model_.anmeldenSichern();
    });
    auto* zeile =
        einstellungenZeile(beschriftung(QStringLiteral("Beim Anmelden starten"), {}, &anmeldenText_), anmelden_);
    return abschnitt(QStringLiteral("Start"), {zeile}, nullptr);
}

// The row shows no state of the model, so aktualisieren() has nothing to do for it.
QWidget* EinstellungenAnsicht::diagnose() {
    auto* knopf = einstellungenKnopf(QStringLiteral("Im Dateimanager zeigen"));
    knopf->setObjectName(QStringLiteral("berichteKnopf"));
    connect(knopf, &QPushButton::clicked, this, [this] { model_.berichtsordnerZeigen(); });
    auto* zeile =
        einstellungenZeile(beschriftung(QStringLiteral("Fehlerberichte"),
                                        QStringLiteral("Der Ordner, in dem „Falsches Ergebnis melden“ ablegt")),
                           knopf);
    return abschnitt(QStringLiteral("Diagnose"), {zeile}, nullptr);
}

// Closes the column without a heading or card, unlike the other sections. The picture is skipped
// when the application has no window icon, and the text then starts at the left edge.
QWidget* EinstellungenAnsicht::ueber() {
    auto* block = new QWidget;
    auto* layout = new QHBoxLayout(block);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(14);
    const QIcon symbol = QApplication::windowIcon();
    if (!symbol.isNull()) {
        auto* bild = new QLabel;
        bild->setPixmap(symbol.pixmap(42, 42));
        bild->setFixedSize(42, 42);
        layout->addWidget(bild);
    }
    auto* texte = new QVBoxLayout;
    texte->setSpacing(2);
    auto* name = new QLabel(QString::fromStdString(EinstellungenModel::version()));
    name->setObjectName(QStringLiteral("version"));
    name->setFont(stil::schrift(13, QFont::DemiBold));
    stil::faerben(*name, stil::Farbrolle::tinte);
    auto* zweck = new QLabel(QStringLiteral("Schlägt deutsche Gesetzesnormen direkt vom Bildschirm nach."));
    zweck->setFont(stil::schrift(11, QFont::Normal));
    stil::faerben(*zweck, stil::Farbrolle::leise);
    texte->addWidget(name);
    texte->addWidget(zweck);
    layout->addLayout(texte, 1);
    return block;
}

// Writes the model's whole state into the controls and can run any number of times.
// schreibtModell_ is up all the while, so an early return in between would leave the slider unable
// to store.
void EinstellungenAnsicht::aktualisieren() {
    schreibtModell_ = true;
    lupe_->anzeigen();
    ablage_->anzeigen();
    wahltaste_->setChecked(model_.wahltasteAn());
    // The hold time means something only while holding the Alt key is on, so its row and separator
    // show only then.
    haltedauerZeile_->setVisible(model_.wahltasteAn());
    haltedauerTrenner_->setVisible(model_.wahltasteAn());
    haltedauer_->setValue(haltedauerStufe(model_.haltedauer()));
    haltedauerWert_->setText(QString::fromStdString(EinstellungenModel::haltedauerText(model_.haltedauer())));

    const bool erteilt = model_.freigegeben();
    freigabeText_->setText(erteilt ? QStringLiteral("Erteilt – die Lupe kann den Ausschnitt lesen")
                                   : QStringLiteral("Fehlt. Ohne sie bleibt die Lupe leer."));
    freigabeSymbol_->setPixmap(freigabeZeichen(erteilt));
    freigabeSymbol_->setAccessibleName(erteilt ? QStringLiteral("Erteilt") : QStringLiteral("Fehlt"));
    if (freigabeKnopf_) freigabeKnopf_->setText(erteilt ? QStringLiteral("Ändern") : QStringLiteral("Freigeben"));

    const QString code = model_.heimat() ? QString::fromStdString(model_.heimat()->code()) : QString();
    // findData() answers -1 for a code that is not in the list; max() turns that into 0, the entry
    // for no state.
    heimat_->setCurrentIndex(std::max(0, heimat_->findData(code)));
    gemerkteZeile_->setVisible(model_.gemerkte() >= 1);
    gemerkteTrenner_->setVisible(model_.gemerkte() >= 1);
    gemerkteText_->setText(QString::number(model_.gemerkte()) +
                           QStringLiteral(" Kürzel, bei denen du im Ergebnisfenster ein anderes Land gewählt hast"));

    spotlight_->setChecked(model_.spotlight());
    anmelden_->setChecked(model_.beimAnmelden());
    // An error takes the place of the usual explanation for as long as the model holds one.
    anmeldenText_->setText(model_.anmeldeFehler() ? QString::fromStdString(*model_.anmeldeFehler())
                                                  : QStringLiteral("Tessaluma liegt dann gleich im Infobereich"));
    schreibtModell_ = false;
}

// The result comes back through the model's freigegebenGeaendert signal and aktualisieren(), so no
// control is touched here.
void EinstellungenAnsicht::freigabeBeobachten() {
    model_.freigabePruefen();
}

void EinstellungenAnsicht::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // The first check at once, so that a permission granted meanwhile shows as the window opens.
    freigabeBeobachten();
    freigabeTimer_.start();
}

void EinstellungenAnsicht::hideEvent(QHideEvent* ereignis) {
    // No polling while the window is hidden; showEvent() checks at once on return.
    freigabeTimer_.stop();
    QWidget::hideEvent(ereignis);
}

void EinstellungenAnsicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // The scroll area's viewport and the column do not fill their background, so this one painting
    // shows across the view.
    palette::buehneZeichnen(maler, QRectF(rect()), palette::erscheinungVon(palette()));
}

}  // namespace app::einstellungen
