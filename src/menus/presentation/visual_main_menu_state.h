#pragma once

#include <memory>

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"

namespace Brimvale {

class ILogger;
class MainMenuState;
class StateMachine;

/// The frame around the menu screens, whose twins it runs in a machine of its own: the currency bar, the badges, the
/// offers and popups that follow a race, and the frame rate.
class VisualMainMenuState final : public MenuView {
public:
    // Frames a second. The menus slow down while nobody touches them, to save the battery.
    static constexpr int ActivityTargetFramerate = 60;
    static constexpr int IdleTargetFramerate = 30;
    static constexpr int LongIdleTargetFramerate = 20;
    static constexpr float IdleTimeoutAfterInputSecs = 3;
    static constexpr float LongIdleTimeoutAfterInputSecs = 30;

    static constexpr float RewardCardsUpdateInterval = 0.4f;  ///< Seconds between checks for the cards' badge.

    VisualMainMenuState(MainMenuState& mainMenuState, ILogger& logger);
    ~VisualMainMenuState() override;

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float elapsedFrameTime) override;

private:
    void RegisterScreens();
    void BindNavigation();

    void ApplyDeferredAccountDetails();
    void UpdateDynamicTargetFramerate(float elapsedFrameTime);
    void UpdateCurrencyBar();
    void UpdateRewardCardsBadge(float elapsedFrameTime);
    void OfferRewardedVideo();
    void CheckForCarLevelups();

    void OnEnergyIncreased();
    void RewardPlayerAction();

    MainMenuState& mainMenuState;
    std::unique_ptr<StateMachine> visualState;
    Engine::Subscriptions navigation;
    Engine::Subscription energyTimer;

    bool fetchingPlayerAccountDetails = false;  ///< Because of the energy timer.
    bool firstTick = true;                      ///< The counters will jump to their values, instead of counting.
    float nextRewardCardsUpdateTime = 0;        ///< Seconds from now.
    float touchInactivityDurationSecs = 0;
};

}  // namespace Brimvale
