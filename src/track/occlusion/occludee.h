#pragma once

#include "engine/scene/component.h"
#include "track/occlusion/area_mask.h"
#include "track/occlusion/occludee_guid.h"

namespace Brimvale {

/// In data an identifier is its 32 hexadecimal digits.
void ReadData(const Engine::DataNode& node, OccludeeGUID& guid);

/// What objects that can be hidden share with the prototypes of road meshes: an identity, and a record of where they
/// stood when their masks were made.
class Occludee : public Engine::Component {
public:
    OccludeeGUID GUID;
    // A designer's overrides for a solver. They are not read while racing.
    AreaMask ManuallyForceOccludedInAreaIdMask;
    AreaMask ManuallyForceNonOccludedInAreaIdMask;

    void Describe(Engine::Fields& fields) override;

    int CalculatePositionHash() const;
    /// False once the object has moved, which makes its masks stale.
    bool PositionHashMatches() const { return positionHash == CalculatePositionHash(); }
    void ResetPositionHash() { positionHash = CalculatePositionHash(); }
    /// Empties every mask and takes a new identity.
    virtual void ResetAllValues();

private:
    int positionHash = 0;
};

}  // namespace Brimvale
