/*
 * Checks how a held Alt key is told apart from a short tap, by feeding samples with made-up times
 * instead of waiting for a clock. An update says whether Alt is held alone, whether nothing else
 * interfered, and when. A hold is reported while the key is still down, once the dwell is reached;
 * a tap is reported at the first sample without the key, if that comes earlier. An unclean sample
 * or a call to verderben spoils the press, which then reports nothing until a sample without Alt
 * or a reset ends it.
 */
#include "scanner/key_gesture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace scanner {
namespace {

using Outcome = KeyGesture::Outcome;

struct Probe {
    double zeit;
    bool allein;  // Alt is held alone
    bool sauber;  // no key typed since, no mouse button held
};

// Samples every 0.08 s from 0 up to `bis`; the time is a multiple of the period, as the timer's.
std::vector<Probe> abtasten(double bis, const std::function<std::pair<bool, bool>(double)>& stand) {
    std::vector<Probe> r;
    // The small allowance keeps the last sample when rounding puts the product just above `bis`.
    for (int i = 0; i * 0.08 <= bis + 1e-9; ++i) {
        // Multiplying instead of adding up avoids growing rounding errors, so the cases below can
        // compare a time with 0.08 or 0.16 exactly.
        const double t = i * 0.08;
        const auto [allein, sauber] = stand(t);
        r.push_back({t, allein, sauber});
    }
    return r;
}

// One gesture object sees all samples in turn, so state left over from one press would show in the
// next. Samples without an outcome are left out of the result.
std::vector<std::pair<double, Outcome>> durchlaufen(const std::vector<Probe>& proben, double dwell = 0.5) {
    KeyGesture g(dwell);
    std::vector<std::pair<double, Outcome>> r;
    for (const auto& p : proben)
        if (auto o = g.update(p.allein, p.sauber, p.zeit)) r.emplace_back(p.zeit, *o);
    return r;
}

TEST(KeyGesture, HoldTapOrNeither) {
    struct Fall {
        std::string name;
        std::vector<Probe> proben;
        std::vector<std::pair<double, Outcome>> erwartet;
    };
    const std::vector<Fall> faelle{
        {"held past the dwell: one hold at 0.56, nothing while held on or at the release",
         abtasten(2.0,
                  [](double t) {
                      // The sample at 0.48 is still short of the dwell of 0.5, so the hold comes
                      // with the next one at 0.56.
                      return std::pair{t < 1.5, true};
                  }),
         {{0.56, Outcome::hold}}},
        {"released after 0.32: a tap at the first sample without it",
         abtasten(1.0,
                  [](double t) {
                      return std::pair{t < 0.3, true};
                  }),
         {{0.32, Outcome::tap}}},
        {"first sample without it exactly at the dwell", {{0.0, true, true}, {0.5, false, true}}, {}},
        {"a key typed during a short press",
         abtasten(1.0,
                  [](double t) {
                      // A single unclean sample at 0.08 is enough; the clean ones after it do not
                      // repair the press.
                      return std::pair{t < 0.3, t != 0.08};
                  }),
         {}},
        {"a key typed during a long press",
         abtasten(2.0,
                  [](double t) {
                      return std::pair{t < 1.5, t != 0.16};
                  }),
         {}},
        {"a mouse button held from the start",
         abtasten(1.0,
                  [](double t) {
                      return std::pair{t < 0.3, false};
                  }),
         {}},
        {"Shift joins at 0.16: Alt is no longer alone, which ends the press",
         abtasten(1.0,
                  [](double t) {
                      // The last sample with Alt alone is at 0.08, so the press counts as let go
                      // at 0.16 even though Alt itself may still be down.
                      return std::pair{t < 0.15, true};
                  }),
         {{0.16, Outcome::tap}}},
        {"two presses: a tap and then a hold",
         abtasten(2.0,
                  [](double t) {
                      // The second press is first seen at 0.32, so its dwell ends at 0.82 and the
                      // next sample after that is 0.88. Time is counted anew for each press.
                      return std::pair{t < 0.2 || (t > 0.3 && t < 1.5), true};
                  }),
         {{0.24, Outcome::tap}, {0.88, Outcome::hold}}},
        {"a spoiled press does not spoil the next one",
         abtasten(1.0,
                  [](double t) {
                      // The first press is spoiled at 0.08. The second runs from 0.32 to 0.48 and
                      // is a tap at 0.56, because the sample at 0.24 without Alt cleared the mark.
                      return std::pair{t < 0.2 || (t > 0.3 && t < 0.5), t != 0.08};
                  }),
         {{0.56, Outcome::tap}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto ist = durchlaufen(f.proben);
        // Stops here when the counts differ, since the loop below indexes both lists.
        ASSERT_EQ(ist.size(), f.erwartet.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_NEAR(ist[i].first, f.erwartet[i].first, 1e-9);
            EXPECT_EQ(ist[i].second, f.erwartet[i].second);
        }
    }
}

TEST(KeyGesture, ResetForgetsThePressInProgress) {
    KeyGesture g(0.5);
    g.update(true, false, 0.0);
    // Held for 0.6, longer than the dwell, but the first sample was unclean, so no hold comes from
    // this press.
    g.update(true, true, 0.6);
    g.reset();
    EXPECT_FALSE(g.downSince);
    EXPECT_FALSE(g.invalidated);
    // A release now belongs to no press.
    EXPECT_FALSE(g.update(false, true, 0.7));
    // The next press starts afresh, although the one before was spoiled.
    g.update(true, true, 1.0);
    // Exactly 0.5 after the press began is already a hold: the limit belongs to the hold and not
    // to the tap.
    EXPECT_EQ(g.update(true, true, 1.5), Outcome::hold);
}

TEST(KeyGesture, ASpoiledPressFiresNothingAndASampleWithoutAltEndsIt) {
    // Spoiled before the first sample that sees the press or while it is held; let go soon (no
    // tap) or held past the duration (no hold).
    for (const bool vorher : {true, false}) {
        // 0.24 lies below the dwell and would be a tap, 1.04 lies above it and would be a hold, if
        // the press were not spoiled.
        for (const double losgelassen : {0.24, 1.04}) {
            SCOPED_TRACE(std::to_string(vorher) + " " + std::to_string(losgelassen));
            KeyGesture g(0.5);
            if (vorher) g.verderben();
            std::vector<Outcome> ergebnisse;
            // The times are added up here, so the margin keeps a rounded value from giving one
            // more sample with Alt at the moment of release.
            for (double t = 0.0; t < losgelassen - 1e-9; t += 0.08) {
                if (auto o = g.update(true, true, t)) ergebnisse.push_back(*o);
                if (!vorher) g.verderben();
            }
            if (auto o = g.update(false, true, losgelassen)) ergebnisse.push_back(*o);
            EXPECT_TRUE(ergebnisse.empty());
        }
    }
    // Spoiling while no press is running must not last: the sample without Alt clears it, and the
    // following short press is a normal tap.
    KeyGesture g(0.5);
    g.verderben();
    g.update(false, true, 0.0);
    g.update(true, true, 0.08);
    EXPECT_EQ(g.update(false, true, 0.16), Outcome::tap);
}

}  // namespace
}  // namespace scanner
