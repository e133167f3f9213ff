/*
 * Keeps the reward action of the current offer while the dialog is shown. ShowAd hides the dialog
 * and hands the placement to AdsManager, whose success callback comes back to run that action.
 */
#include "widgets/dialogs/ad_displayer.h"

#include "services/ads/ads_manager.h"
#include "widgets/common/ui.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {

void AdDisplayer::Describe(Engine::Fields& f) {
    f("adPlacementID", adPlacementID);
    f.Required("rewardElement", rewardElement);
    f("closeButton", closeButton);
    f("displayAdButton", displayAdButton);
}

void AdDisplayer::Awake() {
    if (closeButton) subscriptions += closeButton->Clicked.Subscribe([this] { CloseDialog(); });
    if (displayAdButton) subscriptions += displayAdButton->Clicked.Subscribe([this] { ShowAd(); });
}

void AdDisplayer::ShowDialog(const VirtualGoods& rewards, std::function<void()> giveReward) {
    giveRewardAction = std::move(giveReward);
    if (rewardElement) rewardElement->SetAmount(rewards);
    Object().SetActive(true);
}

void AdDisplayer::CloseDialog() {
    Object().SetActive(false);
}

void AdDisplayer::ShowAd() {
    // Closing comes first, so the dialog goes away even when there is no manager and only an error
    // is logged.
    CloseDialog();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return Engine::Log::Error("The scene has no AdsManager to show the video.");
    // The video may outlast this dialog, so the callback tests a reference before using it.
    const auto onSuccess = [self = Engine::Ref<AdDisplayer>(this)] {
        if (self) self->OnAdShowSuccess();
    };
    // No other callbacks are given, so only success reaches this dialog.
    ads->ShowAd(adPlacementID, onSuccess, nullptr, nullptr);
}

void AdDisplayer::OnAdShowSuccess() {
    if (giveRewardAction) giveRewardAction();
}

}  // namespace Brimvale
