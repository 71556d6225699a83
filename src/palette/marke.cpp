/*
 * Takes the constant palette to its users at run time: one function makes a QColor for an
 * appearance, the other finds a colour by its name.
 */
#include "palette/marke.h"

#include <array>
#include <utility>

namespace palette::Marke {

// For label colours alpha() already includes the base opacity: hauch at 0.05 resolves to 0.85 *
// 0.05 = 0.0425.
QColor Farbe::aufloesen(Erscheinung e) const {
    Ton t = komponenten(e);
    return QColor::fromRgbF(static_cast<float>(t.r), static_cast<float>(t.g), static_cast<float>(t.b),
                            static_cast<float>(alpha()));
}

std::optional<Farbe> nachName(std::string_view name) {
    // Farbe has no default constructor, so a count that differs from the number of entries does
    // not compile.
    static constexpr std::array<std::pair<std::string_view, Farbe>, 18> namen{{
        {"fensterGrund", fensterGrund},
        {"papier", papier},
        {"papierTief", papierTief},
        {"karte", karte},
        {"linie", linie},
        {"schatten", schatten},
        {"buehnenTon", buehnenTon},
        {"tinte", tinte},
        {"tinteLeise", tinteLeise},
        {"tinteStark", tinteStark},
        {"tinteMittel", tinteMittel},
        {"akzent", akzent},
        {"akzentTief", akzentTief},
        {"hauch", hauch},
        {"kontur", kontur},
        {"trennlinie", trennlinie},
        {"hervorhebung", hervorhebung},
        {"absatzTinte", absatzTinte},
    }};
    for (const auto& [n, farbe] : namen)
        if (n == name) return farbe;
    return std::nullopt;
}

}  // namespace palette::Marke
