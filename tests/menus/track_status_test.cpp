/*
 * Checks the pure function that turns a track's limits, the player's history and the current time
 * into what its tile offers, along with the rank used for sorting the list. Time is passed in as
 * kNow, so no clock or backend takes part and each expected number can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "menus/presentation/track_status.h"
#include "services/account/player_account_details.h"
#include "track/track_meta_data.h"

namespace Brimvale {
namespace {

constexpr int64_t kNow = 1'000'000;  ///< Server seconds.
// Completion and login stamps are in milliseconds, while kNow and the limits are in seconds;
// leaving this factor out would put the stamps far in the past.
constexpr int64_t kMs = 1000;

TrackMetaData Rotating(int64_t start, int duration, int cycle) {
    TrackMetaData track{.TrackID = "TRACK_X"};
    track.Limits = {.RotationStart = start, .RotationDuration = duration, .RotationCycle = cycle};
    return track;
}

// Uses up all three attempts, the first of them the given number of seconds ago, which is when the
// cool-down starts counting. Passing a rotating track combines both limits.
TrackMetaData UsedUp(int cooldown, int64_t firstCompletedSecondsAgo, TrackMetaData track = {.TrackID = "TRACK_X"}) {
    track.Limits.AttemptsCount = 3;
    track.Limits.AttemptsCooldown = cooldown;
    track.CompletedCount = 3;
    track.FirstCompletionTime = (kNow - firstCompletedSecondsAgo) * kMs;
    return track;
}

TEST(TrackStatus, RotationsAttemptsAndCooldownsDecideWhatATileOffers) {
    const PlayerAccountDetails account;
    // A window opened 500 s ago for 600 s has 100 s left; one opened 700 s ago has closed and
    // returns after 3600 - 700 = 2900 s. A cool-down of 1800 s begun 1000 s ago leaves 800 s, and
    // after 2000 s all three attempts are back.
    const struct {
        const char* name;
        TrackMetaData track;
        TrackStatus expected;
    } cases[] = {
        {"inside its window", Rotating(kNow - 500, 600, 3600), {.Available = true, .RotationRemaining = 100}},
        {"after its window", Rotating(kNow - 700, 600, 3600), {.RotationRemaining = 2900}},
        {"used up, no cool-down", UsedUp(0, 10), {}},
        {"used up, cooling down, always offered", UsedUp(1800, 1000), {.AttemptsCooldown = 800}},
        {"used up and cooled down, always offered", UsedUp(1800, 2000), {.Available = true, .AttemptsCount = 3}},
        // The window closes in 1800 s, long before the attempts come back: the tile waits for the next window.
        {"used up, cooling down past the window",
         UsedUp(7200, 100, Rotating(kNow - 1800, 3600, 7200)),
         {.RotationRemaining = 1800 + 7200 - 3600}},
    };
    for (const auto& [name, track, expected] : cases) {
        EXPECT_EQ(SolveTrackStatus(track, account, kNow), expected) << name;
    }
}

TEST(TrackStatus, AUsedUpTrackWithoutCooldownSortsAsAvailableButIsNot) {
    const TrackMetaData track = UsedUp(0, 10);
    EXPECT_FALSE(SolveTrackStatus(track, {}, kNow).Available);
    EXPECT_FALSE(std::get<2>(TrackListRank(track, TrackType::Normal, {}, kNow)));
}

TEST(TrackStatus, ABonusLiftsTheLockButOpensNoClosedWindowAndIsWonOnce) {
    TrackMetaData track = Rotating(kNow - 700, 600, 3600);
    track.VirtualGoodUnlockable = true;
    track.Limits.BonusDuration = 900;
    track.Limits.BonusCycle = 7200;
    track.Limits.UnlockDuringBonus = true;
    // The bonus runs from the first login, 100 s ago, so 800 of its 900 s remain. The window opens
    // in 2900 s, and the tile counts down to the nearer of the two.
    const PlayerAccountDetails account{.firstLogin = (kNow - 100) * kMs};

    TrackStatus status = SolveTrackStatus(track, account, kNow);
    EXPECT_TRUE(status.BonusIsEnabled);
    EXPECT_FALSE(status.Locked);
    EXPECT_FALSE(status.Available);
    EXPECT_EQ(status.RotationRemaining, 800);  // The bonus ends before the window opens.
    EXPECT_TRUE(std::get<0>(TrackListRank(track, TrackType::Normal, account, kNow)));

    // This win lies inside the running bonus, which began 100 s ago, so it uses the bonus up and
    // the lock returns.
    track.BonusFirstCompletionTime = (kNow - 50) * kMs;
    status = SolveTrackStatus(track, account, kNow);
    EXPECT_FALSE(status.BonusIsEnabled);
    EXPECT_TRUE(status.Locked);
}

}  // namespace
}  // namespace Brimvale
