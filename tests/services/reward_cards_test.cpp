/*
 * Checks how reward cards are built from configuration and judged against a player's statistics.
 * BuildRewardCards joins cards to their tasks, and JudgeRewardCards picks the current task of each
 * open card and yields a report when that task is met or broken. Conditions compare a named
 * statistic with a value written as text.
 */
#include <gmock/gmock.h>

#include "core/logging/host_logger.h"
#include "services/cards/reward_card.h"
#include "services/config/cloud_configuration.h"
#include "support/log_capture.h"

namespace Brimvale {
namespace {

using Report = RewardCardTaskReport;
constexpr auto Comparison = Utils::SerializedCondition::Comparison;

class RewardCardsTest : public testing::Test {
protected:
    Testing::LogCapture log;
    HostLogger logger;
    // Only the repeated WIN is logged, and its first definition is kept. MISSING is dropped
    // without an error, so the card ends up with two tasks and FAR sits at index 1.
    std::vector<RewardCard> cards = BuildRewardCards(
        {.RewardCardTasks = {{.ShortCode = "WIN",
                              .Filter = Comparison("TrackShortCode", "Ne", "SKIP"),
                              .Imperative = Comparison("TotalPlays", "Eq", "1"),
                              .Condition = Comparison("TotalWins", "Ge", "1")},
                             {.ShortCode = "WIN"},
                             {.ShortCode = "FAR", .Condition = Comparison("TotalRoadDistance", "Ge", "10000000")}},
         .RewardCards =
             {{.ShortCode = "A", .Tasks = {"WIN", "MISSING", "FAR"}, .RotationDuration = 1, .RotationCycle = -1}}},
        logger);
};

TEST_F(RewardCardsTest, JudgesTheCurrentTask) {
    EXPECT_THAT(log.Errors, testing::ElementsAre("RewardCardTaskConfiguration with ID WIN already exists!"));
    const ConditionData all{.TotalPlays = 1, .TotalWins = 1, .TotalRoadDistance = 10'000'000};
    // The two numbers count tasks finished and tasks collected; a task is judged when they are
    // equal and in range. A report holds the card, the task index, and 1 for met or 0 for broken.
    // The broken case also has its win, so the imperative outranks the condition.
    const std::pair<RewardCardStatus, std::optional<Report>> cases[] = {
        {{"met", 0, 0, all}, Report{"A", 0, 1}},
        {{"no progress, so no broken imperative", 0, 0, {}}, {}},
        {{"broken imperative", 0, 0, {.TotalPlays = 2, .TotalWins = 1}}, Report{"A", 0, 0}},
        {{"filtered out", 0, 0, {.TrackShortCode = "SKIP", .TotalPlays = 2}}, {}},
        {{"waiting to be collected", 1, 0, all}, {}},
        {{"second task", 1, 1, all}, Report{"A", 1, 1}},
        {{"all done", 2, 2, all}, {}},
        {{"negative count", -1, 0, all}, {}}};
    for (const auto& [status, report] : cases) {
        RewardCardStatusMap statuses = {{"A", status}};
        EXPECT_EQ(JudgeRewardCards(cards, statuses, 0), report) << status.ShortCode;
    }
}

TEST_F(RewardCardsTest, VisitsOnlyOpenCards) {
    // With a start of 1000, a duration of 3600 and a cycle of 86400, the second window runs from
    // 87400 up to but not including 91000. Cycle 0 has no later window, and cycle -1 stays open
    // long after the duration has passed.
    const struct {
        int32_t Cycle;
        int64_t Now;
        bool Open;
    } cases[] = {{86400, 1000 + 86400 + 3599, true},
                 {86400, 1000 + 86400 + 3600, false},
                 {0, 0, true},
                 {0, 1000 + 86400, false},
                 {-1, 999999, true}};
    for (const auto& c : cases) {
        RewardCardStatusMap statuses;
        JudgeRewardCards(
            {{.ShortCode = "A", .RotationStart = 1000, .RotationDuration = 3600, .RotationCycle = c.Cycle}}, statuses,
            c.Now);
        // Judging adds a status for a card it visits, so the presence of "A" tells whether the
        // card was open.
        EXPECT_EQ(statuses.contains("A"), c.Open) << c.Cycle << " at " << c.Now;
    }
}

TEST_F(RewardCardsTest, MeasuresInShownUnitsAndToleratesBadlyTypedRules) {
    const RewardCardStatus status{.ConditionData = {.TotalWins = 2, .TotalRoadDistance = 2'500'000}};
    // Distances are shown in thousandths of the stored unit: the goal of 10,000,000 reads as
    // 10000, and with 2,500,000 covered 7500 remain.
    EXPECT_DOUBLE_EQ(cards[0].Tasks[1].Condition.TotalDistance(), 10000);
    EXPECT_DOUBLE_EQ(cards[0].Tasks[1].Condition.DistanceFor(status), 7500);
    EXPECT_TRUE(RewardConditionLogic(Comparison("4", "Eq", "2")).HoldsFor(status));

    // "many" cannot be compared with a count, so the rule does not hold and reports no distance,
    // rather than throwing.
    const RewardConditionLogic mismatch(Comparison("TotalWins", "Ge", "many"));
    EXPECT_FALSE(mismatch.HoldsFor(status));
    EXPECT_EQ(mismatch.DistanceFor(status) + mismatch.TotalDistance(), 0);
}

}  // namespace
}  // namespace Brimvale
