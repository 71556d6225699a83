#pragma once
// The result panel's frame: the content filling it, over its top edge the drag grip (30 points
// high, full width) and, on top of that, the close button, which wins where the two overlap.

#include <QWidget>
#include <functional>
#include <string>

#include "panel/norm_overlay_model.h"

class QToolButton;

namespace panel::views {

class NormOverlayContent;

// The grip: a press pins the panel (through `beimAnfassen`) and starts moving the window.
class ErgebnisZiehflaeche : public QWidget {
    Q_OBJECT
public:
    explicit ErgebnisZiehflaeche(QWidget* eltern = nullptr);
    std::function<void()> beimAnfassen;

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
};

class ErgebnisRahmenView : public QWidget {
    Q_OBJECT
public:
    ErgebnisRahmenView(NormOverlayModel& model, std::string dbPfad, QWidget* eltern = nullptr);
    NormOverlayContent* inhalt() const { return inhalt_; }
    ErgebnisZiehflaeche* griff() const { return griff_; }
    QToolButton* schliessknopf() const { return schliessknopf_; }
    QSize sizeHint() const override;

signals:
    void schliessen();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    NormOverlayContent* inhalt_;
    ErgebnisZiehflaeche* griff_;
    QToolButton* schliessknopf_;
};

}  // namespace panel::views
