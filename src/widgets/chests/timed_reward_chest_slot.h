#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

class VirtualGoodDisplay;

/// The parts of one chest slot of the home screen, which drives them. One of the four states is shown at a time.
class TimedRewardChestSlot final : public Engine::Component {
public:
    ButtonRef Button;
    ObjectRef EmptySlotState;

    ObjectRef UnlockedState;
    ImageRef UnlockedStateChestImage;

    ObjectRef UnlockingInProgressState;
    LabelRef UnlockingInProgressStateTimeLabel;
    ImageRef UnlockingInProgressStateChestImage;
    Engine::Ref<VirtualGoodDisplay> UnlockingInProgressStateCostDisplay;

    ObjectRef LockedState;
    LabelRef LockedStateTimeLabel;
    ImageRef LockedStateChestImage;
    AnimatorRef LockedStateAnimator;

    ObjectRef LoadingIndicator;
    ObjectRef TapToOpenIndicator;

    void Describe(Engine::Fields& f) override;
};

}  // namespace Brimvale
