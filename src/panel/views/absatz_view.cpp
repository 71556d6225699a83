/*
 * Lays out a norm's paragraphs from a set of values fixed at construction. With citations, the
 * other paragraphs are split at anzahlDavor into a group above the box and one below it, and both
 * are built only when unfolded. The view does not change its own fold state: a click on the toggle
 * reaches umklappen(), which calls klappe, at once when unfolding and after the fade-out when
 * folding. gruppe() records each group in gruppen_ so that umklappen() can fade them.
 */
#include "panel/views/absatz_view.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QUrl>
#include <QVBoxLayout>

#include "normtext/views/normsatz_ansicht.h"
#include "panel/stellenangabe.h"
#include "palette/aussehen.h"
#include "palette/symbol_knopf.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {

using normtext::AbsatzExtractor::Absatz;

QVBoxLayout* stapel(QWidget* w, int abstand, int rand = 0) {
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(rand, rand, rand, rand);
    l->setSpacing(abstand);
    return l;
}

// The cited box: paper card at 0.9, a thin emphasis border inside its edge.
class Kasten : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        QPainterPath form;
        // A quarter point inwards is half the 0.5 pen width, so the stroke's outer edge lies on
        // the widget's edge and is not clipped.
        form.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 8, 8);
        maler.fillPath(form, palette::farbe(Marke::karte, 0.9));
        maler.strokePath(form, QPen(palette::farbe(Marke::hervorhebung, 0.35), 0.5));
    }
};

// Fades the widget in or out with an ease-in-out curve, then runs `danach`. A widget shown in
// full carries no effect, which would only cost drawing time.
void blenden(QWidget* w, bool ein, std::function<void()> danach = {}) {
    auto* effekt = new QGraphicsOpacityEffect(w);
    effekt->setOpacity(ein ? 0 : 1);
    w->setGraphicsEffect(effekt);
    auto* animation = new QPropertyAnimation(effekt, "opacity", w);
    animation->setDuration(AbsatzView::blendzeitMs);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(ein ? 0.0 : 1.0);
    animation->setEndValue(ein ? 1.0 : 0.0);
    // With w as context, the callback is dropped if the widget is destroyed before the fade ends.
    QObject::connect(animation, &QPropertyAnimation::finished, w, [w, ein, danach = std::move(danach)] {
        // Removing the effect also deletes it, as the widget owns it; after a fade-out it stays at
        // opacity 0, so the group does not flash up before it goes.
        if (ein) w->setGraphicsEffect(nullptr);
        if (danach) danach();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

// The widget has no parent yet; the layout it is added to supplies one.
QWidget* normtextAnsicht(const normtext::StilText& text, const Textart& art, const Linkhandler& links) {
    auto* ansicht = new normtext::views::NormsatzAnsicht(text, satzstuecke(text));
    ansicht->setFont(palette::serifSchrift(art.groesse));
    palette::textfarbeSetzen(ansicht, art.farbe);
    ansicht->setZeilenabstand(art.zeilenabstand);
    ansicht->setMarkierbar(art.markierbar);
    if (links) QObject::connect(ansicht, &normtext::views::NormsatzAnsicht::linkAngeklickt, ansicht, links);
    return ansicht;
}

AbsatzView::AbsatzView(Werte werte, Linkhandler links, QWidget* eltern)
    : QWidget(eltern), werte_(std::move(werte)), links_(std::move(links)) {
    auto* spalte = stapel(this, 8);
    const auto& ex = werte_.extraction;
    // The wording before the first paragraph stands above them, unnumbered, and is never folded
    // away: it belongs to no paragraph, but it is part of the norm.
    if (const auto vorspann = normtext::AbsatzExtractor::vorspann(ex.fullText); !vorspann.empty()) {
        const Textart& art = ex.hervorgehoben.empty() ? absatzOhneZitat : absatzUmDenKasten;
        auto* v = normtextAnsicht(vorspannText(vorspann, art.groesse, werte_.umfeld), art, links_);
        v->setObjectName("vorspann");
        spalte->addWidget(v);
    }
    // Without a citation the box and toggle stay null and nothing can be folded.
    if (ex.hervorgehoben.empty()) {
        for (const auto& a : ex.others)
            spalte->addWidget(
                normtextAnsicht(andererAbsatzText(a, absatzOhneZitat.groesse, werte_.umfeld), absatzOhneZitat, links_));
        return;
    }
    // Clamped so that both iterator ranges stay inside others: a count of 2 among 5 gives 2 before
    // and 3 after, a count of 9 gives 5 and 0.
    const auto davor = static_cast<std::size_t>(std::clamp<std::int64_t>(ex.anzahlDavor, 0, ex.others.size()));
    const std::vector<Absatz> frueher(ex.others.begin(), ex.others.begin() + davor);
    const std::vector<Absatz> spaeter(ex.others.begin() + davor, ex.others.end());
    if (werte_.aufgeklappt && !frueher.empty()) spalte->addWidget(gruppe(frueher));

    kasten_ = new Kasten;
    kasten_->setObjectName("zitatkasten");
    auto* imKasten = stapel(kasten_, 8, 10);
    for (const auto& a : ex.hervorgehoben) {
        auto* block = new QWidget;
        auto* b = stapel(block, 4);
        auto* label = palette::beschriftung(QString::fromStdString(stellenangabe(a.bezeichnung, werte_.teile)),
                                   palette::systemSchrift(11, QFont::DemiBold), Marke::hervorhebung);
        label->setObjectName("stellenangabe");
        b->addWidget(label);
        b->addWidget(normtextAnsicht(hervorgehobenerText(a, werte_.teile, werte_.umfeld), zitierterAbsatz, links_));
        imKasten->addWidget(block);
    }
    spalte->addWidget(kasten_);

    if (!ex.others.empty()) {
        palette::SymbolKnopf::Aussehen a;
        a.schrift = palette::systemSchrift(11, QFont::Medium);
        a.farbe = Marke::tinteLeise;
        a.farbeDarueber = Marke::tinteLeise;
        a.symbolFaktor = 0.7;
        // The count covers the paragraphs on both sides of the box, whether folded or not.
        umschalter_ = new palette::SymbolKnopf(werte_.aufgeklappt ? "chevron.down" : "chevron.right",
                                      QStringLiteral("%1 weitere Abs.").arg(ex.others.size()), a);
        connect(umschalter_, &QAbstractButton::clicked, this, &AbsatzView::umklappen);
        spalte->addWidget(umschalter_);
        if (werte_.aufgeklappt && !spaeter.empty()) spalte->addWidget(gruppe(spaeter));
    }
}

void AbsatzView::umklappen() {
    // blendetAus_ stays set once folding has begun, so further clicks during the fade cannot call
    // klappe a second time.
    if (blendetAus_ || !werte_.klappe) return;
    // Unfolding has no groups here to fade; they appear in the view built next, where einblenden
    // lets them fade in.
    if (!werte_.aufgeklappt || gruppen_.empty()) {
        werte_.klappe();
        return;
    }
    blendetAus_ = true;
    // The fades start together and last equally long, so klappe hangs on the last group alone:
    // with two groups it runs once, not twice.
    for (std::size_t i = 0; i < gruppen_.size(); ++i)
        blenden(gruppen_[i], false, i + 1 < gruppen_.size() ? std::function<void()>{} : werte_.klappe);
}

QWidget* AbsatzView::gruppe(const std::vector<Absatz>& absaetze) {
    auto* g = new QWidget;
    g->setObjectName("absatzgruppe");
    gruppen_.push_back(g);
    // The effect sits on the group widget, so it also covers the paragraphs added below.
    if (werte_.einblenden) blenden(g, true);
    auto* l = stapel(g, 6);
    for (const auto& a : absaetze)
        l->addWidget(
            normtextAnsicht(andererAbsatzText(a, absatzUmDenKasten.groesse, werte_.umfeld), absatzUmDenKasten, links_));
    return g;
}

FussnotenZeilen::FussnotenZeilen(const std::vector<std::string>& texte, QWidget* eltern) : QWidget(eltern) {
    auto* l = stapel(this, 8);
    for (const auto& t : texte)
        l->addWidget(palette::beschriftung(QString::fromStdString("Fußnote: " + t), palette::systemSchrift(11), Marke::tinteLeise, true));
    // Hidden, the empty widget takes no room or spacing in a surrounding layout.
    if (texte.empty()) hide();
}

}  // namespace panel::views
