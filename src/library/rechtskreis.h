#pragma once
// The 19 jurisdictions whose law the library holds, each tied to the source code (`quelle`)
// that every table of the library carries, with the names under which it is shown.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace library {

class Rechtskreis {
public:
    // In declaration order: federal law, the supranational ones, then the Länder alphabetically.
    enum Fall : std::uint8_t {
        bund,
        europa,
        europarat,
        badenWuerttemberg,
        bayern,
        berlin,
        brandenburg,
        bremen,
        hamburg,
        hessen,
        mecklenburgVorpommern,
        niedersachsen,
        nordrheinWestfalen,
        rheinlandPfalz,
        saarland,
        sachsen,
        sachsenAnhalt,
        schleswigHolstein,
        thueringen,
    };

    constexpr Rechtskreis(Fall fall) : fall_(fall) {}  // NOLINT: a case is a jurisdiction

    // Exact, case-sensitive comparison; the empty text is federal law.
    static std::optional<Rechtskreis> ausCode(std::string_view code);
    static const std::vector<Rechtskreis>& alle();
    // The 16 Länder by display name.
    static const std::vector<Rechtskreis>& laender();

    // A Land law cited with the Land's suffix ("PolG NRW"): the Land and the names under which
    // the law may be stored there, the bare name first ("PolG", "PolG NW").
    struct KuerzelZusatz;
    static std::optional<KuerzelZusatz> ausKuerzelZusatz(std::string_view kuerzel);

    Fall fall() const { return fall_; }
    const std::string& code() const;
    const std::string& name() const;
    const std::string& kurzname() const;
    const std::vector<std::string>& kuerzelZusaetze() const;
    // Host name of the official law portal the texts come from.
    const std::string& portal() const;
    bool istUeberstaatlich() const { return fall_ == europa || fall_ == europarat; }

    bool operator==(const Rechtskreis&) const = default;

private:
    Fall fall_;
};

struct Rechtskreis::KuerzelZusatz {
    Rechtskreis rechtskreis;
    std::vector<std::string> namen;
};

}  // namespace library

template <>
struct std::hash<library::Rechtskreis> {
    std::size_t operator()(const library::Rechtskreis& r) const noexcept { return std::hash<std::string>{}(r.code()); }
};
