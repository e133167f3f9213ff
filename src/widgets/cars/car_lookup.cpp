/*
 * Looks a car up once by its code and answers from the kept pointer, with a fallback in each
 * getter for a car that was not found.
 */
#include "widgets/cars/car_lookup.h"

#include "core/startup/game_configuration.h"
#include "core/util/format.h"
#include "race_view/visual_configuration.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale {

// The configuration is borrowed, so it must outlive this object.
CarLookup::CarLookup(const std::string& shortCode)
    : car(GameConfiguration::Instance()->FindCarConfiguration(shortCode)) {}

int CarLookup::Rarity() const {
    return car ? car->Tuning.VehicleRarity : 0;
}

std::string CarLookup::Name() const {
    return car ? car->Tuning.VehicleName : "";
}

std::string CarLookup::Description() const {
    return car ? car->Tuning.VehicleDescription : "";
}

std::optional<CarLookup::Gadget> CarLookup::GadgetIn(size_t slot) const {
    const auto index = static_cast<int>(slot);
    // The order matters: the index is checked before the element is read.
    if (!car || index >= car->ItemConfigList.Size() || !car->ItemConfigList[index]) return std::nullopt;
    const Item::ItemName kind = car->ItemConfigList[index]->Name();
    const auto* visual = VisualConfiguration::Instance()->TryGetVisual(kind);
    // A gadget without a visual is still returned, named after its enum value and without an icon.
    return visual ? Gadget{kind, visual->DisplayName, visual->Icon}
                  : Gadget{kind, std::string(Engine::EnumName(kind)), nullptr};
}

std::string FormatBonus(int percentage) {
    return Format(percentage < 0 ? "{0}%" : "+{0}%", percentage);
}

}  // namespace Brimvale
