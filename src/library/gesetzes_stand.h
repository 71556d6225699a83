#pragma once
// The status of one law as the interface shows it, built from its rows in `gesetz_stand`:
// the current state, a new promulgation, a remark, a repeal note and the dates from which the
// law or a new version of it applies; and the test whether a norm's wording only says that the
// norm was repealed.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace library {

struct GesetzesStand {
    // One row of `gesetz_stand`.
    struct Zeile {
        std::string typ;
        std::string kommentar;
        bool operator==(const Zeile&) const = default;
    };

    // The dated row kinds, compared exactly.
    static constexpr std::string_view typInkrafttreten = "Inkrafttreten";
    static constexpr std::string_view typVerkuendung = "Verkuendung";
    static constexpr std::string_view typNeueFassung = "NeueFassung";
    static constexpr std::string_view typNeueFassungVerkuendung = "NeueFassungVerkuendung";

    static constexpr std::string_view nochNichtInKraft = "Noch nicht in Kraft – gilt ab";
    static constexpr std::string_view neueFassungGiltAb = "Neue Fassung gilt ab";

    std::optional<std::string> stand;
    std::optional<std::string> neufassung;
    std::optional<std::string> hinweis;
    std::optional<std::string> aufgehoben;
    std::optional<std::string> inKraftAb;               // "yyyy-MM-dd"
    std::optional<std::string> verkuendung;
    std::optional<std::string> neueFassungAb;           // "yyyy-MM-dd"
    std::optional<std::string> neueFassungVerkuendung;

    // The status of no rows: every field absent.
    GesetzesStand() = default;
    // Rows in stored order; for every field the first row that sets it wins.
    explicit GesetzesStand(std::span<const Zeile> zeilen);

    bool operator==(const GesetzesStand&) const = default;

    // The repeal note, else "Stand: …", else "Neufassung: …", else nothing.
    std::optional<std::string> standZeile() const;
    bool hatStandZeile() const { return standZeile().has_value(); }
    // `stand`, else `neufassung`, else `aufgehoben`.
    std::optional<std::string> kurzangabe() const;

    // The validity label for the day `heute` ("yyyy-MM-dd"): a law or a new version that does not
    // apply yet. On the day itself there is no label.
    std::optional<std::string> kennzeichnung(std::string_view heute) const;

    // "<label> <dd.MM.yyyy>" followed by " · verkündet: <promulgation>" when one is given.
    static std::string kennzeichnungsZeile(std::string_view label, std::string_view datum,
                                           const std::optional<std::string>& verkuendung);
    // "2026-03-01" → "01.03.2026"; a text that does not split into three pieces stays unchanged.
    static std::string deutschesDatum(std::string_view datum);

    // The rows that record an entry into force or a new version (with its promulgation when given).
    static std::vector<Zeile> inkrafttretenZeilen(std::string_view ab, const std::optional<std::string>& verkuendet);
    static std::vector<Zeile> neueFassungZeilen(std::string_view ab, const std::optional<std::string>& verkuendet);
};

namespace NormStand {

// True when the wording says nothing but that the norm is repealed or has lapsed
// ("(weggefallen)", "§ 5 (weggefallen)", "(3) Aufgehoben.").
bool istWeggefallen(std::string_view inhalt);

}  // namespace NormStand

}  // namespace library
