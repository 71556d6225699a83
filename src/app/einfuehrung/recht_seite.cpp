/*
 * Builds the guide's page with the preferred state law, the start at login and the closing button.
 * The constructor creates the widgets with empty headings, connects them and ends with
 * aktualisieren, which fills in whatever depends on the model. User input goes to the model, and
 * the model's change signals lead back to aktualisieren, so the display follows the model. The
 * state choice is also stored at once through Rechtskreisvorrang.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einfuehrung/einfuehrungsseiten.h"
#include "app/einfuehrung/programm_symbol.h"
#include "library/rechtskreisvorrang.h"
#include "palette/auswahlkapsel.h"
#include "palette/schalter.h"

namespace einfuehrung {

namespace {

namespace Marke = palette::Marke;

// The program's symbol in a 60-point square with the badge at its lower right: a green check
// mark when the magnifier is set up, the accent's magnifier when the user works without it.
class Programmabzeichen : public QWidget {
public:
    // The symbol takes 60 points; the other 4 let the badge stick out at the lower right.
    Programmabzeichen() { setFixedSize(64, 64); }
    void setLupe(bool lupe) {
        lupe_ = lupe;
        update();
    }
    bool lupe() const { return lupe_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.drawPixmap(QPointF(0, 0), programmSymbol(34, QSize(60, 60)));
        // The badge starts at 60 - 20 + 4 = 44 and ends at 64, exactly at the widget's edge.
        const QRectF abzeichen(60 - 20 + 4, 60 - 20 + 4, 20, 20);
        maler.setPen(Qt::NoPen);
        maler.setBrush(einfuehrungsfarbe(Marke::papier));
        // The paper circle sits 2 points inside the symbol's bounds and keeps the badge off the icon.
        maler.drawEllipse(abzeichen.adjusted(2, 2, -2, -2));
        zeichenMalen(maler, lupe_ ? Zeichen::lupeKreis : Zeichen::hakenKreis, abzeichen,
                     lupe_ ? einfuehrungsfarbe(Marke::akzent) : systemgruen());
    }

private:
    bool lupe_ = false;
};

// A translucent rounded surface behind the settings and the tray hint.
class Glasflaeche : public QWidget {
public:
    explicit Glasflaeche(double radius) : radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        // Half a point of inset keeps the 1-point outline, which is centred on the path, inside
        // the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // A negative radius asks for a capsule: a widget 32 high has an inset height of 31 and
        // gets a radius of 15.5.
        const double radius = radius_ < 0 ? r.height() / 2 : radius_;
        maler.setBrush(einfuehrungsfarbe(Marke::karte, 0.72));
        maler.setPen(QPen(einfuehrungsfarbe(Marke::kontur), 1));
        maler.drawRoundedRect(r, radius, radius);
    }

private:
    double radius_;
};

QLabel* rechtText(const QString& text, double punkte, QFont::Weight gewicht, const Marke::Farbe& farbe) {
    auto* l = new QLabel(text);
    // Plain text prevents QLabel from interpreting a text that looks like markup as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(einfuehrungsschrift(punkte, gewicht));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, einfuehrungsfarbe(farbe));
    l->setPalette(p);
    return l;
}

}  // namespace

RechtSeite::RechtSeite(const Seitenrahmen& rahmen) : Einfuehrungsseite(rahmen, 16) {
    auto* oben = new QWidget;
    auto* obenSpalte = new QVBoxLayout(oben);
    obenSpalte->setContentsMargins(0, 0, 0, 0);
    obenSpalte->setSpacing(10);
    abzeichen_ = new Programmabzeichen;
    obenSpalte->addWidget(abzeichen_, 0, Qt::AlignHCenter);
    auto* leiste = new Glasflaeche(-1);
    auto* leistenReihe = new QHBoxLayout(leiste);
    leistenReihe->setContentsMargins(12, 6, 12, 6);
    leistenReihe->setSpacing(8);
    auto* bild = new QLabel;
    bild->setPixmap(rahmen.infobereichSymbol.pixmap(18, 18));
    bild->setFixedSize(18, 18);
    bild->setAccessibleName(QStringLiteral("Tessaluma"));
    // Chosen once from the frame's data; aktualisieren leaves this line alone.
    hinweis_ = rechtText(rahmen.infobereich ? QStringLiteral("Tessaluma bleibt im Infobereich bereit.")
                                               : QStringLiteral("Tessaluma läuft im Hintergrund weiter."),
                         12, QFont::Normal, Marke::tinteLeise);
    leistenReihe->addWidget(bild);
    leistenReihe->addWidget(hinweis_);
    obenSpalte->addWidget(leiste, 0, Qt::AlignHCenter);
    spalte_->addWidget(oben);

    // The qualification is needed because the member function ueberschrift() hides the free
    // function of that name here. Both texts stay empty until aktualisieren sets them.
    titel_ = einfuehrung::ueberschrift({});
    text_ = fliesstext({});
    spalte_->addWidget(textblock(titel_, text_, 6));

    auto* karte = new Glasflaeche(16);
    auto* kartenSpalte = new QVBoxLayout(karte);
    kartenSpalte->setContentsMargins(0, 0, 0, 0);
    kartenSpalte->setSpacing(0);
    auto* landZeile = new QWidget;
    // The tooltip sits on the whole row, so it also appears over the labels.
    landZeile->setToolTip(QStringLiteral("Bundesrecht steht immer an erster Stelle. Bei Kürzeln mehrerer Länder – "
                                         "etwa „LHO“ – rückt dieses Land nach vorn."));
    auto* landReihe = new QHBoxLayout(landZeile);
    landReihe->setContentsMargins(16, 11, 16, 11);
    landReihe->setSpacing(12);
    auto* landTexte = new QVBoxLayout;
    landTexte->setSpacing(2);
    landTexte->addWidget(rechtText(QStringLiteral("Landesrecht bevorzugen"), 13, QFont::Medium, Marke::tinte));
    auto* landErklaerung = rechtText(QStringLiteral("Bundesrecht bleibt zuerst; deine Wahl ordnet die Länder."), 11,
                                     QFont::Normal, Marke::tinteLeise);
    landErklaerung->setWordWrap(true);
    landTexte->addWidget(landErklaerung);
    landReihe->addLayout(landTexte);
    landReihe->addSpacing(8);
    landReihe->addStretch();
    heimat_ = new palette::Auswahlkapsel;
    heimat_->setFixedWidth(175);
    heimat_->setAccessibleName(QStringLiteral("Landesrecht bevorzugen"));
    // The empty code stands for no preference; the activated handler and aktualisieren both depend
    // on that.
    heimat_->addItem(QStringLiteral("Kein Land"), QString());
    // The separator occupies index 1, so the states begin at index 2. Entries are therefore looked
    // up by their code, not by a position in laender().
    heimat_->insertSeparator(1);
    for (const auto& land : library::Rechtskreis::laender())
        heimat_->addItem(QString::fromStdString(land.name()), QString::fromStdString(land.code()));
    landReihe->addWidget(heimat_);
    kartenSpalte->addWidget(landZeile);
    auto* haarlinie = new QWidget;
    haarlinie->setFixedHeight(1);
    // A plain QWidget paints its palette's window colour only with this switched on; otherwise the
    // hairline would stay invisible.
    haarlinie->setAutoFillBackground(true);
    QPalette hp = haarlinie->palette();
    hp.setColor(QPalette::Window, einfuehrungsfarbe(Marke::trennlinie));
    haarlinie->setPalette(hp);
    auto* haarHalter = new QHBoxLayout;
    haarHalter->setContentsMargins(16, 0, 16, 0);
    haarHalter->addWidget(haarlinie);
    kartenSpalte->addLayout(haarHalter);
    auto* anmeldeZeile = new QWidget;
    auto* anmeldeReihe = new QHBoxLayout(anmeldeZeile);
    anmeldeReihe->setContentsMargins(16, 11, 16, 11);
    anmeldeReihe->addWidget(rechtText(QStringLiteral("Beim Anmelden starten"), 13, QFont::Medium, Marke::tinte));
    anmeldeReihe->addStretch();
    anmelden_ = new palette::Schalter(QStringLiteral("Beim Anmelden starten"));
    anmeldeReihe->addWidget(anmelden_);
    kartenSpalte->addWidget(anmeldeZeile);
    spalte_->addWidget(karte);

    fertig_ = new Hauptknopf({});
    spalte_->addWidget(fertig_, 0, Qt::AlignHCenter);

    // activated fires for choices by the user, not for setCurrentIndex, so refreshing the box from
    // the model does not save anything again.
    connect(heimat_, &QComboBox::activated, this, [this](int index) {
        const QString code = heimat_->itemData(index).toString();
        std::optional<library::Rechtskreis> land;
        // Without a code, land stays empty, and that empty value is passed on to both the model
        // and the storage, replacing an earlier choice.
        if (!code.isEmpty()) land = library::Rechtskreis::ausCode(code.toStdString());
        model_.setHeimat(land);
        library::Rechtskreisvorrang::heimatSpeichern(land, model_.speicher());
    });
    // toggled also fires when aktualisieren changes the switch, but then it hands the model the
    // value just read from it. A second refresh would find the switch already set, so the exchange
    // ends there.
    connect(anmelden_, &QAbstractButton::toggled, this, [this](bool an) { model_.setBeimAnmelden(an); });
    connect(fertig_, &QAbstractButton::clicked, this, [this] { rahmen_.fertig(); });
    // One loop can connect the three signals because they share a pointer type; each triggers a
    // complete refresh.
    for (auto signal : {&EinfuehrungModel::ohneLupeGeaendert, &EinfuehrungModel::heimatGeaendert,
                        &EinfuehrungModel::beimAnmeldenGeaendert})
        connect(&model_, signal, this, [this] { aktualisieren(); });
    // Runs after the widgets exist, since it writes to the badge, both texts, the button, the box
    // and the switch.
    aktualisieren();
}

// Rewrites all model-dependent parts from the current state, so it can be called repeatedly and
// after any of the signals.
void RechtSeite::aktualisieren() {
    const bool ohne = model_.ohneLupe();
    // The cast holds because the constructor puts a Programmabzeichen here; replacing that widget
    // means changing lupenabzeichen() too.
    static_cast<Programmabzeichen*>(abzeichen_)->setLupe(ohne);
    titel_->setText(ohne ? QStringLiteral("Tessaluma ist bereit – auch manuell")
                         : QStringLiteral("Tessaluma ist bereit"));
    text_->setText(ohne ? QStringLiteral("Tippe Fundstellen wie „1 LHO“ direkt ein. Die Lupe richtest du später über "
                                         "„Lupe einrichten…“ ein.")
                        : QStringLiteral("Wähle bei Bedarf ein Heimatland für mehrdeutige Landeszitate."));
    fertig_->setTitel(ohne ? QStringLiteral("Manuell nachschlagen") : QStringLiteral("Los geht’s"));
    const auto& heimat = model_.heimat();
    // No preference searches for the empty code and finds the first entry.
    const int index = heimat_->findData(heimat ? QString::fromStdString(heimat->code()) : QString());
    // A code missing from the list gives -1, which would leave the box blank; it shows the first
    // entry instead, while the model keeps its value.
    heimat_->setCurrentIndex(index < 0 ? 0 : index);
    anmelden_->setChecked(model_.beimAnmelden());
}

QString RechtSeite::ueberschrift() const { return titel_->text(); }
QString RechtSeite::text() const { return text_->text(); }
// Reads the state the badge paints, not the model, just as the neighbouring getters return the
// texts on display.
bool RechtSeite::lupenabzeichen() const { return static_cast<Programmabzeichen*>(abzeichen_)->lupe(); }
QString RechtSeite::hinweis() const { return hinweis_->text(); }

}  // namespace einfuehrung
