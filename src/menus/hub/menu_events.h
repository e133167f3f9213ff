#pragma once

#include <string>

#include "engine/base/event.h"

namespace Engine {
class Fields;
}

namespace Brimvale {

/// One event for each control of the scene. The designer binds the control to the event's "On…" operation on the hub;
/// code subscribes to the event, or raises it by calling it.
struct MenuEvents {
    using MenuAction = Engine::Event<>;
    using RewardCardAction = Engine::Event<const std::string&, int>;  ///< With the card and the task index.
    using ItemButtonAction = Engine::Event<int>;                      ///< With the item's slot.

    // Signing in.
    MenuAction SkipFTUEClicked;
    MenuAction AcceptTermsOfServiceClicked;
    MenuAction OpenTermsOfServiceClicked;
    MenuAction OpenPrivacyPolicyClicked;

    // Going to a screen.
    MenuAction HomeScreenButtonClicked;
    MenuAction RaceScreenButtonClicked;
    MenuAction ChallengesScreenButtonClicked;
    MenuAction CollectionScreenButtonClicked;
    MenuAction ShopScreenButtonClicked;
    MenuAction OptionsScreenButtonClicked;
    MenuAction RewardCardsScreenButtonClicked;
    MenuAction LeaderboardScreenButtonClicked;

    // Within the screens.
    MenuAction CloseViewLastChestItemsScreenClicked;
    MenuAction CollectionSortButtonClicked;
    MenuAction TimedRewardChestSlot0Clicked;
    MenuAction TimedRewardChestSlot1Clicked;
    MenuAction TimedRewardChestSlot2Clicked;
    MenuAction TimedRewardChestSlot3Clicked;
    MenuAction TimedRewardChestUnlockConfirmAccepted;
    MenuAction TimedRewardChestUnlockConfirmCancelled;
    RewardCardAction RewardCardCollectButtonClicked;
    MenuAction PreviousVehicle;
    MenuAction NextVehicle;
    MenuAction MainmenuLoaded;
    MenuAction QuitWaitForPlayersClicked;
    MenuAction QuitBattleResultClicked;

    // In a race.
    MenuAction ThrottleDown;
    MenuAction ThrottleUp;
    MenuAction BoostDown;
    MenuAction BoostUp;
    MenuAction BrakeDown;
    MenuAction BrakeUp;
    MenuAction BrakeDraggedLeft;
    MenuAction BrakeDraggedRight;
    MenuAction UpShiftClicked;
    MenuAction DownShiftClicked;
    ItemButtonAction ItemButtonDown;
    ItemButtonAction ItemButtonUp;
    MenuAction ResetInput;  ///< All controls are released at once.
    MenuAction QuitBattleClicked;
    MenuAction ResetCarButton;

protected:
    void DescribeHandlers(Engine::Fields& f);
};

}  // namespace Brimvale
