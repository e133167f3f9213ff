/*
 * Fills the two kinds of card on which a chest's goods are shown: a car with the number of its
 * copies, or the picture of another good with its amount. The opening screen fills a card right
 * after creating it.
 */
#include "widgets/chests/reward_chest_items.h"

#include "widgets/common/ui.h"
#include "widgets/shop/shop_configuration.h"

namespace Brimvale {

void RewardChestCarInfo::Describe(Engine::Fields& f) {
    CarPortrait::Describe(f);
    f("AmountLabel", AmountLabel);
}

void RewardChestCarInfo::ApplyCarInfo(const std::string& shortCode, int amount) {
    ShowCar(shortCode);
    SetText(AmountLabel, std::to_string(amount));
}

void RewardChestCurrencyInfo::Describe(Engine::Fields& f) {
    f("CurrencyImage", CurrencyImage);
    f("AmountLabel", AmountLabel);
}

void RewardChestCurrencyInfo::ApplyCurrencyInfo(const std::string& shortCode, int amount) {
    SetPicture(CurrencyImage, ShopConfiguration::PictureOf(shortCode));
    SetText(AmountLabel, std::to_string(amount));
}

}  // namespace Brimvale
