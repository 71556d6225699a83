#include "panel/views/feste_ueberschrift.h"

#include <QPainter>
#include <QVBoxLayout>

#include "palette/aussehen.h"
#include "panel/views/ueberschrift.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {

// As far in as the column's own texts, with a little air above and below.
constexpr QMargins rand(18, 6, 18, 7);

Ueberschrift* titel(const QString& html) {
    auto* t = new Ueberschrift(html);
    t->setFont(palette::systemSchrift(13));
    return t;
}

}  // namespace

FesteUeberschrift::FesteUeberschrift(QWidget* eltern) : QWidget(eltern), titel_(titel({})) {
    setObjectName("festeUeberschrift");
    palette::textfarbeSetzen(this, Marke::tinte);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(rand);
    spalte->addWidget(titel_);
}

void FesteUeberschrift::setzen(const QString& html, double deckkraft) {
    if (deckkraft != deckkraft_) {
        deckkraft_ = deckkraft;
        update();
    }
    if (html == titel_->text()) return;
    // A heading lays out its text once, as it is made.
    auto* neu = titel(html);
    delete layout()->replaceWidget(titel_, neu);
    delete titel_;
    titel_ = neu;
}

QString FesteUeberschrift::text() const {
    return titel_->text();
}

int FesteUeberschrift::hoeheFuer(int breite) const {
    return titel_->heightForWidth(breite - rand.left() - rand.right()) + rand.top() + rand.bottom();
}

void FesteUeberschrift::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // What scrolls beneath must not show through.
    maler.fillRect(rect(), palette::farbe(Marke::papier, deckkraft_));
    maler.fillRect(QRect(0, height() - 1, width(), 1), palette::farbe(Marke::trennlinie));
}

}  // namespace panel::views
