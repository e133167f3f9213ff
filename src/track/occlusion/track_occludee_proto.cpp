/*
 * Adds the mask of each road mesh to the fields that the base class describes and resets.
 */
#include "track/occlusion/track_occludee_proto.h"

#include "engine/assets/fields.h"

namespace Brimvale {

void TrackOccludeeProto::Describe(Engine::Fields& fields) {
    Occludee::Describe(fields);
    fields("OccludedInAreaIdMask", OccludedInAreaIdMask);
}

void TrackOccludeeProto::ResetAllValues() {
    Occludee::ResetAllValues();
    OccludedInAreaIdMask = {};
}

}  // namespace Brimvale
