/*
 * Checks the texts and judgements of the result screen as plain functions of a battle result and
 * the track's data. The placement worked out from the two is handed on to the functions that name
 * the place and its mark. Placements count from zero, so 0 is the first place and 3 means that no
 * threshold was reached.
 */
#include "menus/presentation/result_figures.h"

#include <gtest/gtest.h>

#include "race/battle_result.h"
#include "track/track_meta_data.h"

namespace Brimvale {
namespace {

using enum TrackType;

/// Every score but the one that counts is far too good, so that reading the wrong one shows.
BattleResult Scored(TrackType type, float score) {
    constexpr float kDecoy = 9000;
    const auto unless = [&](TrackType scoring) { return type == scoring ? score : kDecoy; };
    // With times less is better, so the time's decoy is 1 ms where the other scores get 9000.
    return {.TrackType = type,
            .Placement = 2,
            .TimeMS = type == Normal ? static_cast<int>(score) : 1,
            .RoadDistance = unless(Distance),
            .AirRoadDistance = unless(Jump),
            .CollectibleCounts = {{BattleCollectibleName::Token, static_cast<int>(unless(Collect))}}};
}

// The thresholds stand best first, so their index is the placement. Best distances are kept in
// thousandths: 250'000 matches a jump of 250.00.
const TrackMetaData kTrack{.RewardThresholdsAscending = {{300}, {200}, {100}},
                           .BestTimeMs = 83'460,
                           .BestAirDistance = 250'000,
                           .BestRoadDistance = 120'500,
                           .BestTokens = 200};

TEST(ResultFigures, EachKindOfTrackIsJudgedByItsOwnScore) {
    // A jump of 350 passes 300, so it is first with the mark 300.00, and it beats the best of 250.
    // Equalling a best is no record. 99.9996 is shown as 100.00 but misses the threshold of 100,
    // because the comparison uses the unrounded score. Times and tokens show the score itself as
    // their mark.
    const struct {
        TrackType Type;
        float Score;
        const char* Place;
        const char* ScoreText;
        const char* Mark;
        bool IsRecord;
    } cases[] = {
        {Normal, 83'460, "3rd", "1:23.46", "1:23.46", false},
        {Normal, 83'450, "3rd", "1:23.45", "1:23.45", true},
        {Jump, 350, "1st", "350.00", "300.00", true},
        {Jump, 250, "2nd", "250.00", "200.00", false},
        {Jump, 50, "4th", "50.00", "N/A", false},
        {Distance, 99.9996f, "4th", "100.00", "N/A", false},
        {Distance, 100, "3rd", "100.00", "100.00", false},
        {Distance, 121, "3rd", "121.00", "100.00", true},
        {Collect, 200, "2nd", "200", "200", false},
        {Collect, 201, "2nd", "201", "201", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Score);
        const BattleResult result = Scored(expected.Type, expected.Score);
        const int placement = GetPlacementValue(result, kTrack);
        EXPECT_EQ(GetPlacementText(placement), expected.Place);
        EXPECT_EQ(GetScoreValueString(result), expected.ScoreText);
        EXPECT_EQ(GetPlacementMark(result, kTrack, placement, result.TimeMS), expected.Mark);
        EXPECT_EQ(IsNewRecord(result, kTrack), expected.IsRecord);
    }
}

TEST(ResultFigures, AChallengeNamesItsTargetsAndTheOneAboveEachPlacement) {
    EXPECT_EQ(GetTargetsText(kTrack), "100, 200 or 300");
    EXPECT_EQ(GetTargetsText({.RewardThresholdsAscending = {{3700}, {1500}}}), "1,500 or 3,700");
    EXPECT_EQ(GetTargetsText({}), "");
    // Nothing lies above first place; from second place the next target is 300. A placement of -1
    // is treated like fourth place and aims at the lowest target.
    const std::pair<int, std::optional<int>> nextByPlacement[] = {
        {0, std::nullopt}, {1, 300}, {2, 200}, {3, 100}, {-1, 100}};
    for (const auto& [placement, next] : nextByPlacement)
        EXPECT_EQ(GetNextTarget(kTrack, placement), next) << placement;
    EXPECT_EQ(GetNextTarget({}, 3), std::nullopt);
}

TEST(ResultFigures, MissingDataIsHarmless) {
    EXPECT_TRUE(IsNewRecord(Scored(Normal, 90'000), {}));
    // Without thresholds there is nothing to miss, so the placement is the first.
    EXPECT_EQ(GetPlacementValue(Scored(Jump, 1), {}), 0);
    EXPECT_EQ(GetPlacementMark(Scored(Jump, 1), kTrack, -1, 0), "N/A");
    EXPECT_EQ(GetScoreValueString({.TrackType = Collect}), "0");
}

}  // namespace
}  // namespace Brimvale
