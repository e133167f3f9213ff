/*
 * Plays purchases and adverts through the real managers against a practice store, placeholder ads
 * and the embedded backend. A Session is one run of the program, and replacing it imitates a
 * restart: memory is lost, while the files in the temporary data folder remain. Nothing happens
 * until frames are run, so a test starts an action, runs frames, and then looks at the outcomes,
 * the balance and the order file.
 */
#include <gmock/gmock.h>

#include "app/online_setup.h"
#include "core/logging/host_logger.h"
#include "engine/assets/fields.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "services/account/player_account_details.h"
#include "services/ads/ads_manager.h"
#include "services/backend/backend.h"
#include "services/store/iap_manager.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "widgets/dialogs/ad_displayer.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kPack = "GEMS_HANDFUL";
constexpr int kPackGems = 80;

/// One run of the program: the real kits, the embedded backend and the shipped store items.
struct Session {
    Session() {
        Online->Configure("LIVE");
        // Asked anew on each call, and null until SignIn has made a backend. The lambda holds this
        // Session's address, so a Session must be built in place and not moved.
        Purchases.FindBackend = [this] { return Backend.get(); };
        Purchases.InitializePurchasing(Engine::Assets::Load<IAPItemCollection>("shop/store_items"));
    }

    void SignIn() {
        Backend = Online->CreateBackend(Logger);
        // The login's future is not awaited; the three frames that follow are enough for it in
        // lockstep.
        Backend->Login("Ann");
        Run(3);
    }
    void Run(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            // The scene runs even before there is a backend, which lets the store start ahead of
            // the sign-in.
            if (Backend) Backend->Update();
            Scene.RunFrame(0.1f);
        }
    }
    int64_t Gems() {
        const auto account = Backend->GetPlayerAccountDetails();
        // One frame must bring the answer, because the value is read without checking that the
        // future has completed.
        Run(1);
        return account.Value()->gems();
    }

    HostLogger Logger;
    std::unique_ptr<OnlineServices> Online = MakeOnlineServices({.Lockstep = true});
    std::unique_ptr<IBackend> Backend;
    Engine::Scene Scene;
    IAPManager& Purchases = Engine::GameObject::Create("Shop").AddComponent<IAPManager>();
    // Refers to the store inside Online, so it has to be declared after it.
    Sdk::PracticeStore& Store = Online->Store();
};

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        // The folder and settings must be in place before the Session is built, or it would start
        // from those of the process or of an earlier test.
        Engine::SetDataFolder(folder.Path());
        Engine::Settings::Shared() = {};
        game.emplace();
    }
    ~StoreTest() override { Engine::SetDataFolder(previousFolder); }

    void Buy(const std::string& product = kPack) {
        game->Purchases.BuyProductId(product, [this](bool purchased) { outcomes.push_back(purchased); });
    }
    void Restart() {
        // emplace destroys the old Session before building the new one, so the two never share the
        // data folder.
        game.emplace();
        game->Run();  // The store starts before there is a backend.
        game->SignIn();
        game->Run();
    }
    std::string Orders() const { return Engine::ReadFile(folder / "store-orders.json"); }

    // Read while the members are being initialised, before the constructor body switches the
    // folder, so the destructor can put the old one back.
    std::filesystem::path previousFolder = Engine::DataFolder();
    Testing::TempFolder folder;
    Engine::VirtualClock clock;
    Engine::ScopedClock scopedClock{clock};
    Testing::LogCapture log;
    std::optional<Session> game;
    std::vector<bool> outcomes;
};

TEST_F(StoreTest, APurchaseIsGrantedConfirmedAndReportedOnce) {
    game->SignIn();
    const int64_t before = game->Gems();
    Buy();
    // A second purchase while the sheet is open is dropped without calling its completion: there
    // is one outcome and one payment of 80 gems below.
    Buy();
    EXPECT_EQ(game->Store.Sheet()->Metadata.LocalizedPriceString, "$0.99");
    game->Store.AcceptSheet();
    game->Run();
    EXPECT_EQ(game->Store.Sheet(), nullptr);
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(game->Gems(), before + kPackGems);
    // A confirmed order leaves the file, so a later start has nothing to grant again.
    EXPECT_EQ(Orders(), "{}");
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST_F(StoreTest, APurchaseInterruptedAtAnyFramePaysExactlyOnce) {
    game->SignIn();
    // Stops the program 0 to 3 frames after the player accepts. The balance is read afresh each
    // round, so every round must add exactly 80 gems however far the order had come.
    for (int frames = 0; frames < 4; ++frames) {
        const int64_t before = game->Gems();
        Buy();
        game->Store.AcceptSheet();
        game->Run(frames);
        Restart();
        EXPECT_EQ(game->Gems(), before + kPackGems) << frames;
        EXPECT_EQ(Orders(), "{}");
    }
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST_F(StoreTest, AFailedValidationStaysPendingAndIsNotSoldAgain) {
    game->SignIn();
    const int64_t before = game->Gems();
    game->Online->Connection().FailNext("VALIDATERECEIPT", Sdk::InjectedFailure::Refuse);
    Buy();
    game->Store.AcceptSheet();
    game->Run();
    // The completion has already reported false, yet the paid order stays on file so that it can
    // still be granted.
    EXPECT_THAT(Orders(), HasSubstr(kPack));

    Buy();
    // No sheet opens, so the player is not asked to pay twice. The pending order is validated
    // again instead, and this time it succeeds.
    EXPECT_EQ(game->Store.Sheet(), nullptr);
    game->Run();
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_EQ(game->Gems(), before + kPackGems);
}

TEST_F(StoreTest, EveryRefusalEndsTheCompletionWithFalse) {
    // No frame has run yet, so the store is not ready; the next two refusals are an unknown
    // product and a cancelled sheet. The errors are expected in that order.
    Buy();
    game->SignIn();
    Buy("NOTHING");
    Buy();
    game->Store.CancelSheet();
    game->Run();
    EXPECT_THAT(outcomes, ElementsAre(false, false, false));
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("Not initialized"), HasSubstr("not found"),
                                        HasSubstr("'vexel.gems.handful', PurchaseFailureReason: UserCancelled")));
}

TEST_F(StoreTest, StoreGoodsAreDisabledUntilTheStoreIsReady) {
    const auto catalogue = [] {
        return VirtualGoodList{std::make_shared<VirtualGood>(VirtualGood{.shortCode = kPack})};
    };
    const VirtualGoodList early = catalogue();
    game->Purchases.UpdateVirtualGoodRefs(early);
    EXPECT_FALSE(early[0]->Enabled || early[0]->IAPItemRef);

    game->Run();
    const VirtualGoodList late = catalogue();
    game->Purchases.UpdateVirtualGoodRefs(late);
    ASSERT_TRUE(late[0]->Enabled && late[0]->IAPItemRef);
    // The item's link back to its good is weak, so it lasts only as long as the catalogue list
    // keeps the good alive.
    EXPECT_EQ(late[0]->IAPItemRef->VirtualGoodRef.lock(), late[0]);
    EXPECT_THAT(late[0]->IAPItemRef->Metadata->LocalizedTitle, HasSubstr("Gems"));
}

TEST_F(StoreTest, DamagedOrdersCloseTheStoreAndAreKept) {
    // The Session already exists at this point; the orders are read in the frames that follow, so
    // the damage still takes effect.
    Engine::WriteFileAtomically(folder / "store-orders.json", "{broken");
    game->Run();
    EXPECT_FALSE(game->Purchases.IsInitialized());
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("InitializationFailureReason:PurchasingUnavailable")));
    // The unreadable file is left as it was, not replaced by an empty list that would lose the
    // orders in it.
    EXPECT_EQ(Orders(), "{broken");
}

class AdsTest : public StoreTest {
protected:
    void Show(const std::string& zone = "") {
        // Each ending appends its own word, so a wrong, repeated or missing call shows up in the
        // text.
        manager.ShowAd(
            zone, [this] { results += "finished "; }, [this] { results += "skipped "; },
            [this] { results += "failed "; });
    }

    Sdk::PlaceholderAds& ads = game->Online->Ads();
    AdsManager& manager = Engine::GameObject::Create("Ads").AddComponent<AdsManager>();
    std::string results;
};

TEST_F(AdsTest, WaitsUntilReadyAndFinishesWhenTheVideoEnds) {
    manager.AdLoadingElement = &Engine::GameObject::Create("Loading");
    ads.HasVideo = false;
    Show();
    // Ten minutes without a video neither fail nor cancel the request; it starts once a video is
    // available.
    clock.Advance(600);
    game->Run();
    EXPECT_FALSE(ads.IsShowing());
    ads.HasVideo = true;
    game->Run();
    EXPECT_TRUE(ads.IsShowing() && manager.AdLoadingElement->ActiveSelf());
    EXPECT_EQ(results, "");
    clock.Advance(Sdk::PlaceholderAds::kVideoSeconds);
    game->Run();
    EXPECT_EQ(results, "finished ");
    EXPECT_FALSE(manager.AdLoadingElement->ActiveSelf());
}

TEST_F(AdsTest, TheOfferDialogGrantsOnlyForAVideoWatchedToItsEnd) {
    AdDisplayer& dialog = Engine::GameObject::Create("Offer").AddComponent<AdDisplayer>();
    for (const bool skips : {true, false}) {
        dialog.ShowDialog({"GEMS", 3}, [this, skips] { results += skips ? "first" : "second"; });
        dialog.ShowAd();
        EXPECT_FALSE(dialog.Object().ActiveSelf());
        if (skips) ads.Skip();
        // The time passes after a skip as well, so the first round shows that a skipped video does
        // not count as watched later.
        clock.Advance(Sdk::PlaceholderAds::kVideoSeconds);
        game->Run();
    }
    EXPECT_EQ(results, "second");
}

TEST_F(AdsTest, EachOtherEndCallsOnlyItsOwnAction) {
    Show();
    ads.Skip();
    game->Run();
    ads.FailsToPlay = true;
    Show("intro");
    game->Run();
    // The empty entry stands for the default placement, which an empty zone name selects. The
    // failure is reported at once, so no frame is run before the check.
    ads.DisabledPlacements = {std::nullopt};
    Show();
    EXPECT_EQ(results, "skipped failed failed ");
    EXPECT_THAT(log.Errors, ElementsAre("Failed showing the requested ad placement intro",
                                        "Requested placement id \"\" is disabled"));

    // A second manager does not replace the first as the shared instance; it only logs a warning.
    Engine::GameObject::Create("Second").AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Instance(), &manager);
    EXPECT_THAT(log.Warnings, ElementsAre("HostAdsManager Instance already set!"));
}

}  // namespace
}  // namespace Brimvale
