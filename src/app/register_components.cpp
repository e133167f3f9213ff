/*
 * Fills the shared component registry, adding four types directly and leaving the track, race
 * view, widget and service types to a function each, so a new component belongs in its area's
 * list.
 */
#include "app/register_components.h"

#include "app/register_race_view.h"
#include "app/register_services.h"
#include "app/register_track.h"
#include "app/register_widgets.h"
#include "core/startup/game_configuration.h"
#include "core/startup/game_manager.h"
#include "core/startup/loader.h"
#include "engine/scene/component_registry.h"
#include "race_view/battle_collectible.h"

namespace Brimvale {

void RegisterGameComponents() {
    Engine::ComponentRegistry::Shared().Add<Loader, GameManager, GameConfiguration, BattleCollectible>();
    RegisterTrackComponents();
    RegisterRaceViewComponents();
    RegisterWidgetComponents();
    RegisterServiceComponents();
}

}  // namespace Brimvale
