#pragma once

#include <optional>

#include "widgets/common/animated_widget.h"

namespace Brimvale {

class RewardCardTaskDisplay;
class VirtualGoodsDisplay;
struct RewardCard;
struct RewardCardStatus;

/// One reward card with its tasks.
/// Animator parameters: "HasRotation", "IsOpenInRotation", "IsCompleted" (its own reward is waiting), "IsCollected"
/// (that is taken too), "RotationRemaining".
class RewardCardDisplay final : public AnimatedWidget {
public:
    /// `now` is in server seconds. Returns whether the pending collect request is this card's, and is shown as such.
    bool Show(const RewardCard& card, const RewardCardStatus& status, int64_t now,
              const std::optional<std::string>& pendingKey);
    void CollectButtonClicked();

    void Describe(Engine::Fields& f) override;

private:
    void Awake() override;
    void ShowRotation(const RewardCard& card, int64_t now);
    void UpdateTasks(const RewardCard& card, const RewardCardStatus& status);

    LabelRef titleText;
    LabelRef descriptionText;
    LabelRef rotationRemainingText;
    GraphicRef progressImage;
    ObjectRef tasksContainer;
    Engine::Ref<RewardCardTaskDisplay> taskTemplate;
    Engine::Ref<VirtualGoodsDisplay> rewardGoods;
    ButtonRef collectButton;
    ObjectRef inProgressIndicator;

    std::string shortCode = "NONE";
    int completedCardIndex = -1;  ///< The task index that stands for the card's own reward.
    std::vector<Engine::Ref<RewardCardTaskDisplay>> taskDisplays;
};

}  // namespace Brimvale
