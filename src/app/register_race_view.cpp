/*
 * Adds the race's visual, audio and event components to the process-wide registry, in one call per
 * group from the camera and cars to the HUD. The types are template arguments, so a new component
 * needs both its header included above and its name in one of these lists.
 */
#include "app/register_race_view.h"

#include "core/debug_settings.h"
#include "engine/scene/component_registry.h"
#include "race_view/audio/audio_event_system.h"
#include "race_view/audio/music_player.h"
#include "race_view/camera/camera_effect_manager.h"
#include "race_view/camera/post_render_callback_delegator.h"
#include "race_view/car/car_visual.h"
#include "race_view/car/drift_boost_accumulation_effect_component.h"
#include "race_view/car/vexel_component.h"
#include "race_view/effects/animated_effect.h"
#include "race_view/effects/visual_item_effect_system.h"
#include "race_view/events/game_state_events.h"
#include "race_view/events/global_events.h"
#include "race_view/events/tutorial_events.h"
#include "race_view/hud/battle_screen.h"
#include "race_view/hud/key_indicator.h"
#include "race_view/hud/name_tag_spacing.h"
#include "race_view/hud/world_space_text.h"
#include "race_view/visual_configuration.h"

namespace Brimvale {

void RegisterRaceViewComponents() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
    registry.Add<VisualConfiguration, DebugSettings, CameraEffectManager, PostRenderCallbackDelegator>();
    registry.Add<CarVisual, VexelComponent, DriftBoostAccumulationEffectComponent>();
    registry.Add<VisualItemEffectSystem, AnimatedEffect>();
    // MusicRequester has no include under its own name; its declaration comes in through another
    // header.
    registry.Add<AudioEventSystem, MusicPlayer, MusicRequester>();
    registry.Add<ClientEventManager, GlobalEvents, GameStateEvents, TutorialEvents>();
    // PlayerNameTag likewise has no header of its own name in the list above.
    registry.Add<BattleScreen, KeyIndicator, WorldSpaceText, PlayerNameTag>();
    registry.Add<NameTagSpacing>();
}

}  // namespace Brimvale
