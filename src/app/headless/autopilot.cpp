/*
 * Writes the local racer's controls whenever the race ticks its local input, either as a fixed
 * throttle with boost or from a computer driver.
 */
#include "app/headless/autopilot.h"

#include "items/item.h"
#include "race/battle_player.h"
#include "race/battle_state.h"

namespace Brimvale {

Autopilot::Autopilot(BattleState& race, Style style) : race(race) {
    // The driver is built for one race, so it goes with it, and the next race's first input tick
    // makes another.
    subscriptions += race.PreExit.Subscribe([this] { driver.reset(); });
    subscriptions += race.LocalInputTicked.Subscribe([this, style](IBattleInput& input) {
        if (style == Style::Computer) return DriveLikeAComputer(input);
        input.Current = IBattleInput::AccelerateBit | IBattleInput::BoostBit;
    });
}

void Autopilot::DriveLikeAComputer(IBattleInput& input) {
    const Item::ItemSet& items = race.LocalPlayer().Items;
    if (!driver) {
        driver.emplace(race, BattleState::LocalPlayerIndex, AIBattleInput::AIConfiguration::Optimal(),
                       static_cast<int>(items.size()));
    }
    driver->Tick();
    input.Current = driver->Current;
    input.ApplyAIHintIfAvailable(driver->UseOfDriftHintDisallowed);
    // Copied back after the hint, so that the driver holds the controls that the car was really
    // given.
    driver->Current = input.Current;

    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const Item::Item* item = items[slot].get();
        if (item && !item->ReleaseCheck && !item->IsActive && item->IsCharged())
            input.ItemButtonDownFlags.at(slot) = true;
    }
}

}  // namespace Brimvale
