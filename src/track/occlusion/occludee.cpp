/*
 * Stores an occludee's identity and masks as data fields, and fingerprints its position and
 * rotation so that a later move can be noticed.
 */
#include "track/occlusion/occludee.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "foundation/scalar.h"

namespace Brimvale {

void ReadData(const Engine::DataNode& node, OccludeeGUID& guid) {
    Engine::AtNode(node, [&] { guid = OccludeeGUID::FromString(node.AsString()); });
}

void Occludee::Describe(Engine::Fields& fields) {
    fields("GUID", GUID);
    fields("positionHash", positionHash);
    fields("ManuallyForceOccludedInAreaIdMask", ManuallyForceOccludedInAreaIdMask);
    fields("ManuallyForceNonOccludedInAreaIdMask", ManuallyForceNonOccludedInAreaIdMask);
}

// Truncation sets the tolerance: 12.34 m and 12.38 m both become 123. Changing either factor makes
// hashes already stored in data stop matching.
int Occludee::CalculatePositionHash() const {
    constexpr float kStepsPerMetre = 10.0f;
    constexpr float kStepsPerRotationUnit = 10000.0f;
    const Engine::Vec3 p = Object().Position() * kStepsPerMetre;
    const Engine::Quat q = Object().Rotation() * kStepsPerRotationUnit;
    int hash = 0;
    for (const float component : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) hash ^= Math::Util::TruncateToInt(component);
    return hash;
}

// The hash is renewed along with the masks, so PositionHashMatches holds until the object moves.
void Occludee::ResetAllValues() {
    ManuallyForceOccludedInAreaIdMask = {};
    ManuallyForceNonOccludedInAreaIdMask = {};
    GUID = OccludeeGUID::CreateRandomGUID();
    ResetPositionHash();
}

}  // namespace Brimvale
