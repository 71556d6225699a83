// The lock file stays or goes as its holder asks, and removing it never lets two holders in.
#include "basis/dateisperre.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "testhilfe/sperrwartende.h"
#include "testhilfe/temporaerer_ordner.h"

namespace {

namespace fs = std::filesystem;
using basis::Dateisperre;

TEST(Dateisperre, EntferntNurDieSelbstAngelegteDateiDieNiemandBehaltenWill) {
    const struct {
        const char* fall;
        Dateisperre::Datei datei;
        bool warSchonDa;
        bool behalten;
        bool bleibt;
    } faelle[] = {
        {"angelegt, nichts getan", Dateisperre::Datei::angelegteEntfernen, false, false, false},
        {"angelegt, behalten", Dateisperre::Datei::angelegteEntfernen, false, true, true},
        {"vorgefunden", Dateisperre::Datei::angelegteEntfernen, true, false, true},
        {"immer behalten", Dateisperre::Datei::behalten, false, false, true},
    };
    for (const auto& fall : faelle) {
        const testhilfe::TemporaererOrdner ordner;
        const fs::path pfad = ordner.pfad() / "lauf.sperre";
        if (fall.warSchonDa) {
            const Dateisperre vorher(pfad);
        }
        {
            Dateisperre sperre(pfad, Dateisperre::Warten::nein, fall.datei);
            if (fall.behalten) sperre.behalten();
            EXPECT_THROW(Dateisperre(pfad, Dateisperre::Warten::nein), basis::Gesperrt) << fall.fall;
        }
        EXPECT_EQ(fs::exists(pfad), fall.bleibt) << fall.fall;
    }
}

// One waits on the file while its holder removes it: the waiter must end up holding the file
// that the name now leads to, or a third holder could lock a new file beside it.
TEST(Dateisperre, WerAufEineEntfernteDateiWartetSperrtDieNeue) {
    const testhilfe::TemporaererOrdner ordner;
    const fs::path pfad = ordner.pfad() / "lauf.sperre";
    auto erste = std::make_optional<Dateisperre>(pfad, Dateisperre::Warten::nein,
                                                 Dateisperre::Datei::angelegteEntfernen);
    std::promise<void> gesperrt;
    std::promise<void> loslassen;
    std::thread wartender([&] {
        const Dateisperre zweite(pfad);
        gesperrt.set_value();
        loslassen.get_future().wait();
    });
    EXPECT_TRUE(testhilfe::bisJemandAufSperreWartet(pfad));

    erste.reset();
    EXPECT_EQ(gesperrt.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_TRUE(fs::exists(pfad));
    EXPECT_THROW(Dateisperre(pfad, Dateisperre::Warten::nein), basis::Gesperrt);
    loslassen.set_value();
    wartender.join();
}

}  // namespace
