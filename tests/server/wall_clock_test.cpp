/*
 * Checks that races, chests and energy go by the time that really passed when the date is changed
 * under the backend. Each test mixes two kinds of step: Advance lets time pass, and StepWallClock
 * moves only the date. The fixture's helpers send one request each and return its error code,
 * which is empty on success.
 */
#include "support/test_world.h"

namespace Testing {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr double kCountdownSeconds = 5;

/// The player sets the date while playing, as a phone's owner may; the time that passes runs on.
class WallClockTest : public BackendTest {
protected:
    void StepWallClock(int64_t ms) { clock.SetUtcMs(clock.UtcMs() + ms); }
    std::string Start() { return ann.Try("STARTBATTLE", RawClient::StartData("FREE", "CAR_A")); }
    std::string Finish(int timeMs) {
        return ann.Try("BATTLERESULT", RawClient::ResultData("FREE", {{"TIMEMS", timeMs}}));
    }
    std::string Unlock(int slot) { return ann.Try("STARTUNLOCKINGREWARDCHEST", {{"SLOT", slot}}); }
    std::string Open(int slot) { return ann.Try("OPENREWARDCHEST", {{"SLOT", slot}}); }
    int64_t SecondsToUnlock(int slot) {
        // Kept in a variable because the loop refers into it; a temporary would be gone before the
        // first chest is looked at.
        const Json account = ann.Account();
        for (const Json& chest : account["rewardChests"])
            if (chest["slot"] == slot) return chest["unlockFinishTime"].get<int64_t>() - clock.UtcMs() / 1000;
        // Stands for a slot without a chest.
        return -1;
    }
};

TEST_F(WallClockTest, AnHonestRaceCountsWhereverTheDateIsSetMidRaceAndAForgedOneStillDoesNot) {
    const std::pair<int64_t, const char*> steps[] = {
        {-10'000, ""}, {-kDayMs, ""}, {-30 * kDayMs, ""}, {0, ""}, {kDayMs, ""}};
    // In each case 5 + 10 + 20 = 35 s pass, just enough for the 5 s countdown and the 30 s
    // claimed, while the date in between moves by up to 30 days.
    for (const auto& [step, refusal] : steps) {
        ASSERT_EQ(Start(), "");
        clock.Advance(kCountdownSeconds + 10);
        StepWallClock(step);
        clock.Advance(20);
        EXPECT_EQ(Finish(30'000), refusal) << step;
    }
    // A day forward gives a forger no time that did not pass.
    ASSERT_EQ(Start(), "");
    clock.Advance(kCountdownSeconds + 10);
    StepWallClock(kDayMs);
    // Only 15 s have passed since the start, although the date shows a day more, so a 30 s race
    // can't have been driven.
    EXPECT_EQ(Finish(30'000), "IMPOSSIBLE_RESULT");
}

TEST_F(WallClockTest, ARaceStartedBeforeTheBackendRestartedIsJudgedByTheTimeThatCanBeShownToHavePassed) {
    for (const int64_t step : {int64_t{0}, int64_t{-10'000}, -kDayMs}) {
        ASSERT_EQ(Start(), "");
        // A new process, whose steady clock starts again from nothing.
        Engine::VirtualClock restarted(clock.UtcMs() + step);
        backend.emplace(Server::Configuration::Load(folder.Path()), folder / "backend.db", restarted,
                        Engine::Random(1));
        // 36 s on the new clock cover the 35 s needed by themselves. With the date 10 s back the
        // dates alone would show only 26.
        restarted.Advance(kCountdownSeconds + 31);
        EXPECT_EQ(Finish(30'000), "") << step;
        ASSERT_EQ(Start(), "");
        restarted.Advance(kCountdownSeconds + 10);
        EXPECT_EQ(Finish(30'000), "IMPOSSIBLE_RESULT") << step;
        // Moves the backend back to the fixture's clock before restarted, a local of this loop, is
        // destroyed.
        backend.emplace(Server::Configuration::Load(folder.Path()), folder / "backend.db", clock, Engine::Random(1));
    }
}

TEST_F(WallClockTest, AChestStartedWhileTheDateWasAheadWaitsNoLongerThanItsOwnTimeOnceItIsPutRight) {
    for (int race = 0; race < 2; ++race) ann.Race("FREE");
    StepWallClock(30 * kDayMs);
    ann = SignIn("Ann");  // As the game does when its session has run out meanwhile.
    ASSERT_EQ(Unlock(0), "");
    StepWallClock(-30 * kDayMs);
    // The finish was stored 30 days ahead plus 3600 s; with the date put right, the wait is cut to
    // the chest's own duration.
    EXPECT_EQ(SecondsToUnlock(0), 3600);
    clock.Advance(600);
    EXPECT_EQ(SecondsToUnlock(0), 3000) << "put right once, and then it runs down";
    // One chest unlocks at a time, so slot 1 is refused until slot 0's remaining 3000 s have
    // passed.
    EXPECT_EQ(Unlock(1), "CHEST_BUSY");
    clock.Advance(3000);
    EXPECT_EQ(Unlock(1), "");
    EXPECT_EQ(Open(0), "");
}

TEST_F(WallClockTest, EnergyRefillsAtItsOwnPaceAfterTheDateWasSetBack) {
    ann.Race("PAID");
    ann.Race("PAID");
    const int64_t spent = ann.Has("ENERGY");
    ASSERT_LT(spent, 10);
    StepWallClock(-30 * kDayMs);
    ann.Account();
    // Reading each minute must not lose the part of a unit gathered so far: 60 s alone gives
    // nothing, but 300 s in five steps must give 3.
    for (int minute = 0; minute < 5; ++minute) {
        clock.Advance(60);
        ann.Account();
    }
    EXPECT_EQ(ann.Has("ENERGY"), spent + 3) << "one unit each 100 s";
}

}  // namespace
}  // namespace Testing
