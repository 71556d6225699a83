#pragma once
// Screens and a picture that the test sets; remembers what was asked for.

#include <vector>

#include "plattform/bildschirmaufnahme.h"

namespace plattform {

class FakeBildschirmaufnahme : public Bildschirmaufnahme {
public:
    std::vector<Bildschirm> bildschirme() const override { return liste; }
    Aufnahme aufnehmen(const Bildschirm& bildschirm, const QRectF& ausschnitt, QSize pixel) override {
        gefragt.push_back({bildschirm.nummer, ausschnitt, pixel});
        if (!schirm.isNull()) {
            const QRectF geraetepixel(ausschnitt.topLeft() * schirmDichte, ausschnitt.size() * schirmDichte);
            return {schirm.copy(geraetepixel.toAlignedRect()).scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                    {}};
        }
        if (bild.isNull()) return {QImage(), fehler};
        return {bild.scaled(pixel), {}};
    }
    void abgleichen() override { ++abgleiche; }

    struct Frage {
        std::optional<std::uint32_t> nummer;
        QRectF ausschnitt;
        QSize pixel;
    };
    std::vector<Bildschirm> liste;
    // The picture of whatever rectangle is asked for, scaled to the asked size.
    QImage bild;
    // Or the whole screen, `schirmDichte` pixels per point: the asked rectangle is cut from it and
    // scaled smoothly to the asked size, as a real capture is.
    QImage schirm;
    double schirmDichte = 1.0;
    std::string fehler = "kein Bild";
    std::vector<Frage> gefragt;
    int abgleiche = 0;
};

}  // namespace plattform
