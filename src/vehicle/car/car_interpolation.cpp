/*
 * Keeps a car's two newest poses and blends between them for drawing; each sample added moves the
 * former newest one back to be the start of the blend.
 */
#include "vehicle/car/car_interpolation.h"

namespace Brimvale {

void CarInterpolation::AddSample(const Sample& sample, bool interpolate) {
    const bool isNear = (sample.Position - next.Position).sqrMagnitude() < maxInterpolationDistanceSq;
    // After a jump both ends hold the new pose, so a car put back 60 m appears there at once
    // instead of sliding.
    prev = interpolate && isNear ? next : sample;
    next = sample;
}

CarInterpolation::Sample CarInterpolation::CalculateInterpolatedPosition(float interpolationFraction) const {
    // q and -q are the same rotation, but blending across the sign would pass through zero.
    const bool flipped = Math::Quaternion::Dot(prev.Rotation, next.Rotation) < 0;
    return {
        Math::Vector3::Lerp(prev.Position, next.Position, interpolationFraction),
        Math::Quaternion::Lerp(prev.Rotation, flipped ? -next.Rotation : next.Rotation, interpolationFraction),
        Math::Util::Lerp(prev.DriftingVisualFactor, next.DriftingVisualFactor, interpolationFraction),
        Math::Util::Lerp(prev.SkiddingValue, next.SkiddingValue, interpolationFraction),
    };
}

}  // namespace Brimvale
