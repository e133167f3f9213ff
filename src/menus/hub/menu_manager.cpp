/*
 * Holds the scene's single registered hub, describes its fields to the engine, and turns calls
 * from the game into changes on widgets and dialogs. Awake registers the hub, after which Instance
 * can hand it out. The currency setters each pack their counter, animation, label and display
 * function into a CounterView and leave the rest to SetCounter. Network problem dialogs take a
 * detour through actionQueue, which Update drains, while the other dialogs open directly.
 */
#include "menus/hub/menu_manager.h"

#include "core/util/format.h"
#include "core/util/format_utils.h"
#include "widgets/common/image_workaround.h"
#include "widgets/common/ui.h"
#include "widgets/dialogs/ad_displayer.h"
#include "widgets/dialogs/network_problem_dialog.h"
#include "widgets/dialogs/player_support_request_dialog.h"
#include "widgets/home/home_menu_button.h"
#include "widgets/shop/energy_ui_element.h"

namespace Brimvale {
namespace {

// The reference is kept by the current scene and returned by reference, so that Awake can assign
// to it.
Engine::Ref<MenuManager>& Registered() {
    return Engine::Scene::Current().Shared<Engine::Ref<MenuManager>>();
}

AnimatedCounter::Show ShowCurrencyOn(LabelRef label) {
    return [label](int64_t value) { SetText(label, FormatUtils::FormatCurrencyNoSymbol(value)); };
}

}  // namespace

// The check comes first because Registered needs a current scene to look in.
Engine::Ref<MenuManager> MenuManager::Instance() {
    return Engine::Scene::Exists() ? Registered() : nullptr;
}

void MenuManager::Describe(Engine::Fields& f) {
    DescribeMenus(f);
    DescribeRaceHud(f);
    DescribeHandlers(f);

    f("CurrencyHighlightAnimations", CurrencyHighlightAnimations);
    f("EnableHardcodedAnimations", EnableHardcodedAnimations);
    f("CoinAnimationCurve", coinAnimation.Curve);
    f("CoinFlashColorPositive", coinAnimation.FlashPositive);
    f("CoinFlashColorNegative", coinAnimation.FlashNegative);
    f("GemAnimationCurve", gemAnimation.Curve);
    f("GemFlashColorPositive", gemAnimation.FlashPositive);
    f("GemFlashColorNegative", gemAnimation.FlashNegative);
    f("EnergyAnimationCurve", energyAnimation.Curve);
    f("EnergyFlashColorPositive", energyAnimation.FlashPositive);
    f("EnergyFlashColorNegative", energyAnimation.FlashNegative);
    f("MaxEnergyAnimationCurve", maxEnergyAnimation.Curve);
    // Only one flash colour is described for the maximum; Awake copies it to the other direction.
    f("MaxEnergyFlashColor", maxEnergyAnimation.FlashPositive);

    f.Operation("OpenPlayerSupportDialog", this, &MenuManager::OpenPlayerSupportDialog);
    f.Operation("AddedEnergyEvent", this, &MenuManager::AddedEnergyEvent);
}

void MenuManager::Awake() {
    // A second hub destroys its own object and leaves the first one registered.
    if (Registered()) {
        Engine::Log::Error("MenuManager already exists in the scene!");
        Engine::Destroy(&Object());
        return;
    }
    Registered() = this;
    // Without this copy, a falling maximum would flash in the default colour and ignore the
    // designer's.
    maxEnergyAnimation.FlashNegative = maxEnergyAnimation.FlashPositive;
}

bool MenuManager::IsPlayerSupportDialogOpen() const {
    return existingPlayerSupportDialog && existingPlayerSupportDialog->Object().ActiveInHierarchy();
}

void MenuManager::OpenPlayerSupportDialog() {
    // Created from the template on first use, then kept and reopened.
    if (!existingPlayerSupportDialog) existingPlayerSupportDialog = &Engine::Instantiate(*PlayerSupportDialogTemplate);
    existingPlayerSupportDialog->Object().SetAsLastSibling();
    existingPlayerSupportDialog->Open();
}

void MenuManager::DisplayRewardedVideo(const VirtualGoods& rewards, std::function<void()> onRewardAction) {
    // Without a displayer the offer is dropped and the reward action does not run.
    if (RewardedVideoDisplayer) RewardedVideoDisplayer->ShowDialog(rewards, std::move(onRewardAction));
}

void MenuManager::OpenNetworkProblemDialog(std::function<void()> retryAction) {
    OpenNetworkProblemDialog(std::nullopt, std::move(retryAction));
}

void MenuManager::OpenNetworkProblemDialog(std::optional<BackendError> cause, std::function<void()> retryAction,
                                           std::function<void()> dismissAction) {
    // The queued action owns the cause and both callbacks, because the caller may have returned
    // long before Update runs it.
    actionQueue.Enqueue([this, cause = std::move(cause), retry = std::move(retryAction),
                         dismiss = std::move(dismissAction)] { NetworkProblemDialog->OpenFor(cause, retry, dismiss); });
}

void MenuManager::Highlight(const HomeMenuButton* selectedTab, bool showBar) {
    SetShown(backToHomeScreenButton, !showBar);
    SetShown(mainNavigationBar, showBar);
    for (HomeMenuButton* tab : {homeScreenButton, challengesScreenButton, collectionScreenButton,
                                rewardCardsScreenButton, shopScreenButton}) {
        // Every tab present is set, not just the chosen one, so the previous selection is cleared
        // in the same pass. Tabs that the scene lacks are skipped.
        if (tab) tab->SetIsSelected(tab == selectedTab);
    }
}

void MenuManager::ChangeCarModelImage(SpritePtr sprite) {
    Host2019ImageWorkaround::ChangeImage(CarModelImage, std::move(sprite));
}

void MenuManager::SetVehicleIsLocked(bool value) {
    // Stored even when there is no animator, so that VehicleIsLocked still answers correctly.
    vehicleIsLocked = value;
    if (vehicleSelectionAnimator) vehicleSelectionAnimator->SetBool("VehicleIsLocked", value);
}

void MenuManager::SetVehicleRarity(int rarity) {
    vehicleRarity = rarity;
    if (vehicleSelectionAnimator) vehicleSelectionAnimator->SetInteger("VehicleRarity", rarity);
}

// The one path for all the counters. An unchanged value touches neither the widget nor the
// animator, but the callback still runs, so a caller waiting for it is never left hanging. The
// trigger and the coded animation are independent of each other: with EnableHardcodedAnimations
// off, the trigger can still fire while the number jumps straight to its new value.
void MenuManager::SetCounter(const CounterView& view, int64_t value, bool animated,
                             std::function<void()> afterFinishedAction) {
    if (value != view.Counter.Value()) {
        if (animated && CurrencyHighlightAnimations) CurrencyHighlightAnimations->SetTrigger(view.Highlight);
        if (animated && EnableHardcodedAnimations) {
            // Returns here because Animate takes over the callback and runs it when the count
            // ends; falling through would jump to the new value at once.
            return view.Counter.Animate(*this, value, view.Animation, view.Label, view.Show,
                                        std::move(afterFinishedAction));
        }
        view.Counter.Set(value, view.Show);
    }
    // Reached for an unchanged value or an immediate change, so the callback runs before this
    // method returns.
    if (afterFinishedAction) afterFinishedAction();
}

void MenuManager::SetCoinsValue(int64_t value, bool animated) {
    // The view is a temporary that lives only for this call. That is enough, because the
    // coroutines work on copies of the label, the curve and the display function.
    SetCounter({coins, "CoinsHighlight", coinAnimation, cashValue, ShowCurrencyOn(cashValue)}, value, animated);
}

void MenuManager::SetGemsValue(int64_t value, bool animated) {
    SetCounter({gems, "GemsHighlight", gemAnimation, gemsValue, ShowCurrencyOn(gemsValue)}, value, animated);
}

void MenuManager::SetTicketsValue(int64_t value, bool animated) {
    SetCounter({tickets, "TicketsHighlight", coinAnimation, ticketsValue, ShowCurrencyOn(ticketsValue)}, value,
               animated);
}

void MenuManager::SetEnergyValue(int64_t value, bool animated, std::function<void()> afterFinishedAction) {
    // Energy is drawn by its own widget, so the display function goes through it in place of the
    // currency format.
    const auto show = [this](int64_t shown) { energyUiElement->SetEnergy(shown); };
    SetCounter({energy, "EnergyHighlight", energyAnimation, energyUiElement->EnergyText, show}, value, animated,
               std::move(afterFinishedAction));
}

void MenuManager::SetMaxEnergyValue(int64_t value, bool animated) {
    const auto show = [this](int64_t shown) { energyUiElement->SetMaxEnergy(shown); };
    SetCounter({maxEnergy, "MaxEnergyHighlight", maxEnergyAnimation, energyUiElement->MaxEnergyText, show}, value,
               animated);
}

void MenuManager::DecreaseEnergyValue(int64_t amount, bool animated, std::function<void()> afterFinishedAction) {
    // Counts from the last target, even in the middle of an animation: two decreases of 3 from 10
    // give 7 and then 4. A negative amount counts as 0, which leaves the value unchanged and just
    // runs the callback.
    SetEnergyValue(energy.Value() - std::max<int64_t>(amount, 0), animated, std::move(afterFinishedAction));
}

void MenuManager::AddedEnergyEvent(int64_t addedEnergy) {
    Engine::Log::Info(Format("Adding {0} energy", addedEnergy));
    // Capped at the maximum: with 8 of 10, adding 5 gives 10.
    SetEnergyValue(std::min(maxEnergy.Value(), energy.Value() + addedEnergy), true);
}

}  // namespace Brimvale
