#pragma once

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class RewardCardsDisplay;
class RewardCardsScreenState;

/// Shows the panel of reward cards, which is made on the first visit and kept. Collecting works only during a visit.
class VisualRewardCardsScreenState final : public MenuView {
public:
    explicit VisualRewardCardsScreenState(RewardCardsScreenState& rewardCardsScreenState);

    void OnEnter() override;
    void OnExit() override;

private:
    RewardCardsScreenState& rewardCardsScreenState;
    Engine::Ref<RewardCardsDisplay> rewardCardsScreen;
    Engine::Subscriptions buttons;
};

}  // namespace Brimvale
