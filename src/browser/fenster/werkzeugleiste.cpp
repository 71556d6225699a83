/*
 * Builds the toolbar's widgets once and deals them out to one row or to several, without ever
 * recreating them. The Werkzeugleiste constructor connects the pieces to the model, runs both
 * refresh methods and lays out the rows; after that setSchmal runs the layout again on a change.
 * The model is the state they share: clicks call into it, and its signals bring navigationNeu,
 * hinweisNeu and the chip strip's neu back to read it afresh. The strip has no layout of its own:
 * neu replaces its chips and einpassen places as many as the width holds.
 */
#include "browser/fenster/werkzeugleiste.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "browser/fenster/gesetz_kopf.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace Marke = palette::Marke;

namespace {

// Padding on each side of a chip. sizeHint counts it twice, paintEvent starts drawing at the left
// one, so both must use the same values.
constexpr int chipWaagrecht = 9;
constexpr int chipSenkrecht = 6;
constexpr int linkGroesse = 9;
constexpr int linkLuecke = 4;
constexpr double leereStapelDeckkraft = 0.45;

QFont chipSchrift() {
    return schrift(11.5, QFont::DemiBold);
}

// The table-of-contents button: its title, then the symbol, as far apart as symbol and title of
// the header button beside it. The style's own gap between text and icon is next to none.
class VerzeichnisKnopfMitSymbol : public QPushButton {
public:
    static constexpr int luecke = 8;
    static constexpr int rand = 2;
    static constexpr int symbolGroesse = 12;

    VerzeichnisKnopfMitSymbol() {
        setFlat(true);
        setFont(schrift(12));
        setIcon(QIcon(palette::symbol(QStringLiteral("sidebar.left"), farbe(Marke::tinte), symbolGroesse)));
        setIconSize(QSize(symbolGroesse, symbolGroesse));
        setCursor(Qt::PointingHandCursor);
    }

    // Must add up the same parts that paintEvent draws: a title 40 wide gives 40 + 8 + 12 + 2 * 2
    // = 64.
    QSize sizeHint() const override {
        const int breite = fontMetrics().horizontalAdvance(text()) + luecke + symbolGroesse;
        return {breite + 2 * rand, std::max(fontMetrics().height(), symbolGroesse) + 2 * rand};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        const QRect innen = rect().adjusted(rand, rand, -rand, -rand);
        const int textBreite = fontMetrics().horizontalAdvance(text());
        // Centres title and symbol as one block. When the button is too narrow the max keeps the
        // block at the left edge, so that the title's start stays visible.
        const int x = innen.left() + std::max(0, (innen.width() - textBreite - luecke - symbolGroesse) / 2);
        maler.setFont(font());
        maler.setPen(farbe(Marke::tinte));
        maler.drawText(QRect(x, innen.top(), textBreite, innen.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        // The + 1 makes up for QRect::center rounding down on even heights: with an inner height
        // of 16 from y = 2 the centre is 9, so the symbol covers 4 to 15 and leaves 2 above and
        // below.
        icon().paint(&maler, QRect(x + textBreite + luecke, innen.center().y() - symbolGroesse / 2 + 1, symbolGroesse,
                                   symbolGroesse));
    }
};

// The button comes without a parent; the layout it is added to supplies one. The symbol's name is
// kept as a property because navigationsKnopfSetzen draws the picture anew in another colour on
// each change.
QToolButton* navigationsKnopf(const QString& symbolName, const QString& hilfe) {
    auto* knopf = new QToolButton;
    knopf->setAutoRaise(true);
    knopf->setFixedSize(34, 34);
    knopf->setIconSize(QSize(13, 13));
    knopf->setToolTip(hilfe);
    knopf->setProperty("symbolName", symbolName);
    knopf->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    knopf->setGraphicsEffect(new QGraphicsOpacityEffect(knopf));
    return knopf;
}

// Takes only buttons made by navigationsKnopf: it reads their symbolName property and casts their
// graphics effect unchecked. With nothing to go to, the button is disabled, drawn in the quieter
// tone and also faded to 0.45.
void navigationsKnopfSetzen(QToolButton* knopf, bool moeglich) {
    knopf->setEnabled(moeglich);
    const QString name = knopf->property("symbolName").toString();
    const QPixmap bild = palette::symbol(name, farbe(moeglich ? Marke::tinte : Marke::tinteLeise), 13);
    QIcon symbol;
    // The disabled state shows the same dimmed picture instead of the style's grey.
    symbol.addPixmap(bild, QIcon::Normal);
    symbol.addPixmap(bild, QIcon::Disabled);
    knopf->setIcon(symbol);
    static_cast<QGraphicsOpacityEffect*>(knopf->graphicsEffect())->setOpacity(moeglich ? 1.0 : leereStapelDeckkraft);
}

// Deleting a widget's layout item leaves the widget alone, but a stretch is nothing more than its
// item. Without this step each rearrangement would add further stretches to the row.
void reiheLeeren(QBoxLayout* reihe) {
    // Only the layout items go; the widgets stay for the next arrangement.
    while (QLayoutItem* teil = reihe->takeAt(0)) delete teil;
}

}  // namespace

Schnellwahlchip::Schnellwahlchip(const QString& text, bool gemeinsam, QWidget* eltern)
    : QAbstractButton(eltern), gemeinsam_(gemeinsam) {
    setText(text);
    setFont(chipSchrift());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A text 40 wide gives 2 * 9 + 40 = 58, and 58 + 9 + 4 = 71 with the link symbol. paintEvent moves
// the text by the same 13, so the two have to change together.
QSize Schnellwahlchip::sizeHint() const {
    const QFontMetrics m(font());
    int breite = 2 * chipWaagrecht + m.horizontalAdvance(text());
    if (gemeinsam_) breite += linkGroesse + linkLuecke;
    return {breite, 2 * chipSenkrecht + m.height()};
}

void Schnellwahlchip::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    feldkapselZeichnen(maler, QRectF(rect()), 9, true);
    int x = chipWaagrecht;
    if (gemeinsam_) {
        const QPixmap link = palette::symbol(QStringLiteral("link"), farbe(Marke::tinteLeise), linkGroesse);
        maler.drawPixmap(QPoint(x, (height() - linkGroesse) / 2), link);
        x += linkGroesse + linkLuecke;
    }
    maler.setPen(farbe(Marke::tinte));
    maler.setFont(font());
    maler.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

SchnellwahlLeiste::SchnellwahlLeiste(GesetzesModel& model, QWidget* eltern) : QWidget(eltern), model_(model) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (auto signal : {&GesetzesModel::schnellwahlChanged, &GesetzesModel::verlaufChanged,
                        &GesetzesModel::gesetzChanged, &GesetzesModel::quelleChanged,
                        &GesetzesModel::registerChanged})
        connect(&model_, signal, this, &SchnellwahlLeiste::neu);
    neu();
}

// Replaces all chips, even when the targets are the same as before, since names and tooltips are
// read from the model here and nowhere else.
void SchnellwahlLeiste::neu() {
    std::vector<Schnellwahl::Feld> felder = model_.schnellwahlFelder();
    if (felder.size() > static_cast<std::size_t>(hoechstens)) felder.resize(hoechstens);
    for (auto* chip : chips_) {
        chip->hide();
        chip->setParent(nullptr);
        // Deletion waits for the event loop, so a chip whose own click sets off this rebuild still
        // exists when its signal returns.
        chip->deleteLater();
    }
    chips_.clear();
    for (const auto& feld : felder) {
        auto* chip = new Schnellwahlchip(
            QString::fromStdString(model_.kurzbezeichnung(feld.ziel.gesetz, feld.ziel.quelle)), feld.gemeinsam, this);
        chip->setToolTip(QString::fromStdString(model_.schnellwahlHinweis(feld)));
        // The target is captured by value because felder ends with this method while the click
        // comes later.
        connect(chip, &QAbstractButton::clicked, this,
                [this, ziel = feld.ziel] { model_.oeffneSchnellwahl(ziel.gesetz, ziel.quelle); });
        chips_.push_back(chip);
    }
    updateGeometry();
    // A child added to a visible parent stays hidden until it is shown, and no resize event
    // follows if the strip keeps its size. So the new chips are placed and shown here directly.
    einpassen();
}

// Asks isHidden, not isVisible, so the count is also right while the strip itself is not on
// screen.
int SchnellwahlLeiste::gezeigt() const {
    return static_cast<int>(std::count_if(chips_.begin(), chips_.end(), [](auto* c) { return !c->isHidden(); }));
}

// Counts the hidden chips too. If only the shown ones counted, a strip that had once shrunk would
// never ask for its room back. Chips 50 and 60 wide give 50 + 6 + 60 = 116; without chips the size
// is 0 by 0.
QSize SchnellwahlLeiste::sizeHint() const {
    int breite = 0;
    int hoehe = 0;
    for (auto* chip : chips_) {
        breite += (breite ? chipAbstand : 0) + chip->sizeHint().width();
        hoehe = std::max(hoehe, chip->sizeHint().height());
    }
    return {breite, hoehe};
}

// A least width of 0 lets the layout squeeze the strip as far as it needs; einpassen then hides
// chips instead of forcing the window wider.
QSize SchnellwahlLeiste::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void SchnellwahlLeiste::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    einpassen();
}

void SchnellwahlLeiste::einpassen() {
    int x = 0;
    bool passt = true;
    for (auto* chip : chips_) {
        const QSize groesse = chip->sizeHint();
        // Once false, passt stays false, so no later, shorter chip slips in out of order. In a
        // width of 100, chips of 50, 60 and 40 show only the first: the second would end at 56 +
        // 60 = 116, and the third stays hidden although 56 + 40 = 96 would fit.
        passt = passt && x + groesse.width() <= width();
        chip->setVisible(passt);
        if (!passt) continue;
        chip->setGeometry(x, (height() - groesse.height()) / 2, groesse.width(), groesse.height());
        x += groesse.width() + chipAbstand;
    }
}

// The header and the two capsules are handed in from outside; anordnen adds them to the rows,
// which makes the toolbar their Qt parent and so their owner.
Werkzeugleiste::Werkzeugleiste(GesetzesModel& model, GesetzKopf* kopf, QWidget* zitatKapsel, QWidget* wortsuchKapsel,
                               std::function<void()> verzeichnisUmschalten, QWidget* eltern)
    : QWidget(eltern),
      model_(model),
      kopf_(kopf),
      zitatKapsel_(zitatKapsel),
      wortsuchKapsel_(wortsuchKapsel),
      navigation_(new Flaeche(Flaeche::Art::glas, 14)),
      zurueck_(navigationsKnopf(QStringLiteral("chevron.left"),
                                QStringLiteral("Zurück zur vorigen Stelle (Strg+[ bzw. Strg+AltGr+8)"))),
      vorwaerts_(navigationsKnopf(QStringLiteral("chevron.right"), QStringLiteral("Vorwärts (Strg+] bzw. Strg+AltGr+9)"))),
      hinweiszeile_(new QWidget),
      hinweisText_(new Einzeiler(schrift(12), Marke::tinteLeise, Qt::ElideMiddle)),
      imTextSuchen_(textKnopf(QStringLiteral("im Text suchen"), 12)),
      schnellwahl_(new SchnellwahlLeiste(model)),
      verzeichnisKnopf_(new VerzeichnisKnopfMitSymbol),
      spalte_(new QVBoxLayout(this)),
      reihe1_(new QHBoxLayout),
      reihe2_(new QHBoxLayout),
      reihe3_(new QHBoxLayout) {
    auto* knoepfe = new QHBoxLayout(navigation_);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->setSpacing(0);
    knoepfe->addWidget(zurueck_);
    // A hairline in the separator tone: the frame style's dark line read as a text caret.
    auto* trenner = new QWidget;
    trenner->setFixedSize(1, 16);
    trenner->setAutoFillBackground(true);
    QPalette trennpalette = trenner->palette();
    trennpalette.setColor(QPalette::Window, farbe(Marke::trennlinie));
    trenner->setPalette(trennpalette);
    knoepfe->addWidget(trenner, 0, Qt::AlignVCenter);
    knoepfe->addWidget(vorwaerts_);
    navigation_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(zurueck_, &QToolButton::clicked, &model_, &GesetzesModel::zurueck);
    connect(vorwaerts_, &QToolButton::clicked, &model_, &GesetzesModel::vorwaerts);

    auto* hinweisReihe = new QHBoxLayout(hinweiszeile_);
    hinweisReihe->setContentsMargins(0, 0, 0, 0);
    hinweisReihe->addWidget(hinweisText_, 1);
    hinweisReihe->addWidget(imTextSuchen_);
    imTextSuchen_->setToolTip(QStringLiteral("Die Eingabe im Wortlaut des offenen Gesetzes suchen"));
    connect(imTextSuchen_, &QPushButton::clicked, &model_, &GesetzesModel::imWortlautSuchen);

    verzeichnisKnopf_->setToolTip(QStringLiteral("Inhaltsverzeichnis, Gesetzesauswahl oder Suchtreffer öffnen"));
    connect(verzeichnisKnopf_, &QPushButton::clicked, this, [w = std::move(verzeichnisUmschalten)] {
        // Calling an empty std::function throws, so a toolbar made without this callback has a
        // button that does nothing.
        if (w) w();
    });

    spalte_->setContentsMargins(0, 0, 0, 0);
    spalte_->setSpacing(10);
    for (auto* reihe : {reihe1_, reihe2_}) {
        reihe->setSpacing(12);
        spalte_->addLayout(reihe);
    }
    spalte_->addLayout(reihe3_);

    for (auto signal : {&GesetzesModel::zurueckStellenChanged, &GesetzesModel::vorwaertsStellenChanged})
        connect(&model_, signal, this, &Werkzeugleiste::navigationNeu);
    for (auto signal : {&GesetzesModel::zitatHinweisChanged, &GesetzesModel::fundstellenChanged,
                        &GesetzesModel::zitatTextChanged, &GesetzesModel::zitatVorschlaegeChanged,
                        &GesetzesModel::trefferChanged, &GesetzesModel::suchtextChanged})
        connect(&model_, signal, this, &Werkzeugleiste::hinweisNeu);
    // The order matters: hinweisNeu may show the hint and the search button, which by now are
    // children of the line and so do not open as windows of their own. anordnen then gives the
    // remaining pieces their parent.
    navigationNeu();
    hinweisNeu();
    anordnen();
}

// A running search wins over suggestions, even with no hits, when the title reads "Treffer (0)".
// With three suggestions and no search it is "Gesetze (3)".
QString Werkzeugleiste::verzeichnisTitel(const GesetzesModel& model) {
    if (model.sucheAktiv()) return QStringLiteral("Treffer (%1)").arg(model.treffer().size());
    if (model.zitatVorschlaege().empty()) return QStringLiteral("Inhalt");
    return QStringLiteral("Gesetze (%1)").arg(model.zitatVorschlaege().size());
}

void Werkzeugleiste::setSchmal(bool schmal) {
    // An unchanged value stops here, so a caller may pass the current state as often as it likes
    // without the rows being rebuilt.
    if (schmal == schmal_) return;
    schmal_ = schmal;
    anordnen();
}

int Werkzeugleiste::reihen() const {
    if (!schmal_) return 1;
    return hinweiszeile_->isHidden() ? 2 : 3;
}

void Werkzeugleiste::navigationNeu() {
    navigationsKnopfSetzen(zurueck_, !model_.zurueckStellen().empty());
    navigationsKnopfSetzen(vorwaerts_, !model_.vorwaertsStellen().empty());
}

void Werkzeugleiste::hinweisNeu() {
    const auto& hinweis = model_.zitatHinweis();
    // The hint gives way as soon as the model has any fundstellen. Being an optional, it is
    // dereferenced below only when this is true.
    const bool hinweisZeigen = hinweis && model_.fundstellen().empty();
    hinweisText_->setVisible(hinweisZeigen);
    hinweisText_->setText(hinweisZeigen ? QString::fromStdString(*hinweis) : QString());
    hinweisText_->setToolTip(hinweisText_->text());
    // Independent of the hint: the line can hold the text, the button, both or neither.
    const bool suchen = model_.zitatOhneParagraph() && !model_.zitatPasstZuVorschlag();
    imTextSuchen_->setVisible(suchen);
    verzeichnisKnopf_->setText(verzeichnisTitel(model_));
    // Narrow, the line is a row of its own that is there only while it has something to show.
    if (schmal_) hinweiszeile_->setVisible(hinweisZeigen || suchen);
}

void Werkzeugleiste::anordnen() {
    for (auto* reihe : {reihe1_, reihe2_, reihe3_}) reiheLeeren(reihe);
    if (!schmal_) {
        reihe1_->addWidget(navigation_, 0, Qt::AlignVCenter);
        reihe1_->addWidget(kopf_, 0, Qt::AlignVCenter);
        reihe1_->addWidget(zitatKapsel_, 0, Qt::AlignVCenter);
        reihe1_->addWidget(hinweiszeile_, 0, Qt::AlignVCenter);
        reihe1_->addStretch(1);
        reihe1_->addWidget(schnellwahl_, 0, Qt::AlignVCenter);
        reihe1_->addWidget(wortsuchKapsel_, 0, Qt::AlignVCenter);
        // No row holds the button when wide, so it gets its parent here. hide is still needed:
        // setParent does nothing when the parent is the same, and a child not hidden explicitly
        // would appear together with the toolbar.
        verzeichnisKnopf_->setParent(this);
        verzeichnisKnopf_->hide();
        // hinweisNeu leaves the line's visibility alone when wide, so a line hidden in the narrow
        // arrangement has to be brought back here.
        hinweiszeile_->show();
    } else {
        reihe1_->addWidget(navigation_, 0, Qt::AlignVCenter);
        reihe1_->addWidget(kopf_, 0, Qt::AlignVCenter);
        reihe1_->addStretch(1);
        reihe1_->addWidget(verzeichnisKnopf_, 0, Qt::AlignVCenter);
        verzeichnisKnopf_->show();
        reihe2_->addWidget(zitatKapsel_, 0, Qt::AlignVCenter);
        reihe2_->addStretch(1);
        reihe2_->addWidget(schnellwahl_, 0, Qt::AlignVCenter);
        reihe2_->addWidget(wortsuchKapsel_, 0, Qt::AlignVCenter);
        reihe3_->addWidget(hinweiszeile_, 0, Qt::AlignVCenter);
        reihe3_->addStretch(1);
        // Decides whether the third row appears, which hinweisNeu does only while schmal_ is set;
        // the line already has its parent from the row above.
        hinweisNeu();
    }
    // The second row's spacing stays out of the way while it is empty.
    spalte_->setSpacing(schmal_ ? 10 : 0);
}

}  // namespace browser::fenster
