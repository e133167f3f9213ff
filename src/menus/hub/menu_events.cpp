/*
 * Publishes the events under the operation names that the scene's controls are bound to.
 * DescribeHandlers is called while the hub describes its fields; from then on, invoking an
 * operation raises the matching event, and whoever subscribed to it does the work. Nothing is
 * decided or stored here.
 */
#include "menus/hub/menu_events.h"

#include "engine/assets/fields.h"

namespace Brimvale {

void MenuEvents::DescribeHandlers(Engine::Fields& f) {
    // The parameter types are deduced from the event, so an operation takes just what its event
    // passes on, and a new event type needs no further code.
    const auto raises = [&f]<class... Args>(std::string_view handler, Engine::Event<Args...>& event) {
        // The operation refers to the event inside this object and holds no copy, so it must not
        // be invoked after the object is gone.
        f.Operation(handler, [&event](Args... arguments) { event(arguments...); });
    };
    // The strings are the names the scene binds to. An event can be renamed in code without
    // touching the scene, but a changed string no longer matches an existing binding.
    raises("OnSkipFTUEClicked", SkipFTUEClicked);
    raises("OnAcceptTermsOfService", AcceptTermsOfServiceClicked);
    raises("OnOpenTermsOfService", OpenTermsOfServiceClicked);
    raises("OnOpenPrivacyPolicy", OpenPrivacyPolicyClicked);
    raises("OnHomeButtonClicked", HomeScreenButtonClicked);
    raises("OnRaceButtonClicked", RaceScreenButtonClicked);
    raises("OnChallengesButtonClicked", ChallengesScreenButtonClicked);
    raises("OnCollectionButtonClicked", CollectionScreenButtonClicked);
    raises("OnShopButtonClicked", ShopScreenButtonClicked);
    raises("OnOptionsButtonClicked", OptionsScreenButtonClicked);
    raises("OnRewardCardsScreenButtonClicked", RewardCardsScreenButtonClicked);
    raises("OnLeaderboardButtonClicked", LeaderboardScreenButtonClicked);
    raises("OnCloseViewLastChestItemsClicked", CloseViewLastChestItemsScreenClicked);
    raises("OnCollectionSortButtonClicked", CollectionSortButtonClicked);
    raises("OnTimedRewardChestUnlockConfirmAccepted", TimedRewardChestUnlockConfirmAccepted);
    raises("OnTimedRewardChestUnlockConfirmCancelled", TimedRewardChestUnlockConfirmCancelled);
    // This operation takes a string and an int, in the order of RewardCardAction.
    raises("OnRewardCardCollectButtonClicked", RewardCardCollectButtonClicked);
    raises("OnPrevVehicleClicked", PreviousVehicle);
    raises("OnNextVehicleClicked", NextVehicle);
    raises("OnMainmenuLoaded", MainmenuLoaded);
    raises("OnQuitWaitForPlayersClicked", QuitWaitForPlayersClicked);
    raises("OnQuitBattleResultClicked", QuitBattleResultClicked);
    raises("OnThrottleDown", ThrottleDown);
    raises("OnThrottleUp", ThrottleUp);
    raises("OnBoostDown", BoostDown);
    raises("OnBoostUp", BoostUp);
    raises("OnBrakeDown", BrakeDown);
    raises("OnBrakeUp", BrakeUp);
    raises("OnBrakeDraggedLeft", BrakeDraggedLeft);
    raises("OnBrakeDraggedRight", BrakeDraggedRight);
    raises("OnUpShiftClicked", UpShiftClicked);
    raises("OnDownShiftClicked", DownShiftClicked);
    // The item operations carry an int, so one pair serves all the slots.
    raises("OnItemButtonDown", ItemButtonDown);
    raises("OnItemButtonUp", ItemButtonUp);
    raises("OnResetInput", ResetInput);
    raises("OnQuitBattleClicked", QuitBattleClicked);
    raises("OnResetCarButton", ResetCarButton);
    // The operation names count the slots from one and the events from zero, so the 1st slot
    // raises Slot0 and the 4th raises Slot3.
    raises("OnTimedChest1stSlotClicked", TimedRewardChestSlot0Clicked);
    raises("OnTimedChest2ndSlotClicked", TimedRewardChestSlot1Clicked);
    raises("OnTimedChest3rdSlotClicked", TimedRewardChestSlot2Clicked);
    raises("OnTimedChest4thSlotClicked", TimedRewardChestSlot3Clicked);
}

}  // namespace Brimvale
