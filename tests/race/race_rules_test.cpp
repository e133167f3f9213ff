/*
 * Collects the rules that shape a race apart from driving: who starts in which car and where, how
 * standings change speed and catch-up, how results change the opponents, and the bookkeeping of
 * each racer. Most tests call the rule directly with numbers chosen at its limits. The standings
 * tests use a real race but move the cars by hand, so that the gaps are exact.
 */
#include <gmock/gmock.h>

#include "race/ai/ai_data.h"
#include "race/line_up.h"
#include "race/standings.h"
#include "race/stunts/stunt_points_manager.h"
#include "support/race_fixture.h"

namespace Brimvale {
namespace {

using Math::Vector2;
using testing::ElementsAre;

TEST(LineUpTest, ThePickAvoidsDuplicatesForAsLongAsItCan) {
    TrackConfiguration track{.TryAvoidPlayerVehicleDuplicates = true,
                             .VehicleSelectionWeightInfos = {{"A"}, {"B"}, {"C"}}};
    const auto picks = [&](std::initializer_list<int> draws) {
        // A picker remembers what it has handed out, so each sequence starts with a new one.
        VehiclePicker picker(track, "A");
        std::string cars;
        for (const int draw : draws) cars += picker.Pick(draw);
        return cars;
    };
    // The player's A is left out, so B has draws 1 to 6 and C has 7 to 12; 13 wraps round to B.
    EXPECT_EQ(picks({1, 6, 7, 12, 13, 18}), "BBCCBB");
    track.TryAvoidEnemyDuplicateVehicles = true;
    // B is taken after the first draw, so the second gives C. Then both are used up and the rule
    // about enemies gives way, but the one about the player holds: draw 7 is C, as in the first
    // sequence.
    EXPECT_EQ(picks({1, 1, 7}), "BCC");
    track.VehicleSelectionWeightInfos = {{"A"}};
    // With no other car to choose, a duplicate of the player's is accepted; an empty list has
    // nothing to fall back on and throws.
    EXPECT_EQ(picks({3, 3}), "AA");
    track.VehicleSelectionWeightInfos = {};
    EXPECT_THROW(picks({1}), std::invalid_argument);
}

TEST(LineUpTest, TheGridIsStaggeredAndLeavesOutAGhostsSlot) {
    EXPECT_THAT(FreeStartingPositions(1, {}), ElementsAre(Vector2(0, 8)));
    // The first ghost is close enough to the slot at (3, 14) to occupy it. The second matches no
    // slot, so three of the four remain.
    const Vector2 ghosts[] = {{3.05f, 14}, {50, 50}};
    EXPECT_THAT(FreeStartingPositions(4, ghosts), ElementsAre(Vector2(-3, 8), Vector2(-3, 20), Vector2(3, 26)));
    EXPECT_THAT(FreeStartingPositions(6, {}), ElementsAre(Vector2(-6, 8), Vector2(0, 8), Vector2(6, 14),
                                                          Vector2(-6, 20), Vector2(0, 20), Vector2(6, 26)));
}

TEST(StandingsTest, TheSpeedBonusGoesByPlacesFromTheBestPerson) {
    RaceFixture f;
    f.StartRace();  // On the grid, the local racer is last.
    const auto bonuses = [&] {
        // The bonus is worked out during a tick, so a change to the laps or the tutorial shows
        // after one.
        f.Run(1);
        std::vector<float> all;
        for (const auto& racer : f.Game.Players) all.push_back(racer->Car->CurrentRacePositionSpeedBonus);
        return all;
    };
    const auto near = [](std::vector<float> expected) {
        return testing::Pointwise(testing::FloatNear(1e-5f), expected);
    };
    // Racers 1 to 3 are one, two and three places ahead of the player. The first place costs
    // nothing and each further one 0.2; the tutorial takes 0.6 for each.
    EXPECT_THAT(bonuses(), near({0, 0, -0.2f, -0.4f}));
    f.Race.TutorialIsEnabled = true;
    EXPECT_THAT(bonuses(), near({0, -0.6f, -1.2f, -1.8f}));
    // The lap puts the player in front and turns the order round: racer 1 is now three places
    // behind and gains 3 * 0.2, while in the tutorial nobody is helped.
    f.Racer(0).Car->IncreaseLapCounter();
    EXPECT_THAT(bonuses(), near({0, 0, 0, 0}));
    f.Race.TutorialIsEnabled = false;
    EXPECT_THAT(bonuses(), near({0, 0.6f, 0.4f, 0.2f}));
}

TEST(StandingsTest, TheCatchUpModeFollowsTheGapExceptInSightOrNearTheLine) {
    using enum AICarCatchUpMode;
    RaceFixture f({TestTrack(OvalRoad(300), 2)});
    f.StartRace();
    // The rows depend on their order, because a mode can outlast the gap that set it: 100 m behind
    // sets CatchUpMinor and 30 m behind keeps it, but 10 m behind ends it. In the same way 160 m
    // ahead slows the computer down and 140 m ahead no longer does. The last two rows lie near the
    // line.
    const std::tuple<float, float, AICarCatchUpMode> steps[] = {
        {500, 250, CatchUpMajor},  {500, 400, CatchUpMinor},  {500, 470, CatchUpMinor /* kept */},
        {500, 490, None},          {500, 660, SlowDownMinor}, {500, 640, None},
        {500, 810, SlowDownMajor}, {500, 40, None},           {500, 1050, None}};
    for (const auto& [player, computer, expected] : steps) {
        f.Racer(0).Car->ResetCarPosition({0, player}, false);
        f.Racer(1).Car->ResetCarPosition({0, computer}, false);
        UpdateCarCatchUpStates(f.Game.Players, f.Race.TotalTrackDistance, true);
        EXPECT_EQ(f.Racer(1).Car->AICatchUpMode, expected) << "at " << computer;
    }

    // As if the road did not close and its line were at 700 m: the line's fair zone is there, and a player who has
    // crossed it is no lap further on.
    const std::tuple<float, int, float, AICarCatchUpMode> sprint[] = {{500, 0, 680, None}, {720, 1, 620, CatchUpMinor}};
    for (const auto& [player, laps, computer, expected] : sprint) {
        f.Racer(0).Car->ResetCarPosition({0, player}, false);
        f.Racer(1).Car->ResetCarPosition({0, computer}, false);
        while (f.Racer(0).LapsCompleted() < laps) f.Racer(0).Car->IncreaseLapCounter();
        // Clears the mode left by the previous row, so that each row is judged by its own gap.
        f.Racer(1).Car->AICatchUpMode = None;
        UpdateCarCatchUpStates(f.Game.Players, 700, false);
        EXPECT_EQ(f.Racer(1).Car->AICatchUpMode, expected) << "at " << computer;
    }
}

TEST(BalancerTest, StreaksChangeTheOpponentsOnlyOnTheirTracks) {
    BattleBalancer balancer;
    const auto levels = [&](const char* track) {
        // The selected track stays set after the call, so the catch-up questions below are about
        // the track whose levels were asked for last.
        balancer.SetCurrentTrack(track);
        return std::array{balancer.SolveAICarLevel(1), balancer.SolveAICarLevel(3), balancer.SolveAICarLevel(4),
                          balancer.SolveAICarLevel(10)};
    };
    balancer.PlayerWon();
    // Quitting before the first lap is complete does not count, so the win still raises the levels
    // on the first track by one, with 10 as the ceiling.
    balancer.PlayerQuit(/*lapsCompleted=*/0);
    EXPECT_THAT(levels("TRACK_SPACEYAM"), ElementsAre(2, 4, 5, 10));
    EXPECT_THAT(levels("TRACK_CARROTVALLEY"), ElementsAre(1, 3, 4, 10));
    // With a lap completed, quitting counts as a loss. The second loss in a row then switches
    // catching up off, and by then the winning streak is gone too.
    balancer.PlayerQuit(/*lapsCompleted=*/1);
    EXPECT_THAT(levels("TRACK_CARROTVALLEY"), ElementsAre(1, 2, 4, 10));
    EXPECT_FALSE(balancer.AIShouldNotCatchUp(2));
    balancer.PlayerLost();
    EXPECT_TRUE(balancer.AIShouldNotCatchUp(2));
    EXPECT_THAT(levels("TRACK_SPACEYAM"), ElementsAre(1, 3, 4, 10));
}

TEST(HintTableTest, CellsAreFoundByRowLaneAndSpeedAndMissesSearchNearby) {
    // A row covers 6 m and has 25 cells, five lanes of five speeds each. 12 m is row 2, and lane 2
    // with speed step 1 is cell 2 * 5 + 1 = 11. Values outside the ranges go to the nearest cell,
    // as the first and last calls show.
    EXPECT_EQ(AIData::GetMatrixIndex(-3, -0.2f, 34), 0);
    EXPECT_EQ(AIData::GetMatrixIndex(12, 0.5f, 53), 2 * 25 + 11);
    EXPECT_EQ(AIData::GetMatrixIndex(5.9f, 1, 200), 24);

    std::string row;
    for (int cell = 0; cell < 25; ++cell) row += cell < 20 ? "Kf" : "Ed";
    AIData table("TRACK", "Generic", "\r\n" + row + "\nKfKf");
    // The carriage return and the incomplete last row are dropped on reading.
    EXPECT_EQ(table.ToString(), "\n" + row);
    table.ExpandToDistance(20);
    // 20 m reaches into a fourth row of 6 m; the added rows hold nothing learned.
    ASSERT_EQ(table.DataForDistance.size(), 4U);

    EXPECT_EQ(table.FindClosebyLearnedActionMaskForOrPickOne(0, 1, 50), AIData::Learned | AIData::Brake);
    int foundFromNextRow = 0;
    for (int search = 0; search < 20; ++search) {
        // The search from the neighbouring row may miss, so its sum over 20 tries is compared with
        // a threshold. Row 2 is too far from the learned cells and must never find one.
        foundFromNextRow += table.FindClosebyLearnedActionMaskForOrPickOne(6, 0, 50) & AIData::Learned;
        EXPECT_FALSE(table.FindClosebyLearnedActionMaskForOrPickOne(12, 0, 50) & AIData::Learned);
    }
    EXPECT_GT(foundFromNextRow, 15);
}

TEST(RacerTest, CountersAddStretchesUpAndFreezeInMidAir) {
    RacerCounters counters;
    // Ignored, because counting has not been enabled yet.
    counters.OnRoadTimeUpdate(1, 50);
    EXPECT_EQ(counters.TotalDistance, 0);
    counters.EnableCounters();
    counters.OnRoadTimeEnd(2, 100);
    counters.OnAirTimeStart();
    counters.OnAirTimeUpdate(1, 45, 40);
    // Freezes the flight at its last update, so the end reported next changes nothing: 100 + 45 =
    // 145 in total, and 100 + 40 = 140 along the road.
    counters.DisableCounters();
    counters.OnAirTimeEnd(2, 90, 80);
    EXPECT_EQ(std::tuple(counters.LastMidAirRoadDistance, counters.LastTotalDistance, counters.LastTotalRoadDistance),
              std::tuple(40, 145, 140));
}

TEST(RacerTest, AGhostKeepsItsGhostEffectThroughAReset) {
    using enum Item::ItemName;
    StuntPointsManager stunts;
    BattlePlayer ghost(stunts, {.IsGhost = true});
    // Removing an effect that is not there must not push its count below zero, or the next
    // addition would not show.
    ghost.RemoveSufferedEffect(Missile);
    ghost.AddSufferedEffect(Missile);
    ghost.AddSufferedEffect(ToggleWheelie);
    EXPECT_TRUE(ghost.IsSufferingEffects({Missile}));
    // The list names what to keep. The ghost's own effect survives without being listed.
    ghost.RemoveAllSufferedEffects({ToggleWheelie});
    const auto& counts = ghost.SufferedEffectCounts;
    EXPECT_EQ(std::tuple(counts[Ghost], counts[Missile], counts[ToggleWheelie]), std::tuple(1, 0, 1));
}

}  // namespace
}  // namespace Brimvale
