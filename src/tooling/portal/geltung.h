#pragma once
// German legal dates ("1.2.2024", "1. Februar 2024") as ISO "yyyy-MM-dd" text, and a law's
// validity derived from its in-force and out-of-force dates.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tooling {

class Geltung {
public:
    // Out of force; `bis` is the last day.
    struct AusserKraft {
        std::string bis;
        bool operator==(const AusserKraft&) const = default;
    };
    // Comes into force later; `ab` is the first day.
    struct Kuenftig {
        std::string ab;
        bool operator==(const Kuenftig&) const = default;
    };
    struct Gilt {
        bool operator==(const Gilt&) const = default;
    };
    using Fall = std::variant<AusserKraft, Kuenftig, Gilt>;

    Geltung() : fall_(Gilt{}) {}
    Geltung(AusserKraft f) : fall_(std::move(f)) {}
    Geltung(Kuenftig f) : fall_(std::move(f)) {}
    Geltung(Gilt f) : fall_(f) {}

    const Fall& fall() const { return fall_; }
    bool gilt() const { return std::holds_alternative<Gilt>(fall_); }
    bool operator==(const Geltung&) const = default;

    // "1.2.2024", "01/02/2024", "1. Februar 2024" → "2024-02-01". Day and month are range-checked
    // (1–31, 1–12) but not against each other, so "31.2.2024" gives "2024-02-31".
    static std::optional<std::string> isoDatum(std::string_view text);

    // `ab` and `bis` in German notation (texts that are no date count as missing), `heute` ISO.
    // An end before today makes the law out of force unless it lies before the start; a start
    // after today makes it future; otherwise it is in force.
    static Geltung aus(const std::optional<std::string>& ab, const std::optional<std::string>& bis,
                       std::string_view heute);

private:
    Fall fall_;
};

// The number of a German month name written exactly as in a date ("März" → 3).
std::optional<int> monatsnummer(std::string_view name);

}  // namespace tooling
