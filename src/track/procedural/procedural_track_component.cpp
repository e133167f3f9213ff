/*
 * Lists the component's named fields for the engine, with TrackID as the one marked required.
 */
#include "track/procedural/procedural_track_component.h"

#include "engine/render/sprite.h"

namespace Brimvale {

void ProceduralTrackComponent::Describe(Engine::Fields& fields) {
    fields.Required("TrackID", TrackID);
    fields("proceduralSeed", proceduralSeed);
    fields("TrackImage", TrackImage);
}

}  // namespace Brimvale
