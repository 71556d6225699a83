#pragma once
// The colour palette shared by all windows and panels: warm paper tones, dark ink and a red
// accent, each with a light and a dark value. Colours are plain values here; they become
// QColors only when resolved for an appearance.

#include <optional>
#include <string_view>

#include <QColor>

#include "palette/erscheinung.h"

namespace palette::Marke {

// An sRGB colour triple, each component in 0…1.
struct Ton {
    double r = 0;
    double g = 0;
    double b = 0;
    bool operator==(const Ton&) const = default;
};

// A palette colour: either a light and a dark triple with an alpha, or the primary label
// colour (black in light, white in dark appearance) at an opacity, which adapts by itself.
class Farbe {
public:
    static constexpr Farbe zweiTone(Ton hell, Ton dunkel, double alpha = 1.0) {
        return Farbe(hell, dunkel, alpha, false);
    }
    static constexpr Farbe beschriftung(double deckkraft) {
        return Farbe({0, 0, 0}, {1, 1, 1}, deckkraft, true);
    }

    // The sRGB components under an appearance (without the alpha).
    constexpr Ton komponenten(Erscheinung e) const { return e == Erscheinung::dunkel ? dunkel_ : hell_; }
    constexpr double alpha() const { return beschriftung_ ? beschriftungsAlpha * alpha_ : alpha_; }
    QColor aufloesen(Erscheinung e) const;

private:
    // The primary label colour is not fully opaque by itself.
    static constexpr double beschriftungsAlpha = 0.85;

    constexpr Farbe(Ton hell, Ton dunkel, double alpha, bool beschriftung)
        : hell_(hell), dunkel_(dunkel), alpha_(alpha), beschriftung_(beschriftung) {}
    Ton hell_;
    Ton dunkel_;
    double alpha_;
    bool beschriftung_;
};

inline constexpr Farbe fensterGrund = Farbe::zweiTone({0.949, 0.93, 0.906}, {0.129, 0.125, 0.117});
inline constexpr Farbe papier = Farbe::zweiTone({0.949, 0.93, 0.906}, {0.129, 0.125, 0.117});
inline constexpr Farbe papierTief = Farbe::zweiTone({0.894, 0.871, 0.842}, {0.078, 0.075, 0.07});
inline constexpr Farbe karte = Farbe::zweiTone({0.998, 0.994, 0.986}, {0.157, 0.152, 0.143});
inline constexpr Farbe linie = Farbe::zweiTone({0.855, 0.835, 0.808}, {0.255, 0.245, 0.23});
inline constexpr Farbe schatten = Farbe::zweiTone({0, 0, 0}, {0, 0, 0}, 0.11);
inline constexpr Farbe buehnenTon = Farbe::zweiTone({0.72, 0.15, 0.17}, {0.72, 0.15, 0.17});
inline constexpr Farbe tinte = Farbe::zweiTone({0.16, 0.14, 0.12}, {0.93, 0.91, 0.88});
inline constexpr Farbe tinteLeise = Farbe::zweiTone({0.36, 0.33, 0.3}, {0.66, 0.63, 0.59});
inline constexpr Farbe tinteStark = Farbe::zweiTone({0.12, 0.11, 0.11}, {0.95, 0.94, 0.92});
inline constexpr Farbe tinteMittel = Farbe::zweiTone({0.37, 0.34, 0.32}, {0.7, 0.67, 0.63});
inline constexpr Farbe akzent = Farbe::zweiTone({0.7, 0.15, 0.17}, {0.93, 0.47, 0.43});
inline constexpr Farbe akzentTief = Farbe::zweiTone({0.43, 0.07, 0.1}, {0.92, 0.58, 0.52});
inline constexpr Farbe hauch = Farbe::beschriftung(0.05);
inline constexpr Farbe kontur = Farbe::beschriftung(0.1);
inline constexpr Farbe trennlinie = Farbe::beschriftung(0.1);
inline constexpr Farbe hervorhebung = Farbe::zweiTone({0.66, 0.13, 0.15}, {0.95, 0.55, 0.49});
inline constexpr Farbe absatzTinte = Farbe::zweiTone({0.37, 0.34, 0.32}, {0.78, 0.75, 0.71});
// The result panel's outline: the tone of `linie` in light; lighter in dark, where the paper is
// hardly lighter than a dark page and the outline alone shows where the panel ends.
inline constexpr Farbe panelKante = Farbe::zweiTone({0.855, 0.835, 0.808}, {0.31, 0.297, 0.28});

// A palette colour by its name above ("tinte", "akzentTief", …); absent for an unknown name.
std::optional<Farbe> nachName(std::string_view name);

}  // namespace palette::Marke
