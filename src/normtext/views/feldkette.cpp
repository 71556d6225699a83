#include "normtext/views/feldkette.h"

#include <QPoint>
#include <algorithm>
#include <QStringList>

#include "normtext/views/textfeld.h"

namespace normtext::views {

void Feldkette::anhaengen(TextFeld* feld) {
    felder_.emplace_back(feld);
}

void Feldkette::ziehen(const TextFeld& start, const QPoint& global) {
    std::size_t s = 0;
    while (s < felder_.size() && felder_[s] != &start) ++s;
    if (s == felder_.size()) return;
    // The field under the point by its height alone: the last whose top lies above it. Above the
    // first field the drag selects to the first one's start, below the last to the last one's end.
    std::size_t z = 0;
    for (std::size_t i = 0; i < felder_.size(); ++i)
        if (felder_[i] && felder_[i]->isVisible() && felder_[i]->mapToGlobal(QPoint(0, 0)).y() <= global.y()) z = i;
    const int anker = start.auswahl_.anchor();
    bereich_ = {std::min(s, z), std::max(s, z)};
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        TextFeld* f = felder_[i];
        if (!f) continue;
        const auto amPunkt = [&] { return f->positionBei(f->mapFromGlobal(global)); };
        if (i == s)
            f->auswahlSetzen(anker, z == s ? amPunkt() : z > s ? f->textende() : 0);
        else if (i == z)
            f->auswahlSetzen(z > s ? 0 : f->textende(), amPunkt());
        else if ((s < i && i < z) || (z < i && i < s))
            f->auswahlSetzen(0, f->textende());
        else
            f->auswahlLeeren();
    }
}

void Feldkette::leeren() {
    bereich_.reset();
    for (const auto& f : felder_)
        if (f) f->auswahlLeeren();
}

QString Feldkette::markierterText() const {
    if (!bereich_) return {};
    // Every field of the range counts, even where its part is empty: the line feed that stood at
    // the cut is selected then.
    QStringList teile;
    for (std::size_t i = bereich_->first; i <= bereich_->second && i < felder_.size(); ++i)
        if (felder_[i]) teile << felder_[i]->eigeneAuswahl();
    return teile.join(u'\n');
}

}  // namespace normtext::views
