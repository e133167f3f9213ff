/*
 * Fills the part that car views share from a short code, and keeps that code for derived classes
 * to use later.
 */
#include "widgets/cars/car_portrait.h"

#include "widgets/cars/car_lookup.h"
#include "widgets/common/image_workaround.h"
#include "widgets/common/ui.h"
#include "widgets/shop/shop_configuration.h"

namespace Brimvale {

void CarPortrait::Describe(Engine::Fields& f) {
    f("CarImage", CarImage);
    f("NameLabel", NameLabel);
    f("RarityColorImage", RarityColorImage);
    f("RarityColorsChoices", RarityColorsChoices);
    f("RarityStars", RarityStars);
}

void CarPortrait::ShowCar(const std::string& shortCode) {
    carShortCode = shortCode;
    const CarLookup car(shortCode);
    Host2019ImageWorkaround::ChangeImage(CarImage, ShopConfiguration::PictureOf(shortCode));
    SetText(NameLabel, car.Name());

    // Clamped before the cast, since a negative rarity would become a huge size_t and light all
    // the stars.
    const auto rarity = static_cast<size_t>(std::max(car.Rarity(), 0));
    if (RarityColorImage && !RarityColorsChoices.empty()) {
        // A rarity past the end takes the last colour: with 4 colours, rarity 6 uses index 3.
        RarityColorImage->Tint = RarityColorsChoices[std::min(rarity, RarityColorsChoices.size() - 1)];
    }
    for (size_t star = 0; star < RarityStars.size(); ++star) SetShown(RarityStars[star], star < rarity);
}

}  // namespace Brimvale
