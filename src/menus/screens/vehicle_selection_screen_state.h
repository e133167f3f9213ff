#pragma once

#include <functional>

#include "menus/flow/menu_state.h"

namespace Brimvale {

struct CarConfiguration;

/// The car carousel that both track lists show. The car on show is the one that will be raced.
class VehicleSelectionScreenState final : public MenuState {
public:
    /// Between indexes into Game::AllCarConfigs and places in the displayed order. Empty means they are the same.
    using Mapping = std::function<int(int)>;

    using MenuState::MenuState;

    void OnEnter() override;

    const CarConfiguration& SelectedVehicle() const;
    bool SelectedVehicleLocked() const;
    bool HasUsedSelectedVehicle() const;

    // `mapping` takes a place to an index, and `reverseMapping` an index to a place. Both ends wrap round.
    void PrevVehicleAction(const Mapping& mapping = {}, const Mapping& reverseMapping = {}) {
        Step(-1, mapping, reverseMapping);
    }
    void NextVehicleAction(const Mapping& mapping = {}, const Mapping& reverseMapping = {}) {
        Step(1, mapping, reverseMapping);
    }

    int SelectedVehicleIndex = 0;  ///< Into Game::AllCarConfigs.

private:
    void Step(int direction, const Mapping& mapping, const Mapping& reverseMapping);
};

}  // namespace Brimvale
