#pragma once
// The floating window that shows the results of a lookup beside the pointer. It never takes the
// focus while unpinned; handling it (its grip, a drag, opening an entry) pins it, and pinned it may
// take the focus for selection, copying and Esc without being hidden or moved.

#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "palette/marke.h"
#include "panel/norm_entry.h"
#include "panel/norm_overlay_model.h"

class QToolButton;

namespace panel {

namespace views {
class ErgebnisRahmenView;
class NormOverlayContent;
}  // namespace views

class NormOverlayPanel : public QWidget {
    Q_OBJECT
public:
    // The frame with the content reads the library at `dbPfad`. `compositor`: a compositing manager
    // draws translucent windows; without one the window gets a rounded mask instead, so its corners
    // are never black.
    explicit NormOverlayPanel(std::string dbPfad = {}, bool compositor = false);
    ~NormOverlayPanel() override;

    NormOverlayModel& contentModel() { return modell_; }

    views::ErgebnisRahmenView* rahmen() const { return rahmen_; }
    // Replaces the frame by other content (tests of the window alone); the panel takes ownership.
    void setInhalt(QWidget* inhalt);
    // Measures the content's height for a width; by default the never-shown measuring content,
    // else (after `setInhalt`) the content's height for width or its size hint.
    void setMessen(std::function<double(double breite)> messen) { messen_ = std::move(messen); }

    // Measures, places and shows the panel beside the point (Qt's global coordinates), without
    // activating it.
    void zeigen(QPointF punkt);
    // Re-fits the height to the content, keeping the top edge.
    void hoeheAnpassen();
    // The paper's base opacity for the colour of the screen behind the panel, never below what a
    // page that nothing blurs needs.
    void deckkraftAnpassen(const std::optional<palette::Marke::Ton>& bildschirm);
    void festhaltenUndOeffnen(const NormEntry& eintrag, const std::string& quelle);
    void festhaltenUndFolgen(const std::string& url, const NormEntry& eintrag, const std::string& quelle);
    // Floating above other windows, or at the normal level (the law browser's side-by-side view).
    void setSchwebend(bool schwebend);
    // Moves the panel to a frame in points (origin bottom left, y up) as its own move: neither this
    // nor the move that X11 reports late pins it. Other code moves the panel only through this.
    void rahmenSetzen(const QRectF& punkte);
    // The paper's frame in points, as `rahmenSetzen` takes it: without the margin that the window
    // keeps around it for its shadow.
    QRectF papierRahmen() const;

    bool mouseIsInside() const { return mouseIsInside_; }
    QWidget* griff() const { return griff_; }
    QToolButton* schliessKnopf() const { return schliessKnopf_; }

    std::function<void(const NormEntry&, const std::string& quelle)> oeffneImGesetz;
    std::function<void()> manuellNachschlagen;
    std::function<void(const std::string& url, const NormEntry&, const std::string& quelle)> folgeVerweis;
    std::function<void()> schliessen;
    // Set by code that moves the panel, so that its move does not pin it.
    bool setztSelbst = false;

protected:
    void moveEvent(QMoveEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    double natuerlicheHoeheMessen() const;
    // With a compositor the window reaches beyond the paper by the shadow's width on every side;
    // placement deals in the paper's frame alone.
    int schattenrand() const;
    QRect papierflaeche() const;
    // Whether the pointer is on the paper now, as the X server has it.
    bool zeigerDarueber() const;
    void griffUndKnopfSetzen();
    void festhalten();
    void fokusRegelAnwenden();
    void abbrechen();
    // Starts moving the panel with the pointer, from `global` on.
    void ziehenBeginnen(const QPoint& global);
    // Drops a shadow that the compositor made for the window's first appearance.
    void fremdenSchattenVerwerfen();

    NormOverlayModel modell_;
    bool compositor_;
    std::unique_ptr<views::NormOverlayContent> messer_;
    views::ErgebnisRahmenView* rahmen_ = nullptr;
    QWidget* inhalt_ = nullptr;
    QWidget* griff_ = nullptr;
    QToolButton* schliessKnopf_ = nullptr;
    std::function<double(double)> messen_;
    bool mouseIsInside_ = false;
    std::optional<QPoint> letzterGesetzterOrt_;
    // Where the left button went down on the panel, until the drag starts or the button is up.
    std::optional<QPoint> druckpunkt_;
    // The pointer's offset from the panel while the panel follows it itself.
    std::optional<QPoint> ziehAbstand_;
    // The native window whose first appearance was seen to; 0 before it appeared.
    WId erschienen_ = 0;
};

}  // namespace panel
