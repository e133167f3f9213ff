/*
 * Drives the menu states without any widgets: each test calls the action a button would trigger,
 * lets the game run a few ticks so the fake backend can answer, then checks the state, the events
 * or the number of requests sent. The fixture signs in first, so a test starts in the main menu
 * with a loaded account. What the backend should answer has to be scripted or filled in before the
 * action that asks for it.
 */
#include <gmock/gmock.h>

#include "menus/flow/login_screen_state.h"
#include "menus/flow/main_menu_state.h"
#include "menus/screens/home_screen_state.h"
#include "menus/screens/options_screen_state.h"
#include "menus/screens/shop_screen_state.h"
#include "menus/screens/track_list_state.h"
#include "menus/screens/vehicle_selection_screen_state.h"
#include "services/backend/backend_time.h"
#include "support/race_fixture.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;
using Outcome = FakeBackend::Outcome;

class ScreenLogicTest : public testing::Test {
protected:
    ScreenLogicTest() {
        // One gem buys each begun 600 s of unlocking time. The rate is set before the sign-in so
        // that the signed-in game starts with it.
        f.Backend.Constants.ChestUnlockingAddGemCostForEveryNSeconds = 600;
        f.SignIn();
    }

    // The pointer is dereferenced unchecked, so T has to be a state that the main menu holds.
    template <typename T>
    T& Screen() const {
        return *menu.GetAvailableState<T>();
    }
    PlayerAccountDetails& Account() const { return *f.Game.Player.accountDetails; }

    // The two references below are initialised from this member, so it has to stay declared before
    // them.
    RaceFixture f;
    MainMenuState& menu = *f.Game.GetAvailableState<MainMenuState>();
    // Live counts by request name. The fixture's sign-in is included, so "Login" already stands at
    // 1 when a test begins, and a name that was never requested reads as 0.
    std::map<std::string, int>& requests = f.Backend.Requests;
};

TEST_F(ScreenLogicTest, OneChestUnlocksAtATimeAndOpensEarlyOnlyForEnoughGems) {
    // Until a server has set it, the clock counts from the year 1, which no chest's stamp can hold.
    f.Clock.SetUtcMs(f.Clock.UtcMs() - BackendTime::NowSeconds() * 1000 + 1'000'000);
    auto& home = Screen<HomeScreenState>();
    Account().RewardChests = {{.slot = 0}, {.slot = 1}};
    // Slot 3 has no chest and asks for nothing. The first press on slot 0 starts its unlocking;
    // the second press there and the press on slot 1 must not send another request.
    for (const int slot : {3, 0, 0, 1}) home.TimedRewardChestSlotAction(slot);
    EXPECT_EQ(requests["StartUnlockingTimedRewardChest"], 1);

    // 1300 s at 600 s a gem is two full steps and a begun third, so opening early costs 3 gems: 2
    // are refused and 3 suffice.
    Account().RewardChests[0].unlockFinishTime = static_cast<int>(BackendTime::NowSeconds()) + 1300;
    Account().gems() = 2;
    home.TimedRewardChestSlotAction(0);
    EXPECT_EQ(requests["OpenTimedRewardChest"], 0);
    Account().gems() = 3;
    home.TimedRewardChestSlotAction(0);
    // The repeated press comes before any tick has delivered the answer, and must not open the
    // chest, or pay for it, twice.
    home.TimedRewardChestSlotAction(0);
    EXPECT_EQ(requests["OpenTimedRewardChest"], 1);

    // The items are placed in the backend's account before the run, which brings them to the menu
    // along with the answer to the opening.
    f.Backend.Account.LastOpenedRewardChestItems.goods = {"CASH", 5};
    f.Run(3);
    ASSERT_TRUE(menu.ShouldChangeToLastOpenedRewardChestItems());
    menu.ViewLastChestItemsAutomaticAction();
    menu.CloseViewLastChestItems();
    EXPECT_FALSE(menu.ShouldChangeToLastOpenedRewardChestItems());
    EXPECT_EQ(requests["AcknowledgeSeenLastOpenedRewardChestItems"], 1);
}

TEST_F(ScreenLogicTest, EachListShowsItsOwnCategoryAndCanAskAgain) {
    f.Backend.Tracks.push_back({.TrackID = "TRACK_LEAP", .DisplayCategory = "challenges"});
    // The cancelled answer is scripted before the screen opens, because opening it sends the first
    // request. The retry further down gets the ordinary answer.
    f.Backend.Script("GetTracksList", Outcome::Cancellation);
    menu.ChallengesScreenAction();
    f.Run(2);
    auto& list = Screen<ChallengeScreenState>();
    ASSERT_TRUE(list.Timeouted);
    list.LoadTracksListAction();
    f.Run(1);
    // The fixture's own tracks are of another category, so the single match also proves that they
    // were filtered out.
    EXPECT_THAT(list.Tracks.value(), ElementsAre(testing::Field(&TrackMetaData::TrackID, "TRACK_LEAP")));
}

TEST_F(ScreenLogicTest, TheCarouselWrapsInTheDisplayedOrderAndChoosesTheCarToRace) {
    auto& cars = Screen<VehicleSelectionScreenState>();
    // Going back from the first car wraps to the last of the three.
    cars.PrevVehicleAction();
    EXPECT_EQ(f.Game.LocalPlayerCarConfig().VehicleID, "CAR_C");
    // Shows the cars as C, B, A. The mapping is its own inverse, so it can serve as both
    // arguments: CAR_C has index 2 and is shown at place 0, the next place is 1, and that maps
    // back to index 1, CAR_B.
    const auto reversed = [](int index) { return 2 - index; };
    cars.NextVehicleAction(reversed, reversed);
    EXPECT_EQ(f.Game.LocalPlayerCarConfig().VehicleID, "CAR_B");

    // Configurations are handed out as const, so a cast is needed to make CAR_B a car that has to
    // be owned. From then on the count in the account decides: 0 locks it, 1 unlocks it.
    std::const_pointer_cast<CarConfiguration>(Game::AllCarConfigs[1])->Unlockable = true;
    Account().VirtualGoods.Set("CAR_B", 0);
    EXPECT_TRUE(cars.SelectedVehicleLocked());
    Account().VirtualGoods.Set("CAR_B", 1);
    EXPECT_FALSE(cars.SelectedVehicleLocked());
}

// A price lists the currencies that each pay for the good alone, and the backend charges the one a purchase names.
TEST_F(ScreenLogicTest, AGoodIsAffordableInTheCurrencyThatItsPurchasePaysIn) {
    // With 50 gems in hand a price of 50 is just affordable and 51 is not. Where a price lists
    // several currencies, one that the player can pay is enough, and its position in the list
    // makes no difference.
    const struct {
        VirtualGoods Price;
        VirtualGoods Paid;  ///< Empty for an unaffordable price.
    } cases[] = {
        {{"GEMS", 50}, {"GEMS", 50}},
        {{"GEMS", 51}, {}},
        {{{"GEMS", 1}, {"CASH", 999}}, {"GEMS", 1}},
        {{{"CASH", 999}, {"GEMS", 1}}, {"GEMS", 1}},
        {{{"GEMS", 2}, {"TICKETS", 1}}, {"GEMS", 2}},
        {{{"CASH", 999}, {"TICKETS", 999}}, {}},
        {{"CAR_A", 1}, {"CAR_A", 1}},  // A code that is no currency counts what the player owns of it.
        {{"CAR_B", 1}, {}},
    };
    auto& shop = Screen<ShopScreenState>();
    // A good without any price can be had by everyone.
    EXPECT_TRUE(shop.CanAfford({}));
    for (const auto& [price, paid] : cases) {
        SCOPED_TRACE(testing::PrintToString(price.Keys()));
        // A purchase fetches the account again.
        Account().gems() = 50;
        const bool affordable = paid.Count() > 0;
        EXPECT_EQ(shop.CanAfford({.cost = price}), affordable);
        if (!affordable) continue;
        shop.BuyVirtualGoodAction({.cost = price});
        ASSERT_FALSE(f.Backend.Bought.empty());
        EXPECT_EQ(f.Backend.Bought.back().cost, paid);
        // Lets the purchase and the account fetch finish before the next case sets the gems again.
        f.Run(2);
    }
}

TEST_F(ScreenLogicTest, OnlyAGrantedPurchaseSucceedsButARefusedOneRefreshesToo) {
    auto& shop = Screen<ShopScreenState>();
    // All three handlers write into one string, so the order between different events is checked
    // as well as their number.
    std::string trace;
    shop.OnVirtualGoodsLoaded.Add([&](auto&) { trace += "catalogue "; });
    shop.OnVirtualGoodPurchaseSucceeded.Add([&](auto&) { trace += "bought "; });
    shop.OnVirtualGoodPurchaseFailed.Add([&](auto&) { trace += "failed "; });
    for (const Outcome outcome : {Outcome::Success, Outcome::Refusal, Outcome::Fault}) {
        // Checked at the head of each pass: after the success and after the refusal the session is
        // still the first one. The fault comes last and accounts for the second login expected
        // below.
        EXPECT_EQ(requests["Login"], 1);
        f.Backend.Script("BuyVirtualGood", outcome);
        shop.BuyVirtualGoodAction({.name = "Hat"});
        f.Run(2);
    }
    // A success and a refusal both reload the catalogue before reporting; the fault reports the
    // failure without reloading it.
    EXPECT_EQ(trace, "catalogue bought catalogue failed failed ");
    EXPECT_EQ(requests["Login"], 2);
}

TEST_F(ScreenLogicTest, AResetPlayerMeetsTheTermsAgain) {
    Screen<OptionsScreenState>().ResetPlayer();
    // Ten ticks leave time for an automatic login. The count staying at 1 shows that the game
    // waits at the login screen instead.
    f.Run(10);
    EXPECT_TRUE(f.Game.GameState.IsInState<LoginScreenState>());
    EXPECT_EQ(requests["Login"], 1);
}

}  // namespace
}  // namespace Brimvale
