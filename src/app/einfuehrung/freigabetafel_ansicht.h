#pragma once
// The hint card's content: an arrow pointing up at the settings window and which switch to turn on.

#include <QWidget>

namespace einfuehrung {

class FreigabetafelAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit FreigabetafelAnsicht(QWidget* eltern = nullptr);

    static constexpr int breite = 370;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

}  // namespace einfuehrung
