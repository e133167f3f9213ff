/*
 * Fills a popup that compares a car before and after a level change. ApplyCarLevelUpInfo shows the
 * car, then its level, its power and the upgrade gained, in that order. A previous level of 0 runs
 * through all of this as the mark of a new car, and the "before" half is then left blank. Closing
 * only deactivates the object, so the same popup can be filled again.
 */
#include "widgets/cars/vehicle_level_up_popup.h"

#include "foundation/scalar.h"
#include "race_view/audio/audio_event_system.h"
#include "services/level_up/car_level_up_manager.h"
#include "widgets/cars/car_info_entry.h"
#include "widgets/cars/car_lookup.h"
#include "widgets/common/image_workaround.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void VehicleLevelUpPopup::Describe(Engine::Fields& f) {
    CarPortrait::Describe(f);
    f("PopupTitleLabel", PopupTitleLabel);
    f("LevelChangeArrow", LevelChangeArrow);
    f("PrevLevelLabel", PrevLevelLabel);
    f("NextLevelLabel", NextLevelLabel);
    f("PrevLevelNumberLabel", PrevLevelNumberLabel);
    f("NextLevelNumberLabel", NextLevelNumberLabel);
    f("PowerChangeArrow", PowerChangeArrow);
    f("PrevPowerNumberLabel", PrevPowerNumberLabel);
    f("NextPowerNumberLabel", NextPowerNumberLabel);
    f("UpgradeContainer", UpgradeContainer);
    f("UpgradeDivider", UpgradeDivider);
    f("ImageForNonGadgetUpgrade", ImageForNonGadgetUpgrade);
    f("UpgradeIconContainer", UpgradeIconContainer);
    f("UpgradeIcon", UpgradeIcon);
    f("UpgradeTargetLabel", UpgradeTargetLabel);
    f("UpgradeStatLabel", UpgradeStatLabel);
    f("UpgradeStatValue", UpgradeStatValue);
    f.Operation("OnBackClicked", this, &VehicleLevelUpPopup::OnBackClicked);
}

// Tied to activation, so filling the popup makes no sound by itself.
void VehicleLevelUpPopup::OnEnable() {
    AudioEventSystem::Instance()->PlayCarLevelupSound();
}

void VehicleLevelUpPopup::ApplyCarLevelUpInfo(CarLevelUpManager& levelUpManager, const std::string& shortCode,
                                              int prevLevel, int newLevel) {
    // Must come first: SetCarUpgradeInfo reads the code back through CarShortCode to find the
    // gadget.
    ShowCar(shortCode);
    SetCarLevel(prevLevel, newLevel);
    const int rarity = CarLookup(shortCode).Rarity();
    // Both values carry the same fixed extra, so the difference comes from the levels alone. For
    // rarity 1, going from level 1 to 2 adds 7. A previous level of 0 gives power 0, which
    // SetCarPower takes as nothing to compare with.
    SetCarPower(CarInfoEntry::CalculatePowerLevel(shortCode, rarity, prevLevel),
                CarInfoEntry::CalculatePowerLevel(shortCode, rarity, newLevel));
    const LevelUpEntry* entry = levelUpManager.GetLevelUpEntryForLevel(shortCode, newLevel);
    // Only the first upgrade of the level is shown. No entry and an entry without upgrades are
    // treated alike, as null.
    SetCarUpgradeInfo(levelUpManager,
                      entry && !entry->TargetValuePairs.empty() ? &entry->TargetValuePairs.front() : nullptr);
}

void VehicleLevelUpPopup::SetCarLevel(int prevLevel, int newLevel) {
    // The "before" labels are blanked for a new car rather than left alone, since they may hold
    // text from an earlier use.
    const bool isNew = prevLevel == 0;
    SetText(PopupTitleLabel, isNew ? "New Ride" : "Level Up");
    SetShown(LevelChangeArrow, !isNew);
    SetText(PrevLevelLabel, isNew ? "" : "Level");
    SetText(PrevLevelNumberLabel, isNew ? "" : std::to_string(prevLevel));
    SetText(NextLevelLabel, "Level");
    SetText(NextLevelNumberLabel, std::to_string(newLevel));
}

void VehicleLevelUpPopup::SetCarPower(int prevPower, int newPower) {
    SetShown(PowerChangeArrow, prevPower != 0);
    SetText(PrevPowerNumberLabel, prevPower == 0 ? "" : std::to_string(prevPower));
    SetText(NextPowerNumberLabel, std::to_string(newPower));
}

void VehicleLevelUpPopup::SetCarUpgradeInfo(CarLevelUpManager& levelUpManager, const LevelUpValue* upgrade) {
    SetShown(UpgradeContainer, upgrade != nullptr);
    SetShown(UpgradeDivider, upgrade != nullptr);
    // The null test must stay in front, as the target is read through the pointer.
    SetShown(UpgradeIconContainer, upgrade && IsGadget(upgrade->Target));
    if (!upgrade) {
        // Clears the icon and texts of the previous level-up.
        ShowUpgrade(nullptr, "", "", "");
    } else if (IsGadget(upgrade->Target)) {
        // The two gadget targets map to item slots 0 and 1. If the slot turns out empty, the text
        // still says that something was unlocked, but without a name or icon.
        const auto gadget = CarLookup(CarShortCode()).GadgetIn(upgrade->Target == LevelUpTarget::Gadget1 ? 0 : 1);
        ShowUpgrade(gadget ? gadget->Icon : nullptr, gadget ? gadget->Name : "", "Unlocked!", "");
    } else {
        // The value is already in percent and loses its fraction: 7.9 is shown as "+7%".
        ShowUpgrade(ImageForNonGadgetUpgrade, levelUpManager.GetHumanReadableName(LevelUpTargetName(upgrade->Target)),
                    "Bonus", FormatBonus(Math::Util::TruncateToInt(upgrade->Value)));
    }
}

void VehicleLevelUpPopup::ShowUpgrade(SpritePtr icon, std::string_view target, std::string_view stat,
                                      std::string_view value) {
    Host2019ImageWorkaround::ChangeImage(UpgradeIcon, std::move(icon));
    SetText(UpgradeTargetLabel, target);
    SetText(UpgradeStatLabel, stat);
    SetText(UpgradeStatValue, value);
}

}  // namespace Brimvale
