/*
 * Registers the parts of one chest slot by name and has no behaviour of its own. The parts fall
 * into a group for each state, plus the button and two indicators that belong to none. Each is
 * marked as required, so a slot has to supply the parts of all four states, not just the one on
 * show.
 */
#include "widgets/chests/timed_reward_chest_slot.h"

#include "widgets/common/ui.h"
#include "widgets/shop/virtual_good_display.h"

namespace Brimvale {

void TimedRewardChestSlot::Describe(Engine::Fields& f) {
    f.Required("Button", Button);
    f.Required("EmptySlotState", EmptySlotState);
    f.Required("UnlockedState", UnlockedState);
    f.Required("UnlockedStateChestImage", UnlockedStateChestImage);
    f.Required("UnlockingInProgressState", UnlockingInProgressState);
    f.Required("UnlockingInProgressStateTimeLabel", UnlockingInProgressStateTimeLabel);
    f.Required("UnlockingInProgressStateChestImage", UnlockingInProgressStateChestImage);
    f.Required("UnlockingInProgressStateCostDisplay", UnlockingInProgressStateCostDisplay);
    f.Required("LockedState", LockedState);
    f.Required("LockedStateTimeLabel", LockedStateTimeLabel);
    f.Required("LockedStateChestImage", LockedStateChestImage);
    f.Required("LockedStateAnimator", LockedStateAnimator);
    f.Required("LoadingIndicator", LoadingIndicator);
    f.Required("TapToOpenIndicator", TapToOpenIndicator);
}

}  // namespace Brimvale
