#pragma once

#include <map>
#include <optional>

#include "services/account/virtual_goods.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class RealMoneyDisplay;
class VirtualGoodDisplay;

/// A row of goods: a reward, a cost against what the player holds, or a store price. It works while hidden too.
class VirtualGoodsDisplay final : public Engine::Component {
public:
    using GoodRef = Engine::Ref<VirtualGoodDisplay>;

    /// A good with a look and a place in the row of its own.
    struct DisplayEntry {
        std::string ShortCode;
        GoodRef Template;  ///< Unset hides the good.

        void Describe(Engine::Fields& f);
    };

    /// Without `requiredGoods` it shows the positive amounts of `virtualGoods`; with them, what is required and how
    /// much of that is held. Either may be null. The row is only rebuilt when something has changed.
    void SetAmount(const VirtualGoods* virtualGoods, const VirtualGoods* requiredGoods);
    void SetAmount(const VirtualGoods& virtualGoods) { SetAmount(&virtualGoods, nullptr); }
    /// The price stays until `SetAmount` is given some goods.
    void SetRealMoneyPriceString(std::string_view localizedRealMoneyPriceText);
    /// Does nothing for a good that is not shown.
    void UpdateAmount(std::string_view virtualGoodShortCode, int amount);

    void Describe(Engine::Fields& f) override;

private:
    struct Amounts {
        VirtualGoods Held;
        std::optional<VirtualGoods> Required;

        bool operator==(const Amounts&) const = default;
    };
    struct ShownGood {
        std::string ShortCode;
        GoodRef Display;  ///< Unset for a hidden good.
    };

    void OnEnable() override { lastAmounts.reset(); }
    Engine::GameObject* Root() const { return root ? root.Get() : &Object(); }
    void Rebuild(const Amounts& amounts);
    /// Does nothing when the good is already in the row.
    void Add(const std::string& shortCode, const GoodRef& displayTemplate, int amount, int requiredAmount);
    VirtualGoodDisplay& InstantiateDisplay(const std::string& shortCode, const VirtualGoodDisplay& displayTemplate);
    void ReturnDisplaysToPools();

    ObjectRef root;
    std::vector<DisplayEntry> entries;
    GoodRef defaultTemplate;
    GoodRef emptyTemplate;  ///< Shown when nothing else is.
    Engine::Ref<RealMoneyDisplay> realMoneyTemplate;

    std::vector<ShownGood> currentDisplay;
    std::map<std::pair<std::string, const VirtualGoodDisplay*>, GoodRef> displayPools;  ///< By code and template.
    Engine::Ref<RealMoneyDisplay> currentRealMoneyDisplay;
    std::optional<Amounts> lastAmounts;
};

}  // namespace Brimvale
