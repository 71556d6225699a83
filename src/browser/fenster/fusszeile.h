#pragma once
// The line at the bottom of the law browser: where the reader is and the law's legislative state
// on the left, the law's number of norms and the library's state on the right. The place keeps its
// width before the state line is cut; count and library state are never cut.

#include <QLabel>

#include "browser/fenster/aussehen.h"
#include "browser/gesetzes_model.h"

namespace browser::fenster {

class Fusszeile : public QWidget {
    Q_OBJECT
public:
    static constexpr int rand = 4;
    static constexpr int teilAbstand = 8;

    explicit Fusszeile(GesetzesModel& model, QWidget* eltern = nullptr);

    Einzeiler* ort() const { return ort_; }
    Einzeiler* stand() const { return stand_; }
    QLabel* anzahl() const { return anzahl_; }
    QLabel* bestand() const { return bestand_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void neu();
    void anordnen();

    GesetzesModel& model_;
    Einzeiler* ort_;
    Einzeiler* stand_;
    QLabel* anzahl_;
    QLabel* bestand_;
};

}  // namespace browser::fenster
