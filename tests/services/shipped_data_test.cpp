/*
 * Checks that the data shipped for the game and for its embedded backend fit together: tracks,
 * cars, challenge texts, stunt rules, store goods and reward cards. The game runs signed in and
 * without presentation, while the server's configuration is loaded separately for comparison. Much
 * bad data is logged rather than thrown, so several tests end by expecting an empty error log.
 */
#include <gmock/gmock.h>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "core/global_game_constants.h"
#include "core/util/format.h"
#include "core/util/format_utils.h"
#include "engine/assets/fields.h"
#include "engine/base/names.h"
#include "race/stunts/stunt_points_manager.h"
#include "server/config/configuration.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "services/cards/reward_cards_manager.h"
#include "services/config/cloud_configuration.h"
#include "services/level_up/car_level_up_manager.h"
#include "services/online_services.h"
#include "services/store/iap_item.h"
#include "support/log_capture.h"
#include "vehicle/tuning/car_configuration.h"

namespace Brimvale {
namespace {

/// The real game, signed in to the embedded backend.
class ShippedDataTest : public testing::Test {
protected:
    ShippedDataTest() { SignIn(host); }

    template <typename T>
    T Get(Engine::Future<T> future) {
        // The future completes while the host runs, so the host has to be driven before the value
        // is read.
        host.RunUntil([&] { return future.IsCompleted(); }, 5);
        return future.Value();
    }

    // Declared before the host, so errors logged while the game starts are captured as well.
    Testing::LogCapture log;
    GameHost host{{.Presentation = false}};
    Game& game = host.GetGame();
    Server::Configuration server = Server::Configuration::Load(Server::Configuration::DefaultFolder());
};

TEST_F(ShippedDataTest, TheBackendAndTheGameAgreeOnTracksAndCars) {
    // The loop below goes from the backend's list to the game's; comparing the sizes helps to find
    // a track that only the game knows.
    EXPECT_EQ(server.Tracks.size(), game.TrackConfigs().size());
    for (const TrackMetaData& track : Get(game.Backend.GetTracksList())) {
        const TrackConfiguration* road = game.FindTrackConfig(track.TrackID);
        ASSERT_TRUE(road) << track.TrackID;
        EXPECT_EQ(road->TrackType, track.Type) << track.TrackID;
    }
    for (const auto& car : Game::AllCarConfigs) {
        const Server::CarRules* rules = Server::Find(server.Cars, car->VehicleID);
        ASSERT_TRUE(rules) << car->VehicleID;
        EXPECT_EQ(rules->Unlockable, car->Unlockable) << car->VehicleID;
        const BattleCarLevelUpState first = game.CarLevelUpManager->CalculateBattleState(car->VehicleID, 1);
        const BattleCarLevelUpState last = game.CarLevelUpManager->CalculateBattleState(car->VehicleID, 10);
        // Level 1 must leave the speed exactly unchanged, with Gadget1 already on; level 10 must
        // be faster and have Gadget2.
        EXPECT_TRUE(first.Gadget1Enabled && first.SpeedMultiplier == 1 && last.Gadget2Enabled &&
                    last.SpeedMultiplier > 1)
            << car->VehicleID;
    }
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

// A challenge says what it takes before it is raced, so its description names every target that pays.
TEST_F(ShippedDataTest, EveryChallengeNamesItsTargets) {
    for (const TrackMetaData& track : Get(game.Backend.GetTracksList())) {
        if (track.Type == TrackType::Normal) continue;
        // With no thresholds the loop below would pass without having checked anything.
        ASSERT_FALSE(track.RewardThresholdsAscending.empty()) << track.TrackID;
        for (const auto& threshold : track.RewardThresholdsAscending) {
            // The amount is searched for as the game formats it, so a description that writes the
            // same number differently fails.
            EXPECT_THAT(track.RewardDescription,
                        testing::HasSubstr(FormatUtils::FormatCurrencyNoSymbol(threshold.ThresholdValue)))
                << track.TrackID;
        }
    }
}

TEST_F(ShippedDataTest, EveryStuntTriggerPaysAndEveryStoreGoodIsOnSale) {
    // Each enumerator erases its own name from this set. A name that cannot be erased is a trigger
    // without a rule, and a name left at the end belongs to a rule whose trigger does not exist.
    std::set<std::string> triggers = {"None", "Utility"};  // These two never fire.
    for (const auto& rule : game.GameConstants->GlobalConfiguration->StuntEvents) triggers.insert(rule.Trigger);
    for (const std::string_view name : Engine::Detail::kEnumeratorNames<StuntPointsManager::StuntEventTrigger>) {
        EXPECT_TRUE(name.empty() || triggers.erase(std::string(name))) << name;
    }
    EXPECT_THAT(triggers, testing::IsEmpty()) << "names no trigger";

    const auto items = Engine::Assets::Load<IAPItemCollection>("shop/store_items");
    // The loop below looks up a good for each item and would miss a store-only good that no item
    // sells, so the counts are compared too.
    EXPECT_EQ(std::ssize(items->IAPItems),
              std::ranges::count(server.Catalogue, true, &Server::CatalogueGood::StoreOnly));
    for (const auto& item : items->IAPItems) {
        const Server::CatalogueGood* good = Server::Find(server.Catalogue, item->VirtualGoodShortcode);
        EXPECT_TRUE(good && good->StoreOnly &&
                    OnlineServices::Current().Settings().StoreListings.contains(item->ShopId.Google))
            << item->VirtualGoodShortcode;
    }
    // The text is thrown away; each progress format is run once with two numbers so that a bad one
    // shows itself here.
    for (const auto& task : game.GameConstants->GlobalConfiguration->RewardCardTasks)
        Format(task.ProgressFormat, 1.0, 2.0);
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(ShippedDataTest, TheGameReportsAFinishedTaskByItself) {
    Get(game.Backend.StartBattle("TRACK_FREEWAYFEVER", TrackType::Normal, "CAR_RAZORBACK", 1, {}));
    // Moves server time past the 90,000 ms claimed below, with ten seconds to spare.
    host.App().SimulatedClock().Advance(100);  // The countdown and the race.
    Get(game.Backend.SendBattleResult(
        {.TrackID = "TRACK_FREEWAYFEVER", .Placement = 3, .TimeMS = 90'000, .CompletedRace = 1}));
    // Sending the result does not by itself make the card collectable. The account refresh below
    // brings the new statistics, from which the game judges the task and reports it.
    EXPECT_EQ(game.RewardCardsManager->GetUncollectedCardsCount(game), 0);
    game.UpdatePlayerAccountDetails(false);
    EXPECT_TRUE(host.RunUntil([&] { return game.RewardCardsManager->GetUncollectedCardsCount(game) == 1; }, 1));
    // Lets the remaining requests finish before the fixture takes the host down.
    EXPECT_TRUE(host.RunUntil([] { return OnlineServices::Current().Connection().IsIdle(); }, 1));
}

}  // namespace
}  // namespace Brimvale
