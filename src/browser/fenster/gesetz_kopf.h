#pragma once
// The header button in the toolbar: the open law's name with the jurisdiction of a Land law and a
// badge for a repealed law, one not yet in force or one with a new version promulgated. It shows
// and hides the recently used laws.

#include <QAbstractButton>
#include <QWidget>
#include <functional>

#include "browser/fenster/aussehen.h"
#include "browser/gesetzes_model.h"

class QLabel;
class QHBoxLayout;

namespace browser::fenster {

// The Land after a middle dot, in the first form that fits the width: its name (full form only),
// its short name, or nothing.
class RechtskreisZusatz : public Einzeiler {
public:
    explicit RechtskreisZusatz(QWidget* eltern = nullptr);
    void setzen(const std::string& quelle, bool kompakt);
    QString gezeigt() const override;
    QSize minimumSizeHint() const override;

private:
    std::vector<QString> formen_;
};

class GesetzKopf : public QAbstractButton {
public:
    // `verzeichnisSetzen` opens or closes the sidebar popover of the narrow arrangement.
    GesetzKopf(GesetzesModel& model, std::function<void(bool)> verzeichnisSetzen, QWidget* eltern = nullptr);

    void setKompakt(bool kompakt);
    bool kompakt() const { return kompakt_; }

    QString name() const;
    QString badge() const;  // empty without a badge
    QString badgeHilfe() const;
    RechtskreisZusatz* zusatz() const { return zusatz_; }
    QLabel* nameBeschriftung() const { return name_; }
    bool chevronOben() const { return chevronOben_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void aktualisieren();

    GesetzesModel& model_;
    std::function<void(bool)> verzeichnisSetzen_;
    bool kompakt_ = false;
    bool chevronOben_ = false;
    QLabel* name_;
    RechtskreisZusatz* zusatz_;
    QLabel* badge_;
    QLabel* chevron_;
};

}  // namespace browser::fenster
