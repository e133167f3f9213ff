/*
 * Fills a row with displays of goods, or with one price in real money. SetAmount copies both bags,
 * compares them with the last ones and rebuilds the row only on a difference. Rebuild chooses the
 * goods and their order, and Add puts each code into the row once. Displays of goods are hidden
 * and pooled for reuse, while the price display is destroyed when goods replace it. OnEnable
 * forgets the last amounts, so the next SetAmount rebuilds in any case.
 */
#include "widgets/shop/virtual_goods_display.h"

#include "widgets/common/ui.h"
#include "widgets/shop/shop_configuration.h"
#include "widgets/shop/virtual_good_display.h"

namespace Brimvale {

void VirtualGoodsDisplay::DisplayEntry::Describe(Engine::Fields& f) {
    f.Required("ShortCode", ShortCode);
    f("Template", Template);
}

void VirtualGoodsDisplay::Describe(Engine::Fields& f) {
    f("root", root);
    f("entries", entries);
    f("defaultTemplate", defaultTemplate);
    f("emptyTemplate", emptyTemplate);
    f("realMoneyTemplate", realMoneyTemplate);
}

void VirtualGoodsDisplay::SetAmount(const VirtualGoods* virtualGoods, const VirtualGoods* requiredGoods) {
    Amounts amounts;
    if (virtualGoods) amounts.Held = *virtualGoods;
    if (requiredGoods) amounts.Required = *requiredGoods;
    // With no goods at all, a missing required bag and an empty one show the same.
    if (amounts.Held.Count() == 0 && amounts.Required == VirtualGoods()) amounts.Required.reset();
    // Stores the new amounts and compares the old ones in one step. An empty lastAmounts equals no
    // amounts, so it leads to a rebuild.
    if (std::exchange(lastAmounts, amounts) == amounts) return;

    ReturnDisplaysToPools();
    Engine::Destroy(currentRealMoneyDisplay ? &currentRealMoneyDisplay->Object() : nullptr);
    currentRealMoneyDisplay = nullptr;
    Rebuild(amounts);
}

void VirtualGoodsDisplay::Rebuild(const Amounts& amounts) {
    const auto addIfDue = [&](const std::string& shortCode, const GoodRef& displayTemplate) {
        const int held = amounts.Held.AmountOrZero(shortCode);
        const int required = amounts.Required ? amounts.Required->AmountOrZero(shortCode) : 0;
        // Once there is a required bag, it alone decides. Of 3 gems held and 5 coins required,
        // only the coins are due, shown as 0 of 5.
        if ((amounts.Required ? required : held) >= 1) Add(shortCode, displayTemplate, held, required);
    };

    // The designer's entries come first and in their own order. The default template then serves
    // only codes that have no place yet.
    for (const DisplayEntry& entry : entries) addIfDue(entry.ShortCode, entry.Template);
    if (defaultTemplate) {
        for (const auto& held : amounts.Held) addIfDue(held.first, defaultTemplate);
        // Adds required goods that the player does not hold. Those already in the row keep their
        // held amount, as Add ignores a repeated code.
        for (const auto& [shortCode, required] : amounts.Required.value_or(VirtualGoods())) {
            Add(shortCode, defaultTemplate, 0, required);
        }
    }
    // Hidden goods have no display, so a row made up of them alone also counts as empty.
    if (std::ranges::none_of(currentDisplay, &ShownGood::Display)) Add("", emptyTemplate, 0, 0);
}

void VirtualGoodsDisplay::Add(const std::string& shortCode, const GoodRef& displayTemplate, int amount,
                              int requiredAmount) {
    if (std::ranges::find(currentDisplay, shortCode, &ShownGood::ShortCode) != currentDisplay.end()) return;
    // Recorded before the template is checked, so that a hidden good keeps its code occupied and
    // the default template cannot bring it back.
    currentDisplay.push_back({shortCode, nullptr});
    if (!displayTemplate) return;

    VirtualGoodDisplay& display = InstantiateDisplay(shortCode, *displayTemplate);
    currentDisplay.back().Display = &display;
    if (SpritePtr picture = ShopConfiguration::PictureOf(shortCode)) display.SetImage(std::move(picture));
    display.SetAmount(amount);
    display.SetRequiredAmount(requiredAmount);
}

VirtualGoodDisplay& VirtualGoodsDisplay::InstantiateDisplay(const std::string& shortCode,
                                                            const VirtualGoodDisplay& displayTemplate) {
    // With the template as part of the key, a good that changes its template gets a new instance
    // instead of one with the wrong look.
    GoodRef& pooled = displayPools[{shortCode, &displayTemplate}];
    if (!pooled) pooled = &Engine::Instantiate(displayTemplate, Root());
    // A pooled display still has its old position, so it is moved to the end to make the row
    // follow the order of the Add calls.
    pooled->Object().SetAsLastSibling();
    SetShown(pooled, true);
    return *pooled;
}

void VirtualGoodsDisplay::ReturnDisplaysToPools() {
    for (const ShownGood& good : currentDisplay) SetShown(good.Display, false);
    currentDisplay.clear();
}

void VirtualGoodsDisplay::SetRealMoneyPriceString(std::string_view localizedRealMoneyPriceText) {
    ReturnDisplaysToPools();
    // Counts as a row without goods, so a SetAmount with empty bags finds no change and leaves the
    // price in place, unless OnEnable has run since.
    lastAmounts = Amounts();
    if (!currentRealMoneyDisplay) currentRealMoneyDisplay = &Engine::Instantiate(*realMoneyTemplate, Root());
    SetShown(currentRealMoneyDisplay, true);
    currentRealMoneyDisplay->SetRequiredRealMoneyAmountLocalized(localizedRealMoneyPriceText);
}

void VirtualGoodsDisplay::UpdateAmount(std::string_view virtualGoodShortCode, int amount) {
    const auto good = std::ranges::find(currentDisplay, virtualGoodShortCode, &ShownGood::ShortCode);
    // A hidden good is found but has no display to update.
    if (good != currentDisplay.end() && good->Display) good->Display->SetAmount(amount);
}

}  // namespace Brimvale
