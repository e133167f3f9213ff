#pragma once

#include "engine/base/event.h"
#include "widgets/common/animated_widget.h"
#include "widgets/common/progress_display.h"

namespace Brimvale {

class VirtualGoodsDisplay;
struct RewardCard;
struct RewardCardStatus;

/// One task of a reward card. Animator parameters: "IsCompleted"; "IsOpen" (its reward is the next to collect);
/// "IsCollected" (also true while it is open); "Progress", "CardNumber", "CardsCount".
class RewardCardTaskDisplay final : public AnimatedWidget {
public:
    Engine::Event<> CollectButtonClicked;

    /// Names a task in a pending collect request.
    static std::string KeyOf(const std::string& cardShortCode, int taskIndex);

    void Show(const RewardCard& card, int index, const RewardCardStatus& status);
    void CollectButtonClickedFunc();

    void Describe(Engine::Fields& f) override;

private:
    void Awake() override;

    LabelRef titleText;
    LabelRef descriptionText;
    LabelRef cardNumberText;
    LabelRef cardsCountText;
    LabelRef progressInfoText;
    Engine::Ref<Utils::ProgressDisplay> progressDisplay;
    Engine::Ref<VirtualGoodsDisplay> rewardGoods;
    ButtonRef collectButton;

    std::string cardShortCode;
    int taskIndex = 0;
};

}  // namespace Brimvale
