/*
 * Hosts the law view in a top-level window, handles its shortcuts for going back and forward, and
 * positions it. oeffnen is the way in: it loads the law, arranges the window beside the result
 * panel, pulls it onto a screen if needed and only then shows it, so that it appears in its final
 * place. Window geometry is in Qt's coordinates and the panel's in points; the helpers in
 * plattform convert between them relative to the primary screen.
 */
#include "browser/fenster/gesetzesfenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "browser/fenster/aussehen.h"
#include "browser/fenster/fensterpaar_rahmen.h"
#include "browser/fenster/gesetzesansicht.h"
#include "panel/fenster/norm_overlay_panel.h"
#include "plattform/bildschirmpunkte.h"

namespace browser::fenster {

namespace {

QRect primaerGeometrie() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

// How far a point lies from a rectangle; zero inside it.
double abstandZumBildschirm(const QRect& r, const QPoint& p) {
    // On each axis at most one of the two differences is positive, and inside both give way to 0.
    // The result is the square of the distance, which is enough for comparing: 30 to the left and
    // 40 below gives 2500.
    const double dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

Gesetzesfenster::Gesetzesfenster(GesetzesModel& model, Umgebung umgebung)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      model_(model),
      umgebung_(std::move(umgebung)),
      ansicht_(new Gesetzesansicht(model, {.infobereich = umgebung_.infobereich, .oeffner = umgebung_.oeffner})) {
    setWindowTitle(QStringLiteral("Gesetze"));
    QPalette p = palette();
    p.setColor(QPalette::Window, farbe(palette::Marke::fensterGrund));
    setPalette(p);
    setCentralWidget(ansicht_);
    setMinimumSize(640, 500);
    resize(1000, 700);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        // Centred in the available area, which leaves out taskbars and docks. Without a primary
        // screen the position is left to the platform.
        QRect r(QPoint(), size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    // Keys go to the focused field first, which would take Strg+[ as a control character.
    qApp->installEventFilter(this);
}

Gesetzesfenster::~Gesetzesfenster() {
    qApp->removeEventFilter(this);
}

bool Gesetzesfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(objekt);
    // The filter sees the key presses of the whole application; those for other top-level windows,
    // including popups and dialogs, pass through untouched.
    if (!widget || widget->window() != this) return false;
    // A handled key returns true and so does not reach the focused field.
    return tasteVerarbeiten(static_cast<const QKeyEvent&>(*ereignis));
}

bool Gesetzesfenster::tasteVerarbeiten(const QKeyEvent& taste) {
    // The key, not its text: Strg+[ produces ESC as text. Alt, Shift and AltGr may be held (the
    // brackets lie on AltGr+8 and AltGr+9 on German keyboards); Super makes it another shortcut.
    const Qt::KeyboardModifiers m = taste.modifiers();
    if (!(m & Qt::ControlModifier) || (m & Qt::MetaModifier)) return false;
    if (taste.key() == Qt::Key_BracketLeft) {
        model_.zurueck();
        return true;
    }
    if (taste.key() == Qt::Key_BracketRight) {
        model_.vorwaerts();
        return true;
    }
    return false;
}

void Gesetzesfenster::oeffnen(const std::optional<std::string>& gesetz, const std::string& quelle,
                              const std::optional<std::string>& paragraph, panel::NormOverlayPanel* panel) {
    if (gesetz) {
        // The place must be noted before oeffneGesetz replaces the law. Before the first showing
        // there is no place the reader has been at.
        if (gezeigt_) model_.merkeStelle();
        model_.oeffneGesetz(*gesetz, quelle, paragraph);
    }
    if (panel) ergebnisfensterAnordnen(*panel);
    aufBildschirmHolen();
    if (umgebung_.vorDemZeigen) umgebung_.vorDemZeigen();
    // Clears the minimised state alone, so a maximised window comes back maximised.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Gesetzesfenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    gezeigt_ = true;
}

void Gesetzesfenster::aufBildschirmHolen() {
    const QRect rahmen = frameGeometry();
    const QScreen* naechster = nullptr;
    double bester = 0;
    for (const QScreen* s : QGuiApplication::screens()) {
        // Touching any screen's available area is enough to leave the window where it is, even if
        // most of it lies outside.
        if (s->availableGeometry().intersects(rahmen)) return;
        const double d = abstandZumBildschirm(s->availableGeometry(), rahmen.center());
        // The first screen is taken without comparison, and on a tie the earlier one stays.
        if (!naechster || d < bester) {
            naechster = s;
            bester = d;
        }
    }
    if (!naechster) return;
    const QRect flaeche = naechster->availableGeometry();
    // QRect's right edge is inclusive, hence the + 1: on an area from 0 to 1919, a window 1000
    // wide may start at 920 at most. A window larger than the area would put the upper limit below
    // the lower one, which std::clamp does not allow; the inner max then aligns it with the left
    // or top edge.
    const QPoint ziel(std::clamp(rahmen.left(), flaeche.left(), std::max(flaeche.left(), flaeche.right() - rahmen.width() + 1)),
                      std::clamp(rahmen.top(), flaeche.top(), std::max(flaeche.top(), flaeche.bottom() - rahmen.height() + 1)));
    move(ziel);
}

void Gesetzesfenster::ergebnisfensterAnordnen(panel::NormOverlayPanel& panel) {
    if (!panel.isVisible()) return;
    const QRect fenster = frameGeometry();
    const QRect primaer = primaerGeometrie();
    // The paper, not the window: a frame with the shadow's margin, set again as the paper, would
    // grow the panel by that margin on every side.
    const QRectF papier = panel.papierRahmen();
    // A visible window that does not overlap the paper stays put. A hidden one is arranged
    // regardless, as it is about to be shown.
    if (isVisible() && !fenster.intersects(plattform::nachQt(papier, primaer).toAlignedRect())) return;
    // A full-screen window cannot be moved aside, so the panel gives up floating; the same happens
    // below without a screen or a fitting pair of frames.
    if (isFullScreen()) {
        panel.setSchwebend(false);
        return;
    }
    const QScreen* schirm = panel.screen();
    if (!schirm) {
        panel.setSchwebend(false);
        return;
    }
    // The pair is computed within the available area of the panel's screen, so the window may move
    // there from another one.
    const auto paar = fensterpaarRahmen(plattform::nachPunkten(QRectF(fenster), primaer), papier,
                                        plattform::nachPunkten(QRectF(schirm->availableGeometry()), primaer));
    if (!paar) {
        panel.setSchwebend(false);
        return;
    }
    panel.setSchwebend(true);
    panel.rahmenSetzen(paar->panel);
    // The frames include the decoration; the window is placed by its inner geometry.
    const QRect innen = geometry();
    // The decoration is the difference between outer and inner edges: a frame top at 100 and an
    // inner top at 130 give 30. Without taking it off, the window would grow by that amount with
    // every arrangement.
    const QMargins deko(innen.left() - fenster.left(), innen.top() - fenster.top(), fenster.right() - innen.right(),
                        fenster.bottom() - innen.bottom());
    setGeometry(plattform::nachQt(paar->fenster, primaer).toRect().marginsRemoved(deko));
}

}  // namespace browser::fenster
