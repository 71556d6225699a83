/*
 * Builds the header button from labels in a layout and refreshes them together in aktualisieren,
 * which runs on six model signals and when the compact form changes. A click toggles the recent
 * laws in the model, whose signal then turns the chevron. The Land suffix is handed its possible
 * forms by setzen and picks one in gezeigt according to the width it has at that moment.
 */
#include "browser/fenster/gesetz_kopf.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "browser/fenster/aussehen.h"
#include "citations/kuerzelanzeige.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace Marke = palette::Marke;
namespace Kuerzelanzeige = citations::Kuerzelanzeige;

namespace {

constexpr double radius = 14;
constexpr int kennungsBreite = 320;

}  // namespace

RechtskreisZusatz::RechtskreisZusatz(QWidget* eltern)
    : Einzeiler(schrift(15), Marke::tinteLeise, Qt::ElideRight, eltern) {}

// The forms are stored longest first, because gezeigt takes the first one that fits. Compact
// leaves out the full name, which stays available as the tooltip; with no form at all the suffix
// is hidden.
void RechtskreisZusatz::setzen(const std::string& quelle, bool kompakt) {
    formen_.clear();
    const auto name = Kuerzelanzeige::landesname(quelle, false);
    const auto kurz = Kuerzelanzeige::landesname(quelle, true);
    if (name && !kompakt) formen_.push_back(QStringLiteral("· ") + q(*name));
    if (kurz) formen_.push_back(QStringLiteral("· ") + q(*kurz));
    setToolTip(name ? q(*name) : QString());
    setVisible(!formen_.empty());
    setText(formen_.empty() ? QString() : formen_.front());
}

// With forms 120 and 40 wide, a width of 60 yields the second and a width of 30 an empty text.
QString RechtskreisZusatz::gezeigt() const {
    // A form is shown whole or not at all: a cut Land name would read as another one.
    for (const QString& f : formen_)
        if (fontMetrics().horizontalAdvance(f) <= width()) return f;
    return {};
}

// Zero width allows the layout to squeeze the suffix until no form fits, so that the law's name
// keeps its room.
QSize RechtskreisZusatz::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

GesetzKopf::GesetzKopf(GesetzesModel& model, std::function<void(bool)> verzeichnisSetzen, QWidget* eltern)
    : QAbstractButton(eltern),
      model_(model),
      verzeichnisSetzen_(std::move(verzeichnisSetzen)),
      name_(beschriftung({}, schrift(15, QFont::DemiBold), Marke::tinte)),
      zusatz_(new RechtskreisZusatz),
      badge_(beschriftung({}, schrift(10, QFont::DemiBold), Marke::akzent)),
      chevron_(new QLabel) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Zuletzt verwendete Gesetze – mit der Stelle, an der Sie waren"));
    name_->setObjectName("name");
    badge_->setObjectName("badge");
    // The layout belongs to the button and makes the labels added to it the button's children,
    // which is why they are created without a parent.
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(14, 8, 14, 8);
    reihe->setSpacing(8);
    reihe->addWidget(symbolBeschriftung(QStringLiteral("clock.arrow.circlepath"), Marke::tinteLeise, 12));
    // The name and its suffix sit together, as one title.
    auto* titel = new QHBoxLayout;
    titel->setSpacing(8);
    titel->addWidget(name_);
    titel->addWidget(zusatz_, 1);
    reihe->addLayout(titel, 1);
    reihe->addWidget(badge_);
    chevron_->setFixedSize(10, 10);
    reihe->addWidget(chevron_);
    // The parts ignore clicks, which therefore reach the button, and keep their own tooltips.

    connect(this, &QAbstractButton::clicked, this, [this] {
        // The model is toggled first, so zeigtVerlauf already gives the new state: in the compact
        // form the popover opens with the list and closes with it.
        model_.verlaufUmschalten();
        if (kompakt_ && verzeichnisSetzen_) verzeichnisSetzen_(model_.zeigtVerlauf());
    });
    for (auto signal : {&GesetzesModel::gesetzChanged, &GesetzesModel::quelleChanged,
                        &GesetzesModel::gesetzLangChanged, &GesetzesModel::aufhebungChanged,
                        &GesetzesModel::kennzeichnungChanged, &GesetzesModel::zeigtVerlaufChanged})
        connect(&model_, signal, this, &GesetzKopf::aktualisieren);
    aktualisieren();
}

void GesetzKopf::setKompakt(bool kompakt) {
    // The view passes the current value on every rearrangement; an equal one needs no refresh.
    if (kompakt == kompakt_) return;
    kompakt_ = kompakt;
    aktualisieren();
}

void GesetzKopf::aktualisieren() {
    const std::string& gesetz = model_.gesetz();
    const std::string& quelle = model_.quelle();
    // Undoes what the identifier branch below sets. Otherwise the next law with an ordinary name
    // would keep the width limit and the old tooltip.
    name_->setMaximumWidth(QWIDGETSIZE_MAX);
    name_->setToolTip({});
    if (gesetz.empty()) {
        name_->setText(QStringLiteral("Verlauf"));
        zusatz_->setzen({}, kompakt_);
    } else if (Kuerzelanzeige::istKennung(gesetz, quelle)) {
        const QString anzeige = q(Kuerzelanzeige::anzeigename(gesetz, model_.gesetzLang(), quelle));
        // QLabel does not shorten its text itself, so the cut is made here. name() therefore
        // returns the shortened text, while the tooltip carries the long name.
        name_->setText(name_->fontMetrics().elidedText(anzeige, Qt::ElideRight, kennungsBreite));
        name_->setMaximumWidth(kennungsBreite);
        name_->setToolTip(q(model_.gesetzLang()));
        // Always the short Land name, even in the wide window, since the name beside it may
        // already take 320.
        zusatz_->setzen(quelle, true);
    } else {
        name_->setText(q(gesetz));
        zusatz_->setzen(quelle, kompakt_);
    }

    QString badge;
    QString hilfe;
    // A repeal takes precedence: a law that has both notes shows only the repeal in badge and
    // tooltip.
    if (const auto& a = model_.aufhebung()) {
        badge = QStringLiteral("aufgehoben");
        hilfe = q(*a);
    } else if (const auto& k = model_.kennzeichnung()) {
        // The choice hangs on the exact beginning of the model's text, including case; any other
        // wording gets the badge for a new version.
        badge = k->starts_with("Noch nicht") ? QStringLiteral("noch nicht in Kraft")
                                             : QStringLiteral("neue Fassung verkündet");
        hilfe = q(*k);
    }
    badge_->setText(badge);
    badge_->setToolTip(hilfe);
    badge_->setVisible(!badge.isEmpty());

    chevronOben_ = model_.zeigtVerlauf();
    chevron_->setPixmap(palette::symbol(chevronOben_ ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                                             farbe(Marke::tinteLeise), 10));
    updateGeometry();
}

QString GesetzKopf::name() const {
    return name_->text();
}
QString GesetzKopf::badge() const {
    // Visibility is asked relative to the header, so the answer is right even before the window is
    // shown.
    return badge_->isVisibleTo(this) ? badge_->text() : QString();
}
QString GesetzKopf::badgeHilfe() const {
    return badge_->toolTip();
}

QSize GesetzKopf::sizeHint() const {
    return layout()->sizeHint();
}
QSize GesetzKopf::minimumSizeHint() const {
    return layout()->minimumSize();
}

// QAbstractButton draws nothing of its own, so the background is painted here and the child labels
// appear above it. While pressed, a second rounded shape tints it.
void GesetzKopf::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    glasZeichnen(maler, rect(), radius);
    if (isDown()) {
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(farbe(Marke::kontur));
        maler.drawRoundedRect(QRectF(rect()), radius, radius);
    }
}

}  // namespace browser::fenster
