#pragma once

#include "widgets/cars/car_portrait.h"

namespace Brimvale {

class CarLevelUpManager;
struct LevelUpValue;

/// Celebrates a new car, or a car's new level. It is the root object "VehicleLevelUpPopup".
class VehicleLevelUpPopup final : public CarPortrait {
public:
    /// Fills the popup, for the caller to show. A previous level of 0 means that the car is new.
    void ApplyCarLevelUpInfo(CarLevelUpManager& levelUpManager, const std::string& shortCode, int prevLevel,
                             int newLevel);
    void OnBackClicked() { Object().SetActive(false); }

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override;
    void SetCarLevel(int prevLevel, int newLevel);
    void SetCarPower(int prevPower, int newPower);
    /// Null when the level gave nothing.
    void SetCarUpgradeInfo(CarLevelUpManager& levelUpManager, const LevelUpValue* upgrade);
    void ShowUpgrade(SpritePtr icon, std::string_view target, std::string_view stat, std::string_view value);

    LabelRef PopupTitleLabel;
    ObjectRef LevelChangeArrow;
    LabelRef PrevLevelLabel;
    LabelRef NextLevelLabel;
    LabelRef PrevLevelNumberLabel;
    LabelRef NextLevelNumberLabel;
    ObjectRef PowerChangeArrow;
    LabelRef PrevPowerNumberLabel;
    LabelRef NextPowerNumberLabel;
    ObjectRef UpgradeContainer;
    ObjectRef UpgradeDivider;
    SpritePtr ImageForNonGadgetUpgrade;
    ObjectRef UpgradeIconContainer;  ///< Shown for a gadget only.
    ImageRef UpgradeIcon;
    LabelRef UpgradeTargetLabel;
    LabelRef UpgradeStatLabel;
    LabelRef UpgradeStatValue;
};

}  // namespace Brimvale
