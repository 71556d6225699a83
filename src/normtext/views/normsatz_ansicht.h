#pragma once
// A norm's styled wording, typeset: plain prose as one text, otherwise its pieces one below
// the other — prose, enumerations with hanging markers, tables, a centred signature block.
// The view sets no font and no colour of its own: it takes the font and palette it is given,
// and the wording's own styles are drawn as they are.

#include <QUrl>

#include "normtext/stiltext.h"
#include "normtext/views/satzbausteine.h"

namespace normtext::views {

class NormsatzAnsicht : public Stapel {
    Q_OBJECT
public:
    explicit NormsatzAnsicht(QWidget* eltern = nullptr);
    explicit NormsatzAnsicht(const StilText& satz, QWidget* eltern = nullptr);

    void setSatz(const StilText& satz);
    const StilText& satz() const { return satz_; }

signals:
    void linkAngeklickt(const QUrl& ziel);

private:
    StilText satz_;
};

}  // namespace normtext::views
