/*
 * Runs the screen of one chest, from the tap that opens it to the tap that leaves. Initialize has
 * to come first for each chest, as it returns the state to Closed and builds a hidden card for
 * each good. The first tap starts the opening, after which Update times each step and moves on
 * through StartAnimatingItem until no card is left.
 */
#include "widgets/chests/reward_chest_opening_screen.h"

#include "menus/hub/menu_manager.h"
#include "race_view/audio/audio_event_system.h"
#include "services/account/virtual_goods.h"
#include "widgets/cars/car_lookup.h"
#include "widgets/chests/reward_chest_items.h"
#include "widgets/chests/reward_chest_visual_image_configuration.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

// Taps are ignored for this long after opening, and for the next value after hurrying. Without the
// pauses a quick double tap would open and hurry at once, or hurry and then leave before the goods
// are seen.
constexpr float kCooldownAfterOpeningSecs = 0.8f;
constexpr float kCooldownAfterHurryingSecs = 0.6f;

}  // namespace

void RewardChestOpeningScreen::Describe(Engine::Fields& f) {
    f.Required("ChestOpenAnimator", ChestOpenAnimator);
    f("ChestOpenAnimationDurationSecs", ChestOpenAnimationDurationSecs);
    f("IndividualItemAnimationDurationSecs", IndividualItemAnimationDurationSecs);
    f.Required("ChestClosedImage", ChestClosedImage);
    f.Required("ChestOpenedImage", ChestOpenedImage);
    f.Required("ItemContainer", ItemContainer);
    f("TitleLabel", TitleLabel);
    f("UseItemAnimators", UseItemAnimators);
    f.Required("RewardCarTemplate", RewardCarTemplate);
    f.Required("RewardCurrencyTemplate", RewardCurrencyTemplate);
    f.Operation("OnRewardScreenClicked", this, &RewardChestOpeningScreen::OnRewardScreenClicked);
}

void RewardChestOpeningScreen::Initialize(const GlobalGameConstants& gameConstants,
                                          std::string_view rewardChestVisualName, const VirtualGoods& goods) {
    fastForwardAnimations = false;
    SetState(ChestAnimationState::Closed);
    SetChestImages(gameConstants, rewardChestVisualName);
    DeleteOldItemGOs();
    // Each card starts hidden, and its place in `items` is its turn to be revealed.
    for (const auto& [shortCode, amount] : goods)
        SetRevealed(items.emplace_back(CreateItemObject(shortCode, amount)), false);
    ChestOpenAnimator->SetBool("OpenChest", false);
    SetText(TitleLabel, "Tap to open");
}

void RewardChestOpeningScreen::SetState(ChestAnimationState newState) {
    state = newState;
    secondsInStep = 0;
}

// A chest without pictures can still be opened: both images are cleared and switched off.
void RewardChestOpeningScreen::SetChestImages(const GlobalGameConstants& gameConstants,
                                              std::string_view rewardChestVisualShortCode) {
    const ChestVisualEntry* pictures =
        RewardChestVisualImageConfiguration::FindPictures(gameConstants, rewardChestVisualShortCode);
    ChestClosedImage->Picture = pictures ? pictures->ClosedImage : nullptr;
    ChestOpenedImage->Picture = pictures ? pictures->OpenedImage : nullptr;
    ChestClosedImage->SetEnabled(pictures != nullptr);
    ChestOpenedImage->SetEnabled(pictures != nullptr);
}

// The car lookup decides the template, so a code it does not know gets a currency card. The flag
// is kept to choose the sound when the card is revealed.
RewardChestOpeningScreen::ItemCard RewardChestOpeningScreen::CreateItemObject(const std::string& shortCode,
                                                                              int amount) {
    if (CarLookup(shortCode).Exists()) {
        RewardChestCarInfo& car = Engine::Instantiate(*RewardCarTemplate, ItemContainer);
        car.ApplyCarInfo(shortCode, amount);
        return {&car.Object(), true};
    }
    RewardChestCurrencyInfo& currency = Engine::Instantiate(*RewardCurrencyTemplate, ItemContainer);
    currency.ApplyCurrencyInfo(shortCode, amount);
    return {&currency.Object(), false};
}

void RewardChestOpeningScreen::DeleteOldItemGOs() {
    DestroyChildren(ItemContainer);
    items.clear();
}

// Falls back to showing or hiding the whole object when the card has no animator.
void RewardChestOpeningScreen::SetRevealed(const ItemCard& item, bool revealed) const {
    auto* animator = UseItemAnimators ? item.Object->GetComponent<Engine::Animator>() : nullptr;
    if (animator) {
        animator->SetBool("Revealed", revealed);
    } else {
        item.Object->SetActive(revealed);
    }
}

void RewardChestOpeningScreen::OnRewardScreenClicked() {
    if (clickCooldownCounter > 0) return;
    if (IsChestClosed()) {
        StartOpen();
        ChestOpened();
        clickCooldownCounter = kCooldownAfterOpeningSecs;
    } else if (IsChestAnimationInProgress()) {
        clickCooldownCounter = kCooldownAfterHurryingSecs;
        FastForwardAnimations();
    } else {
        DeleteOldItemGOs();
        MenuManager::Instance()->CloseViewLastChestItemsScreenClicked();
    }
}

void RewardChestOpeningScreen::StartOpen() {
    SetState(ChestAnimationState::OpenInProgress);
    ChestOpenAnimator->SetBool("OpenChest", true);
    SetText(TitleLabel, "You got:");
}

void RewardChestOpeningScreen::Update() {
    const float seconds = Engine::Time::DeltaTime();
    clickCooldownCounter = std::max(clickCooldownCounter - seconds, 0.0f);

    // Adds this frame's time as a side effect, so it must run only for the present step. The state
    // test before each call sees to that.
    const auto stepIsOver = [&](float duration) {
        return (secondsInStep += seconds) >= duration || fastForwardAnimations;
    };
    if (state == ChestAnimationState::OpenInProgress && stepIsOver(ChestOpenAnimationDurationSecs))
        StartAnimatingItem(0);
    // Tests the state afresh, so when hurried, the frame that ends the opening reveals items 0 and
    // 1, and each later frame one more.
    if (state == ChestAnimationState::OpenedAndAnimatingItems && stepIsOver(IndividualItemAnimationDurationSecs)) {
        StartAnimatingItem(numItemsAnimated + 1);
    }
}

// `numItemsAnimated` holds the index of the present item, not a count. With three goods and the
// default durations, items 0, 1 and 2 appear about 1, 1.5 and 2 seconds after the tap, and the
// state is Finished at about 2.5. An empty chest finishes as soon as the opening is over.
void RewardChestOpeningScreen::StartAnimatingItem(size_t itemNum) {
    numItemsAnimated = itemNum;
    if (itemNum >= items.size()) return SetState(ChestAnimationState::Finished);
    SetState(ChestAnimationState::OpenedAndAnimatingItems);
    SetRevealed(items[itemNum], true);
    if (items[itemNum].IsCar) {
        AudioEventSystem::Instance()->PlayRevealCarSound();
    } else {
        AudioEventSystem::Instance()->PlayRevealCurrencySound();
    }
}

}  // namespace Brimvale
