/*
 * Checks that the library path follows XDG_DATA_HOME and that a time point becomes a date by the
 * local calendar day. Both tests change process-wide environment variables through a guard object
 * that puts the old state back when the test's scope ends.
 */
#include "library/pfade.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "basis/datum.h"
#include "testhilfe/temporaerer_ordner.h"

using testhilfe::TemporaererOrdner;

namespace {

// Sets an environment variable for one test and restores it afterwards.
class Umgebung {
public:
    Umgebung(const char* name, const std::string& wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        setenv(name, wert.c_str(), 1);
        // localtime_r need not reread TZ, so the C library's cached zone is refreshed here and
        // again after restoring.
        tzset();
    }
    ~Umgebung() {
        if (alt_) {
            setenv(name_, alt_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
        tzset();
    }

private:
    // Kept as a pointer, not a copy: the name must outlive the object, as string literals do.
    const char* name_;
    // Empty means the variable was unset before, which is not the same as set to "".
    std::optional<std::string> alt_;
};

}  // namespace

TEST(Bibliothekspfad, InTheProgramFolderOfTheDataHome) {
    TemporaererOrdner ordner;
    Umgebung daten("XDG_DATA_HOME", ordner.pfad().string());
    const std::string erwartet = (ordner.pfad() / "Tessaluma" / "normen.sqlite3").string();

    EXPECT_EQ(library::Pfade::anwendungsdaten(), ordner.pfad());
    EXPECT_EQ(library::bibliotheksPfad(), erwartet);
    EXPECT_TRUE(std::filesystem::is_directory(ordner.pfad() / "Tessaluma"));
    EXPECT_FALSE(std::filesystem::exists(erwartet));  // the file is the installer's business
    EXPECT_EQ(library::bibliotheksPfad(), erwartet);
}

TEST(Tagestext, LocalCalendarDayWhateverTheUtcDay) {
    Umgebung zone("TZ", "Europe/Berlin");
    std::tm ortszeit{};
    ortszeit.tm_year = 2024 - 1900;
    ortszeit.tm_mon = 2;
    ortszeit.tm_mday = 1;
    ortszeit.tm_min = 30;
    // Lets mktime decide on summer time; tm_hour stays 0.
    ortszeit.tm_isdst = -1;
    const auto zeitpunkt = std::chrono::system_clock::from_time_t(std::mktime(&ortszeit));
    EXPECT_EQ(basis::isoTag(zeitpunkt), "2024-03-01");  // 23:30 of the day before in UTC
}
