#include "panel/views/norm_overlay_content.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "normtext/farbrollen.h"
#include "normtext/views/normsatz_ansicht.h"
#include "normtext/views/textfeld.h"
#include "panel/views/absatz_view.h"
#include "palette/aussehen.h"
#include "panel/views/feste_ueberschrift.h"
#include "panel/views/festhalte_knopf.h"
#include "panel/views/kopf_knopf.h"
#include "panel/views/norm_entry_view.h"
#include "panel/views/ueberschrift.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {

QLabel* zeile(const std::string& text, const QFont& schrift, const Marke::Farbe& f, const char* name,
              bool waehlbar = false) {
    auto* l = palette::beschriftung(QString::fromStdString(text), schrift, f, waehlbar);
    l->setObjectName(name);
    return l;
}

bool zitiert(const normtext::Stil& stil) {
    return stil.gewicht == normtext::Schriftgewicht::halbfett && stil.vordergrund &&
           stil.vordergrund->rolle == normtext::Farbrolle::hervorhebung;
}

}  // namespace

NormOverlayContent::NormOverlayContent(NormOverlayModel& model, bool zumMessen, std::string dbPfad, QWidget* eltern)
    : QWidget(eltern), model_(model), zumMessen_(zumMessen), dbPfad_(std::move(dbPfad)) {
    setFixedWidth(breite);
    setAttribute(Qt::WA_TranslucentBackground);
    palette::textfarbeSetzen(this, Marke::tinte);
    aussen_ = new QVBoxLayout(this);
    aussen_->setContentsMargins(0, griffraum, 0, 0);
    aussen_->setSpacing(0);
    // Every property change redraws, but the measuring instance never scrolls: whether the panel
    // does changes nothing in it.
    const auto metaobjekt = model_.metaObject();
    zeitgeber_ = new QTimer(this);
    zeitgeber_->setSingleShot(true);
    zeitgeber_->setInterval(0);
    connect(zeitgeber_, &QTimer::timeout, this, &NormOverlayContent::neuAufbauen);
    const QMetaMethod rollen = QMetaMethod::fromSignal(&NormOverlayModel::needsScrollChanged);
    for (int i = metaobjekt->methodOffset(); i < metaobjekt->methodCount(); ++i) {
        const QMetaMethod m = metaobjekt->method(i);
        if (m.methodType() == QMetaMethod::Signal && !(zumMessen_ && m == rollen))
            connect(&model_, m, zeitgeber_,
                    zeitgeber_->metaObject()->method(zeitgeber_->metaObject()->indexOfSlot("start()")));
    }
    if (!zumMessen_) {
        festeUeberschrift_ = new FesteUeberschrift(this);
        festeUeberschrift_->hide();
    }
    neuAufbauen();
}

void NormOverlayContent::setzeSystemOeffnen(std::function<void(const QUrl&)> oeffnen) {
    systemOeffnen_ = std::move(oeffnen);
    neuAufbauen();
}

void NormOverlayContent::neuAufbauen() {
    // This rebuild reads the model as it is now: a rebuild still waiting for the event loop would
    // only build the same once more.
    zeitgeber_->stop();
    // The old column leaves the tree at once, so that nothing finds it any more; it is deleted
    // later, since a signal of one of its buttons may still be on its way.
    if (QWidget* alt = rollbereich_ ? static_cast<QWidget*>(rollbereich_) : spalte_) {
        alt->hide();
        alt->setParent(nullptr);
        alt->deleteLater();
    }
    rollbereich_ = nullptr;
    while (aussen_->count()) delete aussen_->takeAt(0);

    spalte_ = new QWidget;
    spalte_->setObjectName("spalte");
    auto* s = new QVBoxLayout(spalte_);
    s->setContentsMargins(18, 16, 18, 16);
    s->setSpacing(12);
    const auto& m = model_;
    if (m.message()) s->addWidget(zeile(*m.message(), palette::systemSchrift(13), Marke::tinte, "message"));
    if (m.hinweis()) s->addWidget(zeile(*m.hinweis(), palette::systemSchrift(12), Marke::tinteLeise, "hinweis"));
    if (m.nachschlagenAnbieten() || m.wiederholen()) {
        auto* aktionen = new QWidget;
        aktionen->setObjectName("aktionszeile");
        auto* a = new QHBoxLayout(aktionen);
        a->setContentsMargins(0, 0, 0, 0);
        a->setSpacing(12);
        if (m.wiederholen())
            a->addWidget(new KopfKnopf("Erneut versuchen", "arrow.clockwise", "Denselben Ausschnitt noch einmal lesen",
                                       true, m.wiederholen()));
        if (m.manuellNachschlagen())
            a->addWidget(new KopfKnopf("Manuell nachschlagen", "magnifyingglass",
                                       "Fundstelle oder Gesetz im Gesetzesfenster suchen", true,
                                       m.manuellNachschlagen()));
        a->addStretch(1);
        s->addWidget(aktionen);
    }
    const auto& entries = m.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        NormEntryView::Werte w;
        w.entry = e;
        w.merke = m.merke();
        w.oeffne = m.oeffneImGesetz();
        w.folgeVerweis = m.folgeVerweis();
        w.aufgeklappt = m.aufgeklappt().contains(e.id);
        w.klappe = [this, id = e.id] {
            ebenUmgeklappt_ = id;
            model_.eintragUmklappen(id);
        };
        w.einblenden = w.aufgeklappt && e.id == ebenUmgeklappt_;
        w.gewaehlt = m.gewaehlt(e.id);
        w.waehleFassung = [this, id = e.id](std::int64_t index) { model_.fassungWaehlen(id, index); };
        w.dbPfad = dbPfad_;
        w.systemOeffnen = systemOeffnen_;
        s->addWidget(new NormEntryView(std::move(w)));
        if (e.id != entries.back().id) {
            auto* trenner = new QFrame;
            trenner->setObjectName("trenner");
            trenner->setFixedHeight(1);
            trenner->setAutoFillBackground(true);
            QPalette p = trenner->palette();
            p.setColor(QPalette::Window, palette::farbe(Marke::trennlinie));
            trenner->setPalette(p);
            s->addWidget(trenner);
        }
    }
    ebenUmgeklappt_.clear();
    if (m.kennzeichnung())
        s->addWidget(
            zeile(*m.kennzeichnung(), palette::systemSchrift(11, QFont::DemiBold), Marke::hervorhebung, "kennzeichnung", true));
    if (m.normWeggefallen())
        s->addWidget(
            zeile("Diese Norm ist weggefallen.", palette::systemSchrift(11, QFont::Medium), Marke::tinteLeise, "weggefallen"));
    if (m.stand() || m.standAufgehoben()) {
        auto* standzeile = new QWidget;
        standzeile->setObjectName("standzeile");
        auto* z = new QHBoxLayout(standzeile);
        z->setContentsMargins(0, 0, 0, 0);
        z->setSpacing(6);
        if (m.standAufgehoben()) {
            auto* tag = zeile("aufgehoben", palette::systemSchrift(10, QFont::DemiBold), Marke::tinteLeise, "aufgehoben");
            tag->setWordWrap(false);
            tag->setToolTip("Die Vorschrift gilt nicht mehr.");
            z->addWidget(tag, 0, Qt::AlignTop);
        }
        if (m.stand()) {
            auto* stand = zeile(*m.stand(), palette::systemSchrift(10), Marke::tinteLeise, "stand");
            stand->setToolTip(
                "Der gesetzgeberische Stand des Gesetzes — zuletzt geändert durch den Gesetzgeber, "
                "nicht der Stand unseres Bestands.");
            stand->setMaximumHeight(stand->fontMetrics().lineSpacing() * 2);
            z->addWidget(stand, 1, Qt::AlignTop);
        } else {
            z->addStretch(1);
        }
        s->addWidget(standzeile);
    }
    if (m.melden() || m.festhalten()) {
        auto* unten = new QWidget;
        unten->setObjectName("festhaltezeile");
        auto* z = new QHBoxLayout(unten);
        z->setContentsMargins(0, 0, 0, 0);
        z->setSpacing(12);
        if (m.festhalten()) z->addWidget(new FesthalteKnopf(m.festgehalten(), m.festhalten()));
        z->addStretch(1);
        if (m.melden()) z->addWidget(new MeldeKnopf(m.melden()));
        s->addWidget(unten);
    }
    s->addStretch(1);

    if (m.needsScroll() && !zumMessen_) {
        rollbereich_ = new QScrollArea;
        rollbereich_->setFrameShape(QFrame::NoFrame);
        rollbereich_->setWidgetResizable(true);
        rollbereich_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rollbereich_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        rollbereich_->setAutoFillBackground(false);
        rollbereich_->viewport()->setAutoFillBackground(false);
        rollbereich_->setWidget(spalte_);
        // The scroll area fills the widget it is given; the paper behind must show through.
        spalte_->setAutoFillBackground(false);
        // It keeps clear of the rounded corner below.
        palette::schlankeRollleiste(rollbereich_->verticalScrollBar(), 22);
        spalte_->installEventFilter(this);
        connect(rollbereich_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &NormOverlayContent::festeUeberschriftAnpassen);
        // Once the reader scrolls, where they scrolled to stays, however the column still grows.
        folgtZitat_ = true;
        connect(rollbereich_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
                [this] { folgtZitat_ = false; });
        aussen_->addWidget(rollbereich_);
    } else {
        aussen_->addWidget(spalte_);
    }
    if (festeUeberschrift_) festeUeberschrift_->hide();
    updateGeometry();
    update();
}

std::optional<NormOverlayContent::Zitat> NormOverlayContent::zitat() const {
    std::optional<Zitat> erstes;
    const auto hoeher = [&](QWidget* w, int oben, int unten) {
        if (erstes && erstes->oben <= oben) return;
        // The entry is the column's child the part lies in.
        while (w && w->parentWidget() != spalte_) w = w->parentWidget();
        erstes = Zitat{oben, unten, qobject_cast<NormEntryView*>(w)};
    };
    for (auto* kasten : spalte_->findChildren<QWidget*>(QStringLiteral("zitatkasten")))
        if (kasten->isVisibleTo(spalte_)) {
            const int oben = kasten->mapTo(spalte_, QPoint(0, 0)).y();
            hoeher(kasten, oben, oben + kasten->height());
        }
    // A long wording is set from its top as far as needed: up to its cited part, so that it can be found.
    for (auto* satz : spalte_->findChildren<normtext::views::NormsatzAnsicht*>())
        if (satz->isVisibleTo(spalte_)) satz->setzenBis(zitiert);
    for (auto* feld : spalte_->findChildren<normtext::views::TextFeld*>()) {
        if (!feld->isVisibleTo(spalte_)) continue;
        if (const auto y = feld->oberkanteVon(zitiert)) {
            const int oben = feld->mapTo(spalte_, QPoint(0, static_cast<int>(*y))).y();
            // Where an emphasised run ends is not known: its first line at least.
            hoeher(feld, oben, oben + feld->fontMetrics().lineSpacing());
        }
    }
    return erstes;
}

std::optional<int> NormOverlayContent::zitatOben() const {
    const auto z = zitat();
    return z ? std::optional(z->oben) : std::nullopt;
}

void NormOverlayContent::zumZitatRollen() {
    if (!rollbereich_) return;
    // A little air above the first line shown, so that it does not touch the edge.
    constexpr int luft = 6;
    auto* leiste = rollbereich_->verticalScrollBar();
    const auto z = zitat();
    if (!z) {
        leiste->setValue(0);
        return;
    }
    const int kopf = z->eintrag ? z->eintrag->y() : z->oben;
    const int kopfhoehe = z->eintrag ? z->eintrag->ueberschrift()->parentWidget()->height() : 0;
    const int sicht = rollbereich_->viewport()->height();
    // The entry's own heading where it fits above the cited part, or where the cited part follows
    // right after it; else the cited part right below the heading laid over the view.
    if (z->unten - kopf + 2 * luft <= sicht || z->oben - kopf <= kopfhoehe + luft || !festeUeberschrift_) {
        leiste->setValue(std::max(0, kopf - luft));
    } else {
        festeUeberschrift_->setzen(z->eintrag->ueberschrift()->text(), model_.grundDeckkraft());
        leiste->setValue(std::max(0, z->oben - luft - festeUeberschrift_->hoeheFuer(rollbereich_->viewport()->width())));
    }
    festeUeberschriftAnpassen();
}

void NormOverlayContent::festeUeberschriftAnpassen() {
    if (!festeUeberschrift_) return;
    if (rollbereich_) {
        const int oben = rollbereich_->verticalScrollBar()->value();
        const QRect sicht(rollbereich_->viewport()->mapTo(this, QPoint(0, 0)), rollbereich_->viewport()->size());
        for (auto* e : spalte_->findChildren<NormEntryView*>(Qt::FindDirectChildrenOnly)) {
            // The entry's heading has gone above the view, and its text goes on below the strip.
            if (e->y() >= oben || e->y() + e->height() <= oben) continue;
            festeUeberschrift_->setzen(e->ueberschrift()->text(), model_.grundDeckkraft());
            const int hoehe = festeUeberschrift_->hoeheFuer(sicht.width());
            if (e->y() + e->height() <= oben + hoehe) break;
            festeUeberschrift_->setGeometry(sicht.x(), sicht.y(), sicht.width(), hoehe);
            festeUeberschrift_->show();
            festeUeberschrift_->raise();
            return;
        }
    }
    festeUeberschrift_->hide();
}

bool NormOverlayContent::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Each time the column takes its size, its parts have their places: the cited part is
    // brought up again until the content is rebuilt or the reader scrolls.
    if (objekt == spalte_ && rollbereich_ && folgtZitat_ &&
        (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Show))
        zumZitatRollen();
    return QWidget::eventFilter(objekt, ereignis);
}

int NormOverlayContent::natuerlicheHoehe() const {
    return griffraum + spalte_->layout()->totalHeightForWidth(breite);
}

void NormOverlayContent::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    QPainterPath form;
    form.addRoundedRect(QRectF(rect()), 26, 26);
    maler.fillPath(form, palette::farbe(Marke::papier, model_.grundDeckkraft()));
    // Paper on a white page is barely darker than the page, and dark paper barely lighter than a
    // dark one: a line along the rounded shape keeps the panel's edge in sight.
    QPainterPath rand;
    rand.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 25.5, 25.5);
    maler.strokePath(rand, QPen(palette::farbe(Marke::panelKante), 1));
}

}  // namespace panel::views
