#pragma once

#include <memory>
#include <vector>

#include "menus/hub/race_hud_references.h"

namespace Brimvale {

class BattlePlayer;
class MenuManager;

/// Makes the hub's item buttons show and use one racer's items, for as long as it lives.
/// An item beyond the last button has none.
class ItemButtons {
public:
    ItemButtons(MenuManager& hub, const BattlePlayer& racer);
    ~ItemButtons();
    ItemButtons(const ItemButtons&) = delete;
    ItemButtons& operator=(const ItemButtons&) = delete;

    void UpdateItemCoolDownFill() const;

private:
    void AddControl(int slot);
    void ShowItem(int slot) const;

    MenuManager& hub;
    const BattlePlayer& racer;
    std::vector<int> usedSlots;
    std::vector<Engine::Ref<Engine::Component>> addedControls;
};

}  // namespace Brimvale
