/*
 * Tests the shop from the rule that decides what is on offer, through its cards and purchase
 * dialog, to purchases with game currency and through the practice store. Most tests start on the
 * open shop screen, act by script or by calling the screen's state directly, and then compare the
 * account with what the cards show. Some change the client's account or the live goods in place,
 * and others make the backend lose an answer or restart the game in the middle of a purchase.
 */
#include "menus/presentation/visual_shop_screen_state.h"
#include "menus/screens/shop_screen_state.h"
#include "sdk/backend/backend_connection.h"
#include "sdk/store/practice_store.h"
#include "services/online_services.h"
#include "widgets/menu_fixture.h"
#include "widgets/shop/purchase_confirmation_dialog.h"
#include "widgets/shop/shop_configuration.h"
#include "widgets/shop/shop_screen.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {
namespace {

using testing::HasSubstr;

TEST(ShopOffer, TagsHideGoods) {
    const struct {
        std::vector<std::string> Tags;
        int Day;
        bool Offered;
    } cases[] = {
        {{"HIDEINSHOP"}, 1, false},       {{"HIDE_AFTER_100"}, 100, true},
        {{"HIDE_AFTER_100"}, 101, false}, {{"HIDE_UNTIL_50"}, 49, false},
        {{"HIDE_UNTIL_50"}, 50, true},    {{"HIDE_AFTER_100", "HIDE_UNTIL_50"}, 200, true},
        {{"HIDE_UNTIL_x"}, 200, false},
    };
    // The limits include their own day: HIDE_AFTER_100 still offers on day 100 and hides on 101,
    // and HIDE_UNTIL_50 hides on 49 and offers on 50. With both tags, day 200 is offered although
    // the first tag alone would hide it. A day that is not a number hides the good.
    for (const auto& [tags, day, offered] : cases) {
        VirtualGood good;
        good.tags = tags;
        EXPECT_EQ(VisualShopScreenState::IsOnOffer(good, day), offered) << tags.back() << " on day " << day;
    }
}

class ShopTest : public MenuTest {
protected:
    ShopTest() { Open(&MainMenuState::ShopAction); }

    ShopScreenState& Shop() const { return *Menu().GetAvailableState<ShopScreenState>(); }
    // Returns the shop's own good, not a copy, so a test can change what is on offer. The code
    // must exist, as the search result is used without a check.
    VirtualGood& Good(const std::string& code) const {
        return **std::ranges::find(*Shop().VirtualGoods, code, &VirtualGood::shortCode);
    }
    static Engine::GameObject& Card(std::string_view code) { return Below(Find<ShopScreen>().Object(), code); }
    static bool LooksAffordable(std::string_view code) { return !Below(Card(code), "TooDear").ActiveSelf(); }
    // The marker counts only while its parents are active too. With the dialog closed this would
    // return true, so ask only while it is open.
    static bool BuyLooksAffordable() {
        return !Below(Find<PurchaseConfirmationDialog>().Object(), "TooDear").ActiveInHierarchy();
    }
};

TEST_F(ShopTest, EveryGoodHasAPictureAndAShelf) {
    const ShopConfiguration& shop = *ShopConfiguration::Instance();
    for (const auto& good : *Shop().VirtualGoods) {
        const VirtualGoodExtraData* extra = shop.GetExtraFields(*good);
        ASSERT_TRUE(extra && extra->Image) << good->shortCode;
        // Exactly one view must show the category: with none the good could not be reached, and
        // with two it would appear twice.
        EXPECT_EQ(std::ranges::count(shop.CategoryViews, extra->Category, &VirtualGoodsCategoryView::Category), 1);
    }
    // The siblings of a card are the goods on its shelf, in the order shown.
    EXPECT_THAT(ChildNames(*Card("PACK_STARTER").Parent()),
                testing::ElementsAre("PACK_STARTER", "PARTS_RAZORBACK", "PACK_SUMMER", "TICKETS_3"));
    EXPECT_EQ(TextOf(Card("GEMS_BAG")), "Bag of Gems |450 gems.|$4.99");
}

TEST_F(ShopTest, ReturningShowsWhatHasChangedOnTheSameCards) {
    EXPECT_FALSE(LooksAffordable("CAR_PIPSQUEAK"));
    EXPECT_TRUE(MenuManager::Instance()->ShopTracksNewStuffElement->ActiveSelf());
    // These references tell later whether the card objects themselves still exist, which a new
    // search by name could not.
    const ObjectRef kept = &Card("CAR_PIPSQUEAK");
    const ObjectRef withdrawn = &Card("CAR_MUDLARK");

    Open(&MainMenuState::HomeScreenAction);
    // Both changes are made while the shop is closed, so only opening it again can bring them to
    // the cards. The first card must be updated in place and the second removed.
    Account().cash() = 600;
    Good("CAR_MUDLARK").Enabled = false;
    Open(&MainMenuState::ShopAction);
    EXPECT_TRUE(LooksAffordable("CAR_PIPSQUEAK"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(withdrawn);
    EXPECT_FALSE(MenuManager::Instance()->ShopTracksNewStuffElement->ActiveSelf());
}

TEST_F(ShopTest, StoreGemsMakeCardsAffordableAndABoughtCarIsSelected) {
    EXPECT_FALSE(LooksAffordable("CAR_CORKSCREW"));
    Play("tap BankTab\ntap GEMS_BAG\ntap PurchaseDialog/Buy\ntap Confirm\nwait 1");
    EXPECT_TRUE(LooksAffordable("CAR_CORKSCREW"));

    // Goes straight to the shop's action, without the dialog. The gems bought above pay for the
    // car.
    Shop().BuyVirtualGoodAction(Good("CAR_CORKSCREW"));
    Play("wait 1");
    EXPECT_THAT(TextOf(Card("CAR_CORKSCREW")), HasSubstr("Owned"));
    EXPECT_EQ(TheGame().LocalPlayerCarConfigIndex, 6);
}

TEST_F(ShopTest, GemsAndCoinsBuyWhatTheyCoverAndAShortfallIsRefusedWithoutARequest) {
    // A copy is needed, because Account() refers to data that each purchase changes.
    const PlayerAccountDetails before = Account();
    Play("tap OffersTab\ntap TICKETS_3\nwait-text \"Three tickets for challenges.\"");
    EXPECT_TRUE(BuyLooksAffordable());
    Play("tap PurchaseDialog/Buy\nwait 1");
    EXPECT_EQ(Account().gems(), before.gems() - 10);
    EXPECT_EQ(Account().tickets(), before.tickets() + 3);

    Play("tap EnergyTab\ntap ENERGY_SIP\nwait 1");
    EXPECT_EQ(Account().cash(), before.cash() - 150);
    EXPECT_EQ(Account().energy(), before.energy() + 5);

    int purchases = 0;
    const auto counter = PurchaseConfirmationDialog::CurrencySpentOnShopItem.Subscribe([&] { ++purchases; });
    // The dialog greys its button as the shelf greys the price, and a tap on it only explains.
    Play("tap OffersTab\ntap PARTS_RAZORBACK\nwait-text \"You can't afford this yet\"");
    EXPECT_FALSE(LooksAffordable("PARTS_RAZORBACK"));
    EXPECT_FALSE(BuyLooksAffordable());
    Play("tap PurchaseDialog/Buy\nwait-text \"Not enough funds\"\ntap OK\nwait-gone \"Not enough funds\"\nwait 1");
    EXPECT_EQ(purchases, 0);
    // The 150 are the energy bought earlier; the refused parts have taken nothing.
    EXPECT_EQ(Account().cash(), before.cash() - 150);
    EXPECT_EQ(Account().VirtualGoods.AmountOrZero("CAR_RAZORBACK"), before.VirtualGoods.AmountOrZero("CAR_RAZORBACK"));
}

TEST_F(ShopTest, ACardIgnoresTapsWhileItsPurchaseIsUnderWay) {
    // With the answer lost, the purchase stays pending long enough for a second tap. The 1000
    // coins make sure that this tap is not turned down for lack of money.
    OnlineServices::Current().Connection().FailNext("BUYVIRTUALGOOD", Sdk::InjectedFailure::LoseAnswer);
    Account().cash() = 1000;
    Play("tap EnergyTab\ntap ENERGY_SIP\nwait 0.5");
    EXPECT_TRUE(Below(Card("ENERGY_SIP"), "Pending").ActiveSelf());
    int accepted = 0;
    const auto counter = VisualShopScreenState::ShopButtonClicked.Subscribe([&] { ++accepted; });
    Play("tap ENERGY_SIP\nwait 0.5");
    EXPECT_EQ(accepted, 0);
}

TEST_F(ShopTest, InspectingAnOwnedGoodBuysNothingAndDoesNotBlockQuickPurchases) {
    Account().VirtualGoods.Set("ENERGY_TANK_1", 1);
    Play("tap EnergyTab\ntap ENERGY_TANK_1\nwait 0.5");
    EXPECT_EQ(TextOf(Find<PurchaseConfirmationDialog>().Object()),
              "Spare Tank|Already yours|Strapped to the roof, and yours for good.|OK");
    Play("tap OK\ntap ENERGY_SIP\nwait 1");
    // The energy costs 150 and gives 5, so a new player's 250 coins and 20 energy become 100 and
    // 25. The tank that was only inspected has cost nothing.
    EXPECT_EQ(Account().cash(), 100);
    EXPECT_EQ(Account().energy(), 25);
}

TEST_F(ShopTest, APictureFollowsAGoodWithoutOne) {
    auto& dialog = Find<PurchaseConfirmationDialog>();
    // An empty good has no picture. The next one must still bring up its own, as the one active
    // child of the frame.
    dialog.Show(Shop(), VirtualGood{}, std::nullopt, false);
    Play("wait 0.1");
    dialog.Show(Shop(), Good("TICKETS_3"), std::nullopt, false);
    Play("wait 0.1");
    const Engine::GameObject& frame = Below(dialog.Object(), "Picture");
    ASSERT_EQ(frame.Children().size(), 1u);
    EXPECT_TRUE(frame.Children()[0]->ActiveInHierarchy());
}

TEST_F(ShopTest, AGoodsRowFollowsEveryChange) {
    auto& row = *Below(Card("TICKETS_3"), "Cost").GetComponent<VirtualGoodsDisplay>();
    // The row is given the address of a price that lives only until the call ends, so the text is
    // read in here.
    const auto cost = [&](const VirtualGoods& price) {
        row.SetAmount(&Account().VirtualGoods, &price);
        Play("wait 0.1");
        return TextOf(row.Object());
    };
    EXPECT_EQ(cost({{"CASH", 100}}), "100");
    EXPECT_EQ(cost({{"CASH", 500}}), "500");
    // Gems come before coins, whatever the size of the amounts, and thousands are separated by a
    // comma.
    EXPECT_EQ(cost({{"GEMS", 2}, {"CASH", 14000}}), "2|14,000");
    EXPECT_EQ(cost({}), "Free");
    // The real-money price shows when there are no amounts. It is not cleared afterwards, yet the
    // next price in coins must replace it.
    row.SetRealMoneyPriceString("$1");
    row.SetAmount(nullptr, nullptr);
    EXPECT_EQ(TextOf(row.Object()), "$1");
    EXPECT_EQ(cost({{"CASH", 100}}), "100");
}

// From before the receipt has left, through the backend's grant, to after the store has been told.
TEST_F(ShopTest, AStorePackIsGrantedOnceWheneverTheGameIsKilled) {
    // Each round lets the purchase run for one frame more before the restart, from 0 to 5, so that
    // the game stops at different steps of it.
    for (int frames = 0; frames < 6; ++frames) {
        // Read again in each round, as the rounds before have added 80 gems each.
        const int64_t before = Account().gems();
        Play("tap BankTab\ntap GEMS_HANDFUL\ntap PurchaseDialog/Buy\nwait-text \"takes no money. Nothing\"");
        OnlineServices::Current().Store().AcceptSheet();
        player.RunFrames(frames);
        // The first start must finish the grant, and the second must not repeat it.
        for (int start = 0; start < 2; ++start) {
            Restart();
            Play("wait 2");
            EXPECT_EQ(Account().gems(), before + 80) << "killed after " << frames << " frames, start " << start;
        }
        // A restart ends on the home screen, and the next round's script begins with a tab of the
        // shop.
        Open(&MainMenuState::ShopAction);
    }
}

}  // namespace
}  // namespace Brimvale
