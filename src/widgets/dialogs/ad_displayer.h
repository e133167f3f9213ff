#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Engine::Ui {
class Button;
}

namespace Brimvale {

class VirtualGoods;
class VirtualGoodsDisplay;

/// The dialog that offers goods for watching a video. Only a video watched to its end grants them.
class AdDisplayer final : public Engine::Component {
public:
    /// Replaces any earlier offer.
    void ShowDialog(const VirtualGoods& rewards, std::function<void()> giveReward);
    void CloseDialog();
    void ShowAd();
    void OnAdShowSuccess();

    void Describe(Engine::Fields& f) override;

private:
    void Awake() override;

    std::string adPlacementID;  ///< Empty for the default placement.
    Engine::Ref<VirtualGoodsDisplay> rewardElement;
    Engine::Ref<Engine::Ui::Button> closeButton;
    Engine::Ref<Engine::Ui::Button> displayAdButton;
    std::function<void()> giveRewardAction;
    Engine::Subscriptions subscriptions;
};

}  // namespace Brimvale
