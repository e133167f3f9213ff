/*
 * Merges the keyboard with the on-screen buttons into one control byte per tick, and turns item
 * keys into the flags that the item runner takes.
 */
#include "race/input/host_battle_input.h"

#include <array>

#include "engine/input/input.h"

namespace Brimvale {

using Engine::Key;

namespace {

// A key's index is its item slot.
constexpr std::array kItemUseKeys = {Key::C, Key::V, Key::B, Key::N, Key::M, Key::Comma};

}  // namespace

void HostBattleInput::Reset() {
    IBattleInput::Reset();
    // A key pressed in a menu or during the countdown must not count as a press in the first racing tick.
    Engine::Input::Current().ClearKeyEdges();
}

void HostBattleInput::Tick() {
    Engine::Input& keys = Engine::Input::Current();
    for (int slot = 0; slot < std::ssize(kItemUseKeys); ++slot) {
        if (keys.WentDown(kItemUseKeys[slot])) OnItemButtonDown(slot);
        if (keys.WentUp(kItemUseKeys[slot])) OnItemButtonUp(slot);
    }

    const bool boost = boostButtonDown || keys.IsHeld(Key::Up);
    const bool brake = brakeButtonDown || keys.IsHeld(Key::Space);
    const bool left = brakeButtonDrag == Drag::Left || keys.IsHeld(Key::Left);
    const bool right = brakeButtonDrag == Drag::Right || keys.IsHeld(Key::Right);
    const bool drift = (boost && brake) || keys.IsHeld(Key::Left) || keys.IsHeld(Key::Right);
    // Must follow the item loop, which reads the edges; left in place, they would count again in
    // the next tick.
    keys.ClearKeyEdges();

    SetDrift(drift);
    SetDriftLeft(drift && left);
    // Left wins when both sides are chosen.
    SetDriftRight(drift && right && !left);
    SetBoost(drift || boost);
    SetDecelerate(brake && !drift);
    // Reads the brake bit set just above, so the order matters. The car accelerates unless it
    // brakes without drifting.
    SetAccelerate(!Decelerate());
}

void HostBattleInput::SetBrakeButton(bool down) {
    brakeButtonDown = down;
    // Press and release both forget the drag, so a chosen side lasts for one hold at most.
    brakeButtonDrag = Drag::None;
}

void HostBattleInput::OnItemButtonDown(int slot) {
    if (HasSlot(slot)) ItemButtonDownFlags[slot] = true;
}

void HostBattleInput::OnItemButtonUp(int slot) {
    // The item runner takes release flags only for items with a release check, so others are not
    // raised.
    if (HasSlot(slot) && ReleaseCheckFlags[slot]) ItemButtonUpFlags[slot] = true;
}

}  // namespace Brimvale
