#pragma once
// Keeps the hint card below the desktop's settings window while the user grants the
// screen-capture permission there: every 0.12 s it looks at the windows on the screen, shows the
// card while the settings window is in front and free, follows it when it moves and hides the
// card otherwise.

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "plattform/fensterstapel.h"

class QTimer;

namespace einfuehrung {

class Freigabetafel;

// A screen's frame and its part free of panels and docks.
struct Schirmflaeche {
    QRectF rahmen;
    QRectF sichtbar;
};

// The settings window's bounds (in the list's coordinates) when it is the frontmost ordinary
// window of any program but ours and no raised window other than the card covers it.
std::optional<QRect> freiesEinstellungsfenster(const std::vector<plattform::Stapelfenster>& fenster,
                                               std::int64_t einstellungen, std::int64_t eigenerProzess,
                                               std::optional<std::uint64_t> tafel);

// Where the card's bottom left corner goes for the settings window `fenster`, all in points with
// y growing upwards: centred 8 below the window on the screen holding the window's centre (or
// overlapping it most), at least 8 inside the visible part; over the window's lower edge when
// there is no room below. Absent without screens.
std::optional<QPointF> tafelUrsprung(const QRectF& fenster, const std::vector<Schirmflaeche>& schirme, QSizeF tafel);

class Freigabehelfer : public QObject {
    Q_OBJECT
public:
    // The screens in Qt's coordinates, the primary one first.
    using Schirmquelle = std::function<std::vector<Schirmflaeche>()>;

    explicit Freigabehelfer(std::shared_ptr<plattform::Fensterstapel> stapel, Schirmquelle schirme = {},
                            QObject* eltern = nullptr);
    ~Freigabehelfer() override;

    // Starts the ticks, if they do not run yet, and places the card at once; nothing on a desktop
    // without a settings program to follow.
    void starten();
    // Stops the ticks and hides the card; the card stays for the next start.
    void stoppen();
    // One placement step.
    void nachfuehren();

    bool laeuft() const;
    Freigabetafel* tafel() const { return tafel_.get(); }

private:
    void verbergen();

    std::shared_ptr<plattform::Fensterstapel> stapel_;
    Schirmquelle schirme_;
    QTimer* timer_ = nullptr;
    std::unique_ptr<Freigabetafel> tafel_;
};

}  // namespace einfuehrung
