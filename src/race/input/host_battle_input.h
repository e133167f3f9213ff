#pragma once

#include "race/input/battle_input.h"

namespace Brimvale {

/// The local player's controls: the on-screen buttons, which call the operations below, and the keyboard.
///
/// Keys: Up is the throttle, Space the brake, Left and Right drift to that side, and C, V, B, N, M and comma use the
/// first six items. Braking with the throttle held drifts.
class HostBattleInput final : public IBattleInput {
public:
    void Reset() override;
    void Tick() override;

    void OnThrottleDown() { boostButtonDown = true; }
    void OnThrottleUp() { boostButtonDown = false; }
    void OnBoostDown() { OnThrottleDown(); }
    void OnBoostUp() { OnThrottleUp(); }

    void OnBrakeDown() { SetBrakeButton(true); }
    void OnBrakeUp() { SetBrakeButton(false); }
    /// A drag starts no drift; it only chooses the side of one.
    void OnBrakeDraggedLeft() { brakeButtonDrag = Drag::Left; }
    void OnBrakeDraggedRight() { brakeButtonDrag = Drag::Right; }

    /// A shift stays requested until `Reset`.
    void OnUpShiftButton() { SetUpShift(true); }
    void OnDownShiftButton() { SetDownShift(true); }

    /// A slot that the car does not have is ignored.
    void OnItemButtonDown(int slot);
    void OnItemButtonUp(int slot);

private:
    enum class Drag { None, Left, Right };

    void SetBrakeButton(bool down);
    bool HasSlot(int slot) const { return slot >= 0 && slot < std::ssize(ItemButtonDownFlags); }

    bool boostButtonDown = false;
    bool brakeButtonDown = false;
    Drag brakeButtonDrag = Drag::None;
};

}  // namespace Brimvale
