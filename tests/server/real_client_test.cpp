/*
 * Runs the game's own client against the backend, served over HTTP or embedded in the process, and
 * checks that both give the same rewards, balances and refusals. The fixture signs in a new player
 * for each test, and that player's calls return futures that Get and Await pump until they
 * complete. Races cost no waiting: a helper starts one, moves the test clock past its end and
 * returns a result for the test to send. Purchases come from a practice store, whose receipt is
 * then handed to the backend for validation.
 */
#include "server/real_client.h"

#include "app/embedded_backend_host.h"
#include "race/battle_result.h"
#include "race/ghost/battle_record.h"
#include "sdk/backend/http_backend_host.h"
#include "sdk/store/practice_store.h"
#include "server/http_server.h"
#include "services/cards/reward_card.h"
#include "services/config/cloud_configuration.h"
#include "services/leaderboard/leaderboard.h"
#include "support/log_capture.h"
#include "support/test_world.h"
#include "track/track_meta_data.h"

namespace Testing {
namespace {

using namespace Brimvale;

/// Buys one pack at the practice store of a folder.
struct Shopper : Sdk::IStoreListener {
    // The store lives only as long as this constructor, so its callbacks have run by the time it
    // returns and Purchase holds the bought product. The first Update comes before the purchase
    // begins, the second after the sheet is accepted.
    explicit Shopper(const std::filesystem::path& folder) {
        Sdk::PracticeStore store(folder, {{"pack", {}}});
        store.Initialize(*this, {{"PACK", {{"GooglePlay", "pack"}}}});
        store.Update();
        store.InitiatePurchase("PACK");
        store.AcceptSheet();
        store.Update();
    }
    void OnInitialized() override {}
    void OnInitializeFailed(const std::string& reason) override { ADD_FAILURE() << reason; }
    void OnPurchaseFailed(const Sdk::StoreProduct& /*product*/, const std::string& reason) override {
        ADD_FAILURE() << reason;
    }
    Sdk::PurchaseProcessingResult ProcessPurchase(const Sdk::StoreProduct& product) override {
        Purchase = product;
        // Pending leaves the purchase unconfirmed, as the backend has yet to judge its receipt.
        return Sdk::PurchaseProcessingResult::Pending;
    }

    Sdk::StoreProduct Purchase;
};

/// The parameter says whether the backend is served over HTTP or embedded.
class RealClientTest : public BackendTest, public testing::WithParamInterface<bool> {
protected:
    std::unique_ptr<Sdk::IBackendHost> MakeHost() {
        if (!GetParam()) return std::make_unique<EmbeddedBackendHost>(folder.Path(), folder.Path());
        // The server is kept in the fixture because the host knows only its URL; it serves the
        // same backend that BackendTest's own players use.
        return std::make_unique<Sdk::HttpBackendHost>(server.emplace(*backend, Server::HttpServer::Options{}).Url());
    }

    /// Started, and over as far as the clock can tell.
    BattleResult Win(RealClient& player, const std::string& track) {
        // The backend may choose the road, as it does for DUEL, so the result must repeat the
        // sub-track from this answer. The 66 s that follow cover the claimed 61 s with 5 s to
        // spare.
        const auto start = player.Get(player.Backend.StartBattle(track, TrackType::Normal, "CAR_A", 1, {}));
        clock.Advance(66);
        return {.TrackID = track,
                .SubTrackShortCode = start->SubTrackShortCode,
                .CarShortCode = "CAR_A",
                .CarLevel = 1,
                .TimeMS = 61000,
                .CompletedRace = 1};
    }

    // The order of these members matters. The clock and the log are in place before Bea signs in,
    // and MakeHost fills the server, which must already exist. Destruction runs backwards: the
    // client goes first, then the host, then the server.
    Engine::ScopedClock scopedClock{clock};
    LogCapture log;
    std::optional<Server::HttpServer> server;
    std::unique_ptr<Sdk::IBackendHost> host = MakeHost();
    RealClient bea{*host, Sdk::Pacing::Background, "Bea"};
    IBackend& service = bea.Backend;
};

INSTANTIATE_TEST_SUITE_P(Transports, RealClientTest, testing::Bool(),
                         [](const auto& served) { return served.param ? "Served" : "Embedded"; });

TEST_P(RealClientTest, APlayersWholeLife) {
    EXPECT_THAT(host->Get("/default/GetVexelLiveEndpoint?version=1.0.0", 10), testing::HasSubstr("LIVE"));
    EXPECT_EQ(bea.Get(service.GetTracksList()).at(3).RewardThresholdsAscending.at(1).ThresholdValue, 100);
    EXPECT_EQ(bea.Get(service.SendBattleResult(Win(bea, "FREE")))->BattleReward.RewardGoods, VirtualGoods("CASH", 50));
    // One win scores 30 points.
    EXPECT_EQ(bea.Get(service.GetGlobalPlayerLeaderboard())->PlayerRow.GetProperty("Score"), LeaderboardValue(30));
    EXPECT_TRUE(bea.Get(service.SendRacingRewardOfferAccepted()));

    EXPECT_TRUE(bea.Get(service.StartUnlockingTimedRewardChest(0)));
    // The price is worked out by the client before the chest is opened, from the same clock in
    // seconds. The gems left afterwards, 10 less that price, show that the backend charged what
    // the player was quoted.
    const int price = bea.Account().RewardChests.at(0).GetEstimatedCostOfGemsToOpen(
        clock.UtcMs() / 1000, bea.Constants->ChestUnlockingAddGemCostForEveryNSeconds);
    EXPECT_TRUE(bea.Get(service.OpenTimedRewardChest(0)));
    EXPECT_EQ(bea.Account().gems(), 10 - price);
    EXPECT_TRUE(bea.Account().LastOpenedRewardChestItems.HasOpenedRewardChestItemsToAcknowledge());
    EXPECT_TRUE(bea.Get(service.AcknowledgeSeenLastOpenedRewardChestItems()));

    auto statuses = bea.Account().RewardCardsRotationData;
    // The client itself judges which task is done, from the configured cards and the account's
    // statuses, and only reports it. Without a finding there is no value to take, and the test
    // ends here.
    const auto report = JudgeRewardCards(BuildRewardCards(*bea.Constants->GlobalConfiguration, bea.Logger), statuses,
                                         clock.UtcMs() / 1000)
                            .value();
    EXPECT_TRUE(
        bea.Get(service.RewardCardTaskCompleted(report.CardShortCode, report.TaskIndex, report.Action)).CardCompleted);
    EXPECT_EQ(bea.Get(service.RewardCardCollectReward("CARD", 0)), VirtualGoods("TICKETS", 1));
    EXPECT_EQ(bea.Get(service.RewardCardCollectReward("CARD", 1)), VirtualGoods("TICKETS", 10));

    EXPECT_TRUE(bea.Get(service.BuyVirtualGood(*bea.Get(service.GetVirtualGoodsList()).at(1), 1)));
    EXPECT_TRUE(bea.Get(service.IAPVirtualGoodPurchaseValidation(Shopper(folder.Path()).Purchase)));
    EXPECT_TRUE(bea.Get(service.SendErrors(std::string(60000, '\x01'))));
    const PlayerAccountDetails account = bea.Account();
    EXPECT_EQ(std::tuple(account.cash(), account.gems(), account.tickets()), std::tuple(90, 83, 20));
    EXPECT_EQ(account.VirtualGoods, (VirtualGoods{{"CAR_A", 3}, {"CAR_B", 1}}));
    EXPECT_EQ(ann.Has("CASH"), 100) << "another player is untouched";

    EXPECT_TRUE(bea.Get(service.DeletePlayer()));
    // The deleted player's client signs in again without a name and gets a guest's account.
    bea.Get(service.Login(std::nullopt));
    EXPECT_EQ(bea.Account().displayName, "Guest");
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_P(RealClientTest, RacesTheGhostOfASecondPlayer) {
    BattleResult result = Win(bea, "DUEL");
    // The recording has to fit the road that was drawn: 1000 for PAID, or 500 for FREE, whose laps
    // are 500 m.
    result.Ghost = GhostRecord(result.TimeMS, result.SubTrackShortCode == "PAID" ? 1000 : 500);
    bea.Get(service.SendBattleResult(result));
    bea.Account();  // Answered after the ghost.

    // Signing in Cal clears the shared settings, so the host cannot take him for Bea. He uses the
    // same host and so meets her ghost.
    RealClient cal(*host, Sdk::Pacing::Background, "Cal");
    const auto start = cal.Get(cal.Backend.StartBattle("DUEL", TrackType::Normal, "CAR_A", 1, {}));
    const auto& ghosts = start->BattleRecords;
    // DUEL settles on a road that has ghosts, and Bea's is the only one.
    EXPECT_EQ(start->SubTrackShortCode, result.SubTrackShortCode);
    ASSERT_EQ(ghosts.size(), 1U);
    EXPECT_EQ(std::tie(ghosts[0]->PlayerName, ghosts[0]->TimeMS, ghosts[0]->Recording()),
              std::tuple("Bea", 61000, result.Ghost));
}

TEST_P(RealClientTest, AResendAfterALostAnswerPaysOnce) {
    const BattleResult result = Win(bea, "PAID");
    // The backend handles this request and pays, but its answer never arrives. The account
    // therefore already shows 100 + 100 = 200 while the client is still waiting.
    bea.Connection.FailNext("BATTLERESULT", Sdk::InjectedFailure::LoseAnswer);
    const auto lost = service.SendBattleResult(result);
    EXPECT_EQ(bea.Account().cash(), 200);
    // Four seconds on the test clock make the client give up. Await's own limit of 30 s runs on
    // the real clock and is not touched by this.
    clock.Advance(4);
    EXPECT_TRUE(bea.Await(lost).IsCancelled());

    // The same result again gets the first answer's reward of 100, yet the balance stays at 200.
    EXPECT_EQ(bea.Get(service.SendBattleResult(result))->BattleReward.RewardGoods, VirtualGoods("CASH", 100));
    EXPECT_EQ(bea.Account().cash(), 200);
}

TEST_P(RealClientTest, ASessionEndedByAMonthAwayIsRenewedAndTheRaceGoesAhead) {
    if (!GetParam()) GTEST_SKIP() << "Here the embedded backend keeps the real clock.";
    const int64_t cash = bea.Account().cash();
    // The month passes before the race starts, so StartBattle inside Win is the first call to meet
    // the ended session. The empty error log at the end shows that the renewal is not reported as
    // a fault.
    clock.Advance(31.0 * 24 * 3600);
    EXPECT_EQ(bea.Get(service.SendBattleResult(Win(bea, "FREE")))->BattleReward.RewardGoods, VirtualGoods("CASH", 50));
    EXPECT_EQ(bea.Account().cash(), cash + 50);
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_P(RealClientTest, AReceiptOfAnotherInstallationIsRefusedWithoutBeingEchoed) {
    const TempFolder elsewhere;
    // A receipt is tied to the folder of the store that issued it: one from the fixture's folder
    // is accepted, this one is not.
    const Sdk::StoreProduct purchase = Shopper(elsewhere.Path()).Purchase;
    // Await is used because Get would throw on the refusal, and the message is what is examined
    // here.
    const std::string fault = bea.Await(service.IAPVirtualGoodPurchaseValidation(purchase)).ErrorMessage();
    EXPECT_THAT(fault,
                testing::AllOf(testing::HasSubstr("BAD_SIGNATURE"), Not(testing::HasSubstr(purchase.TransactionId))));
}

}  // namespace
}  // namespace Testing
