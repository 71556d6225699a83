/*
 * Decides on every timer tick whether the hint card shows and where. nachfuehren reads the window
 * stack, lets freiesEinstellungsfenster accept or reject the settings window, converts it and the
 * screens from Qt's coordinates to points, asks tafelUrsprung for a corner and converts the result
 * back to move the card. A step that yields nothing hides the card until a later tick succeeds.
 * The timer's existence doubles as the running state.
 */
#include "app/einfuehrung/freigabehelfer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/einfuehrung/freigabetafel.h"
#include "plattform/bildschirmpunkte.h"

namespace einfuehrung {

namespace {

// A missing opacity counts as visible; windows at most 1 wide or high do not.
bool helferSichtbar(const plattform::Stapelfenster& f) {
    return f.rahmen.width() > 1 && f.rahmen.height() > 1 && (!f.deckkraft || *f.deckkraft > 0);
}

std::vector<Schirmflaeche> helferQtSchirme() {
    std::vector<Schirmflaeche> schirme;
    const auto liste = QGuiApplication::screens();
    QScreen* primaer = QGuiApplication::primaryScreen();
    // The primary screen must come first, because nachfuehren takes the front entry as the
    // reference for its conversions.
    if (primaer) schirme.push_back({QRectF(primaer->geometry()), QRectF(primaer->availableGeometry())});
    for (auto* s : liste)
        if (s != primaer) schirme.push_back({QRectF(s->geometry()), QRectF(s->availableGeometry())});
    return schirme;
}

double helferFlaeche(const QRectF& r) {
    return r.isEmpty() ? 0 : r.width() * r.height();
}

}  // namespace

std::optional<QRect> freiesEinstellungsfenster(const std::vector<plattform::Stapelfenster>& fenster,
                                               std::int64_t einstellungen, std::int64_t eigenerProzess,
                                               std::optional<std::uint64_t> tafel) {
    // Our own windows, the guide's among them, may stand in front of it.
    const auto vorn = std::find_if(fenster.begin(), fenster.end(), [&](const plattform::Stapelfenster& f) {
        // Taking the first match relies on the list running from front to back.
        return f.ebene == 0 && f.prozess != eigenerProzess && helferSichtbar(f);
    });
    if (vorn == fenster.end() || vorn->prozess != einstellungen) return std::nullopt;
    const QRect einstellungsfenster = vorn->rahmen;
    for (const auto& f : fenster) {
        // The card may lie over the window's lower edge; without this exception it would count as
        // a cover and hide itself on the next tick.
        if (tafel && f.nummer == *tafel) continue;
        // Raised windows cover it, ours too (the result panel over it would hide the switch).
        if (f.ebene >= 1 && f.ebene <= 19 && f.prozess != einstellungen && helferSichtbar(f) &&
            f.rahmen.intersects(einstellungsfenster))
            return std::nullopt;
    }
    return einstellungsfenster;
}

std::optional<QPointF> tafelUrsprung(const QRectF& w, const std::vector<Schirmflaeche>& schirme, QSizeF tafel) {
    if (schirme.empty()) return std::nullopt;
    const Schirmflaeche* schirm = nullptr;
    for (const auto& s : schirme)
        if (s.rahmen.contains(w.center())) {
            schirm = &s;
            break;
        }
    // The centre lies on no screen, so the largest overlap decides. The strict comparison keeps
    // the earlier screen on a tie, and the first one when nothing overlaps.
    if (!schirm) {
        schirm = &schirme.front();
        double groesste = helferFlaeche(schirm->rahmen.intersected(w));
        for (const auto& s : schirme)
            if (const double a = helferFlaeche(s.rahmen.intersected(w)); a > groesste) {
                groesste = a;
                schirm = &s;
            }
    }
    const QRectF& v = schirm->sichtbar;
    const double pw = tafel.width();
    const double ph = tafel.height();
    // With a visible width of 0 to 1440, a card 370 wide and the window's centre at 100, the
    // centred x of -85 becomes 8; the upper limit is 1062. On a screen too narrow for the card the
    // left margin wins.
    const double x = std::min(std::max(w.center().x() - pw / 2, v.left() + 8), std::max(v.left() + 8, v.right() - pw - 8));
    // Points grow upwards: the rectangle's `top()` is its lower edge.
    const double unten = w.top();
    double y = unten - 8 - ph;
    // With the window's lower edge at 100, a card 120 high and a visible part from 0 to 900, y
    // would be -28, so the card moves up to 114, inside the window.
    if (y < v.top()) y = std::min(std::max(unten + 14, v.top()), std::max(v.top(), v.bottom() - ph - 8));
    return QPointF(x, y);
}

Freigabehelfer::Freigabehelfer(std::shared_ptr<plattform::Fensterstapel> stapel, Schirmquelle schirme, QObject* eltern)
    : QObject(eltern), stapel_(std::move(stapel)), schirme_(schirme ? std::move(schirme) : helferQtSchirme) {}

Freigabehelfer::~Freigabehelfer() {
    stoppen();
}

void Freigabehelfer::starten() {
    if (!stapel_->hatEinstellungsprogramm()) return;
    // A repeated start keeps the running timer and only places the card again.
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setInterval(120);
        connect(timer_, &QTimer::timeout, this, &Freigabehelfer::nachfuehren);
        timer_->start();
    }
    nachfuehren();
}

void Freigabehelfer::stoppen() {
    delete timer_;
    timer_ = nullptr;
    if (tafel_) tafel_->hide();
}

bool Freigabehelfer::laeuft() const {
    return timer_ != nullptr;
}

void Freigabehelfer::verbergen() {
    if (tafel_) tafel_->hide();
}

void Freigabehelfer::nachfuehren() {
    const auto einstellungen = stapel_->einstellungsprogrammVorn();
    if (!einstellungen) return verbergen();
    const auto fenster = stapel_->fenster();
    if (!fenster) return verbergen();
    const auto gefunden =
        freiesEinstellungsfenster(*fenster, *einstellungen, QCoreApplication::applicationPid(),
                                  tafel_ ? std::optional(tafel_->fensternummer()) : std::nullopt);
    if (!gefunden) return verbergen();

    const auto schirmeQt = schirme_();
    if (schirmeQt.empty()) return verbergen();
    // One primary rectangle serves all conversions in this step, there and back; mixing references
    // would shift the card.
    const QRect primaer = schirmeQt.front().rahmen.toRect();
    std::vector<Schirmflaeche> schirme;
    for (const auto& s : schirmeQt)
        schirme.push_back({plattform::nachPunkten(s.rahmen, primaer), plattform::nachPunkten(s.sichtbar, primaer)});
    const QRectF w = plattform::nachPunkten(QRectF(*gefunden), primaer);

    // Created only once a place is needed; its constructor fixes the size, so the size is valid
    // before the first show.
    if (!tafel_) tafel_ = std::make_unique<Freigabetafel>();
    const QSizeF groesse = tafel_->size();
    const auto ursprung = tafelUrsprung(w, schirme, groesse);
    if (!ursprung) return verbergen();
    // The whole rectangle is converted because the origin is a lower corner, while move() expects
    // the upper left one.
    tafel_->move(plattform::nachQt(QRectF(*ursprung, groesse), primaer).topLeft().toPoint());
    tafel_->zeigen();
}

}  // namespace einfuehrung
