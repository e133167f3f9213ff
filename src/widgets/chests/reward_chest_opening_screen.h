#pragma once

#include "engine/base/event.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class RewardChestCarInfo;
class RewardChestCurrencyInfo;
class VirtualGoods;
struct GlobalGameConstants;

/// Opens a chest at a tap and reveals its goods one by one. A further tap hurries it, and the last one leaves.
class RewardChestOpeningScreen final : public Engine::Component {
public:
    enum class ChestAnimationState { Closed, OpenInProgress, OpenedAndAnimatingItems, Finished };

    static inline Engine::Event<> ChestOpened;  ///< For the sound.

    void Initialize(const GlobalGameConstants& gameConstants, std::string_view rewardChestVisualName,
                    const VirtualGoods& goods);
    void OnRewardScreenClicked();
    bool IsChestClosed() const { return state == ChestAnimationState::Closed; }
    bool IsChestAnimationInProgress() const { return !IsChestClosed() && state != ChestAnimationState::Finished; }
    void StartOpen();
    void FastForwardAnimations() { fastForwardAnimations = true; }

    void Describe(Engine::Fields& f) override;

private:
    struct ItemCard {
        ObjectRef Object;
        bool IsCar = false;
    };

    void Update() override;
    void SetState(ChestAnimationState newState);
    void SetChestImages(const GlobalGameConstants& gameConstants, std::string_view rewardChestVisualShortCode);
    ItemCard CreateItemObject(const std::string& shortCode, int amount);
    void DeleteOldItemGOs();
    void SetRevealed(const ItemCard& item, bool revealed) const;
    /// Reveals that item, or finishes when there is none.
    void StartAnimatingItem(size_t itemNum);

    AnimatorRef ChestOpenAnimator;  ///< Gets "OpenChest".
    float ChestOpenAnimationDurationSecs = 1;
    float IndividualItemAnimationDurationSecs = 0.5f;
    ImageRef ChestClosedImage;
    ImageRef ChestOpenedImage;
    ObjectRef ItemContainer;
    LabelRef TitleLabel;
    bool UseItemAnimators = false;  ///< Reveals an item through its animator's "Revealed", instead of by showing it.
    Engine::Ref<RewardChestCarInfo> RewardCarTemplate;
    Engine::Ref<RewardChestCurrencyInfo> RewardCurrencyTemplate;

    ChestAnimationState state = ChestAnimationState::Closed;
    std::vector<ItemCard> items;
    size_t numItemsAnimated = 0;
    float secondsInStep = 0;
    bool fastForwardAnimations = false;
    float clickCooldownCounter = 0;  ///< Seconds for which taps are still ignored.
};

}  // namespace Brimvale
