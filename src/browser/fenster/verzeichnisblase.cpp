#include "browser/fenster/verzeichnisblase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "browser/fenster/aussehen.h"

namespace browser::fenster {

namespace {

// Room kept between the card and the view's edges, and below the anchor.
constexpr int abstand = 8;
constexpr int unterAnker = 6;

bool innerhalb(const QWidget* widget, const QPointF& global) {
    return widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(global).toPoint());
}

}  // namespace

Verzeichnisblase::Verzeichnisblase(QWidget* fenster, std::function<void()> geschlossen)
    : QWidget(fenster), geschlossen_(std::move(geschlossen)) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(rand, rand, rand, rand);
    // A child of the window rather than a window of its own: rounded and shadowed on every
    // desktop, compositor or not, and never past the window's edge.
    schattenSetzen(this, radius);
    hide();
}

void Verzeichnisblase::platzieren(int hoehe) {
    const QWidget* fenster = parentWidget();
    if (!fenster || !anker_) return;
    const QPoint unten = anker_->mapTo(fenster, QPoint(anker_->width(), anker_->height() + unterAnker));
    const int breite = sizeHint().width();
    const int frei = fenster->height() - abstand - unten.y();
    // Never taller than asked; in a short view no shorter than the panel inside needs, whichever
    // page it shows.
    const int h = std::min(hoehe, std::max(minimumSizeHint().height(), frei));
    const int x = std::clamp(unten.x() - breite, abstand, std::max(abstand, fenster->width() - abstand - breite));
    setGeometry(x, unten.y(), breite, h);
    raise();
}

void Verzeichnisblase::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    karteZeichnen(maler, rect(), radius);
}

void Verzeichnisblase::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    qApp->installEventFilter(this);
}

void Verzeichnisblase::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    qApp->removeEventFilter(this);
    if (geschlossen_) geschlossen_();
}

bool Verzeichnisblase::eventFilter(QObject* objekt, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        const QPointF ort = static_cast<QMouseEvent*>(e)->globalPosition();
        // A press on the anchor is left to its click, which closes it.
        if (!innerhalb(this, ort) && !innerhalb(anker_, ort)) hide();
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return QWidget::eventFilter(objekt, e);
}

}  // namespace browser::fenster
