#pragma once
// Designations of the portal's units: the key under which a norm is stored ("12a", "1 § 5",
// "Anlage 2"), its display form ("§ 5", "Art. 3") and the level of an outline group.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tooling {

// The key of one designation such as "§ 12a", "Art. 5" or "Anlage 2"; nothing when no number
// follows the prefix ("Nr. 5", "Eingangsformel", "§ a").
std::optional<std::string> bezeichnungsnummer(std::string_view text);

// The key of a norm from its own designation and the outline designation of its metadata;
// inside an article ("Art 1") a "§ 5" becomes "1 § 5".
std::optional<std::string> paragraphErmitteln(const std::optional<std::string>& enbez,
                                              const std::optional<std::string>& gliederungsbez);

// The designation shown for a norm: its own, else the outline designation, collapsed and with
// the article prefix shortened.
std::string bezeichnungErmitteln(const std::optional<std::string>& enbez,
                                 const std::optional<std::string>& gliederungsbez);

// "Artikel 3", "Art 3" and "Artt. 1-3" as "Art. 3" and "Art. 1-3"; other text unchanged.
std::string artikelKuerzen(std::string_view text);

// The level of an outline group: three digits of its code number per level, 1 when the digits
// do not come in threes.
std::int64_t stufeAusKennzahl(std::string_view kennzahl);

}  // namespace tooling
