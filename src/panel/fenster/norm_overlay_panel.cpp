#include "panel/fenster/norm_overlay_panel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "palette/deckkraft.h"
#include "palette/erscheinung.h"
#include "palette/schatten.h"
#include "panel/panel_platzierung.h"
#include "palette/aussehen.h"
#include "panel/views/ergebnis_rahmen_view.h"
#include "panel/views/norm_overlay_content.h"
#include "plattform/bildschirmpunkte.h"

namespace panel {

namespace Marke = palette::Marke;

namespace {

constexpr int eckenradius = 26;

QRect primaerGeometrie() {
    auto* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

}  // namespace

NormOverlayPanel::NormOverlayPanel(std::string dbPfad, bool compositor) : QWidget(nullptr), compositor_(compositor) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    // Qt shows tooltips only in the active window, and the panel never is one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    if (compositor_) setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    const int rand = schattenrand();
    resize(480 + 2 * rand, 300 + 2 * rand);

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(rand, rand, rand, rand);

    // The frame brings the grip and the close button; a second, never shown content measures.
    messer_ = std::make_unique<views::NormOverlayContent>(modell_, true, dbPfad);
    rahmen_ = new views::ErgebnisRahmenView(modell_, dbPfad, this);
    anordnung->addWidget(rahmen_);
    inhalt_ = rahmen_;
    griff_ = rahmen_->griff();
    schliessKnopf_ = rahmen_->schliessknopf();
    // The grip pins before its move starts; where no window manager moves the window, we follow.
    griff_->installEventFilter(this);
    schliessKnopf_->setFocusPolicy(Qt::NoFocus);
    connect(rahmen_, &views::ErgebnisRahmenView::schliessen, this, [this] { abbrechen(); });

    modell_.setFesthalten([this] { modell_.setFestgehalten(!modell_.festgehalten()); });
    modell_.setHoeheGeaendert([this] { hoeheAnpassen(); });
    connect(&modell_, &NormOverlayModel::festgehaltenChanged, this, [this] { fokusRegelAnwenden(); });
    connect(&modell_, &NormOverlayModel::grundDeckkraftChanged, this, [this] { update(); });
}

NormOverlayPanel::~NormOverlayPanel() = default;

void NormOverlayPanel::setInhalt(QWidget* inhalt) {
    // The grip and close button stay: they move over to the new content.
    griff_->setParent(this);
    schliessKnopf_->setParent(this);
    // Leaving the frame, the close button loses the frame's signal.
    if (rahmen_) connect(schliessKnopf_, &QToolButton::clicked, this, [this] { abbrechen(); });
    delete inhalt_;
    rahmen_ = nullptr;
    messer_.reset();
    inhalt_ = inhalt;
    if (inhalt_) layout()->addWidget(inhalt_);
    griff_->show();
    schliessKnopf_->show();
    griff_->raise();
    schliessKnopf_->raise();
    griffUndKnopfSetzen();
}

int NormOverlayPanel::schattenrand() const {
    return compositor_ ? palette::schattenBreite : 0;
}

QRect NormOverlayPanel::papierflaeche() const {
    const int rand = schattenrand();
    return rect().adjusted(rand, rand, -rand, -rand);
}

void NormOverlayPanel::griffUndKnopfSetzen() {
    const QRect papier = papierflaeche();
    griff_->setGeometry(papier.x(), papier.y(), papier.width(), views::NormOverlayContent::griffraum);
    schliessKnopf_->setGeometry(papier.x() + 12, papier.y() + 4, 22, 22);
}

double NormOverlayPanel::natuerlicheHoeheMessen() const {
    double h = 0;
    if (messen_)
        h = messen_(panelBreite);
    else if (messer_) {
        // The measuring copy is rebuilt now: its own rebuild waits for the event loop.
        messer_->neuAufbauen();
        h = messer_->natuerlicheHoehe();
    } else if (inhalt_)
        h = inhalt_->hasHeightForWidth() ? inhalt_->heightForWidth(int(panelBreite)) : inhalt_->sizeHint().height();
    return natuerlicheHoehe(h);
}

void NormOverlayPanel::zeigen(QPointF punktQt) {
    const auto schirme = QGuiApplication::screens();
    if (schirme.isEmpty()) return;
    const QRect primaer = primaerGeometrie();
    std::vector<QRectF> rahmen;
    for (auto* s : schirme) rahmen.push_back(plattform::nachPunkten(QRectF(s->geometry()), primaer));
    const QPointF punkt = plattform::nachPunkten(punktQt, primaer);
    const auto index = bildschirmFuer(punkt, rahmen);
    if (!index) return;
    const QRectF sichtbar = plattform::nachPunkten(QRectF(schirme[int(*index)]->availableGeometry()), primaer);

    const auto platz = panelPlatzieren(punkt, sichtbar, natuerlicheHoeheMessen());
    modell_.setNeedsScroll(platz.needsScroll);
    setWindowOpacity(1.0);
    setSchwebend(true);
    rahmenSetzen(platz.rahmen);
    show();
    raise();
}

void NormOverlayPanel::hoeheAnpassen() {
    QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!schirm) return;
    const QRectF sichtbar = plattform::nachPunkten(QRectF(schirm->availableGeometry()), primaerGeometrie());
    const auto platz = panelNachpassen(papierRahmen(), sichtbar, natuerlicheHoeheMessen());
    modell_.setNeedsScroll(platz.needsScroll);
    rahmenSetzen(platz.rahmen);
}

QRectF NormOverlayPanel::papierRahmen() const {
    const int rand = schattenrand();
    return plattform::nachPunkten(QRectF(geometry().adjusted(rand, rand, -rand, -rand)), primaerGeometrie());
}

void NormOverlayPanel::rahmenSetzen(const QRectF& punkte) {
    const int rand = schattenrand();
    const QRect g = plattform::nachQt(punkte, primaerGeometrie()).toAlignedRect().adjusted(-rand, -rand, rand, rand);
    setztSelbst = true;
    letzterGesetzterOrt_ = g.topLeft();
    setGeometry(g);
    setztSelbst = false;
}

void NormOverlayPanel::deckkraftAnpassen(const std::optional<Marke::Ton>& bildschirm) {
    modell_.setGrundDeckkraft(
        std::max(Marke::grundDeckkraft(bildschirm, palette::aktuelleErscheinung()), Marke::deckkraftOhneUnschaerfe));
}

void NormOverlayPanel::festhaltenUndOeffnen(const NormEntry& eintrag, const std::string& quelle) {
    festhalten();
    if (oeffneImGesetz) oeffneImGesetz(eintrag, quelle);
}

void NormOverlayPanel::festhaltenUndFolgen(const std::string& url, const NormEntry& eintrag,
                                           const std::string& quelle) {
    festhalten();
    if (folgeVerweis) folgeVerweis(url, eintrag, quelle);
}

void NormOverlayPanel::setSchwebend(bool schwebend) {
    if (auto* w = windowHandle())
        w->setFlag(Qt::WindowStaysOnTopHint, schwebend);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, schwebend);
}

void NormOverlayPanel::festhalten() {
    modell_.setFestgehalten(true);
}

void NormOverlayPanel::fokusRegelAnwenden() {
    // Changing the window's own flags keeps it shown and in place; the widget flags would re-create it.
    const bool ohneFokus = !modell_.festgehalten();
    if (auto* w = windowHandle()) w->setFlag(Qt::WindowDoesNotAcceptFocus, ohneFokus);
}

void NormOverlayPanel::abbrechen() {
    if (schliessen) schliessen();
}

void NormOverlayPanel::moveEvent(QMoveEvent* ereignis) {
    QWidget::moveEvent(ereignis);
    if (setztSelbst || !isVisible() || modell_.festgehalten()) return;
    // X11 reports the panel's own moves late, sometimes a pixel off: those are no user's moves.
    if (letzterGesetzterOrt_) {
        const QPoint d = pos() - *letzterGesetzterOrt_;
        if (std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1) return;
    }
    // A window manager reports places of its own while it takes a freshly shown panel into its
    // frame (the frame's corner, before it moves there), and reports a drag only once the button
    // is up again. A drag, the panel's own or one the window manager makes with its own grab,
    // carries the panel along under the pointer; a shown panel is placed clear of the pointer,
    // and the pointer enters no panel before it is on the screen.
    if (!mouseIsInside_ || !zeigerDarueber()) return;
    festhalten();
}

void NormOverlayPanel::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (!rahmen_) griffUndKnopfSetzen();
    if (!compositor_) {
        QPainterPath pfad;
        pfad.addRoundedRect(QRectF(rect()), eckenradius, eckenradius);
        setMask(QRegion(pfad.toFillPolygon().toPolygon()));
    }
}

void NormOverlayPanel::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    if (compositor_) palette::schattenZeichnen(maler, papierflaeche(), eckenradius, palette::farbe(Marke::schatten));
    // The frame's content paints its own paper.
    if (rahmen_) return;
    maler.setRenderHint(QPainter::Antialiasing);
    QColor papier = palette().color(QPalette::Window);
    // Without a compositor nothing shows through: the paper stays opaque.
    if (compositor_) papier.setAlphaF(float(modell_.grundDeckkraft()));
    maler.setPen(Qt::NoPen);
    maler.setBrush(papier);
    maler.drawRoundedRect(QRectF(papierflaeche()), eckenradius, eckenradius);
}

void NormOverlayPanel::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        abbrechen();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void NormOverlayPanel::enterEvent(QEnterEvent*) {
    mouseIsInside_ = true;
}

void NormOverlayPanel::leaveEvent(QEvent*) {
    // A window manager that grabs the pointer for a click (to raise the window) or a drag reports
    // a leave while the pointer stays on the panel.
    mouseIsInside_ = isVisible() && zeigerDarueber();
}

void NormOverlayPanel::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (compositor_ && windowHandle()) windowHandle()->installEventFilter(this);
}

void NormOverlayPanel::fremdenSchattenVerwerfen() {
    // A compositing manager that draws shadows of its own (xcompmgr -c) under a window manager
    // makes one for a window's first appearance as if the window were opaque, and keeps it until
    // the window changes its size: through the transparent margin it shows as a dark box around
    // the paper. A pixel taller and back, once the window is on the screen, has it made afresh,
    // and for a translucent window it makes none. Later appearances are made right.
    if (!isVisible()) return;
    const WId fenster = winId();
    if (fenster == erschienen_) return;
    erschienen_ = fenster;
    const bool selbst = setztSelbst;
    setztSelbst = true;
    resize(width(), height() + 1);
    resize(width(), height() - 1);
    setztSelbst = selbst;
}

void NormOverlayPanel::hideEvent(QHideEvent* ereignis) {
    QWidget::hideEvent(ereignis);
    mouseIsInside_ = false;
}

bool NormOverlayPanel::zeigerDarueber() const {
    return papierflaeche().contains(mapFromGlobal(QCursor::pos()));
}

void NormOverlayPanel::ziehenBeginnen(const QPoint& global) {
    druckpunkt_.reset();
    // Dragged, the panel is the user's: pinned before it moves.
    festhalten();
    auto* w = windowHandle();
    if (w && w->startSystemMove()) return;
    // No window manager to move it (or one that will not): the panel follows the mouse itself.
    ziehAbstand_ = global - pos();
}

void NormOverlayPanel::mousePressEvent(QMouseEvent* ereignis) {
    // The move starts with the pointer's first motion while the button is down: a window manager
    // asked to take over at the press itself might get the request after a quick click (a tap)
    // was over, and would then move the panel with the pointer, holding the keyboard, until the
    // next click.
    if (ereignis->button() == Qt::LeftButton) druckpunkt_ = ereignis->globalPosition().toPoint();
    QWidget::mousePressEvent(ereignis);
}

void NormOverlayPanel::mouseMoveEvent(QMouseEvent* ereignis) {
    const QPoint global = ereignis->globalPosition().toPoint();
    if (ereignis->buttons() & Qt::LeftButton) {
        if (ziehAbstand_)
            move(global - *ziehAbstand_);
        else if (druckpunkt_)
            ziehenBeginnen(global);
    }
    QWidget::mouseMoveEvent(ereignis);
}

void NormOverlayPanel::mouseReleaseEvent(QMouseEvent* ereignis) {
    druckpunkt_.reset();
    ziehAbstand_.reset();
    QWidget::mouseReleaseEvent(ereignis);
}

bool NormOverlayPanel::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Resized from the event loop, not inside the window's exposure.
    if (objekt == windowHandle() && ereignis->type() == QEvent::Expose && windowHandle()->isExposed())
        QMetaObject::invokeMethod(this, [this] { fremdenSchattenVerwerfen(); }, Qt::QueuedConnection);
    if (objekt != griff_) return QWidget::eventFilter(objekt, ereignis);
    // The grip sees every kind of event; only mouse events may be read as such.
    switch (ereignis->type()) {
        case QEvent::MouseButtonPress: {
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (maus->button() != Qt::LeftButton) break;
            // Taking hold of the grip pins the panel even before it moves.
            festhalten();
            druckpunkt_ = maus->globalPosition().toPoint();
            return true;
        }
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(ereignis));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(ereignis));
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace panel
