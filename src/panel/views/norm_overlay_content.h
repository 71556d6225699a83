#pragma once
// The result panel's content: on its paper (at the model's opacity, rounded by 26 points), 500
// points wide, the message and its hint, the retry and manual-lookup row, the entries with
// dividers between them, the validity and status lines and the pin and report row. Rebuilt
// whenever a property of the model changes. The measuring instance never scrolls, so that it
// reports the whole natural height. Scrolling content stays on the paper, inside the rounded
// shape, and opens with the first cited part in view below the heading of its entry.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "panel/norm_overlay_model.h"

class QScrollArea;
class QTimer;
class QUrl;
class QVBoxLayout;

namespace panel::views {

class FesteUeberschrift;
class NormEntryView;

class NormOverlayContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int breite = 500;
    static constexpr int griffraum = 30;

    NormOverlayContent(NormOverlayModel& model, bool zumMessen, std::string dbPfad, QWidget* eltern = nullptr);

    // Hands web and mail addresses clicked in an entry to the desktop (replaceable for tests).
    void setzeSystemOeffnen(std::function<void(const QUrl&)> oeffnen);
    // The height of the whole content at its width, scrolling or not.
    int natuerlicheHoehe() const;
    // The column of elements (inside the scroll area when there is one).
    QWidget* spalte() const { return spalte_; }
    QScrollArea* rollbereich() const { return rollbereich_; }
    void neuAufbauen();
    // Where the first cited part begins in the column: the cited box or the first emphasised
    // run of a norm text, whichever is higher; nothing when nothing is cited.
    std::optional<int> zitatOben() const;
    // The heading laid over the top of the scrolled view (hidden while the entry's own heading
    // is in view); none in the measuring instance.
    FesteUeberschrift* festeUeberschrift() const { return festeUeberschrift_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The first cited part: its top and bottom in the column and the entry it belongs to.
    struct Zitat {
        int oben = 0;
        int unten = 0;
        NormEntryView* eintrag = nullptr;
    };
    std::optional<Zitat> zitat() const;
    // Brings the first cited part into view below its entry's heading: the entry's own heading
    // where both fit, else the heading laid over the view's top.
    void zumZitatRollen();
    void festeUeberschriftAnpassen();
    NormOverlayModel& model_;
    bool zumMessen_;
    std::string dbPfad_;
    std::function<void(const QUrl&)> systemOeffnen_;
    QVBoxLayout* aussen_ = nullptr;
    QWidget* spalte_ = nullptr;
    QScrollArea* rollbereich_ = nullptr;
    FesteUeberschrift* festeUeberschrift_ = nullptr;
    // The scroll area still brings the cited part up whenever the column takes a new size.
    bool folgtZitat_ = true;
    // Several changes of the model in one turn of the event loop rebuild once.
    QTimer* zeitgeber_ = nullptr;
    // The entry whose fold toggle led to the coming rebuild: only its groups fade in, once.
    std::string ebenUmgeklappt_;
};

}  // namespace panel::views
