#include "race/input/host_battle_input.h"

namespace Brimvale {

void HostBattleInput::Tick() {
    const bool boost = boostButtonDown;
    const bool brake = brakeButtonDown;
    const bool left = brakeButtonDrag == Drag::Left;
    const bool right = brakeButtonDrag == Drag::Right;
    const bool drift = boost && brake;

    SetDrift(drift);
    SetDriftLeft(drift && left);
    SetDriftRight(drift && right && !left);
    SetBoost(drift || boost);
    SetDecelerate(brake && !drift);
    SetAccelerate(!Decelerate());
}

void HostBattleInput::SetBrakeButton(bool down) {
    brakeButtonDown = down;
    brakeButtonDrag = Drag::None;
}

void HostBattleInput::OnItemButtonDown(int slot) {
    if (HasSlot(slot)) ItemButtonDownFlags[slot] = true;
}

void HostBattleInput::OnItemButtonUp(int slot) {
    if (HasSlot(slot) && ReleaseCheckFlags[slot]) ItemButtonUpFlags[slot] = true;
}

}  // namespace Brimvale
