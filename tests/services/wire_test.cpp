/*
 * Runs the backend client against canned answers: a test stores JSON text in transport->Answers
 * under a request name, calls the client, waits with Await, then compares the decoded value, the
 * request text sent and the log lines. The constants at the top mix complete records with null,
 * empty or mistyped ones, so a single answer exercises both the readers and their defaults.
 * OperationsTest turns the client's calls into a table of request name, callable and expected
 * failure, and its tests loop over that table. The rows are also paired by index with the canned
 * answers, so their order matters.
 */
#include "core/global_game_constants.h"
#include "race/battle_result.h"
#include "race/ghost/battle_record.h"
#include "sdk/store/store_product.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend_error.h"
#include "services/backend/backend_time.h"
#include "services/client_fixture.h"
#include "services/config/cloud_configuration.h"
#include "services/leaderboard/leaderboard.h"
#include "track/track_meta_data.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using WireTest = Testing::ClientTest;

// The receipt is JSON whose Payload is itself JSON held as text. The raw string keeps the
// backslashes, so the outer parse yields {"json":"order","signature":"sig"}, which needs a second
// parse before "order" and "sig" can be sent.
const Sdk::StoreProduct kPurchase{.Receipt = R"({"Payload":"{\"json\":\"order\",\"signature\":\"sig\"}"})"};

// Holds several deliberate irregularities: a null stunt entry, a condition Value given as a
// number, an empty Condition object, and a RotationStart of 5000000000, which does not fit in 32
// bits. levelUpCost2 is left out so that its default shows.
constexpr const char* kSignIn = R"({"userId":"u7","session":"s7","scriptData":{
    "globalGameConstants":{"gameVersion":"1.2","chestUnlockingAddGemCostForEveryNSeconds":600,"levelUpCost3":[1,2],
        "levelUpValueMapping":["Speed=2"],"levelUpNames":["Speed=Pace"],"energyEnabled":true,"enableFacebookLogin":true,
        "mainScreenNewsType":"a","mainScreenNewsTitle":"b","mainScreenNewsContent":"c"},
    "globalConfiguration":{
        "stuntPoints":[{"ShortCode":"S","Trigger":"Item","Amount":5,"Reason":"Why","Condition":{"Field":"F","Op":"Ge","Value":1500}},null],
        "rewardCardTasks":[{"ShortCode":"T","Title":"t","Description":"d","RewardGoods":{"CASH":1},
            "Filter":{"Op":"Or","Conditions":[{"Op":"Eq","Value":"HILL"},{"Field":"NoOp"}]},"Imperative":{"Op":"Lt"},"Condition":{}}],
        "rewardCards":[{"ShortCode":"C","Title":"ct","Description":"cd","Tasks":["T"],"RewardGoods":{"GEMS":2},
            "RotationStart":5000000000,"RotationDuration":6,"RotationCycle":-1}],
        "rewardChestVisualConfigurations":[{"ShortCode":"V","VisualImageName":"i","Title":"vt","Description":"vd"}],
        "carLevelUps":[{"ShortCode":"P","Levels":["x","y"]}],
        "carBackendConfigurations":[{"ShortCode":"CAR_A","LevelUpPath":"P","BaselineSpecs":["Speed = 4"]}]}}})";

// CASH exceeds 32 bits, GEMS is text where a number belongs, CAR_A is null in one map and an array
// in the other, and the second chest is empty. Each must come out as a default without disturbing
// its neighbours.
constexpr const char* kAccount =
    R"({"userId":"u7","displayName":"Ann","currencies":{"CASH":5000000000,"ENERGY":3,"GEMS":"x"},
    "virtualGoods":{"CAR_Z":2,"CAR_A":null},"scriptData":{"maxEnergy":20,"lastEnergyUpdate":11,"nextEnergyUpdate":12,
    "firstLogin":13,"stuntPoints":14,"energyGiven":2,"timeStamp":1700000000000,"vehicleUseCounts":{"CAR_Z":4,"CAR_A":[]},
    "rewardCardsRotationData":{"C":{"CompletedCount":2,"CollectedCount":1,
        "ConditionData":{"TrackShortCode":"HILL","VehicleWinsInARow":3,"TotalRoadDistance":6000000000}}},
    "rewardChests":[{"chestVisualShortCode":"V","slot":2,"receiveTime":1,"unlockDurationSeconds":60,"unlockFinishTime":99},{}],
    "lastOpenedRewardChestItems":{"chestVisualShortCode":"W","goods":{"GEMS":0,"CASH":9}}}})";

// Three goods go in and two come out, because the disabled one is dropped. PLAIN has nothing but
// its code and so shows the defaults, while the tags of A carry stray spaces around the comma.
constexpr const char* kCatalogue = R"({"virtualGoods":[{"shortCode":"OFF","disabled":true},{"shortCode":"PLAIN"},
    {"shortCode":"A","name":"n","description":"d","currencyCosts":{"TICKETS":1,"GEMS":5},"maxQuantity":1,"tags":" TRACK , NEW"}]})";

// Five tracks of which three survive: TEST is a test track and ODD has a type that is not
// accepted. The survivors are listed out of display order, and one is identified by a numeric
// trackID instead of a ShortCode.
constexpr const char* kTracks = R"({"scriptData":{"tracks":[
    {"ShortCode":"FULL","ordinal":2,"displayCategory":"challenges","type":1,"unlockable":true,"name":"Full","costGoods":{"ENERGY":2},
     "rewardIsCumulative":true,"rewardGoods":[{"CASH":9},{}],"rewardDescription":"far","ghostChance":0.5,"isGhostTrack":true,
     "rewardThresholds":[{"threshold":300,"baseValue":1,"multiplier":2.5,"bonus":3,"clampMin":4,"clampMax":5},null],
     "limits":{"rotationStart":1,"rotationDuration":2,"rotationCycle":3,"attemptsCount":4,"attemptsCooldown":5,"bonusStart":6,
        "bonusDuration":7,"bonusCycle":8,"unlockDuringBonus":true,"bonusRewardGoods":{"GEMS":1}}},
    {"ShortCode":"TEST","testTrack":true},{"ShortCode":"ODD","type":4},{"trackID":7},{"ShortCode":"SEEN","ordinal":1}],
    "trackProgress":{"SEEN":{"totalStartedCount":1},"FULL":{"bestTimeMS":1,"bestAirDistance":2,"bestRoadDistance":3,"bestTokens":4,
        "firstCompletionTime":5,"lastCompletionTime":6,"completedCount":7,"bonusFirstCompletionTime":8}}}})";

// Of the four ghosts the first two cannot be used. The third carries just a recording, so its
// other fields must be filled in, and the fourth brings its own car, level, name and time.
constexpr const char* kStart =
    R"({"scriptData":{"subTrackShortCode":"SUB","ghosts":[{"ghost":""},{"ghost":"!!"},{"ghost":"AQID"},
    {"ghost":"BA==","carShortCode":"CAR_B","carLevel":2,"displayName":"Bo","timeMS":61000}]}})";

// There is no current rank percentage here, so the reader has to supply its marker for a missing
// value.
constexpr const char* kResult = R"({"scriptData":{"rewardGoods":{"CASH":5},"bonusRewardGoods":{"GEMS":6},
    "racingBonusRewardOffer":{"ENERGY":7},"previousRank":9,"previousRankPercentage":8,"currentRank":4}})";

// Placement totals are keyed by the text "0" to "3" and count downwards from 4, so a shifted or
// reversed column would show. The player's own row is absent on purpose.
constexpr const char* kLeaderboard = R"({"scriptData":{"topPlayerRankingInfos":[
    {"rank":1,"userName":"Top","playerScore":90,"placementTotals":{"0":4,"1":3,"2":2,"3":1}}]}})";

// Signs in twice, first with a display name and then without one. Both requests must carry the
// same device id, otherwise the second sign-in would present itself as a different device.
TEST_F(WireTest, SignInKeepsOneDeviceIdAndReadsTheConfiguration) {
    transport->Answers["AUTHENTICATE"] = kSignIn;
    const auto constants = Await(backend.Login("Ann")).Value();
    // Read after the login, since the id is not known to the test beforehand; the expected request
    // texts are then built around it.
    const std::string deviceId = *Engine::Settings::Shared().GetString("GameSparksDeviceId");
    EXPECT_EQ(LastData(), R"({"deviceId":")" + deviceId + R"(","displayName":"Ann"})");
    SignIn();
    EXPECT_EQ(LastData(), R"({"deviceId":")" + deviceId + R"("})");
    EXPECT_EQ(backend.UserId(), "u7");

    const GlobalGameConstants& c = *constants;
    EXPECT_EQ(std::tie(c.RequiredGameVersion, c.ChestUnlockingAddGemCostForEveryNSeconds, c.EnergyEnabled,
                       c.EnableSocialLogin),
              std::tuple("1.2", 600, true, true));
    EXPECT_THAT(c.LevelUpCost3, ElementsAre(1, 2));
    // Neither this list nor the rarity names occur in kSignIn, so both checks are about defaults:
    // ten entries of 99, and a built-in name at 5.
    EXPECT_EQ(c.LevelUpCost2, std::vector(10, 99));
    EXPECT_EQ(c.RarityNames.at(5), "(Legendary)");
    // Joining the texts checks several fields in one comparison; each expected string is simply
    // the parts in order.
    EXPECT_EQ(c.LevelUpValueMapping.at(0) + c.LevelUpNames.at(0), "Speed=2Speed=Pace");
    EXPECT_EQ(c.MainScreenNewsType + c.MainScreenNewsTitle + c.MainScreenNewsContent, "abc");

    const CloudConfiguration& lists = *c.GlobalConfiguration;
    const auto& stunt = lists.StuntEvents.at(0);
    // The condition's Value arrives as the number 1500 but is kept as the text "1500", the same
    // form a value like "HILL" has.
    EXPECT_EQ(std::tie(stunt.ShortCode, stunt.Trigger, stunt.Amount, stunt.Reason, *stunt.Condition->Value),
              std::tuple("S", "Item", 5, "Why", "1500"));
    // A null entry is not skipped. It becomes an element with default texts, "NONE" for the code
    // and "None" for the trigger, so the entries after it would keep their positions.
    EXPECT_EQ(lists.StuntEvents.at(1).ShortCode + lists.StuntEvents.at(1).Trigger, "NONENone");
    const auto& task = lists.RewardCardTasks.at(0);
    EXPECT_EQ(task.Title + task.Description + task.ProgressFormat, "td{0} / {1}");
    EXPECT_EQ(task.RewardGoods, VirtualGoods("CASH", 1));
    // The answer lists two filter conditions and one remains after reading.
    EXPECT_EQ(task.Filter->Conditions->size(), 1U);
    // A missing Conditions list stays unset, which is distinct from an empty list. In the same way
    // the empty Condition object on the task reads as no condition at all.
    EXPECT_FALSE(task.Imperative->Conditions);
    EXPECT_FALSE(task.Condition);
    const auto& card = lists.RewardCards.at(0);
    // The start of 5000000000 would be mangled by a 32-bit field, and the cycle of -1 shows that
    // negative values pass through unchanged.
    EXPECT_EQ(std::tie(card.Title, card.Description, card.Tasks.at(0), card.RotationStart, card.RotationDuration,
                       card.RotationCycle),
              std::tuple("ct", "cd", "T", 5000000000, 6, -1));
    const auto& chest = lists.RewardChestVisuals.at(0);
    EXPECT_EQ(chest.ShortCode + chest.VisualImageName + chest.Title + chest.Description, "Vivtvd");
    EXPECT_THAT(lists.CarLevelUps.at(0).Levels, ElementsAre("x", "y"));
    EXPECT_EQ(
        lists.CarBackendConfigurations.at(0).LevelUpPath + lists.CarBackendConfigurations.at(0).BaselineSpecs.at(0),
        "PSpeed = 4");
}

// A sign-in answer without constants is still a success: the future holds a null pointer instead
// of a fault, the user id is kept, and the gap is reported by one logged error. Callers must
// therefore check the pointer before using it.
TEST_F(WireTest, SignInWithoutConstantsStillStoresTheUser) {
    transport->Answers["AUTHENTICATE"] = R"({"userId":"u2"})";
    EXPECT_EQ(Await(backend.Login(std::nullopt)).Value(), nullptr);
    EXPECT_EQ(backend.UserId(), "u2");
    EXPECT_THAT(log.Errors, ElementsAre("Did not receive global game configuration variables from GameSparks!"));
}

TEST_F(WireTest, ReadsTheAccount) {
    transport->Answers["ACCOUNTDETAILS"] = kAccount;
    const PlayerAccountDetails a = *Await(backend.GetPlayerAccountDetails()).Value();
    EXPECT_EQ(a.userId + a.displayName, "u7Ann");
    // Energy is the ENERGY balance plus energyGiven, 3 + 2 = 5. The text "x" for GEMS and the
    // missing TICKETS both read as 0. The tuple takes the results by value, because std::tie
    // accepts nothing but lvalues.
    EXPECT_EQ(std::tuple(a.gems(), a.cash(), a.energy(), a.tickets()), std::tuple(0, 5000000000, 5, 0));
    EXPECT_EQ(std::tie(a.maxEnergy, a.lastEnergyGainTimestamp, a.nextEnergyGainTimestamp, a.firstLogin, a.stuntPoints),
              std::tuple(20, 11, 12, 13, 14));
    // The null count of CAR_A compares as 0 and does not spoil the count of CAR_Z beside it.
    EXPECT_EQ(a.VirtualGoods, (VirtualGoods{{"CAR_Z", 2}, {"CAR_A", 0}}));
    // Iteration goes by key, so CAR_A comes first although the answer lists CAR_Z first. Its count
    // was sent as an array and reads as 0.
    EXPECT_THAT(a.VehicleUseCounts, ElementsAre(std::pair("CAR_A", 0), std::pair("CAR_Z", 4)));
    const RewardCardStatus& card = a.RewardCardsRotationData.at("C");
    const ConditionData& data = card.ConditionData;
    // VehicleShortCode is not in the answer and falls back to "NONE"; the distance of 6000000000
    // needs more than 32 bits.
    EXPECT_EQ(std::tie(card.CompletedCount, card.CollectedCount, data.TrackShortCode, data.VehicleShortCode,
                       data.VehicleWinsInARow, data.TotalRoadDistance),
              std::tuple(2, 1, "HILL", "NONE", 3, 6000000000));
    const RewardChest& chest = a.RewardChests.at(0);
    EXPECT_EQ(std::tie(chest.chestVisualShortCode, chest.slot, chest.receiveTime, chest.unlockDurationSeconds,
                       chest.unlockFinishTime),
              std::tuple("V", 2, 1, 60, 99));
    // The empty chest object still yields a chest, and its slot of -1 keeps it from being taken
    // for the one in slot 0.
    EXPECT_EQ(a.RewardChests.at(1).slot, -1);
    // The answer also lists GEMS with a count of 0, which must make no difference to this
    // comparison.
    EXPECT_EQ(a.LastOpenedRewardChestItems.goods, VirtualGoods("CASH", 9));
}

// Server time is the last stamp received plus the time that has passed locally since. An answer
// that brings no stamp must leave this reckoning alone and not reset it.
TEST_F(WireTest, TheServerClockFollowsTheLastStampReceived) {
    // BackendTime is used through static calls, so it has to be pointed at this test's backend
    // before its time is read.
    BackendTime::SetBackend(&backend);
    transport->Answers["ACCOUNTDETAILS"] = kAccount;
    Await(backend.GetPlayerAccountDetails());
    EXPECT_EQ(BackendTime::Now(), BackendTime::FromBackendStamp(1'700'000'000'000));
    clock.Advance(90);

    // This answer has no timeStamp, so the earlier one still counts: 1700000000000 ms is
    // 1700000000 s, and the 90 s of the advance give 1700000090.
    transport->Answers["ACCOUNTDETAILS"] = R"({"displayName":""})";
    EXPECT_EQ(Await(backend.GetPlayerAccountDetails()).Value()->displayName, "Guest");
    EXPECT_EQ(BackendTime::NowSeconds(), 1'700'000'090);
}

TEST_F(WireTest, ReadsTheCatalogueAndBuysInTheLastCurrency) {
    SignIn();
    transport->Answers["LISTVIRTUALGOODS"] = kCatalogue;
    const VirtualGoodList goods = Await(backend.GetVirtualGoodsList()).Value();
    ASSERT_EQ(goods.size(), 2U);
    // A good without a maxQuantity is in effect unlimited, expressed as the largest 64-bit number,
    // so quantity checks need no special case.
    EXPECT_EQ(goods[0]->maxQuantity, INT64_MAX);
    EXPECT_TRUE(goods[0]->tags.empty());
    EXPECT_EQ(std::tie(goods[1]->name, goods[1]->description, goods[1]->maxQuantity), std::tuple("n", "d", 1));
    // Tags are split at the comma and trimmed; " TRACK , NEW" gives two entries without spaces.
    EXPECT_THAT(goods[1]->tags, ElementsAre("TRACK", "NEW"));

    EXPECT_TRUE(Await(backend.BuyVirtualGood(*goods[1], 2)).Value());
    // The good costs TICKETS and GEMS, in that order, and the purchase names the last one. By
    // alphabet TICKETS would be last, so this also shows that the written order of the costs
    // survives parsing.
    EXPECT_EQ(LastData(), R"({"shortCode":"A","quantity":2,"currencyShortCode":"GEMS"})");
    // PLAIN has no costs to choose a currency from, and the request then falls back to CASH.
    Await(backend.BuyVirtualGood(*goods[0], 1));
    EXPECT_THAT(LastData(), HasSubstr("CASH"));
}

TEST_F(WireTest, ReadsTracksInDisplayOrder) {
    transport->Answers["LISTTRACKS"] = kTracks;
    const auto tracks = Await(backend.GetTracksList()).Value();
    ASSERT_EQ(tracks.size(), 3U);
    // The track without an ordinal sorts ahead of ordinals 1 and 2. Its numeric id 7 becomes the
    // text "7", its category defaults to "tracks", and with no progress entry it counts as new.
    EXPECT_EQ(std::tie(tracks[0].TrackID, tracks[0].DisplayCategory, tracks[0].NeedsNewTrackHighlight),
              std::tuple("7", "tracks", true));
    // A single started run in trackProgress is enough to take the highlight away, even with no
    // completion recorded.
    EXPECT_EQ(std::tie(tracks[1].TrackID, tracks[1].NeedsNewTrackHighlight), std::tuple("SEEN", false));
    // Exactly one warning is allowed: the unaccepted type is reported, while the test track
    // disappears silently.
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("ODD")));

    const TrackMetaData& t = tracks[2];
    EXPECT_EQ(std::tie(t.DisplayCategory, t.Type, t.Name, t.RewardDescription, t.GhostChance),
              std::tuple("challenges", TrackType::Jump, "Full", "far", 0.5f));
    EXPECT_TRUE(t.VirtualGoodUnlockable && t.RewardIsCumulative && t.IsGhostTrack && t.Limits.UnlockDuringBonus);
    // The sum covers three separate goods lists at once: 2 ENERGY of cost, 9 CASH of reward and 1
    // GEMS of bonus make 12.
    EXPECT_EQ(t.Cost["ENERGY"] + t.Reward.at(0)["CASH"] + t.BonusReward["GEMS"], 12);
    const auto& step = t.RewardThresholdsAscending.at(0);
    EXPECT_EQ(std::tie(step.ThresholdValue, step.BaseValue, step.Multiplier, step.Bonus, step.ClampMin, step.ClampMax),
              std::tuple(300, 1, 2.5f, 3, 4, 5));
    // The null threshold after the real one is kept as an element, so the list has two entries.
    EXPECT_EQ(t.RewardThresholdsAscending.size(), 2U);
    const auto& l = t.Limits;
    // The limits and the progress record both number their fields 1 to 8, so a reader that swaps
    // two fields fails the comparison.
    const std::tuple oneToEight(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(std::tie(l.RotationStart, l.RotationDuration, l.RotationCycle, l.AttemptsCount, l.AttemptsCooldown,
                       l.BonusStart, l.BonusDuration, l.BonusCycle),
              oneToEight);
    EXPECT_EQ(std::tie(t.BestTimeMs, t.BestAirDistance, t.BestRoadDistance, t.BestTokens, t.FirstCompletionTime,
                       t.LastCompletionTime, t.CompletedCount, t.BonusFirstCompletionTime),
              oneToEight);
}

TEST_F(WireTest, StartsARaceAndSkipsUnusableGhosts) {
    transport->Answers["STARTBATTLE"] = kStart;
    const auto start =
        Await(backend.StartBattle("HILL", TrackType::Normal, "CAR_A", 3, {{"TICKETS", 1}, {"ENERGY", 2}})).Value();
    // The whole text is compared, so key order counts as well. The costs keep the order the caller
    // gave, and the track type passed in is not part of the message.
    EXPECT_EQ(
        LastData(),
        R"({"ShortCode":"HILL","VehicleShortCode":"CAR_A","VehicleLevel":3,"COST2":{"TICKETS":1,"ENERGY":2},"RECORDERVERSION":11})");
    EXPECT_EQ(start->SubTrackShortCode, "SUB");
    // One warning for each skipped ghost; the two bad entries do not make the start itself fail.
    EXPECT_EQ(log.Warnings.size(), 2U);
    ASSERT_EQ(start->BattleRecords.size(), 2U);
    const BattleRecord& bare = *start->BattleRecords[0];
    // A ghost that names no car gets CAR_RAZORBACK at level 5, and its track is taken from the
    // call's own argument, because the answer does not mention it.
    EXPECT_EQ(std::tie(bare.TrackID, bare.VehicleID, bare.CarLevel), std::tuple("HILL", "CAR_RAZORBACK", 5));
    EXPECT_THAT(bare.Recording(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(bare.PlayerName.empty());
    const BattleRecord& full = *start->BattleRecords[1];
    EXPECT_EQ(std::tie(full.PlayerName, full.VehicleID, full.CarLevel, full.TimeMS),
              std::tuple("Bo", "CAR_B", 2, 61000));
}

// One call sends two requests: the result first, then the ghost recording. The ghost is answered
// with an error here, and that must cost one logged line and not the rewards already received.
TEST_F(WireTest, SendsAResultAndThenItsGhost) {
    transport->Answers["BATTLERESULT"] = kResult;
    transport->Answers["BATTLEGHOSTRESULT"] = R"({"error":{}})";
    BattleResult result{.TrackID = "HILL",
                        .SubTrackShortCode = "SUB",
                        .CarShortCode = "CAR_A",
                        .CarLevel = 2,
                        .Placement = 1,
                        .StuntPoints = 5000000000,
                        .TimeMS = 61000,
                        .RoadDistance = 12.3456f,
                        .AirRoadDistance = -0.0015f,
                        .CollectibleCounts = {{BattleCollectibleName::Token, 8}},
                        .Ghost = {1, 2, 3},
                        .IsGhostWin = 1,
                        .CompletedRace = 1};
    const BattleResultResponse r = *Await(backend.SendBattleResult(result)).Value();
    // Distances are sent in thousandths with the fraction cut towards zero: 12.3456 becomes
    // 12345.6 and then 12345, and -0.0015 becomes -1.5 and then -1. Rounding would give 12346
    // instead.
    EXPECT_EQ(
        Engine::ToText(transport->Requests.at(0)["data"]),
        R"({"ShortCode":"HILL","SubTrackShortCode":"SUB","CAR":"CAR_A","CARLEVEL":2,"PLACEMENT":1,"STUNTPOINTS":5000000000,)"
        R"("TIMEMS":61000,"ROAD_DISTANCE":12345,"AIR_DISTANCE":-1,"TOKEN_COUNT":8,"RECORDERVERSION":11,"ISGHOSTWIN":1,"COMPLETED_RACE":1})");
    // The recording bytes 1, 2, 3 travel as base64, "AQID". This message repeats the track, car
    // and time but leaves out the placement and the stunt points.
    EXPECT_EQ(
        LastData(),
        R"({"GHOST":"AQID","ShortCode":"HILL","SubTrackShortCode":"SUB","CAR":"CAR_A","CARLEVEL":2,"TIMEMS":61000,"RECORDERVERSION":11})");
    EXPECT_THAT(log.Errors, ElementsAre("Error while sending ghost data."));
    EXPECT_EQ(std::tuple(r.BattleReward.RewardGoods["CASH"], r.BattleReward.BonusGoods["GEMS"],
                         r.BattleReward.RacingBonusOffer["ENERGY"]),
              std::tuple(5, 6, 7));
    // -1 stands for a percentage that was not sent, which keeps it apart from a genuine 0.
    EXPECT_EQ(std::tie(r.PreviousRankInLeaderboard, r.PreviousRankPercentage, r.CurrentRankInLeaderboard,
                       r.CurrentRankPercentage),
              std::tuple(9, 8, 4, -1));

    // With a time of 0 no ghost follows, so the result is the last request even though the
    // recording is still filled in.
    result.TimeMS = 0;
    Await(backend.SendBattleResult(result));
    EXPECT_EQ(transport->Requests.back()["request"], "BATTLERESULT");
}

TEST_F(WireTest, ReadsTheLeaderboard) {
    transport->Answers["GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA"] = kLeaderboard;
    const auto board = Await(backend.GetGlobalPlayerLeaderboard()).Value();
    // Reads a row through the schema's column names, so the comparison covers both the column
    // order and the value found under each name.
    const auto cells = [&](const LeaderboardRow& row) {
        std::vector<LeaderboardValue> values;
        for (const std::string& column : board->Schema.ColumnNames) values.push_back(row.GetProperty(column));
        return values;
    };
    // The last four cells are the placement totals for keys "0" to "3", spread over one column
    // each.
    EXPECT_EQ(cells(board->OtherPlayerRows.at(0)), (std::vector<LeaderboardValue>{1, "Top", 90, 4, 3, 2, 1}));
    // Without a player entry in the answer the row still has a value in every column. The score is
    // INT32_MIN and not 0, so it stays below any real score.
    EXPECT_EQ(cells(board->PlayerRow), (std::vector<LeaderboardValue>{0, "U/k", INT32_MIN, 0, 0, 0, 0}));
}

TEST_F(WireTest, ReportsAndCollectsCardTasks) {
    AnswerScript("REWARDCARDTASKCOMPLETED", R"({"TaskCompleted":true,"CardCompleted":1,"RewardGoods":{"CASH":2}})");
    const auto completion = Await(backend.RewardCardTaskCompleted("C", 2, 1)).Value();
    EXPECT_EQ(LastData(), R"({"REWARDCARD":"C","TASKINDEX":2,"ACTION":1})");
    // CardCompleted was sent as the number 1, and anything but a JSON boolean counts as false
    // here.
    EXPECT_EQ(std::tuple(completion.TaskCompleted, completion.CardCompleted, completion.RewardGoods["CASH"]),
              std::tuple(true, false, 2));

    // Goods alone do not prove a collection. Without CollectSuccess the result is empty, even
    // though the answer lists CASH.
    AnswerScript("REWARDCARDCOLLECTREWARD", R"({"RewardGoods":{"CASH":2}})");
    EXPECT_FALSE(Await(backend.RewardCardCollectReward("C", 0)).Value());
    AnswerScript("REWARDCARDCOLLECTREWARD", R"({"CollectSuccess":true})");
    // Success without goods gives an empty set of goods, which the caller can tell apart from the
    // missing result above.
    EXPECT_EQ(Await(backend.RewardCardCollectReward("C", 0)).Value(), VirtualGoods());
}

// The log is limited to 51200 bytes, counted before the marker is added. A cut must not split a
// UTF-8 character, and invalid bytes must be replaced because the text travels as JSON.
TEST_F(WireTest, CutsALongErrorLogBetweenCharacters) {
    const std::string limit(51200, 'x');
    const std::string cut = "\n----Log file truncated for size----";
    // In the third case 51199 letters are followed by a four-byte character, 51203 bytes in all.
    // Cutting at 51200 would leave one byte of that character, so the cut moves back to 51199.
    // Text of exactly 51200 bytes goes out unmarked.
    const std::pair<std::string, std::string> cases[] = {{limit, limit},
                                                         {limit + "y", limit + cut},
                                                         {limit.substr(1) + "\U0001F3C1", limit.substr(1) + cut},
                                                         {"a\xff", "a\uFFFD"}};
    for (const auto& [text, sent] : cases) {
        Await(backend.SendErrors(text));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of some 50 kB; the
        // size is enough to identify the case.
        EXPECT_TRUE(transport->Requests.back()["data"]["Log"] == sent) << text.size();
    }
}

TEST_F(WireTest, AReceiptWaitsForTheSignInAndAMalformedOneFails) {
    // Started before any sign-in and deliberately not awaited: the future stays pending, and
    // nothing may be sent until there is a session to send it with.
    const auto validation = backend.IAPVirtualGoodPurchaseValidation(kPurchase);
    Frame(600);
    EXPECT_TRUE(transport->Requests.empty());
    SignIn();
    EXPECT_TRUE(Await(validation).Value());
    // The session in the request shows that it was put together after the sign-in. The text under
    // "json" in the payload goes out as signedData, next to its signature.
    EXPECT_EQ(Engine::ToText(transport->Requests.back()),
              R"({"request":"VALIDATERECEIPT","session":"s1","data":{"signature":"sig","signedData":"order"}})");
    // The payload "{" is not complete JSON. The message is read without Await, so the future must
    // already be faulted when the call returns.
    EXPECT_THAT(backend.IAPVirtualGoodPurchaseValidation({.Receipt = R"({"Payload":"{"})"}).ErrorMessage(),
                HasSubstr("Failed to purchase a product: "));
}

// The local user is dropped whatever the server answers, while the device id stays in the
// settings, so a later sign-in from here presents the same device.
TEST_F(WireTest, AFailedDeletionStillForgetsTheUserButNotTheDevice) {
    SignIn();
    connection.FailNext("DELETEPLAYER", Sdk::InjectedFailure::Refuse);
    EXPECT_FALSE(Await(backend.DeletePlayer()).Value());
    EXPECT_FALSE(backend.UserId());
    EXPECT_TRUE(Engine::Settings::Shared().HasKey("GameSparksDeviceId"));
    // The dropped session can be seen only in what a later request carries, hence this extra call.
    Await(backend.GetTracksList());
    EXPECT_EQ(transport->Requests.back()["session"], "");
}

TEST(BackendError, TellsARefusalFromALostConnectionAndAnUntrustedServer) {
    using enum BackendError::Kind;
    // Each row gives an answer and how it must be classed. Lost connections hide their code, and
    // unreadable text gets the code BAD_ANSWER. Retrying can help with lost connections and faults
    // but not with certificate or address problems. Refusals are final except NO_SESSION, which a
    // new sign-in can cure.
    const struct {
        Sdk::BackendAnswer Answer;
        BackendError::Kind Kind;
        std::string Code;
        bool RetryCanHelp;
    } cases[] = {
        {Sdk::BackendAnswer::Failure("TIMEOUT", "No answer came in time."), ConnectionLost, "", true},
        {Sdk::BackendAnswer::Failure("UNREACHABLE", "No answer from https://a (Connection)."), ConnectionLost, "",
         true},
        {Sdk::BackendAnswer::FromText("not json"), Fault, "BAD_ANSWER", true},
        {Sdk::BackendAnswer::Failure("DISK_FULL", "The backend's disk is full."), Fault, "DISK_FULL", true},
        {Sdk::BackendAnswer::Failure("UNTRUSTED_CERTIFICATE", "x", "club.example"), UntrustedCertificate,
         "UNTRUSTED_CERTIFICATE", false},
        {Sdk::BackendAnswer::Failure("INSECURE_ADDRESS", "x", "10.0.0.2"), InsecureAddress, "INSECURE_ADDRESS", false},
        {Sdk::BackendAnswer::Failure("IMPOSSIBLE_RESULT", "The result claims a place outside the field."), Refused,
         "IMPOSSIBLE_RESULT", false},
        {Sdk::BackendAnswer::Failure("NO_SESSION", "Sign in first."), Refused, "NO_SESSION", true},
    };
    for (const auto& c : cases) {
        const BackendError error = BackendError::FromAnswer(c.Answer);
        SCOPED_TRACE(c.Answer.JsonText());
        EXPECT_EQ(error.ErrorKind, c.Kind);
        EXPECT_EQ(error.Code(), c.Code);
        EXPECT_EQ(error.RetryCanHelp(), c.RetryCanHelp);
        EXPECT_EQ(error.Host(), c.Answer.ErrorHost());
    }
    // A refusal without a sentence still names its code.
    EXPECT_THAT(BackendError::FromAnswer(Sdk::BackendAnswer::FromText(R"({"error":{"code":"CAR_LOCKED"}})")).what(),
                testing::HasSubstr("CAR_LOCKED"));
}

/// Every operation, with how it must fail.
class OperationsTest : public Testing::ClientTest {
protected:
    // One row of the table. Failure and Logged are matched as beginnings, so a text ending in "{"
    // leaves the error details after it open. An empty Logged means that no error may be logged,
    // and TimeoutSeconds is how long a lost answer may keep the call waiting.
    struct Operation {
        std::string Request;
        std::function<std::string()> Run;  ///< Gives the outcome in a word, or the fault's message.
        std::string Failure;
        std::string Logged = {};
        double TimeoutSeconds = 3;
    };

    // Reduces futures of different types to one comparable word. Results that convert to bool,
    // such as pointers, optionals and flags, give "nothing" when they are empty or false. Other
    // results, such as a list of tracks, give "done" even when empty. The value is read last,
    // after cancellation and faults are ruled out.
    template <typename T>
    std::string Outcome(Engine::Future<T> future) {
        // Cleared first, so that a success or a cancellation cannot leave the previous operation's
        // error behind.
        fault.reset();
        if (Await(future).IsCancelled()) return "cancelled";
        if (const BackendError* error = AsBackendError(future.Error())) fault = *error;
        if (future.IsFaulted()) return future.ErrorMessage();
        if constexpr (std::is_constructible_v<bool, T>) return future.Value() ? "done" : "nothing";
        return "done";
    }

    std::optional<BackendError> fault;  ///< What the last outcome failed with, when it was a backend error.

    // The first seven rows must stay in the order of the answers array in
    // NoValueOfAnyTypeInAnyPlaceBreaksAReader, which pairs them by index. DELETEPLAYER belongs at
    // the end because it forgets the user, and a row such as VALIDATERECEIPT would then wait for a
    // sign-in. The callables capture this, so the table is tied to its own fixture.
    const std::vector<Operation> operations = {
        {"AUTHENTICATE", [this] { return Outcome(backend.Login("A")); }, "Error while authenticating device.",
         "Error while authenticating device.", 10},
        {"ACCOUNTDETAILS", [this] { return Outcome(backend.GetPlayerAccountDetails()); },
         "Unknown error while requesting player account details: {",
         "Error while requesting player account details: {"},
        {"LISTTRACKS", [this] { return Outcome(backend.GetTracksList()); },
         "Unknown error while requesting tracks list.", "Error while retrieving tracks list."},
        {"LISTVIRTUALGOODS", [this] { return Outcome(backend.GetVirtualGoodsList()); },
         "Unknown error while requesting virtual goods list.", "Error while requesting virtual goods list."},
        {"GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA", [this] { return Outcome(backend.GetGlobalPlayerLeaderboard()); },
         "nothing", "Global Player Leaderboard request failed. {"},
        {"STARTBATTLE", [this] { return Outcome(backend.StartBattle("T", TrackType::Jump, "C", 1, {})); }, "cancelled",
         "Battle start failed. {", 5},
        {"BATTLERESULT", [this] { return Outcome(backend.SendBattleResult({})); }, "cancelled",
         "BattleResult response failed. {"},
        {"REWARDCARDTASKCOMPLETED", [this] { return Outcome(backend.RewardCardTaskCompleted("C", 0, 1)); },
         "Unknown error while requesting reward card task completion.",
         "Error while requesting reward card task completion."},
        {"REWARDCARDCOLLECTREWARD", [this] { return Outcome(backend.RewardCardCollectReward("C", 0)); },
         "Unknown error while requesting reward card task reward collect.",
         "Error while requesting reward card task reward collect."},
        {"VALIDATERECEIPT", [this] { return Outcome(backend.IAPVirtualGoodPurchaseValidation(kPurchase)); },
         "Failed to purchase a product: {", "{", 15},
        {"BUYVIRTUALGOOD", [this] { return Outcome(backend.BuyVirtualGood({}, 1)); }, "nothing"},
        {"STARTUNLOCKINGREWARDCHEST", [this] { return Outcome(backend.StartUnlockingTimedRewardChest(0)); }, "nothing"},
        {"OPENREWARDCHEST", [this] { return Outcome(backend.OpenTimedRewardChest(0)); }, "nothing"},
        {"CLEARLASTOPENEDREWARDCHEST", [this] { return Outcome(backend.AcknowledgeSeenLastOpenedRewardChestItems()); },
         "nothing"},
        {"RACINGREWARDOFFERACCEPTED", [this] { return Outcome(backend.SendRacingRewardOfferAccepted()); }, "nothing"},
        {"ERRORLOG", [this] { return Outcome(backend.SendErrors("x")); }, "nothing"},
        {"DELETEPLAYER", [this] { return Outcome(backend.DeletePlayer()); }, "nothing"},
    };
};

TEST_F(OperationsTest, EachFailsInItsOwnFormWhetherRefusedOrTimedOut) {
    for (const auto failure : {Sdk::InjectedFailure::Refuse, Sdk::InjectedFailure::LoseAnswer}) {
        // Repeated for each kind of failure, because the last operation of the previous round
        // deleted the player and with it the session.
        SignIn();
        for (const Operation& operation : operations) {
            SCOPED_TRACE(operation.Request);
            log.Errors.clear();
            connection.FailNext(operation.Request, failure);
            const double start = clock.SteadySeconds();
            EXPECT_THAT(operation.Run(), testing::StartsWith(operation.Failure));
            // A refusal comes back at once, a lost answer after the row's own timeout. The margin
            // leaves room for the steps in which time advances: a lost AUTHENTICATE may take from
            // 9.65 to 10.35 seconds.
            EXPECT_NEAR(clock.SteadySeconds() - start,
                        failure == Sdk::InjectedFailure::Refuse ? 0 : operation.TimeoutSeconds, 0.35);
            // The count has to be checked separately, since Each in the next check passes on an
            // empty list whatever the expected text is.
            ASSERT_EQ(log.Errors.size(), operation.Logged.empty() ? 0U : 1U);
            EXPECT_THAT(log.Errors, testing::Each(testing::StartsWith(operation.Logged)));
        }
    }
}

// The caller that is told no must be able to tell the player why, and nobody should be paged for a player's mistake.
TEST_F(OperationsTest, ARefusalCarriesTheServersSentenceAndIsLoggedAsAWarning) {
    const std::string sentence = "Too many new players have signed up from this network address lately.";
    SignIn();
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.Request);
        log.Errors.clear();
        log.Warnings.clear();
        // The answer is stored under the operation's own name, so refusals left from earlier rows
        // do not affect this one.
        transport->Answers[operation.Request] = R"({"error":{"code":"NOT_NOW","message":")" + sentence + R"("}})";
        const std::string outcome = operation.Run();
        EXPECT_THAT(log.Errors, testing::IsEmpty());
        // These calls report failure as an empty result and have no fault to inspect.
        // BuyVirtualGood is the exception: it gives "nothing" for the failures injected in the
        // previous test, but passes a refusal with a sentence on to its caller.
        if (operation.Failure == "nothing" && operation.Request != "BUYVIRTUALGOOD") {
            EXPECT_EQ(outcome, "nothing");
            continue;
        }
        ASSERT_TRUE(fault.has_value()) << outcome;
        EXPECT_EQ(fault->ErrorKind, BackendError::Kind::Refused);
        EXPECT_EQ(fault->Code(), "NOT_NOW");
        // StartBattle and SendBattleResult, which the previous test expects to be cancelled, must
        // fault with the server's sentence here. Receipt validation keeps its own opening words in
        // front.
        EXPECT_THAT(outcome,
                    testing::StartsWith(operation.Request == "VALIDATERECEIPT" ? operation.Failure : sentence));
        EXPECT_EQ(log.Warnings.size(), 1U);
    }
}

// Replaces every place in each canned answer, one at a time, with a value of another type or an
// extreme number. A reader may fall back to defaults, but it may not fault or cancel.
TEST_F(OperationsTest, NoValueOfAnyTypeInAnyPlaceBreaksAReader) {
    const std::string answers[] = {kSignIn, kAccount, kTracks, kCatalogue, kLeaderboard, kStart, kResult};
    // The numbers are the ends of the signed 64-bit range, the largest unsigned 64-bit value and a
    // double far beyond both, so narrowing conversions are tried as well as wrong types.
    const Engine::Json oddities = Engine::ParseJson(
        R"([null, true, "x", [[]], {"a":{}}, -9223372036854775808, 9223372036854775807, 18446744073709551615, 1e300])");
    for (size_t i = 0; i < std::size(answers); ++i) {
        const Engine::Json sound = Engine::ParseJson(answers[i]);
        // Flattening gives one entry per leaf, keyed by its JSON pointer. Objects and arrays in
        // between are not listed and have to be derived from these keys.
        const Engine::Json leaves = sound.flatten();
        std::set<std::string> places;
        for (const auto& leaf : leaves.items()) {
            // Walks from the leaf up to its parents: "/scriptData/ghosts/3/ghost" also adds
            // "/scriptData/ghosts/3", "/scriptData/ghosts" and "/scriptData". The set removes
            // repeats, and the loop stops before the root, so the answer as a whole is never
            // replaced.
            for (auto place = Engine::Json::json_pointer(leaf.key()); !place.empty(); place.pop_back())
                places.insert(place.to_string());
        }
        for (const std::string& place : places) {
            for (const Engine::Json& oddity : oddities) {
                // A fresh copy each time, so exactly one place is odd and the failure message
                // names the one responsible.
                Engine::Json answer = sound;
                answer[Engine::Json::json_pointer(place)] = oddity;
                transport->Answers[operations[i].Request] = Engine::ToText(answer);
                ASSERT_THAT(operations[i].Run(), testing::AnyOf("done", "nothing")) << place << " = " << oddity;
            }
        }
    }
    // Covers answers that are wrong as a whole, which the loop above leaves out. The 100000 open
    // brackets would exhaust the stack of a parser that recurses once per level. All of them must
    // end in a cancelled start.
    for (const std::string& garbage :
         {std::string(), std::string("<html>"), std::string("[]"), std::string(100000, '[')}) {
        transport->Answers["STARTBATTLE"] = garbage;
        EXPECT_TRUE(Await(backend.StartBattle("T", TrackType::Jump, "C", 1, {})).IsCancelled());
    }
}

}  // namespace
}  // namespace Brimvale
