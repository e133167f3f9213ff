#pragma once

#include "foundation/quaternion.h"
#include "foundation/vector3.h"

namespace Brimvale {

/// The last two poses of a car, for drawing it between ticks.
class CarInterpolation {
public:
    struct Sample {
        Math::Vector3 Position;
        Math::Quaternion Rotation{0, 0, 0, 1};
        float DriftingVisualFactor = 0;
        float SkiddingValue = 0;
    };

    /// A longer step (m) is taken as a jump and is not blended across.
    static constexpr float maxInterpolationDistance = 1;
    static constexpr float maxInterpolationDistanceSq = maxInterpolationDistance * maxInterpolationDistance;

    void AddSample(const Sample& sample, bool interpolate);

    /// The pose at `interpolationFraction` (not clamped) from the previous sample to the newest.
    Sample CalculateInterpolatedPosition(float interpolationFraction) const;

private:
    Sample prev;
    Sample next;
};

}  // namespace Brimvale
