#pragma once
// An on/off switch drawn as a pill with a sliding knob, as the settings and the guide show it; its
// name is for screen readers only.

#include <QAbstractButton>

namespace palette {

class Schalter : public QAbstractButton {
public:
    explicit Schalter(const QString& name, QWidget* eltern = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

}  // namespace palette
