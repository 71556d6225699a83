#pragma once
// How a law's abbreviation is shown. Laws of North Rhine-Westphalia may carry a long technical
// identifier in place of an abbreviation; such a law is shown by its long name instead.

#include <optional>
#include <string>
#include <string_view>

namespace citations::Kuerzelanzeige {

// Whether the abbreviation is a technical identifier: source "lnw", at least 12 characters,
// only "A"–"Z", "0"–"9" and "-".
bool istKennung(std::string_view kuerzel, std::string_view quelle);

// The text to show for a law: its long name with white space collapsed when the abbreviation is
// an identifier and the long name has text; otherwise the abbreviation.
std::string anzeigename(std::string_view kuerzel, std::string_view langname, std::string_view quelle);

// The Land's short or display name for a source code; nothing for federal, EU and Council of
// Europe law and for codes that name no jurisdiction.
std::optional<std::string> landesname(std::string_view quelle, bool kurz);

}  // namespace citations::Kuerzelanzeige
