/*
 * Keeps the carousel's index in step with the game's own car index: entering the screen copies it
 * in, stepping writes both, and the questions about the car on show look it up through that index.
 */
#include "menus/screens/vehicle_selection_screen_state.h"

#include "core/game.h"
#include "services/account/player_account_details.h"
#include "vehicle/tuning/car_configuration.h"

namespace Brimvale {

void VehicleSelectionScreenState::OnEnter() {
    SelectedVehicleIndex = Game.LocalPlayerCarConfigIndex;
}

const CarConfiguration& VehicleSelectionScreenState::SelectedVehicle() const {
    return *Game::AllCarConfigs.at(static_cast<std::size_t>(SelectedVehicleIndex));
}

bool VehicleSelectionScreenState::SelectedVehicleLocked() const {
    // A car that is not Unlockable never counts as locked, whatever the account holds.
    return SelectedVehicle().Unlockable && Account().VirtualGoods.AmountOrZero(SelectedVehicle().VehicleID) <= 0;
}

bool VehicleSelectionScreenState::HasUsedSelectedVehicle() const {
    const auto& useCounts = Account().VehicleUseCounts;
    const auto uses = useCounts.find(SelectedVehicle().VehicleID);
    return uses != useCounts.end() && uses->second > 0;
}

void VehicleSelectionScreenState::Step(int direction, const Mapping& mapping, const Mapping& reverseMapping) {
    const int count = static_cast<int>(Game::AllCarConfigs.size());
    if (count == 0) return;
    const int place = reverseMapping ? reverseMapping(SelectedVehicleIndex) : SelectedVehicleIndex;
    // Adding count keeps the sum from going negative, where % would give a negative place: with 5
    // cars, place 0 and direction -1 give 4.
    const int nextPlace = (place + count + direction) % count;
    Game.LocalPlayerCarConfigIndex = SelectedVehicleIndex = mapping ? mapping(nextPlace) : nextPlace;
}

}  // namespace Brimvale
