#pragma once

#include <vector>

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"

namespace Brimvale {

class VehicleSelectionScreenState;

/// The car carousel under both track lists, which enter and leave it with themselves. It remembers the last car on
/// show that could be raced.
class VisualVehicleSelectionScreenState final : public MenuView {
public:
    static constexpr const char* PreviouslyUsedVehiclePrefsKey = "previouslyUsedVehicle";

    explicit VisualVehicleSelectionScreenState(VehicleSelectionScreenState& selection);

    void OnEnter() override;

    bool CurrentVehicleLocked() const { return currentVehicleLocked; }
    /// Takes an index into Game::AllCarConfigs.
    static void ShowCarPicture(int carIndex);

private:
    void UpdateVehicleRepresentation();
    void SortVehicles();
    void ShowSelectedVehicle() const;

    VehicleSelectionScreenState& selection;
    std::vector<int> vehicleIndices;         ///< The car at each place of the carousel.
    std::vector<int> vehicleIndicesReverse;  ///< The place of each car.
    bool currentVehicleLocked = false;
    Engine::Subscriptions hubEvents;
};

}  // namespace Brimvale
