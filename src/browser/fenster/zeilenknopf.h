#pragma once
// The frame of a sidebar list row: a plain button over the whole row, padded, with a rounded box
// behind it tinted while the row is chosen. Its texts are child labels that leave clicks to it.

#include <QAbstractButton>
#include <QBoxLayout>

namespace browser::fenster {

class Zeilenknopf : public QAbstractButton {
    Q_OBJECT
public:
    // `tint`: the chosen row's opacity of the accent colour; 0 for a row that is never chosen.
    Zeilenknopf(QBoxLayout* inhalt, int vertikal, bool gewaehlt, double tint, QWidget* eltern = nullptr);
    bool gewaehlt() const { return gewaehlt_; }
    virtual void setGewaehlt(bool gewaehlt);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    bool gewaehlt_;
    double tint_;
};

}  // namespace browser::fenster
