#pragma once

#include "engine/base/event.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class VirtualGoodsDisplay;

/// Offers to open a chest at once for gems. The designer binds its buttons to the hub; the home screen fills it.
class RewardChestUnlockConfirmDialog final : public Engine::Component {
public:
    // For the click sound.
    static inline Engine::Event<> PurchaseButtonClicked;
    static inline Engine::Event<> CloseButtonClicked;

    ImageRef ChestImage;
    LabelRef ConfirmDescriptionText;
    Engine::Ref<VirtualGoodsDisplay> PurchaseButtonVirtualGoods;
    ButtonRef PurchaseButton;
    ButtonRef CloseButton;

    void SetPurchaseButtonInteractable(int64_t playerGems, int chestCost);
    void UpdateCost(int64_t updatedPlayerGems, int updatedCost);

    void Describe(Engine::Fields& f) override;

private:
    void Start() override;

    GroupRef purchaseButtonCanvasGroup;
};

}  // namespace Brimvale
