#pragma once
// Dates as the program stores and shows them: ISO "yyyy-MM-dd" text, German display forms,
// and ISO 8601 internet date-times in UTC without fractional seconds.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace basis {

using Zeitpunkt = std::chrono::system_clock::time_point;

// Today's date in the local time zone as "yyyy-MM-dd".
std::string heuteIso();
std::string isoTag(Zeitpunkt t);
// True for a well-formed "yyyy-MM-dd" of a real calendar day.
bool istIsoTag(std::string_view text);
// "2027-01-01" → "01.01.2027"; nothing when the text is no ISO day.
std::optional<std::string> deutscherTag(std::string_view isoTag);

// "2026-12-16T05:53:16Z"
std::string iso8601(Zeitpunkt t);
// Reads "yyyy-MM-ddTHH:mm:ssZ" (also with an offset "+hh:mm" or fractional seconds).
std::optional<Zeitpunkt> iso8601Lesen(std::string_view text);

// The pattern formatter in the fixed locale "de_DE" (for example "LLLL yyyy" → "Dezember 2026"),
// in the local time zone unless `utc` is set.
std::string deutschFormatiert(Zeitpunkt t, std::string_view muster, bool utc = false);

// The long date and the medium time of the fixed locale "de_DE", in the local time zone
// ("3. März 2026 um 14:05:09").
std::string deutscheDatumszeit(Zeitpunkt t);

// A whole number with German digit grouping ("12.345").
std::string deutscheZahl(long long zahl);

}  // namespace basis
