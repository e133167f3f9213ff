/*
 * Runs whole races on small test tracks and checks what they leave in the game state, the log and
 * the results sent to the backend. A test builds a RaceFixture from a list of tracks, starts one
 * of them and runs frames until a condition holds. Autopilot and RaceObserver work simply by
 * existing: they are tied to the race on construction and must stay in scope while frames run.
 */
#include <gmock/gmock.h>

#include "app/headless/autopilot.h"
#include "app/headless/race_observer.h"
#include "items/item.h"
#include "menus/flow/main_menu_state.h"
#include "race/ai/aidb.h"
#include "race/i_battle_collectible.h"
#include "support/race_fixture.h"

namespace Brimvale {
namespace {

using testing::IsEmpty;

/// Does nothing, but is ready every two seconds and tempts every computer driver.
std::shared_ptr<Item::Item> Dud(Item::ItemName name) {
    return std::make_shared<Item::Item>(
        name, Item::ItemType::Regular, [](int, const Racers&) { return true; }, nullptr, Item::ItemEffect{},
        [](auto&, auto&) { return true; }, 2, 1, true);
}

struct Token : IBattleCollectible {
    explicit Token(Math::Vector3 position) : position(position) {}
    int Value() const override { return 3; }
    Math::Vector3 Position() const override { return position; }
    float TriggerRadius() const override { return 12; }
    BattleCollectibleName Name() const override { return BattleCollectibleName::Token; }
    bool HasBeenCollected() const override { return collected; }
    void Collect() override { collected = true; }
    void Reset() override { collected = false; }

    Math::Vector3 position;
    bool collected = false;
};

// Each call builds a new fixture, so two hashes can differ only through the seed or through state
// that outlives a race. The observer exists before the start and so misses nothing.
std::uint64_t HashOfRace(std::uint64_t seed) {
    RaceFixture f({TestTrack()}, seed);
    const Autopilot autopilot(f.Race);
    const RaceObserver observer(f.Race);
    f.StartRace();
    EXPECT_TRUE(f.RunToResult());
    return observer.StateHash;
}

TEST(RaceTest, FourRacersRunFromCountdownToResultRaceAfterRace) {
    RaceFixture f({TestTrack(OvalRoad(), 4, 2)});
    f.Items = [] { return Item::ItemSet{Dud(Item::ItemName::Boost), nullptr, Dud(Item::ItemName::Missile)}; };
    const Autopilot autopilot(f.Race);

    for (std::size_t race = 1; race <= 3; ++race) {
        const RaceObserver observer(f.Race);
        f.StartRace();
        ASSERT_TRUE(f.RunUntil([&] { return std::ranges::all_of(f.Game.Players, &BattlePlayer::Finished); }));

        // Placement counts from zero, and the array starts as zeros. If two racers shared a place,
        // another slot would keep its 0 and fail one of the next two checks: slot 0 must exceed 20
        // seconds, and a later 0 breaks the ascending order. A racer at -1 makes at() throw.
        std::array<int, 4> timesByPlace{};
        for (const auto& racer : f.Game.Players) timesByPlace.at(racer->Placement) = racer->TimeMS;
        EXPECT_GT(timesByPlace[0], 20'000);
        EXPECT_TRUE(std::ranges::is_sorted(timesByPlace));
        for (const auto& tally : observer.Tallies) {
            EXPECT_GT(tally.Drifts, 0);
            EXPECT_GT(tally.ItemsUsed, 0);
        }
        EXPECT_EQ(f.Racer(1).StuntPointsTotal(), 0);
        EXPECT_EQ(f.Racer(1).ItemDisableMask, 0b110);

        ASSERT_EQ(f.Backend.Results.size(), race);
        const BattleResult& result = f.Backend.Results.back();
        EXPECT_EQ(std::tie(result.TrackID, result.CarShortCode, result.Placement, result.TimeMS, result.CompletedRace),
                  std::tuple("TRACK_TEST", "CAR_A", f.Racer(0).Placement, f.Racer(0).TimeMS, 1));
        EXPECT_GT(result.StuntPoints, 50);
        EXPECT_THAT(result.Ghost, IsEmpty());

        f.Race.QuitAction();
        f.Run(1);
        EXPECT_TRUE(f.Game.GameState.IsInState<MainMenuState>());
        EXPECT_THAT(f.Game.Players, IsEmpty());
        EXPECT_TRUE(f.Race.ItemEventQueue.Empty());
    }
    EXPECT_THAT(f.Log.Errors, IsEmpty());
    EXPECT_THAT(f.Log.Warnings, IsEmpty());
}

TEST(RaceTest, TheSeedDecidesTheRaceBitForBit) {
    // The race with seed 8 lies between the two with 7, so state leaking from one race into the
    // next would show as a changed hash.
    const std::uint64_t first = HashOfRace(7);
    EXPECT_NE(HashOfRace(8), first);
    EXPECT_EQ(HashOfRace(7), first);
}

TEST(RaceTest, TheCountdownHoldsTheCarsExceptOnTheOfflineTrack) {
    RaceFixture f({TestTrack(), TestTrack(OvalRoad(), 1, 1, "-1")});
    f.StartRace();
    EXPECT_EQ(f.Race.Countdown(), 5);
    f.RunUntil([&] { return f.Race.BattleStarted(); });
    EXPECT_EQ(f.Race.TotalTickCallCount(), 302);
    // The distances at the start are those of the grid: 26 - 8 = 18 over three places, about 6
    // each. Racer 0 stands furthest back, which as a zero-based position among four is 3.
    EXPECT_NEAR(f.Racer(0).Car->CarDistance(), 8, 0.5);
    EXPECT_NEAR(f.Racer(3).Car->CarDistance(), 26, 0.5);
    EXPECT_EQ(f.Racer(0).CurrentRacePosition, 3);

    // Starts the second track while the first race is still open. The request count stays at 1, so
    // this start went ahead without asking the backend.
    f.StartRace(1);
    f.Run(1);
    EXPECT_TRUE(f.Race.BattleStarted());
    EXPECT_EQ(f.Backend.Requests["StartBattle"], 1);
}

TEST(RaceTest, QuittingReportsOnceThatTheRaceWasNotCompleted) {
    RaceFixture f;
    const Autopilot autopilot(f.Race);
    f.StartRace();
    f.Run(900);
    ASSERT_GT(f.Racer(0).StuntPointsTotal(), 0);
    // Quits twice before another frame runs, then quits and resets again later; a single result
    // may go out. Points had been earned by now, so the 0 below shows that quitting forfeits them.
    f.Race.QuitAction();
    f.Race.QuitAction();
    f.Run(5);
    f.Race.QuitAction();
    f.Race.ResetAction();

    ASSERT_EQ(f.Backend.Results.size(), 1U);
    const BattleResult& result = f.Backend.Results[0];
    EXPECT_EQ(std::tie(result.CompletedRace, result.Placement, result.TimeMS, result.StuntPoints),
              std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(f.Game.GameState.IsInState<MainMenuState>());
}

TEST(RaceTest, AResetEndsACollectRunWithWhatWasCountedSoFar) {
    // The tokens come before the fixture because the track holds their addresses, and locals are
    // destroyed in reverse order.
    Token beforeCounting({30, 0, -1});
    Token counted({90, 0, -1});
    TrackConfiguration track = TestTrack(OvalRoad(400), 1);
    track.TrackType = TrackType::Collect;
    track.Collectibles = {&beforeCounting, &counted};
    RaceFixture f({track});
    const Autopilot autopilot(f.Race, Autopilot::Style::Throttle);
    f.StartRace();
    f.RunUntil([&] { return f.Racer(0).Car->CarDistance() > 60; });
    // With a trigger radius of 12, the token at 30 reaches to about 42 and the one at 90 begins at
    // about 78, so switching the counters on just past 60 falls clear of both.
    f.Racer(0).EnableCounters();
    f.RunUntil([&] { return f.Racer(0).Car->CarDistance() > 190; });
    f.Race.ResetAction();
    f.Run(1);

    ASSERT_TRUE(f.Race.BattleFinished());
    EXPECT_FALSE(beforeCounting.collected);
    EXPECT_EQ(f.Game.BattleResult.CollectibleCounts.at(BattleCollectibleName::Token), 3);
    // Distance runs from the grid and not from EnableCounters: 190 less a start near 8 gives 182,
    // whereas counting from 60 would give about 130.
    EXPECT_NEAR(f.Game.BattleResult.RoadDistance, 182, 5);
}

TEST(RaceTest, ATrackActionEndsTheRaceUnplacedAndFreezesAJumpTrack) {
    TrackConfiguration track = TestTrack(OvalRoad(), 1);
    track.TrackType = TrackType::Jump;
    RaceFixture f({track});
    const Autopilot autopilot(f.Race);
    f.StartRace();
    f.Run(400);
    f.Race.EndRace();
    f.Run(1);
    // A race ended without a finish reports -1. A quit race reports 0, which is also the index of
    // first place, so Placement has to be read together with CompletedRace.
    EXPECT_EQ(f.Backend.Results.at(0).Placement, -1);
    const Math::Vector3 frozenAt = f.Racer(0).Car->CarPosition();
    f.Run(30);
    EXPECT_EQ(f.Racer(0).Car->CarPosition(), frozenAt);

    f.StartRace();
    EXPECT_FALSE(f.Race.BattleFinished());
}

TEST(RaceTest, HintsOverruleSkilfulDriversAndThePlayerOnlyAfterTheFinish) {
    RaceFixture f({TestTrack(OvalRoad(), 2)});
    std::string brakeEverywhere;
    // The same entry in each cell makes the expected input independent of where on the road a car
    // is when it is checked.
    for (int cell = 0; cell < 200 * AIData::NumEntriesPerString; ++cell) brakeEverywhere += "Ea";
    AIDB::Instance().Table("TRACK_TEST", "Generic") = AIData("TRACK_TEST", "Generic", brakeEverywhere);
    const Autopilot autopilot(f.Race, Autopilot::Style::Throttle);
    f.StartRace();
    f.RunCountdown();
    f.Run(10);
    EXPECT_EQ(f.Racer(1).Input->Current, IBattleInput::DecelerateBit);
    EXPECT_TRUE(f.Input->Boost());

    f.Race.EndRace();
    f.Run(2);
    EXPECT_EQ(f.Input->Current, IBattleInput::DecelerateBit);
}

TEST(RaceTest, LearningModeCopiesThePlayersDrivingIntoTheTable) {
    RaceFixture f({TestTrack(OvalRoad(), 1)});
    AIDB::Instance().LearningMode = true;
    const Autopilot autopilot(f.Race);
    f.StartRace();
    f.RunToResult();
    const std::string table = AIDB::Instance().Table("TRACK_TEST", "Generic").ToString();
    EXPECT_GT(std::ranges::count(table, 'C'), 10);
    EXPECT_GT(std::ranges::count(table, 'K'), 10);
}

TEST(RaceTest, ARaceThatCannotBeSetUpLeadsBackToTheMenu) {
    RaceFixture f({TestTrack({}), TestTrack(OvalRoad(), 4, 1, "TRACK_SOUND")});
    EXPECT_THROW(f.StartRace(0), std::runtime_error);
    f.Run(1);
    EXPECT_TRUE(f.Game.GameState.IsInState<MainMenuState>());
    f.StartRace(1);
    // Exactly four: the failed start has left no racers behind.
    EXPECT_EQ(f.Game.Players.size(), 4U);
}

}  // namespace
}  // namespace Brimvale
