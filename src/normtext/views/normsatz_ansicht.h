#pragma once
// A norm's styled wording, typeset: plain prose as one text, otherwise its pieces one below
// the other — prose, enumerations with hanging markers, tables, a centred signature block.
// The view sets no font and no colour of its own: it takes the font and palette it is given,
// and the wording's own styles are drawn as they are. Whether its texts are selectable and their
// line spacing hold for every text field in it.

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
    void setMarkierbar(bool markierbar);
    // Extra space between lines inside each text, in pixels.
    void setZeilenabstand(double abstand);

signals:
    void linkAngeklickt(const QUrl& ziel);

private:
    void felderEinstellen();
    StilText satz_;
    bool markierbar_ = false;
    double zeilenabstand_ = 0;
};

}  // namespace normtext::views
