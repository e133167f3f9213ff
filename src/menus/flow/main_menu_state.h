#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/state/state_machine.h"
#include "menus/flow/menu_state.h"
#include "services/account/virtual_goods.h"

namespace Brimvale {

/// Runs the menu screens in a machine of their own, and remembers the last one across races and sign-ins.
class MainMenuState final : public MenuState {
public:
    explicit MainMenuState(Brimvale::Game& game);

    void OnEnter() override { menuStateMachine.SetState(currentState); }
    void OnExit() override { menuStateMachine.ClearState(); }
    void Tick() override { menuStateMachine.Tick(); }

    void HomeScreenAction();
    void RaceScreenAction();
    void ChallengesScreenAction();
    void CollectionScreenAction();
    void ShopAction();
    void OptionsAction();
    void RewardCardsAction();
    void LeaderboardAction();
    void OptionsCloseAction() { HomeScreenAction(); }
    void RewardCardsCloseAction() { HomeScreenAction(); }
    void ReturnToHomeScreenAfterBattle() { HomeScreenAction(); }

    /// There are goods from a chest that the player has not seen, and their screen is not up yet.
    bool ShouldChangeToLastOpenedRewardChestItems() const;
    void ViewLastChestItemsAutomaticAction();
    /// Acknowledges the goods, if their screen is up, and goes home.
    void CloseViewLastChestItems();

    /// The logic state of a screen.
    template <typename T>
    T* GetAvailableState() const {
        return menuStateMachine.GetAvailableState<T>();
    }
    const StateMachine& Screens() const { return menuStateMachine; }
    std::unique_ptr<StateMachine> CreateMirroredStateMachine(ILogger& logger, std::string prefix = "Visual");

    bool ShouldShowAdvertisement() const { return RacingBonusOffer && RacingBonusOffer->Count() > 0; }

    /// What the last race offers for watching a video. The presentation takes it.
    std::optional<VirtualGoods> RacingBonusOffer;

private:
    void Show(std::type_index screen);

    StateMachine menuStateMachine;
    std::type_index currentState;  ///< The remembered screen.
};

}  // namespace Brimvale
