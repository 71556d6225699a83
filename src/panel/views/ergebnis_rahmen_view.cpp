/*
 * Stacks three sibling widgets in one translucent frame. No layout manages them, so the resize
 * handler places them by hand, while the size hint takes its height from the content's natural
 * height. A press on the grip runs the pinning callback and then hands the drag to the window
 * system. A click on the close button only emits a signal; the frame does not hide itself.
 */
#include "panel/views/ergebnis_rahmen_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include "palette/aussehen.h"
#include "panel/views/norm_overlay_content.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {
constexpr int symbolpixel = 12;
}

ErgebnisZiehflaeche::ErgebnisZiehflaeche(QWidget* eltern) : QWidget(eltern) {
    setToolTip("Ergebnisfenster verschieben – bleibt dabei offen");
    setAccessibleName("Ergebnisfenster verschieben");
    setCursor(Qt::OpenHandCursor);
}

void ErgebnisZiehflaeche::mousePressEvent(QMouseEvent* ereignis) {
    // Runs for a press of whichever button and before the move starts; an empty callback is
    // skipped.
    if (beimAnfassen) beimAnfassen();
    // Only the left button drags. The window handle is null until the top-level widget has a
    // native window, and then nothing moves.
    if (ereignis->button() == Qt::LeftButton)
        if (QWindow* fenster = window()->windowHandle()) fenster->startSystemMove();
    // Accepting keeps the press from travelling on to the parent widget.
    ereignis->accept();
}

void ErgebnisZiehflaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    // Centres a 36 × 3 bar: in a grip 400 wide and 30 high it starts at x 182, y 13.5.
    const QRectF balken((width() - 36) / 2.0, (height() - 3) / 2.0, 36, 3);
    maler.setPen(Qt::NoPen);
    maler.setBrush(palette::farbe(Marke::tinteLeise, 0.55));
    maler.drawRoundedRect(balken, 1.5, 1.5);
}

ErgebnisRahmenView::ErgebnisRahmenView(NormOverlayModel& model, std::string dbPfad, QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Added in this order so that the close button lies on top of the grip, and both on the content.
    inhalt_ = new NormOverlayContent(model, false, std::move(dbPfad), this);
    griff_ = new ErgebnisZiehflaeche(this);
    schliessknopf_ = new QToolButton(this);
    schliessknopf_->setAutoRaise(true);
    // A symbol of size 10 is a cross about 8 wide: the drawing fills a 12-pixel box.
    schliessknopf_->setIcon(QIcon(palette::symbol("xmark", palette::farbe(Marke::tinteLeise), symbolpixel)));
    schliessknopf_->setIconSize(QSize(symbolpixel, symbolpixel));
    schliessknopf_->setFixedSize(22, 22);
    schliessknopf_->setToolTip("Ergebnis schließen (Esc)");
    schliessknopf_->setAccessibleName("Ergebnis schließen");
    schliessknopf_->setStyleSheet("QToolButton { border: none; background: transparent; }");
    connect(schliessknopf_, &QToolButton::clicked, this, &ErgebnisRahmenView::schliessen);
}

QSize ErgebnisRahmenView::sizeHint() const {
    return {NormOverlayContent::breite, inhalt_->natuerlicheHoehe()};
}

void ErgebnisRahmenView::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // The content keeps griffraum free at its own top, so the grip laid over it covers no text.
    inhalt_->setGeometry(rect());
    griff_->setGeometry(0, 0, width(), NormOverlayContent::griffraum);
    schliessknopf_->setGeometry(12, 4, 22, 22);
}

}  // namespace panel::views
