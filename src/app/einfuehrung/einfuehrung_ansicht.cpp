/*
 * Builds the fixed-size frame around the guide's pages and drives whatever depends on the current
 * step. Buttons only change the model; its signal then comes back here, the page is rebuilt, and
 * the hint panel, the permission timer and the Alt poll are brought in line. Those three compute
 * their wanted state afresh from the model on each call, so they can follow a step change, an
 * opening or a closing alike. A page lives from one step change to the next and reaches the frame
 * through the callbacks and references in its Seitenrahmen.
 */
#include "app/einfuehrung/einfuehrung_ansicht.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrungsseiten.h"
#include "app/einfuehrung/phasenlauf.h"

namespace einfuehrung {

namespace Marke = palette::Marke;

// One dot per step, the current one filled in ink; read aloud as "Schritt n von 4".
class Schrittpunkte : public QWidget {
public:
    explicit Schrittpunkte(QWidget* eltern) : QWidget(eltern) {
        // Dots are 7 wide with gaps of 8, so four steps need 4 * 7 + 3 * 8 = 52 pixels.
        setFixedSize(EinfuehrungModel::schrittzahl * 7 + (EinfuehrungModel::schrittzahl - 1) * 8, 7);
    }
    void setAktuell(int index) {
        aktuell_ = index;
        setAccessibleName(QStringLiteral("Schritt %1 von %2").arg(index + 1).arg(EinfuehrungModel::schrittzahl));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        for (int i = 0; i < EinfuehrungModel::schrittzahl; ++i) {
            maler.setBrush(i == aktuell_ ? einfuehrungsfarbe(Marke::tinte) : einfuehrungsfarbe(Marke::tinteLeise, 0.32));
            // The pitch of 15 is the dot's 7 plus the gap of 8 from the constructor, so both
            // places must change together. The fourth dot starts at 45 and ends at 52, the
            // widget's right edge.
            maler.drawEllipse(QRectF(i * 15, 0, 7, 7));
        }
    }

private:
    int aktuell_ = 0;
};

namespace {

// The back link at the left edge, the dots in the middle, one above the other.
class Schrittfusszeile : public QWidget {
public:
    Schrittfusszeile(Nebenknopf* zurueck, Schrittpunkte* punkte, QWidget* eltern)
        : QWidget(eltern), zurueck_(zurueck), punkte_(punkte) {
        setFixedHeight(24);
        // Both widgets arrive without a parent; from here on the footer owns them and Qt deletes
        // them with it.
        zurueck_->setParent(this);
        punkte_->setParent(this);
    }

protected:
    // Placed by hand instead of by a layout: the dots are centred on the whole width, so they do
    // not shift when the back link is hidden on the first step.
    void resizeEvent(QResizeEvent*) override {
        const QSize z = zurueck_->sizeHint();
        zurueck_->setGeometry(0, (height() - z.height()) / 2, z.width(), z.height());
        punkte_->move((width() - punkte_->width()) / 2, (height() - punkte_->height()) / 2);
    }

private:
    Nebenknopf* zurueck_;
    Schrittpunkte* punkte_;
};

}  // namespace

EinfuehrungAnsicht::EinfuehrungAnsicht(EinfuehrungModel& model, Umgebung umgebung, Aktionen aktionen,
                                       QWidget* eltern)
    : palette::Buehne(eltern), model_(model), aktionen_(std::move(aktionen)), infobereich_(umgebung.infobereich),
      infobereichSymbol_(std::move(umgebung.infobereichSymbol)), wahltaste_(umgebung.eingaben) {
    setFixedSize(breite, hoehe);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(40, 34, 40, 22);
    spalte->setSpacing(0);
    spalte->addSpacerItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The page takes the full width up to its limit, so its wrapping texts are measured at the
    // width they get; the stretches on both sides centre it.
    auto* reihe = new QHBoxLayout;
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addStretch();
    auto* halter = new QWidget(this);
    halter->setMaximumWidth(490);
    halter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    seitenhalter_ = new QVBoxLayout(halter);
    seitenhalter_->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(halter, 1);
    reihe->addStretch();
    spalte->addLayout(reihe);
    spalte->addSpacerItem(new QSpacerItem(0, 12, QSizePolicy::Minimum, QSizePolicy::Expanding));
    zurueck_ = new Nebenknopf(QStringLiteral("Zurück"));
    punkte_ = new Schrittpunkte(nullptr);
    spalte->addWidget(new Schrittfusszeile(zurueck_, punkte_, this));
    connect(zurueck_, &QAbstractButton::clicked, this, [this] { model_.zurueck(); });

    freigabeTimer_.setInterval(freigabeIntervallMs);
    freigabeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&freigabeTimer_, &QTimer::timeout, this, [this] { model_.freigabeAktualisieren(); });

    animation_.setDuration(schrittwechselMs);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        if (!seite_) return;
        const double t = wert.toDouble();
        // The page rises into place from 8 pixels below: t = 0 gives an offset of 8, t = 0.5 gives
        // 4, t = 1 gives 0. Adding 0.5 rounds to the nearest pixel instead of cutting off.
        seite_->setGeometry(seitenZiel_.translated(0, static_cast<int>(8 * (1 - t) + 0.5)));
        if (auto* wirkung = qobject_cast<QGraphicsOpacityEffect*>(seite_->graphicsEffect()))
            wirkung->setOpacity(t);
    });
    connect(&animation_, &QVariantAnimation::finished, this, [this] {
        if (!seite_) return;
        // Deletes the opacity effect, so the page is no longer drawn through it once it stands
        // still.
        seite_->setGraphicsEffect(nullptr);
        seite_->setGeometry(seitenZiel_);
    });

    // The page comes first, then the watchers. Back link, next button and the model's own timed
    // advance all end up here, because setSchritt signals every real change.
    connect(&model_, &EinfuehrungModel::schrittGeaendert, this, [this] {
        seiteAufbauen();
        begleitenPruefen();
        freigabeBeobachten();
        wahltasteBeobachten();
    });
    // Closing the window turns all three off, since each of them requires istOffen.
    connect(&model_, &EinfuehrungModel::istOffenGeaendert, this, [this] {
        begleitenPruefen();
        freigabeBeobachten();
        wahltasteBeobachten();
    });
    connect(&model_, &EinfuehrungModel::freigabeAngefragtGeaendert, this, [this] { begleitenPruefen(); });
    connect(&model_, &EinfuehrungModel::freigegebenGeaendert, this, [this] { begleitenPruefen(); });

    // The model may already stand on a restored step whose signal went out before these
    // connections existed, so the first page is built directly.
    seiteAufbauen();
    animation_.stop();
}

EinfuehrungAnsicht::~EinfuehrungAnsicht() {
    // The page is a child and is deleted only by the base destructor, after these members are
    // gone. Whatever ticks is therefore stopped first.
    animation_.stop();
    freigabeTimer_.stop();
    wahltaste_.beobachten(false);
}

bool EinfuehrungAnsicht::reduceMotion() { return bewegungReduziert(); }

QString EinfuehrungAnsicht::punkteBeschriftung() const { return punkte_->accessibleName(); }

void EinfuehrungAnsicht::weiter() {
    // One past the last step would be a value outside the enum.
    if (model_.schritt() == EinfuehrungModel::Schritt::recht) return;
    model_.setSchritt(static_cast<EinfuehrungModel::Schritt>(static_cast<int>(model_.schritt()) + 1));
}

// Closing comes first: through the window's closeEvent the model is marked closed, which stops the
// timer and the Alt poll before the finish is recorded. The window is kept when closed, so this
// object is still there for the remaining lines.
void EinfuehrungAnsicht::fertig() {
    if (aktionen_.schliessen) aktionen_.schliessen();
    model_.abschliessen();
    if (model_.anmeldungSetzen) model_.anmeldungSetzen(model_.beimAnmelden());
    if (model_.manuellNachschlagen) model_.manuellNachschlagen();
}

void EinfuehrungAnsicht::seiteAufbauen() {
    // A step change can arrive while the previous page is still sliding in; the animation must not
    // go on to move the new page towards the old target.
    animation_.stop();
    if (seite_) {
        // Removed at once, without a transition.
        seite_->hide();
        // Deletion waits for the event loop, because this call may come from a click handler
        // inside the very page that is being replaced.
        seite_->deleteLater();
        seitenhalter_->removeWidget(seite_);
    }
    const auto schritt = model_.schritt();
    // A page reaches the frame only through what it is handed here.
    const Seitenrahmen rahmen{.model = model_,
                              .weiter = [this] { weiter(); },
                              .fertig = [this] { fertig(); },
                              .infobereich = infobereich_,
                              .infobereichSymbol = infobereichSymbol_,
                              .wahltaste = wahltaste_};
    QWidget* neu = nullptr;
    switch (schritt) {
        case EinfuehrungModel::Schritt::was: neu = new WasSeite(rahmen); break;
        case EinfuehrungModel::Schritt::freigabe: neu = new FreigabeSeite(rahmen); break;
        case EinfuehrungModel::Schritt::ausprobieren: neu = new AusprobierenSeite(rahmen); break;
        case EinfuehrungModel::Schritt::recht: neu = new RechtSeite(rahmen); break;
    }
    seite_ = neu;
    // The layout makes its widget the page's parent, which from then on owns it.
    seitenhalter_->addWidget(neu);
    // A page added to a frame on screen would show only from the event loop.
    neu->show();
    zurueck_->setVisible(schritt != EinfuehrungModel::Schritt::was);
    punkte_->setAktuell(static_cast<int>(schritt));
    // With reduced motion or an invisible frame the page simply stays where the layout puts it,
    // fully opaque.
    if (reduceMotion() || !isVisible()) return;
    // Forces the layout now. Without it the geometry read next would not yet be the page's final
    // place, and the animation would aim at the wrong rectangle.
    layout()->activate();
    seitenZiel_ = neu->geometry();
    auto* wirkung = new QGraphicsOpacityEffect(neu);
    wirkung->setOpacity(0);
    neu->setGraphicsEffect(wirkung);
    animation_.start();
}

// The model may have been opened before the frame shows, with no further signal to come, so the
// watchers are brought in line here too.
void EinfuehrungAnsicht::showEvent(QShowEvent* ereignis) {
    palette::Buehne::showEvent(ereignis);
    begleitenPruefen();
    freigabeBeobachten();
    wahltasteBeobachten();
}

// Reports changes only. begleitet_ starts empty, which equals neither true nor false, so the first
// call reports in any case, for example false on the first step.
void EinfuehrungAnsicht::begleitenPruefen() {
    const bool wert = model_.istOffen() && model_.sollBegleiten();
    if (begleitet_ == wert) return;
    begleitet_ = wert;
    if (aktionen_.begleiten) aktionen_.begleiten(wert);
}

void EinfuehrungAnsicht::freigabeBeobachten() {
    const bool soll = model_.istOffen() && model_.schritt() == EinfuehrungModel::Schritt::freigabe;
    // Without this check each call would start the running interval anew and push the next reading
    // back.
    if (soll == freigabeTimer_.isActive()) return;
    if (!soll) {
        freigabeTimer_.stop();
        return;
    }
    freigabeTimer_.start();
    // Reads once at once; the timer alone would deliver the first reading only after 1500 ms.
    model_.freigabeAktualisieren();
}

void EinfuehrungAnsicht::wahltasteBeobachten() {
    wahltaste_.beobachten(model_.istOffen() && model_.schritt() == EinfuehrungModel::Schritt::ausprobieren);
}

}  // namespace einfuehrung
