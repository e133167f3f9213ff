#pragma once

#include "widgets/cars/car_level_portrait.h"

namespace Brimvale {

class CarLevelUpManager;

/// One car's card in the collection.
class CollectionCarInfo final : public CarLevelPortrait {
public:
    void ApplyCarInfo(std::shared_ptr<const GlobalGameConstants> gameConstants, CarLevelUpManager& manager,
                      const CarInfoEntry& entry);
    /// Opens the inspector, which is the root object "VehicleInspectorScreen".
    void OnInspectClicked();

    void Describe(Engine::Fields& f) override;

private:
    GroupRef Alpha;

    std::shared_ptr<const GlobalGameConstants> constants;
    CarLevelUpManager* levelUpManager = nullptr;
    CarInfoEntry carInfoEntry;
};

}  // namespace Brimvale
