/*
 * Puts the cars into carousel order, shows the selected one on the hub and remembers it for the
 * next visit if it is usable. Entry and the hub's events all end in UpdateVehicleRepresentation,
 * which sorts, reads the lock state and draws, in that order. Car indices point into
 * Game::AllCarConfigs, places count along the carousel, and two vectors translate between them.
 */
#include "menus/presentation/visual_vehicle_selection_screen_state.h"

#include <limits>
#include <numeric>

#include "core/game.h"
#include "core/startup/game_configuration.h"
#include "engine/base/settings.h"
#include "menus/hub/menu_manager.h"
#include "menus/screens/vehicle_selection_screen_state.h"
#include "services/account/player_account_details.h"
#include "vehicle/tuning/car_configuration.h"
#include "widgets/common/ui.h"
#include "widgets/shop/shop_configuration.h"

namespace Brimvale {
namespace {

struct CarouselTints {
    Engine::Color Pictures;
    Engine::Color Texts;
    Engine::Color Difficulty;
};
const CarouselTints kUsableTints{{1, 1, 1, 1}, {1, 1, 1, 1}, {0.13f, 0.13f, 0.13f, 1}};
const CarouselTints kLockedTints{{0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 0.5f}, {0, 0, 0, 0.5f}};

void Tint(Engine::Ui::Graphic* graphic, Engine::Color color) {
    if (graphic) graphic->Tint = color;
}

/// Usable cars come first, each group in the shop's order. A car that the shop does not list ends its group.
std::pair<bool, int> CarouselRank(const CarConfiguration& car, const VirtualGoods& owned) {
    // Pairs compare their first half first, and false sorts before true: a usable car with ordinal
    // 7 gives {false, 7} and comes before a locked one with ordinal 2, {true, 2}. A car that is
    // not Unlockable counts as usable without being owned.
    const VirtualGoodExtraData* listing = ShopConfiguration::Instance()->GetExtraFields(car.VehicleID);
    return {car.Unlockable && owned.AmountOrZero(car.VehicleID) <= 0,
            listing ? listing->Ordinal : std::numeric_limits<int>::max()};
}

}  // namespace

VisualVehicleSelectionScreenState::VisualVehicleSelectionScreenState(VehicleSelectionScreenState& selection)
    : MenuView(selection.Game), selection(selection) {
    // Both read the vectors when called, so they follow the latest sort. at() throws for a place
    // or car out of range, and before the first sort the vectors are empty.
    const auto carAt = [this](int place) { return vehicleIndices.at(place); };
    const auto placeOf = [this](int car) { return vehicleIndicesReverse.at(car); };
    hubEvents += Hub().PreviousVehicle.Subscribe([this, carAt, placeOf] {
        this->selection.PrevVehicleAction(carAt, placeOf);
        UpdateVehicleRepresentation();
    });
    hubEvents += Hub().NextVehicle.Subscribe([this, carAt, placeOf] {
        this->selection.NextVehicleAction(carAt, placeOf);
        UpdateVehicleRepresentation();
    });
    hubEvents += Hub().MainmenuLoaded.Subscribe([this] { UpdateVehicleRepresentation(); });
}

void VisualVehicleSelectionScreenState::OnEnter() {
    const int stored = Engine::Settings::Shared().GetInt(PreviouslyUsedVehiclePrefsKey);
    // The stored index may not fit the present car list. With five cars, 4 is kept, but 5 or -1
    // falls back to car 0.
    const bool exists = stored >= 0 && stored < std::ssize(Game::AllCarConfigs);
    selection.SelectedVehicleIndex = Game.LocalPlayerCarConfigIndex = exists ? stored : 0;
    UpdateVehicleRepresentation();
}

void VisualVehicleSelectionScreenState::ShowCarPicture(int carIndex) {
    const auto& pictures = GameConfiguration::Instance()->CarSprites();
    if (carIndex >= 0 && carIndex < std::ssize(pictures)) Hub().ChangeCarModelImage(pictures[carIndex]);
}

void VisualVehicleSelectionScreenState::UpdateVehicleRepresentation() {
    // The order depends on what the player owns, which may have changed since the last sort.
    SortVehicles();
    currentVehicleLocked = selection.SelectedVehicleLocked();
    ShowSelectedVehicle();
    // A locked car is not stored, so browsing past one keeps the last usable choice for the next
    // OnEnter.
    if (!currentVehicleLocked) {
        Engine::Settings::Shared().SetInt(PreviouslyUsedVehiclePrefsKey, Game.LocalPlayerCarConfigIndex);
    }
}

void VisualVehicleSelectionScreenState::SortVehicles() {
    vehicleIndices.resize(Game::AllCarConfigs.size());
    std::iota(vehicleIndices.begin(), vehicleIndices.end(), 0);
    std::ranges::stable_sort(vehicleIndices, {}, [this](int car) {
        return CarouselRank(*Game::AllCarConfigs[car], Account().VirtualGoods);
    });

    vehicleIndicesReverse.resize(vehicleIndices.size());
    // Inverts the order: vehicleIndices {2, 0, 1} gives vehicleIndicesReverse {1, 2, 0}, since car
    // 2 holds place 0. Each car occurs exactly once, so no entry is left out.
    for (int place = 0; const int car : vehicleIndices) vehicleIndicesReverse[car] = place++;
}

void VisualVehicleSelectionScreenState::ShowSelectedVehicle() const {
    MenuManager& hub = Hub();
    const CarConfiguration& car = selection.SelectedVehicle();
    ShowCarPicture(selection.SelectedVehicleIndex);
    SetText(hub.CarName, car.VehicleName);
    SetText(hub.CarDescription, car.VehicleDescription);
    SetText(hub.CarDifficulty, car.VehicleDifficulty);
    hub.SetVehicleRarity(car.VehicleRarity);
    hub.SetVehicleIsLocked(currentVehicleLocked);
    SetShown(hub.CarLockedObject, currentVehicleLocked);
    SetShown(hub.NewVehicleHighlightObject, !currentVehicleLocked && !selection.HasUsedSelectedVehicle());

    const CarouselTints& tints = currentVehicleLocked ? kLockedTints : kUsableTints;
    Tint(hub.CarModelImage, tints.Pictures);
    Tint(hub.CarDifficultyWrapper, tints.Pictures);
    Tint(hub.CarName, tints.Texts);
    Tint(hub.CarDescription, tints.Texts);
    Tint(hub.CarDifficulty, tints.Difficulty);
}

}  // namespace Brimvale
