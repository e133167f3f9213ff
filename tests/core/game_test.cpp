/*
 * Drives Game against a fake backend whose account, tracks and scripted outcomes the tests change
 * directly. Such a change reaches the game only with the next fetch or battle start, and Settled
 * runs the fixture a while so that the answer can arrive. The tests then look at the player's
 * details, the returned future and the captured log.
 */
#include <gmock/gmock.h>

#include "menus/flow/login_screen_state.h"
#include "services/account/client_only_player_account_details.h"
#include "support/race_fixture.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Outcome = FakeBackend::Outcome;

class GameTest : public testing::Test {
protected:
    GameTest() { f.SignIn(); }

    template <typename T>
    Engine::Future<T> Settled(Engine::Future<T> future) {
        // Gives the backend time to answer; before that the future may still be open.
        f.Run(1);
        return future;
    }
    Engine::Future<> Fetch(bool deferred = false) { return Settled(f.Game.UpdatePlayerAccountDetails(deferred)); }

    RaceFixture f{{TestTrack(), TestTrack(OvalRoad(), 4, 5, "TRACK_SUB")}};
    // Refers to the backend's own copy of the account, not to the one the game holds. It comes
    // after the fixture because it is bound to a part of it.
    PlayerAccountDetails& server = f.Backend.Account;
};

TEST_F(GameTest, AFetchNotesTheNewChestAndEachNewLevelOnce) {
    const ClientOnlyPlayerAccountDetails& news = *f.Game.Player.clientOnlyAccountDetails;
    EXPECT_THAT(news.CarLevelUps, ElementsAre());

    server.RewardChests = {{.slot = 7}, {.slot = 2}};
    // Six of CAR_A lift it from level 1 to 3 and are noted as two events, while a track among the
    // goods gives none.
    server.VirtualGoods = {{"CAR_B", 1}, {"TRACK_X", 9}, {"CAR_A", 6}};
    Fetch();
    EXPECT_EQ(news.NewlyAcquiredRewardChestInSlot, 2);
    server.RewardChests = {{.slot = 2}, {.slot = 1}, {.slot = 0}};
    // The count falls and then returns to 6. Levels 2 and 3 are reached a second time but must not
    // be noted again.
    server.VirtualGoods.Set("CAR_A", 1);
    Fetch();
    server.VirtualGoods.Set("CAR_A", 6);
    Fetch();
    // Slot 2 was known from the first fetch, so the new chest is looked for among the others.
    EXPECT_EQ(news.NewlyAcquiredRewardChestInSlot, 1);
    EXPECT_THAT(news.CarLevelUps,
                ElementsAre(CarLevelUpEvent{"CAR_B", 1}, CarLevelUpEvent{"CAR_A", 2}, CarLevelUpEvent{"CAR_A", 3}));
}

TEST_F(GameTest, DeferredDetailsWaitAndLoseToNewerOnes) {
    const auto fetchWithGems = [&](int gems, bool deferred) {
        server.gems() = gems;
        Fetch(deferred);
    };
    fetchWithGems(1, true);
    EXPECT_EQ(f.Game.Player.accountDetails->gems(), 0);
    f.Game.ApplyDeferredAccountDetails();
    EXPECT_EQ(f.Game.Player.accountDetails->gems(), 1);

    fetchWithGems(2, true);
    fetchWithGems(3, false);
    // The waiting 2 is older than the 3 applied meanwhile and must not overwrite it.
    f.Game.ApplyDeferredAccountDetails();
    EXPECT_EQ(f.Game.Player.accountDetails->gems(), 3);
}

TEST_F(GameTest, EveryOutcomeOfARequestCompletesItsFuture) {
    // A scripted outcome is used up by one request; the second fetch below is answered normally.
    f.Backend.Script("GetPlayerAccountDetails", Outcome::Cancellation);
    EXPECT_TRUE(Fetch().Error());
    // A newly owned car gives the bookkeeping a level to work out, which needs the rarity spoilt
    // in the next statement.
    server.VirtualGoods.Add("CAR_B", 1);
    std::const_pointer_cast<CarConfiguration>(Game::AllCarConfigs[1])->VehicleRarity =
        0;  // Makes the bookkeeping throw.
    EXPECT_THAT(Fetch().ErrorMessage(), HasSubstr("rarity"));

    // Not run through Settled: an unknown track is turned down at once, without waiting for the
    // backend.
    EXPECT_FALSE(f.Game.StartBattle({.TrackID = "TRACK_UNKNOWN"}).Value());
    f.Backend.Script("StartBattle", Outcome::Cancellation);
    EXPECT_TRUE(Settled(f.Game.StartBattle(f.Backend.Tracks[0])).IsCancelled());
    f.Backend.Script("StartBattle", Outcome::Refusal);
    EXPECT_EQ(Settled(f.Game.StartBattle(f.Backend.Tracks[0])).ErrorMessage(), "Unknown error");

    f.Backend.Script("RewardCardCollectReward", Outcome::Refusal);
    // A refused reward is a plain false, but a cancelled one below is an error.
    EXPECT_FALSE(Settled(f.Game.CollectRewardCard("CARD", 0)).Value());
    f.Backend.Script("RewardCardCollectReward", Outcome::Cancellation);
    EXPECT_TRUE(Settled(f.Game.CollectRewardCard("CARD", 0)).Error());
    EXPECT_TRUE(f.Game.GameState.IsInState<LoginScreenState>());
    EXPECT_THAT(f.Log.Errors, ElementsAre());
}

TEST_F(GameTest, AGhostTrackTakesItsSubTracksLapsButNeverTheLastRacesGhosts) {
    // A copy, so that the backend's own track stays an ordinary one.
    TrackMetaData duel = f.Backend.Tracks[0];
    duel.IsGhostTrack = true;
    f.Backend.SubTrack = "TRACK_SUB";
    f.Backend.Ghosts = {BattleRecord("TRACK_SUB", "Rival", "CAR_A", 1, 0, {})};
    Settled(f.Game.StartBattle(duel));
    // The five laps of TRACK_SUB, not the one lap of the track that was asked for.
    EXPECT_EQ(f.Game.TrackConfig.Laps, 5);
    EXPECT_EQ(f.Game.BattleRecords.size(), 1U);

    f.Backend.Script("StartBattle", Outcome::Cancellation);
    Settled(f.Game.StartBattle(duel));
    // The cancelled start brought no ghosts, and the rival of the battle before must not stay
    // behind.
    EXPECT_TRUE(f.Game.BattleRecords.empty());

    f.Backend.SubTrack = "NONE";
    // A sub track that does not exist is logged, but the battle still starts, with the track's own
    // single lap.
    EXPECT_TRUE(Settled(f.Game.StartBattle(duel)).Value());
    EXPECT_EQ(f.Game.TrackConfig.Laps, 1);
    EXPECT_THAT(f.Log.Errors, ElementsAre(HasSubstr("\"NONE\"")));
}

}  // namespace
}  // namespace Brimvale
