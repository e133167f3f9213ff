/*
 * Draws the chest slots and runs the dialog that asks for gems to finish an unlock early.
 * VisualFrameUpdate refreshes the slots when the interval has passed or the number of chests has
 * changed, and other methods force a refresh by filling the counter through RefreshNextFrame. A
 * refresh reads the time once and passes it down, so all slots are judged at the same moment. A
 * click goes either straight to the home screen's action or through the dialog, and
 * confirmShowingForSlot ties the dialog to its chest from opening to closing.
 */
#include "menus/presentation/visual_home_screen_state.h"

#include <limits>

#include "core/game.h"
#include "core/global_game_constants.h"
#include "core/logging/logger.h"
#include "core/util/format.h"
#include "core/util/format_utils.h"
#include "menus/hub/menu_manager.h"
#include "menus/screens/home_screen_state.h"
#include "race_view/audio/audio_event_system.h"
#include "services/account/client_only_player_account_details.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend_time.h"
#include "widgets/chests/reward_chest_unlock_confirm_dialog.h"
#include "widgets/chests/reward_chest_visual_image_configuration.h"
#include "widgets/chests/timed_reward_chest_slot.h"
#include "widgets/common/ui.h"
#include "widgets/shop/virtual_good_display.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {
namespace {

constexpr float kHintDelaySeconds = 2;

enum class SlotState { Empty, Locked, Unlocking, Unlocked };

// The unlocked test comes first because the second test covers both stages and would report a
// finished chest as still unlocking.
SlotState StateOf(const RewardChest& chest, int64_t now) {
    if (chest.IsUnlocked(now)) return SlotState::Unlocked;
    return chest.UnlockingInProgressOrUnlocked() ? SlotState::Unlocking : SlotState::Locked;
}

// One of the four state objects is shown. Texts and pictures go to the hidden ones too, so they
// are current when the state changes.
void ShowState(TimedRewardChestSlot& view, SlotState state, const SpritePtr& picture, std::string_view time) {
    SetShown(view.EmptySlotState, state == SlotState::Empty);
    SetShown(view.LockedState, state == SlotState::Locked);
    SetShown(view.UnlockingInProgressState, state == SlotState::Unlocking);
    SetShown(view.UnlockedState, state == SlotState::Unlocked);
    SetText(view.LockedStateTimeLabel, time);
    SetText(view.UnlockingInProgressStateTimeLabel, time);
    SetPicture(view.LockedStateChestImage, picture);
    SetPicture(view.UnlockingInProgressStateChestImage, picture);
    SetPicture(view.UnlockedStateChestImage, picture);
}

// Clears what UpdateRewardChestState would otherwise set, since that method is not called for an
// empty slot. Without this a claimed chest could leave its indicator or an active button behind.
void ShowEmpty(TimedRewardChestSlot& view) {
    ShowState(view, SlotState::Empty, nullptr, "");
    SetShown(view.LoadingIndicator, false);
    SetShown(view.TapToOpenIndicator, false);
    view.Button->Interactable = false;
}

// The search resumes behind the inserted value, so a value that contains the placeholder is not
// replaced again. With "{n} or {n}" and "5" the first pass gives "5 or {n}" and the second "5 or
// 5". The placeholder must not be empty, as an empty one matches everywhere.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

VisualHomeScreenState::VisualHomeScreenState(HomeScreenState& homeScreen)
    : MenuView(homeScreen.Game), homeScreen(homeScreen) {
    MenuManager& hub = Hub();
    int slot = 0;
    for (MenuEvents::MenuAction* clicked : {&hub.TimedRewardChestSlot0Clicked, &hub.TimedRewardChestSlot1Clicked,
                                            &hub.TimedRewardChestSlot2Clicked, &hub.TimedRewardChestSlot3Clicked}) {
        // The capture copies the number before it is raised, so the four handlers keep 0, 1, 2 and
        // 3. Capturing the variable by reference would leave them with a dead local.
        hubEvents += clicked->Subscribe([this, slot = slot++] { TimedRewardChestAction(slot); });
    }
    hubEvents += Hub().TimedRewardChestUnlockConfirmAccepted.Subscribe([this] { UnlockConfirmAccepted(); });
    hubEvents += Hub().TimedRewardChestUnlockConfirmCancelled.Subscribe([this] { CloseConfirmDialog(); });
}

void VisualHomeScreenState::OnEnter() {
    Hub().HighlightHomeScreenButton();
    SetShown(Hub().homeScreenGO, true);
    // Restarts the delay before the tap hint. The flag below makes the first refresh of this visit
    // look for a newly won chest.
    screenVisibleSeconds = 0;
    refreshedSinceEnter = false;
    RefreshNextFrame();
}

void VisualHomeScreenState::OnExit() {
    SetShown(Hub().homeScreenGO, false);
    CloseConfirmDialog();
}

void VisualHomeScreenState::VisualFrameUpdate(float elapsedFrameTime) {
    screenVisibleSeconds += elapsedFrameTime;
    updateCounter += elapsedFrameTime;
    const size_t chestCount = homeScreen.GetRewardChests().size();
    // The exchange stands first so that the stored count is updated even when the interval alone
    // would cause a refresh. The counter returns to 0 and carries nothing over, so a long frame
    // leads to one refresh, not several.
    if (std::exchange(lastUpdatedChestCount, chestCount) != chestCount || updateCounter >= kUpdateInterval) {
        updateCounter = 0;
        UpdateRewardChestStates();
    }
    ShowPlayerName();
}

void VisualHomeScreenState::UpdateRewardChestStates() {
    const int64_t now = BackendTime::NowSeconds();
    const std::vector<RewardChest>& chests = homeScreen.GetRewardChests();
    // A chest counts as unlocking from the moment its request is pending, which keeps the player
    // from starting a second one before the answer arrives. If several match, the first one is
    // used.
    const auto unlocking = std::ranges::find_if(chests, [now](const RewardChest& chest) {
        return chest.IsUnlockingInProgressButNotUnlocked(now) || chest.IsChestUnlockRequestAssumedPending(now);
    });
    const int unlockingSlot = unlocking == chests.end() ? kNoSlot : unlocking->slot;

    for (int slot = 0; TimedRewardChestSlot * view : Hub().timedRewardChestsPerSlot) {
        const RewardChest* chest = homeScreen.GetRewardChestForSlot(slot++);
        chest ? UpdateRewardChestState(*view, *chest, now, unlockingSlot) : ShowEmpty(*view);
        if (!refreshedSinceEnter) PlayArrivalIfNew(*view, chest, now);
    }
    // Set after the loop, so every slot gets its arrival check in the first refresh and none gets
    // it later in the visit.
    refreshedSinceEnter = true;
}

void VisualHomeScreenState::UpdateRewardChestState(TimedRewardChestSlot& view, const RewardChest& chest, int64_t now,
                                                   int unlockingSlot) {
    const SlotState state = StateOf(chest, now);
    // A pending unlock request shows as loading only until the countdown state takes over. A
    // pending claim shows it in any state.
    const bool loading = chest.IsChestClaimAssumedPending(now) ||
                         (chest.IsChestUnlockRequestAssumedPending(now) && state != SlotState::Unlocking);
    const bool canBeStarted = state == SlotState::Locked && unlockingSlot == kNoSlot && !loading;

    ShowState(view, state, PictureOf(chest), FormatUtils::FormatCountdownTimeString(chest.GetSecondsToUnlock(now)));
    SetShown(view.LoadingIndicator, loading);
    SetShown(view.TapToOpenIndicator, canBeStarted && screenVisibleSeconds >= kHintDelaySeconds);
    // With slot 1 unlocking, slot 2 locked and slot 3 unlocked, slots 1 and 3 accept clicks and
    // slot 2 does not. Once nothing is unlocking, slot 2 accepts them as well.
    view.Button->Interactable = state == SlotState::Unlocked || unlockingSlot == kNoSlot || unlockingSlot == chest.slot;
    UpdatePrice(view, chest, now);
}

void VisualHomeScreenState::UpdatePrice(TimedRewardChestSlot& view, const RewardChest& chest, int64_t now) const {
    // Limits the balance before narrowing it: a negative one becomes 0, and one above the largest
    // int becomes that int instead of wrapping.
    const int gems = static_cast<int>(std::clamp<int64_t>(Account().gems(), 0, std::numeric_limits<int>::max()));
    const int cost = GemCostOf(chest, now);
    view.UnlockingInProgressStateCostDisplay->SetAmount(gems);
    view.UnlockingInProgressStateCostDisplay->SetRequiredAmount(cost);
    // Keeps an open dialog in step with the price at this refresh. With no dialog open the slot is
    // -1, which matches no chest in a real slot.
    if (chest.slot == confirmShowingForSlot) Hub().rewardChestUnlockConfirmDialog->UpdateCost(gems, cost);
}

void VisualHomeScreenState::PlayArrivalIfNew(TimedRewardChestSlot& view, const RewardChest* chest, int64_t now) const {
    // A reference into the account details, so clearing it below uses up the news for other
    // readers too, among them the result screen.
    int32_t& newSlot = Game.Player.clientOnlyAccountDetails->NewlyAcquiredRewardChestInSlot;
    // Only a locked chest counts as an arrival. If its unlocking has already begun, no sound plays
    // and the recorded slot stays. An empty slot passes null and is treated as already seen.
    const bool isNew = chest && chest->slot == newSlot && StateOf(*chest, now) == SlotState::Locked;
    if (isNew) {
        newSlot = kNoSlot;
        AudioEventSystem::Instance()->PlayNewChestAppearedSound();
    }
    view.LockedStateAnimator->SetBool("AlreadySeen", !isNew);
    view.LockedStateAnimator->SetBool("ScreenLoaded", true);
}

SpritePtr VisualHomeScreenState::PictureOf(const RewardChest& chest) {
    const ChestVisualEntry* pictures =
        RewardChestVisualImageConfiguration::FindPictures(*Game.GameConstants, chest.chestVisualShortCode);
    if (pictures) return pictures->ClosedImage;
    // The flag is not reset between visits, so one warning is logged in the life of this object,
    // although refreshes keep asking for the picture.
    if (!std::exchange(warnedAboutMissingChestImageType, true)) {
        Game.Logger().LogWarning(
            Format("No image entry was found for chest visual short code \"{0}\" (either cloud "
                   "configuration or client sprite configuration is missing).",
                   chest.chestVisualShortCode));
    }
    return nullptr;
}

int VisualHomeScreenState::GemCostOf(const RewardChest& chest, int64_t now) const {
    return chest.GetEstimatedCostOfGemsToOpen(now, Game.GameConstants->ChestUnlockingAddGemCostForEveryNSeconds);
}

void VisualHomeScreenState::TimedRewardChestAction(int slot) {
    const int64_t now = BackendTime::NowSeconds();
    const auto isWaitingForAnswer = [now](const RewardChest& chest) {
        return chest.IsChestClaimAssumedPending(now) || chest.IsChestUnlockRequestAssumedPending(now);
    };
    // One unanswered request on any chest blocks clicks on all slots, so that two requests do not
    // overlap.
    if (std::ranges::any_of(homeScreen.GetRewardChests(), isWaitingForAnswer)) return;
    const RewardChest* chest = homeScreen.GetRewardChestForSlot(slot);
    if (!chest) return Game.Logger().LogError("Failed to get reward chest for the slot.");

    // The dialog is for a running countdown that still costs something. A cost of 0, a locked
    // chest or an unlocked one goes straight to the action.
    if (const int cost = GemCostOf(*chest, now); chest->IsUnlockingInProgressButNotUnlocked(now) && cost > 0) {
        OpenRewardChestUnlockConfirmDialog(*chest, cost);
    } else {
        homeScreen.TimedRewardChestSlotAction(slot);
    }
    // Reached on both paths above, but not after the early returns, so an ignored click raises no
    // event.
    ChestOpenButtonClicked();
    RefreshNextFrame();
}

void VisualHomeScreenState::OpenRewardChestUnlockConfirmDialog(const RewardChest& chest, int gemsCost) {
    RewardChestUnlockConfirmDialog& dialog = *Hub().rewardChestUnlockConfirmDialog;
    confirmShowingForSlot = chest.slot;
    SetShown(&dialog, true);
    dialog.SetPurchaseButtonInteractable(Account().gems(), gemsCost);
    const VirtualGoods price(Currency::kGems, gemsCost);
    dialog.PurchaseButtonVirtualGoods->SetAmount(&Account().VirtualGoods, &price);
    SetPicture(dialog.ChestImage, PictureOf(chest));

    // The text is saved at the first opening, because writing the filled-in version removes the
    // placeholders. Later openings start from the saved copy, so a new price can be inserted.
    if (!confirmTextTemplate) confirmTextTemplate = dialog.ConfirmDescriptionText->Text();
    const std::string text = ReplaceAll(*confirmTextTemplate, "{n}", std::to_string(gemsCost));
    // A cost of 1 reads "gem"; 2 or more reads "gems".
    SetText(dialog.ConfirmDescriptionText, ReplaceAll(text, "{gems}", gemsCost == 1 ? "gem" : "gems"));
}

void VisualHomeScreenState::UnlockConfirmAccepted() {
    // The action must come before the closing call, which sets the slot back to -1.
    homeScreen.TimedRewardChestSlotAction(confirmShowingForSlot);
    CloseConfirmDialog();
}

// Serves cancelling, accepting and leaving the screen. The forced refresh redraws the slots on the
// next frame update instead of up to a second later.
void VisualHomeScreenState::CloseConfirmDialog() {
    SetShown(Hub().rewardChestUnlockConfirmDialog, false);
    confirmShowingForSlot = kNoSlot;
    RefreshNextFrame();
}

}  // namespace Brimvale
