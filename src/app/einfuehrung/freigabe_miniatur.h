#pragma once
// The row of the desktop's screen-capture list in which the user switches the program on: the
// switch flips on and off over and over until the permission is there; then it stands on, and a
// check mark joins it once the test capture succeeded.

#include <QWidget>

namespace einfuehrung {

class Phasenlauf;

class FreigabeMiniatur : public QWidget {
    Q_OBJECT
public:
    enum class Phase { aus, ein, halten };

    FreigabeMiniatur(bool freigegeben, bool gelungen, bool reduceMotion, QWidget* eltern = nullptr);
    ~FreigabeMiniatur() override;

    void setFreigegeben(bool freigegeben);
    void setGelungen(bool gelungen);
    void setReduceMotion(bool reduceMotion);

    // Where the switch's knob stands: 0 off, 1 on.
    double schalter() const;
    bool hakenSichtbar() const { return gelungen_; }
    bool bewegt() const;
    Phase phase() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    bool still() const { return freigegeben_ || reduceMotion_; }
    void laufAnpassen();
    double titelHoehe() const;

    bool freigegeben_;
    bool gelungen_;
    bool reduceMotion_;
    Phasenlauf* lauf_;
    double von_ = 0;
};

}  // namespace einfuehrung
