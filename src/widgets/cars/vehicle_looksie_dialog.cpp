/*
 * Fills the full-screen view of one car, owned or not. ApplyCarInfo sets the pictures, labels,
 * gadgets and spec bars at once from the entry, the constants and the level-up manager. The long
 * description comes from the shop's goods, which may not be loaded yet, so it is left pending and
 * Update fills it in when they are. None of the arguments are kept: Update works from the short
 * code stored by ShowCar.
 */
#include "widgets/cars/vehicle_looksie_dialog.h"

#include "core/global_game_constants.h"
#include "core/util/format.h"
#include "core/util/text.h"
#include "foundation/scalar.h"
#include "race_view/audio/audio_event_system.h"
#include "services/config/cloud_configuration.h"
#include "services/level_up/car_level_up_manager.h"
#include "widgets/cars/car_lookup.h"
#include "widgets/cars/car_spec_bar.h"
#include "widgets/common/image_workaround.h"
#include "widgets/common/ui.h"
#include "widgets/shop/shop_configuration.h"

namespace Brimvale {
namespace {

// The highest level that UnlockLevel tries; a gadget unlocked above it would not be found.
constexpr int kTopLevel = 10;

/// In whole percent. A gadget's switch has none.
int ShownBonus(CarLevelUpManager& manager, const CarInfoEntry& car, LevelUpTarget target) {
    if (IsGadget(target)) return 0;
    return Math::Util::TruncateToInt(manager.CalculateShownBonusPercentageForCar(car.ShortCode, car.Level, target));
}

/// 0 when no level unlocks it.
int UnlockLevel(CarLevelUpManager& manager, const std::string& shortCode, LevelUpTarget gadget) {
    // Goes upwards from 1, so the result is the lowest level at which the gadget is enabled.
    for (int level = 1; level <= kTopLevel; ++level) {
        if (manager.IsEnabledForCar(shortCode, level, gadget)) return level;
    }
    return 0;
}

}  // namespace

void VehicleLooksieDialog::GadgetView::Describe(Engine::Fields& f) {
    f("Icon", Icon);
    f("NameLabel", NameLabel);
    f("InfoLabel", InfoLabel);
    f("InfoValue", InfoValue);
}

void VehicleLooksieDialog::Describe(Engine::Fields& f) {
    // Registers the fields of the base classes too, among them the progress bar that
    // ShowCarAndLevel needs.
    CarLevelPortrait::Describe(f);
    f("CarImage2", CarImage2);
    f("CharacterImage", CharacterImage);
    f("RarityTextLabel", RarityTextLabel);
    f("PowerValueLabel", PowerValueLabel);
    f("ShortDescLabel", ShortDescLabel);
    f("LongDescLabel", LongDescLabel);
    f("LevelLabel2", LevelLabel2);
    f("LevelNumberLabel2", LevelNumberLabel2);
    f("NotOwnedOverlay", NotOwnedOverlay);
    f("CarSpecsBars", CarSpecsBars);
    f("Gadget1", gadgets[0]);
    f("Gadget2", gadgets[1]);
    f.Operation("OnBackClicked", this, &VehicleLooksieDialog::OnBackClicked);
}

void VehicleLooksieDialog::ApplyCarInfo(const GlobalGameConstants& constants, CarLevelUpManager& levelUpManager,
                                        const CarInfoEntry& carEntry) {
    const CarLookup car(carEntry.ShortCode);
    ShowCarAndLevel(carEntry);
    Host2019ImageWorkaround::ChangeImage(CarImage2, ShopConfiguration::PictureOf(carEntry.ShortCode));
    // An unknown car has rarity 0 and so gets the first name. A negative rarity turns into a huge
    // index, which the bounds test below rejects, leaving the label blank.
    const auto rarity = static_cast<size_t>(car.Rarity());
    SetText(RarityTextLabel, rarity < constants.RarityNames.size() ? constants.RarityNames[rarity] : "");

    for (size_t slot = 0; slot < gadgets.size(); ++slot) ShowGadget(slot, levelUpManager, carEntry);
    ShowSpecs(constants, levelUpManager, carEntry);

    const bool owned = carEntry.Level != 0;
    ShowLevel(carEntry.Level, LevelLabel2, LevelNumberLabel2);
    SetShown(NotOwnedOverlay, !owned);
    if (CharacterImage) CharacterImage->SetEnabled(owned);
    // Power is 0 for a car at level 0, which is shown as a dash.
    SetText(PowerValueLabel, carEntry.PowerValue == 0 ? "-" : std::to_string(carEntry.PowerValue));
    SetText(ShortDescLabel, car.Description());
    // Blanked at once so that the text of the car shown before does not linger while the goods are
    // loading.
    SetText(LongDescLabel, "");
    carDescPending = true;
}

// There are three outcomes. An unlocked gadget shows its bonus if it has one, a locked one shows
// the level that unlocks it, and an empty slot blanks the whole view.
void VehicleLooksieDialog::ShowGadget(size_t slot, CarLevelUpManager& levelUpManager, const CarInfoEntry& car) {
    const auto gadget = CarLookup(car.ShortCode).GadgetIn(slot);
    const LevelUpTarget gadgetSwitch = slot == 0 ? LevelUpTarget::Gadget1 : LevelUpTarget::Gadget2;
    std::string info;
    std::string value;
    if (gadget && levelUpManager.IsEnabledForCar(car.ShortCode, car.Level, gadgetSwitch)) {
        // The bonus shown depends on the kind of gadget: the wheelie toggle is rated by
        // acceleration, the others by recharge rate.
        const LevelUpTarget target = gadget->Kind == Item::ItemName::ToggleWheelie ? LevelUpTarget::WheelieAcceleration
                                                                                   : LevelUpTarget::GadgetRechargeRate;
        // Tested after truncation, so a bonus below one percent leaves both texts blank instead of
        // showing "+0%".
        if (const int bonus = ShownBonus(levelUpManager, car, target); bonus != 0) {
            info = levelUpManager.GetHumanReadableName(LevelUpTargetName(target));
            value = FormatBonus(bonus);
        }
    } else if (gadget) {
        info = "LOCKED, unlocks at level";
        value = std::to_string(UnlockLevel(levelUpManager, car.ShortCode, gadgetSwitch));
    }

    GadgetView& view = gadgets[slot];
    Host2019ImageWorkaround::ChangeImage(view.Icon, gadget ? gadget->Icon : nullptr);
    SetText(view.NameLabel, gadget ? gadget->Name : "");
    SetText(view.InfoLabel, info);
    SetText(view.InfoValue, value);
}

// Reads lines such as "Grip=7" into a name, a whole number and the level-up target of that name. A
// malformed line is logged and skipped, and the rest are still used. The result owns its strings,
// so it does not depend on the constants afterwards.
std::vector<VehicleLooksieDialog::CarSpecEntry> VehicleLooksieDialog::ParseBaselineSpecs(
    const GlobalGameConstants& constants, const std::string& shortCode) {
    if (!constants.GlobalConfiguration) return {};
    const auto& cars = constants.GlobalConfiguration->CarBackendConfigurations;
    const auto car = std::ranges::find(cars, shortCode, &CarBackendConfiguration::ShortCode);
    // A car without a backend configuration has no specs, which makes ShowSpecs hide all the bars.
    if (car == cars.end()) return {};

    std::vector<CarSpecEntry> specs;
    for (const std::string& line : car->BaselineSpecs) {
        const auto parts = Text::Split(line, '=');
        if (parts.size() != 2) {
            Engine::Log::Error(Format("Car backend configuration has invalid BaselineSpecs string \"{0}\" for car {1}.",
                                      line, shortCode));
        } else if (const auto value = Text::Parse<int>(parts[1])) {
            const std::string_view name = Text::Trim(parts[0]);
            // The target is parsed from the same name that labels the bar, and ShowSpecs uses it
            // to ask for the matching bonus.
            specs.push_back({std::string(name), *value, CarLevelUpManager::ParseTargetEnum(name)});
        } else {
            Engine::Log::Error(
                Format("Car backend configuration has invalid BaselineSpecs value \"{0}\" for car {1}, expected "
                       "integer number.",
                       Text::Trim(parts[1]), shortCode));
        }
    }
    return specs;
}

void VehicleLooksieDialog::ShowSpecs(const GlobalGameConstants& constants, CarLevelUpManager& levelUpManager,
                                     const CarInfoEntry& car) {
    const std::vector<CarSpecEntry> specs = ParseBaselineSpecs(constants, car.ShortCode);
    // Rows follow the order of the configuration. With 5 bars and 3 specs the last two bars are
    // hidden; specs beyond the number of bars are not shown.
    for (size_t row = 0; row < CarSpecsBars.size(); ++row) {
        SetShown(CarSpecsBars[row], row < specs.size());
        if (row >= specs.size()) continue;
        // A car that is not owned shows its baseline alone.
        const int bonus = car.Level > 0 ? ShownBonus(levelUpManager, car, specs[row].LevelUpTarget) : 0;
        CarSpecsBars[row]->ApplyValue(constants, specs[row].SpecName, specs[row].Value, bonus);
    }
}

void VehicleLooksieDialog::Update() {
    // Comes before the early returns, or the progress bar would stay empty whenever no description
    // is pending.
    CarLevelPortrait::Update();
    if (!carDescPending) return;
    const auto& goods = ShopConfiguration::Instance()->LoadedVirtualGoods;
    // The flag stays set, so the next Update tries again.
    if (!goods) return;
    // Cleared before the search, so a car that the shop does not list is looked for once and not
    // on every update.
    carDescPending = false;
    // Uses the code of the car shown now; if another was applied during the wait, its description
    // is the one found.
    const auto good = std::ranges::find(*goods, CarShortCode(), &VirtualGood::shortCode);
    SetText(LongDescLabel, good == goods->end() ? "" : (*good)->description);
}

void VehicleLooksieDialog::OnBackClicked() {
    Object().SetActive(false);
    AudioEventSystem::Instance()->PlayBackButtonSound();
}

}  // namespace Brimvale
