/*
 * Pins down the arithmetic and the error texts of three data types: bags of goods, reward chests
 * and leaderboard rows. The tests call them directly with fixed numbers and times, without a
 * client or a clock.
 */
#include <gmock/gmock.h>

#include "services/account/reward_chest.h"
#include "services/leaderboard/leaderboard.h"

namespace Brimvale {
namespace {

TEST(VirtualGoods, SumsInTheOrderFirstAddedAndSaturates) {
    // The second GEMS entry joins the first, giving 15 in first place. Subtracting takes GEMS to
    // 0, which stays listed, and adds ENERGY at -5. Adding the bag to itself doubles that to -10
    // and holds CASH at INT32_MAX.
    VirtualGoods bag{{"GEMS", 10}, {"CASH", INT32_MAX}, {"GEMS", 5}};
    bag.Subtract({{"ENERGY", 5}, {"GEMS", 15}});
    bag.Add(bag);
    EXPECT_EQ(bag, (VirtualGoods{{"GEMS", 0}, {"CASH", INT32_MAX}, {"ENERGY", -10}}));
    // Reading by index demands that the good is present, whereas AmountOrZero accepts its absence;
    // neither adds an entry, so the count stays 3.
    EXPECT_THROW(bag["TICKETS"], std::out_of_range);
    EXPECT_EQ(bag.AmountOrZero("TICKETS"), 0);
    EXPECT_EQ(bag.Count(), 3);
}

TEST(RewardChest, PricesTheTimeLeft) {
    RewardChest chest{.unlockDurationSeconds = 3600};
    // No finish time is set, so the full duration is priced: 3600 / 600 + 1 = 7. A divisor of 0
    // gives a price of 1.
    EXPECT_EQ(chest.GetEstimatedCostOfGemsToOpen(0, 600), 7);
    EXPECT_EQ(chest.GetEstimatedCostOfGemsToOpen(0, 0), 1);
    chest.unlockFinishTime = 5000;
    // With 600 s left the price is 600 / 600 + 1 = 2, with 599 s or 1 s it is 1, and at the finish
    // itself it is 0.
    for (const auto& [now, gems] : {std::pair(4400, 2), std::pair(4401, 1), std::pair(4999, 1), std::pair(5000, 0)}) {
        EXPECT_EQ(chest.GetEstimatedCostOfGemsToOpen(now, 600), gems) << now;
        EXPECT_EQ(chest.IsUnlockingInProgressButNotUnlocked(now), gems > 0) << now;
    }
    chest.claimed = true;
    chest.claimRequestTime = 100;
    // A claimed chest has no time left, though its finish is still 4900 s away.
    EXPECT_EQ(chest.GetSecondsToUnlock(100), 0);
    // A claim counts as pending for less than 5 s after its request, and not at a time before the
    // request.
    EXPECT_TRUE(chest.IsChestClaimAssumedPending(104));
    EXPECT_FALSE(chest.IsChestClaimAssumedPending(105));
    EXPECT_FALSE(chest.IsChestClaimAssumedPending(95));
}

TEST(LeaderboardRow, HoldsExactlyTheColumnsOfItsSchema) {
    using testing::StrEq;
    using testing::ThrowsMessage;
    const LeaderboardSchema schema({"Rank"}, {LeaderboardValueType::Int32});
    EXPECT_THAT(
        [&] { LeaderboardRow(schema, {}); },
        ThrowsMessage<std::invalid_argument>(StrEq(R"(Value of type "Int32" must be set for "Rank" property.)")));
    EXPECT_THAT(
        [&] {
            LeaderboardRow(schema, {{"Rank", int64_t{1}}});
        },
        ThrowsMessage<std::invalid_argument>(
            StrEq(R"(Property "Rank"'s type (Int64) did not match schema type for that column (Int32).)")));
    EXPECT_THAT(
        [&] {
            LeaderboardRow(schema, {{"Rank", 1}, {"Extra", 2}}).GetProperty("Extra");
        },
        ThrowsMessage<std::invalid_argument>(StrEq(R"(Property by the name of "Extra" was not found in the schema.)")));
    // One name without a type: the two lists must have the same length.
    EXPECT_THROW(LeaderboardSchema({"Rank"}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace Brimvale
