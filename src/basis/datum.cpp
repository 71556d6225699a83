/*
 * Converts between points in time and text. The fixed ISO forms go through the C time functions
 * and are checked by hand on reading, while the German forms come from ICU with the locale set
 * explicitly, so the user's locale does not matter. Reading a date-time builds on the same day
 * check that the German day form uses, and hands back a point in UTC with whole seconds.
 */
#include "basis/datum.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace basis {
namespace {

// True for an empty text as well, so callers fix the length first.
bool ziffern(std::string_view s) {
    for (char c : s) if (c < '0' || c > '9') return false;
    return true;
}

// Expects digits only and checks no overflow; the callers here pass two or four digits.
int zahl(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

bool schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

// The month must already lie in 1 to 12, since it indexes the table.
int tageImMonat(int j, int m) {
    static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && schaltjahr(j) ? 29 : tage[m - 1];
}

std::string strftimeText(Zeitpunkt t, const char* format, bool utc) {
    std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    if (utc) gmtime_r(&s, &tm);
    else localtime_r(&s, &tm);
    // The longest format used here yields 20 characters for a four-digit year, which leaves room
    // for the terminator.
    char b[32];
    std::strftime(b, sizeof b, format, &tm);
    return b;
}

}  // namespace

std::string isoTag(Zeitpunkt t) { return strftimeText(t, "%Y-%m-%d", false); }

std::string heuteIso() { return isoTag(std::chrono::system_clock::now()); }

bool istIsoTag(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    if (!ziffern(t.substr(0, 4)) || !ziffern(t.substr(5, 2)) || !ziffern(t.substr(8, 2))) return false;
    int j = zahl(t.substr(0, 4)), m = zahl(t.substr(5, 2)), d = zahl(t.substr(8, 2));
    // The month is tested before `tageImMonat` uses it. 2027-02-29 fails because February 2027 has
    // 28 days, while 2028-02-29 passes.
    return m >= 1 && m <= 12 && d >= 1 && d <= tageImMonat(j, m);
}

std::optional<std::string> deutscherTag(std::string_view t) {
    if (!istIsoTag(t)) return std::nullopt;
    return std::string(t.substr(8, 2)) + "." + std::string(t.substr(5, 2)) + "." + std::string(t.substr(0, 4));
}

std::string iso8601(Zeitpunkt t) { return strftimeText(t, "%Y-%m-%dT%H:%M:%SZ", true); }

std::optional<Zeitpunkt> iso8601Lesen(std::string_view t) {
    // Twenty characters are the 19 up to the seconds plus at least a \"Z\", so the fixed positions
    // read below all exist.
    if (t.size() < 20 || !istIsoTag(t.substr(0, 10)) || (t[10] != 'T' && t[10] != 't')) return std::nullopt;
    if (t[13] != ':' || t[16] != ':') return std::nullopt;
    auto hh = t.substr(11, 2), mm = t.substr(14, 2), ss = t.substr(17, 2);
    if (!ziffern(hh) || !ziffern(mm) || !ziffern(ss)) return std::nullopt;
    int h = zahl(hh), mi = zahl(mm), se = zahl(ss);
    // Second 60 is let through for leap seconds; timegm carries it into the next minute.
    if (h > 23 || mi > 59 || se > 60) return std::nullopt;
    std::size_t i = 19;
    // A fraction needs at least one digit and is then skipped, so it does not reach the result.
    if (i < t.size() && t[i] == '.') {
        ++i;
        std::size_t a = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == a) return std::nullopt;
    }
    // Seconds the given local time is ahead of UTC, negative when it is behind.
    long versatz = 0;
    if (i < t.size() && (t[i] == 'Z' || t[i] == 'z')) {
        ++i;
    } else if (i + 6 == t.size() && (t[i] == '+' || t[i] == '-') && t[i + 3] == ':' &&
               ziffern(t.substr(i + 1, 2)) && ziffern(t.substr(i + 4, 2))) {
        versatz = (zahl(t.substr(i + 1, 2)) * 60 + zahl(t.substr(i + 4, 2))) * 60;
        if (t[i] == '-') versatz = -versatz;
        i += 6;
    } else {
        return std::nullopt;
    }
    // Text after the zone makes the whole input invalid.
    if (i != t.size()) return std::nullopt;
    std::tm tm{};
    tm.tm_year = zahl(t.substr(0, 4)) - 1900;
    tm.tm_mon = zahl(t.substr(5, 2)) - 1;
    tm.tm_mday = zahl(t.substr(8, 2));
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = se;
    // timegm reads the fields as UTC, so the offset is taken off afterwards: 06:53:16+01:00 has an
    // offset of 3600 and becomes 05:53:16Z.
    std::time_t s = timegm(&tm) - versatz;
    return std::chrono::system_clock::from_time_t(s);
}

namespace {

std::string mitFormat(const icu::DateFormat& format, Zeitpunkt t) {
    // ICU counts dates in milliseconds since the epoch.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    icu::UnicodeString out;
    format.format(static_cast<UDate>(ms), out);
    std::string s;
    out.toUTF8String(s);
    return s;
}

}  // namespace

std::string deutschFormatiert(Zeitpunkt t, std::string_view muster, bool utc) {
    UErrorCode status = U_ZERO_ERROR;
    auto m = icu::UnicodeString::fromUTF8(icu::StringPiece(muster.data(), static_cast<int32_t>(muster.size())));
    icu::SimpleDateFormat format(m, icu::Locale("de", "DE"), status);
    // A formatter that cannot be set up gives an empty text, not an exception.
    if (U_FAILURE(status)) return {};
    if (utc) format.setTimeZone(*icu::TimeZone::getGMT());
    return mitFormat(format, t);
}

std::string deutscheDatumszeit(Zeitpunkt t) {
    // One formatter per thread: making one loads the locale's data, and using one changes its calendar.
    thread_local const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kLong, icu::DateFormat::kMedium, icu::Locale("de", "DE")));
    if (!format) return {};
    return mitFormat(*format, t);
}

std::string deutscheZahl(long long n) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createInstance(icu::Locale("de", "DE"), status));
    // Without the locale's formatter the number still appears, only ungrouped.
    if (U_FAILURE(status)) return std::to_string(n);
    icu::UnicodeString out;
    f->format(static_cast<int64_t>(n), out);
    std::string s;
    out.toUTF8String(s);
    return s;
}

}  // namespace basis
