/*
 * Builds one row of the reading pane from a set of values that stays fixed but for the mark. A
 * norm's text and notes pass through wortlaut into styled text, which normBauen puts into widgets;
 * a group has no wording and gets its labels from gruppeBauen. The mark is a single number from 0
 * to 1: markierungSetzen stores it and derives the side margins of a norm, and paintEvent derives
 * the tint, so both move together in a fade.
 */
#include "browser/fenster/dokumentblock.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "browser/fenster/aussehen.h"
#include "normtext/begriff_hervorheben.h"
#include "normtext/fussnoten_satz.h"
#include "normtext/hochstellung.h"
#include "normtext/lueckenhinweis.h"
#include "normtext/verweise.h"
#include "normtext/views/aenderungsnachweise_ansicht.h"
#include "normtext/views/normsatz_ansicht.h"

namespace browser::fenster {

namespace {

constexpr double wortlautGroesse = 13.5;
constexpr int rundung = 10;

// A rounded rectangle whose top and bottom corners have radii of their own.
QPainterPath kasten(const QRectF& r, double oben, double unten) {
    // Runs clockwise from the top left; Qt counts angles counterclockwise, hence the sweeps of
    // -90. A radius of 0 skips its arcs, and the lines then meet in a square corner.
    QPainterPath p;
    p.moveTo(r.left() + oben, r.top());
    p.lineTo(r.right() - oben, r.top());
    if (oben > 0) p.arcTo(QRectF(r.right() - 2 * oben, r.top(), 2 * oben, 2 * oben), 90, -90);
    p.lineTo(r.right(), r.bottom() - unten);
    if (unten > 0) p.arcTo(QRectF(r.right() - 2 * unten, r.bottom() - 2 * unten, 2 * unten, 2 * unten), 0, -90);
    p.lineTo(r.left() + unten, r.bottom());
    if (unten > 0) p.arcTo(QRectF(r.left(), r.bottom() - 2 * unten, 2 * unten, 2 * unten), 270, -90);
    p.lineTo(r.left(), r.top() + oben);
    if (oben > 0) p.arcTo(QRectF(r.left(), r.top(), 2 * oben, 2 * oben), 180, -90);
    p.closeSubpath();
    return p;
}

QLabel* waehlbar(QLabel* l) {
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

Gruppenmasse gruppenmasse(long long stufe) {
    switch (stufe) {
        case 1: return {14, 13, 18};
        case 2: return {13.5, 12.5, 14};
        case 3: return {13, 12, 10};
        default: return {12.5, 11.5, 10};
    }
}

Wortlaut wortlaut(const DokumentblockWerte& w) {
    namespace F = normtext::Fussnoten;
    // Amendment notes are split off first, so that they do not take part in the placing below;
    // they are returned in a field of their own.
    auto [andere, aenderungen] = F::aenderungsnachweiseTrennen(w.fussnoten);
    // A section brings its placement with it; otherwise the remaining notes are placed over the
    // whole wording, or over an empty string when there is no norm.
    const F::Verortung platziert =
        w.abschnitt ? *w.abschnitt : F::fussnotenVerorten(w.norm ? w.norm->inhalt : std::string(), andere);
    // Stays unset when there is neither a section nor a norm, which keeps a missing wording apart
    // from an empty one. For a section it is the joined text of its pieces.
    std::optional<std::string> rein;
    if (w.abschnitt) {
        rein.emplace();
        for (const auto& s : w.abschnitt->stuecke) *rein += s.text;
    } else if (w.norm) {
        rein = w.norm->inhalt;
    }
    const std::string& begriff = w.begriff;
    auto satz = F::dokumenttext(
        platziert, [&](std::string_view stueck) { return normtext::begriffHervorheben(stueck, begriff); },
        wortlautGroesse);
    // Each pass takes the styled text of the one before, so links and gap hints are added to text
    // whose superscripts are already set.
    satz = normtext::Hochstellung::hochzahlenSetzen(satz, wortlautGroesse, normtext::Schriftgewicht::normal);
    const auto& paragraph = w.eintrag.paragraph;
    satz = normtext::Verweise::verlinken(satz, w.gesetz, w.quelle, paragraph);
    satz = normtext::Lueckenhinweis::ergaenzen(satz, rein, w.gesetz, w.quelle, paragraph,
                                               w.norm ? w.norm->titel : std::string());
    Wortlaut out{std::move(satz), platziert.amEnde, {}};
    for (const auto& a : aenderungen) out.aenderungsnachweise.push_back(a.text);
    return out;
}

Dokumentblock::Dokumentblock(DokumentblockWerte werte, QWidget* eltern)
    : QWidget(eltern), werte_(std::move(werte)), spalte_(new QVBoxLayout(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (werte_.eintrag.istGruppe())
        gruppeBauen();
    else
        normBauen();
    // Sets the starting state without a fade; for a norm this is also what first gives the layout
    // its margins.
    markierungSetzen(werte_.markiert ? 1 : 0);
    blende_.setDuration(ueberblendung);
    blende_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&blende_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { markierungSetzen(v.toDouble()); });
}

void Dokumentblock::gruppeBauen() {
    const auto m = gruppenmasse(werte_.eintrag.stufe);
    spalte_->setSpacing(1);
    spalte_->setContentsMargins(0, m.oben, 0, 6);
    auto* bez = waehlbar(beschriftung(q(werte_.eintrag.bez), serif(m.bez, QFont::DemiBold), palette::Marke::akzentTief));
    bez->setObjectName("bez");
    bez->setAlignment(Qt::AlignHCenter);
    spalte_->addWidget(bez);
    if (!werte_.eintrag.titel.empty()) {
        auto* titel = waehlbar(beschriftung(q(werte_.eintrag.titel), serif(m.titel), palette::Marke::tinteMittel));
        titel->setObjectName("titel");
        titel->setAlignment(Qt::AlignHCenter);
        spalte_->addWidget(titel);
    }
}

void Dokumentblock::normBauen() {
    auto text = wortlaut(werte_);
    spalte_->setSpacing(6);
    // Only the first section carries the heading row, so a norm split into sections shows its
    // label, title and amendment notes once.
    if (werte_.abschnittNummer == 0) {
        auto* kopf = new QHBoxLayout;
        kopf->setSpacing(8);
        auto* bez = beschriftung(q(werte_.eintrag.bezeichnung), serif(14, QFont::DemiBold), palette::Marke::akzentTief);
        bez->setObjectName("bezeichnung");
        bez->setTextInteractionFlags(Qt::TextSelectableByMouse);
        kopf->addWidget(bez, 0, Qt::AlignTop);
        if (werte_.norm && !werte_.norm->titel.empty()) {
            auto* titel = waehlbar(beschriftung(q(werte_.norm->titel), schrift(13, QFont::Medium), palette::Marke::tinteMittel));
            titel->setObjectName("normtitel");
            kopf->addWidget(titel, 1, Qt::AlignTop);
        }
        if (!text.aenderungsnachweise.empty())
            kopf->addWidget(new normtext::views::AenderungsnachweiseAnsicht(text.aenderungsnachweise), 0, Qt::AlignTop);
        kopf->addStretch(0);
        spalte_->addLayout(kopf);
    }
    satz_ = new normtext::views::NormsatzAnsicht(text.satz);
    satz_->setFont(serif(wortlautGroesse));
    QPalette p = satz_->palette();
    p.setColor(QPalette::WindowText, farbe(palette::Marke::tinteStark));
    p.setColor(QPalette::Text, farbe(palette::Marke::tinteStark));
    p.setColor(QPalette::Link, farbe(palette::Marke::akzentTief));
    satz_->setPalette(p);
    satz_->setZeilenabstand(5);
    satz_->setMarkierbar(true);
    connect(satz_, &normtext::views::NormsatzAnsicht::linkAngeklickt, this, &Dokumentblock::linkAngeklickt);
    spalte_->addWidget(satz_);
    for (const auto& hinweis : text.amEnde) {
        auto* zeile = waehlbar(beschriftung(q("Fußnote: " + hinweis), schrift(11), palette::Marke::tinteLeise));
        zeile->setObjectName("fussnote");
        spalte_->addWidget(zeile);
    }
}

void Dokumentblock::setMarkiert(bool markiert) {
    if (markiert == werte_.markiert) return;
    werte_.markiert = markiert;
    blende_.stop();
    const double ziel = markiert ? 1 : 0;
    if (!QApplication::isEffectEnabled(Qt::UI_General)) {
        markierungSetzen(ziel);
        return;
    }
    // The fade starts from the value reached so far, so a reversal midway does not jump: unmarked
    // at 0.4, the box fades from 0.4 down to 0.
    blende_.setStartValue(markierung_);
    blende_.setEndValue(ziel);
    blende_.start();
}

void Dokumentblock::markierungSetzen(double wert) {
    markierung_ = wert;
    if (!werte_.eintrag.istGruppe()) {
        // The inset follows the mark on both sides: at 0.4, 12 * 0.4 = 4.8 rounds to 5. Above and
        // below, the norm's outer ends get 11, while a seam between sections gets 0 and then 5, so
        // that they read as one text.
        const int einzug = static_cast<int>(std::lround(markiertEinzug * wert));
        spalte_->setContentsMargins(einzug, werte_.abschnittNummer == 0 ? 11 : 5, einzug,
                                    werte_.weitereAbschnitte ? 0 : 11);
    }
    // A new inset changes the width left for wrapping and with it the height, so the parent layout
    // and the listeners have to ask again.
    updateGeometry();
    update();
    emit hoeheGeaendert();
}

int Dokumentblock::heightForWidth(int breite) const {
    return spalte_->totalHeightForWidth(breite);
}

void Dokumentblock::paintEvent(QPaintEvent*) {
    if (markierung_ <= 0) return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    // Corners are rounded at the norm's outer ends and square at the seams, so that the boxes of
    // successive sections join into one. The tint scales with the mark: halfway it is 0.13 * 0.5 =
    // 0.065.
    maler.fillPath(kasten(QRectF(rect()), werte_.abschnittNummer == 0 ? rundung : 0,
                          werte_.weitereAbschnitte ? 0 : rundung),
                   farbe(palette::Marke::akzent, tintDeckkraft * markierung_));
}

}  // namespace browser::fenster
