/*
 * Connects the throttle, boost, brake, shift, item and reset events of the on-screen controls to
 * methods of `HostBattleInput`, and gathers the subscriptions in one object, so that dropping it
 * cuts them all together.
 */
#include "race_view/hud/race_controls.h"

#include "menus/hub/menu_events.h"
#include "race/input/host_battle_input.h"

namespace Brimvale {

Engine::Subscriptions BindRaceControls(MenuEvents& controls, HostBattleInput& input) {
    Engine::Subscriptions bindings;
    // An event and its method must agree exactly in their argument types, as both deduce `Args`.
    // The handler keeps a reference to `input`, which must therefore outlive the returned
    // subscriptions.
    const auto bind = [&]<class... Args>(Engine::Event<Args...>& event, void (HostBattleInput::*operation)(Args...)) {
        bindings += event.Subscribe([&input, operation](Args... arguments) { (input.*operation)(arguments...); });
    };
    bind(controls.ThrottleDown, &HostBattleInput::OnThrottleDown);
    bind(controls.ThrottleUp, &HostBattleInput::OnThrottleUp);
    bind(controls.BoostDown, &HostBattleInput::OnBoostDown);
    bind(controls.BoostUp, &HostBattleInput::OnBoostUp);
    bind(controls.BrakeDown, &HostBattleInput::OnBrakeDown);
    bind(controls.BrakeUp, &HostBattleInput::OnBrakeUp);
    bind(controls.BrakeDraggedLeft, &HostBattleInput::OnBrakeDraggedLeft);
    bind(controls.BrakeDraggedRight, &HostBattleInput::OnBrakeDraggedRight);
    bind(controls.UpShiftClicked, &HostBattleInput::OnUpShiftButton);
    bind(controls.DownShiftClicked, &HostBattleInput::OnDownShiftButton);
    bind(controls.ItemButtonDown, &HostBattleInput::OnItemButtonDown);
    bind(controls.ItemButtonUp, &HostBattleInput::OnItemButtonUp);
    bind(controls.ResetInput, &HostBattleInput::Reset);
    return bindings;
}

}  // namespace Brimvale
