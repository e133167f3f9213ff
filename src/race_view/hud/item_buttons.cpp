/*
 * Ties the hub's buttons to the racer's items by slot number. The constructor hides the buttons of
 * empty slots and gives each other one a control that raises the hub's events with its slot. Text,
 * pictures and overlay are set at that time, while `UpdateItemCoolDownFill` has to be called
 * repeatedly to keep the fill and the animator current.
 */
#include "race_view/hud/item_buttons.h"

#include "items/item.h"
#include "menus/hub/menu_manager.h"
#include "race/battle_player.h"
#include "race_view/visual_configuration.h"
#include "widgets/common/touch_button.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

constexpr float kLockedAlpha = 0.25f;

// The filled share of a button: 4 of 10 seconds remaining give 0.6. An item with a `ReleaseCheck`
// counts as full even when locked, and one without a cooldown is full unless locked.
float Charge(const Item::Item& item, bool locked) {
    if (item.ReleaseCheck) return 1;
    if (locked) return 0;
    return item.CoolDownSecs > 0 ? 1 - item.CoolDownRemainingSecs / item.CoolDownSecs : 1;
}

}  // namespace

ItemButtons::ItemButtons(MenuManager& hub, const BattlePlayer& racer) : hub(hub), racer(racer) {
    for (int slot = 0; slot < std::ssize(hub.ItemButtons); ++slot) {
        // The size is tested first because the racer may have fewer items than there are buttons;
        // a null item counts as none.
        const bool hasItem = slot < std::ssize(racer.Items) && racer.Items[slot];
        SetShown(hub.ItemButtons[slot].RootObject, hasItem);
        if (!hasItem) continue;
        usedSlots.push_back(slot);
        AddControl(slot);
        ShowItem(slot);
    }
}

ItemButtons::~ItemButtons() {
    // The buttons belong to the hub and stay, so a control left on one would go on raising events
    // for this racer's slots.
    for (const auto& control : addedControls) Engine::DestroyImmediate(control.Get());
}

void ItemButtons::AddControl(int slot) {
    Engine::GameObject& root = *hub.ItemButtons[slot].RootObject;
    // The slot is copied, since the parameter is gone by the time of a press. The event is held by
    // reference and must outlive the control.
    const auto raises = [slot](Engine::Event<int>& event) { return [slot, &event] { event(slot); }; };
    // Only an item with a `ReleaseCheck` needs to hear of press and release separately; a click is
    // enough for the rest.
    if (racer.Items[slot]->ReleaseCheck) {
        auto& button = root.AddComponent<TouchButton>();
        button.TouchStart.Add(raises(hub.ItemButtonDown));
        button.TouchEnd.Add(raises(hub.ItemButtonUp));
        addedControls.emplace_back(&button);
    } else {
        auto& button = root.AddComponent<Engine::Ui::Button>();
        button.Clicked.Add(raises(hub.ItemButtonDown));
        addedControls.emplace_back(&button);
    }
}

void ItemButtons::ShowItem(int slot) const {
    const MenuManager::ItemButton& button = hub.ItemButtons[slot];
    const Item::ItemName name = racer.Items[slot]->Name;
    const auto* visual = VisualConfiguration::Instance()->TryGetVisual(name);
    SetText(button.Text, visual ? std::string_view(visual->DisplayName) : Item::ToString(name));
    SetShown(button.Icon, visual != nullptr);
    for (const ImageRef& icon : {button.Icon, button.Icon2}) SetPicture(icon, visual ? visual->Icon : nullptr);

    const bool locked = racer.IsItemLocked(slot);
    SetShown(button.LockedOverlay, locked);
    button.Alpha->Alpha = locked ? kLockedAlpha : 1;
}

void ItemButtons::UpdateItemCoolDownFill() const {
    for (const int slot : usedSlots) {
        const MenuManager::ItemButton& button = hub.ItemButtons[slot];
        const float charge = Charge(*racer.Items[slot], racer.IsItemLocked(slot));
        button.Fill->FillAmount = charge;
        if (auto* animator = button.RootObject->GetComponent<Engine::Animator>()) {
            // A full charge does not rule out a lock, as `Charge` shows, so the lock is asked for
            // again.
            animator->SetBool("IsReady", charge >= 1 && !racer.IsItemLocked(slot));
        }
    }
}

}  // namespace Brimvale
