#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class HomeScreenState;
class TimedRewardChestSlot;
struct RewardChest;

/// The home screen's chest slots, and the dialog that opens a chest early for gems. Every `now` is in server seconds.
class VisualHomeScreenState final : public MenuView {
public:
    static inline Engine::Event<> ChestOpenButtonClicked;  ///< For the sound.

    explicit VisualHomeScreenState(HomeScreenState& homeScreen);

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float elapsedFrameTime) override;

private:
    static constexpr int kNoSlot = -1;
    static constexpr float kUpdateInterval = 1;  ///< Seconds between refreshes of the slots.

    void RefreshNextFrame() { updateCounter = kUpdateInterval; }
    void UpdateRewardChestStates();
    void UpdateRewardChestState(TimedRewardChestSlot& view, const RewardChest& chest, int64_t now, int unlockingSlot);
    void UpdatePrice(TimedRewardChestSlot& view, const RewardChest& chest, int64_t now) const;
    void PlayArrivalIfNew(TimedRewardChestSlot& view, const RewardChest* chest, int64_t now) const;
    SpritePtr PictureOf(const RewardChest& chest);
    int GemCostOf(const RewardChest& chest, int64_t now) const;

    void TimedRewardChestAction(int slot);
    void OpenRewardChestUnlockConfirmDialog(const RewardChest& chest, int gemsCost);
    void UnlockConfirmAccepted();
    void CloseConfirmDialog();

    HomeScreenState& homeScreen;
    Engine::Subscriptions hubEvents;
    int confirmShowingForSlot = kNoSlot;
    std::optional<std::string> confirmTextTemplate;  ///< The dialog's text with its placeholders still in.
    float updateCounter = 0;                         ///< Seconds since the last refresh.
    size_t lastUpdatedChestCount = 0;
    float screenVisibleSeconds = 0;
    bool refreshedSinceEnter = false;
    bool warnedAboutMissingChestImageType = false;
};

}  // namespace Brimvale
