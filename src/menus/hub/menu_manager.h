#pragma once

#include "engine/animation/parameters.h"
#include "engine/base/action_queue.h"
#include "menus/hub/animated_counter.h"
#include "menus/hub/menu_events.h"
#include "menus/hub/menu_references.h"
#include "menus/hub/race_hud_references.h"
#include "services/backend/backend_error.h"

namespace Brimvale {

class VirtualGoods;

/// The hub through which all code reaches the scene's screens and hears of its controls. It has no rules of its own.
class MenuManager final : public Engine::Component, public MenuEvents, public MenuReferences, public RaceHudReferences {
public:
    // The stored settings that put out the "new" badges.
    static constexpr const char* VisitedRewardCardsString = "visitedRewardCards";
    static constexpr const char* VisitedChallengesString = "visitedChallenges";
    static constexpr const char* VisitedShopString = "visitedShop";

    /// None when the scene has no hub.
    static Engine::Ref<MenuManager> Instance();

    bool IsPlayerSupportDialogOpen() const;
    void OpenPlayerSupportDialog();
    /// May be called from any thread; the dialog opens in the hub's next update.
    void OpenNetworkProblemDialog(std::function<void()> retryAction);
    /// The same for a failure whose cause is known; `dismissAction` runs where no retry can help and the player goes
    /// on. Without one, going on signs in anew.
    void OpenNetworkProblemDialog(std::optional<BackendError> cause, std::function<void()> retryAction,
                                  std::function<void()> dismissAction = nullptr);
    /// Offers the goods for watching a video; the action runs once it has been watched to its end.
    void DisplayRewardedVideo(const VirtualGoods& rewards, std::function<void()> onRewardAction);

    // The track lists hide the navigation bar, and count as the home tab.
    void HighlightHomeScreenButton() { Highlight(homeScreenButton, true); }
    void HighlightRaceScreenButton() { Highlight(homeScreenButton, false); }
    void HighlightChallengesScreenButton() { Highlight(homeScreenButton, false); }
    void HighlightCollectionScreenButton() { Highlight(collectionScreenButton, true); }
    void HighlightRewardCardsScreenButton() { Highlight(rewardCardsScreenButton, true); }
    void HighlightShopScreenButton() { Highlight(shopScreenButton, true); }

    void ChangeCarModelImage(SpritePtr sprite);
    bool VehicleIsLocked() const { return vehicleIsLocked; }
    void SetVehicleIsLocked(bool value);
    int VehicleRarity() const { return vehicleRarity; }
    void SetVehicleRarity(int rarity);

    // The currency counters. Giving one the value that it already has does nothing.
    void SetCoinsValue(int64_t value, bool animated);
    void SetGemsValue(int64_t value, bool animated);
    void SetTicketsValue(int64_t value, bool animated);
    /// `afterFinishedAction` runs once the new value is on screen.
    void SetEnergyValue(int64_t value, bool animated, std::function<void()> afterFinishedAction = nullptr);
    void SetMaxEnergyValue(int64_t value, bool animated);
    void DecreaseEnergyValue(int64_t amount, bool animated, std::function<void()> afterFinishedAction);
    void AddedEnergyEvent(int64_t addedEnergy);

    void Describe(Engine::Fields& f) override;

private:
    /// What tells one counter from another.
    struct CounterView {
        AnimatedCounter& Counter;
        Engine::ParameterId Highlight;
        const CounterAnimation& Animation;
        LabelRef Label;
        AnimatedCounter::Show Show;
    };

    void Awake() override;
    void Update() override { actionQueue.Drain(); }
    /// After the game, so that a dialog it asks for opens in the same frame.
    int UpdateOrder() const override { return 1; }
    void Highlight(const HomeMenuButton* selectedTab, bool showBar);
    void SetCounter(const CounterView& view, int64_t value, bool animated,
                    std::function<void()> afterFinishedAction = nullptr);

    AnimatorRef CurrencyHighlightAnimations;
    bool EnableHardcodedAnimations = true;
    CounterAnimation coinAnimation;  ///< Tickets use it too.
    CounterAnimation gemAnimation;
    CounterAnimation energyAnimation;
    CounterAnimation maxEnergyAnimation{.FlashPositive = {1, 0, 0, 1}};

    AnimatedCounter coins;
    AnimatedCounter gems;
    AnimatedCounter tickets;
    AnimatedCounter energy;
    AnimatedCounter maxEnergy;
    Engine::ActionQueue actionQueue;
    Engine::Ref<PlayerSupportRequestDialog> existingPlayerSupportDialog;
    int vehicleRarity = 0;
    bool vehicleIsLocked = false;
};

}  // namespace Brimvale
