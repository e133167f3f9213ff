/*
 * Ties button clicks, purchases and the battle result to the sounds they make. BindUIEvents
 * subscribes to the hub's events and to the static events of dialogs and screen states, while the
 * AddButtonSounds overloads do the same for a screen handed in as an object. Each of the three
 * keeps its subscriptions in its own member, so one can be renewed without touching the others.
 * The handlers capture this, so the subscriptions must not outlive the system.
 */
#include "menus/flow/battle_result_state.h"
#include "menus/hub/menu_manager.h"
#include "menus/presentation/visual_home_screen_state.h"
#include "menus/presentation/visual_shop_screen_state.h"
#include "menus/presentation/visual_track_screen_state.h"
#include "race_view/audio/audio_event_system.h"
#include "widgets/chests/reward_chest_opening_screen.h"
#include "widgets/chests/reward_chest_unlock_confirm_dialog.h"
#include "widgets/dialogs/options_screen.h"
#include "widgets/reward_cards/reward_cards_display.h"
#include "widgets/shop/insufficient_funds_dialog.h"
#include "widgets/shop/purchase_confirmation_dialog.h"

namespace Brimvale {

void AudioEventSystem::BindUIEvents() {
    using enum Audio::UISoundName;
    // Subscribes one sound to a whole list of events. The handler accepts and ignores whatever
    // arguments an event sends, so events with different signatures can share one call.
    const auto bind = [this](Audio::UISoundName sound, auto&... events) {
        ((uiBindings += events.Subscribe([this, sound](auto...) { PlayUISound(sound); })), ...);
    };

    // Without a hub only its own events stay unbound; the static events below need no instance.
    if (MenuManager* hub = MenuManager::Instance()) {
        bind(NormalButtonClick, hub->QuitBattleClicked, hub->HomeScreenButtonClicked, hub->RaceScreenButtonClicked,
             hub->CloseViewLastChestItemsScreenClicked, hub->ChallengesScreenButtonClicked,
             hub->CollectionScreenButtonClicked, hub->QuitBattleResultClicked, hub->ShopScreenButtonClicked,
             hub->QuitWaitForPlayersClicked, hub->OptionsScreenButtonClicked, hub->PreviousVehicle, hub->NextVehicle,
             hub->AcceptTermsOfServiceClicked, hub->SkipFTUEClicked, hub->RewardCardsScreenButtonClicked);
        // Bound to both events, so a press and its release play the sound twice.
        bind(ItemButtonClick, hub->ItemButtonDown, hub->ItemButtonUp);
    }
    bind(NormalButtonClick, PurchaseConfirmationDialog::PurchaseButtonClicked,
         PurchaseConfirmationDialog::CloseButtonClicked, InsufficientFundsDialog::CloseButtonClicked,
         RewardChestUnlockConfirmDialog::PurchaseButtonClicked, RewardChestUnlockConfirmDialog::CloseButtonClicked);
    bind(NormalButtonClick, VisualShopScreenState::ShopButtonClicked);
    bind(PlayerCurrencyChange, PurchaseConfirmationDialog::CurrencySpentOnShopItem);
    bind(NormalButtonClick, VisualTrackScreenState::TrackButtonClicked, VisualHomeScreenState::ChestOpenButtonClicked);
    bind(PlayerCurrencyChange, VisualTrackScreenState::EnergySpentOnTrack);
    bind(ChestOpening, RewardChestOpeningScreen::ChestOpened);
    uiBindings += BattleResultState::BattleResultStateEntered.Subscribe(
        [this] { PlayUniversalSound(Audio::UniversalSoundName::Victory); });
}

void AudioEventSystem::AddButtonSounds(OptionsScreen& optionsScreen) {
    // Without this a repeated call would add a second click to each button. It also means that
    // only the screen passed last is heard.
    optionsBindings.Clear();
    optionsBindings += optionsScreen.OnCloseButtonClicked.Subscribe([this] { PlayButtonClickSound(); });
    optionsBindings += optionsScreen.OnResetPlayerButtonClicked.Subscribe([this] { PlayButtonClickSound(); });
}

void AudioEventSystem::AddButtonSounds(RewardCardsDisplay& rewardCardsScreen) {
    rewardCardsBinding = rewardCardsScreen.OnCloseButtonClicked.Subscribe([this] { PlayButtonClickSound(); });
}

}  // namespace Brimvale
