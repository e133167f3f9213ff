#pragma once

#include <array>

#include "services/level_up/level_up_path.h"
#include "widgets/cars/car_level_portrait.h"

namespace Brimvale {

class CarLevelUpManager;
class CarSpecBar;

/// The car inspector: all there is to know about one car.
class VehicleLooksieDialog final : public CarLevelPortrait {
public:
    struct CarSpecEntry {
        std::string SpecName;
        int Value = 0;  ///< The number of filled blocks.
        Brimvale::LevelUpTarget LevelUpTarget = Brimvale::LevelUpTarget::None;
    };

    /// Reads the server's lines such as "Speed = 4". A malformed one is logged and skipped.
    static std::vector<CarSpecEntry> ParseBaselineSpecs(const GlobalGameConstants& constants,
                                                        const std::string& shortCode);

    void ApplyCarInfo(const GlobalGameConstants& constants, CarLevelUpManager& levelUpManager,
                      const CarInfoEntry& carEntry);
    void OnBackClicked();

    void Describe(Engine::Fields& f) override;

private:
    struct GadgetView {
        ImageRef Icon;
        LabelRef NameLabel;
        LabelRef InfoLabel;
        LabelRef InfoValue;

        void Describe(Engine::Fields& f);
    };

    void Update() override;
    void ShowGadget(size_t slot, CarLevelUpManager& levelUpManager, const CarInfoEntry& car);
    void ShowSpecs(const GlobalGameConstants& constants, CarLevelUpManager& levelUpManager, const CarInfoEntry& car);

    ImageRef CarImage2;
    GraphicRef CharacterImage;  ///< Enabled only for an owned car.
    LabelRef RarityTextLabel;
    LabelRef PowerValueLabel;
    LabelRef ShortDescLabel;
    LabelRef LongDescLabel;
    LabelRef LevelLabel2;
    LabelRef LevelNumberLabel2;
    ObjectRef NotOwnedOverlay;
    std::vector<Engine::Ref<CarSpecBar>> CarSpecsBars;
    std::array<GadgetView, 2> gadgets;

    bool carDescPending = false;  ///< The long description is in the catalogue, which may arrive later.
};

}  // namespace Brimvale
