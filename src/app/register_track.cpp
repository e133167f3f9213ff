/*
 * Adds the track's components to the shared registry in three groups: the track itself, occlusion,
 * and meshes with scenery.
 */
#include "app/register_track.h"

#include "engine/scene/component_registry.h"
#include "track/authored/deferred_server_track_component.h"
#include "track/authored/track_piece_component.h"
#include "track/authored/track_tokens.h"
#include "track/meshes/mesh_combiner.h"
#include "track/occlusion/occlusion_manager.h"
#include "track/occlusion/track_occludee_proto.h"
#include "track/procedural/procedural_track_component.h"
#include "track/scenery/backdrop.h"
#include "track/scenery/scenery.h"

namespace Brimvale {

void RegisterTrackComponents() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
    // TrackComponent is declared by way of one of the other track headers, as no include bears its
    // name.
    registry.Add<TrackComponent, DeferredServerTrackComponent, TrackPieceComponent, ProceduralTrackComponent,
                 TrackTokens>();
    registry.Add<OcclusionManager, OcclusionCheckingArea, OccludeeObject, TrackOccludeeProto>();
    registry.Add<MeshCombiner, Scenery, Backdrop>();
}

}  // namespace Brimvale
