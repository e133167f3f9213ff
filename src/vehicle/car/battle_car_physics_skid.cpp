/*
 * Measures the racing line's bend beside the car and the side of the next bend ahead, then turns
 * the first into a sideways skid. Both measurements start from the middle of the road at the car's
 * distance and are cached in `roadPath`. The nearby bend and the speed each become a class, the
 * pair picks a value from a tuning table, and `SkiddingValue` moves towards its scaled form at a
 * limited rate. A drift against the skid that has lasted long enough then reduces it. The
 * measurements must be up to date before the skid is computed.
 */
#include <algorithm>

// How a car senses the bends of the road, and how far they push it towards the outside.

#include "services/level_up/battle_car_level_up_state.h"
#include "track/racing_line/path_util.h"
#include "track/racing_line/road_path.h"
#include "vehicle/car/battle_car_physics.h"
#include "vehicle/car/car_host.h"
#include "vehicle/car/car_math.h"
#include "vehicle/car/steering_target_generator.h"
#include "vehicle/tuning/drifting_and_skidding_configuration.h"

namespace Brimvale {

using Math::Vector3;

namespace {

namespace Util = Math::Util;
using DriftConfig = DriftingAndSkiddingConfiguration;

constexpr float kCenterLane = 0.5f;

constexpr float kNearbyHeadingDistance = 2;  ///< m ahead that give the racing line's heading.
constexpr float kNearbyProbeDistance = 5;    ///< m ahead at which its deviation from that heading is taken.
// Squared metres: a chord shorter than about 3 cm counts as having no direction.
constexpr float kMinHeadingLengthSq = 0.001f;

constexpr int kBendSearchSteps = 20;
constexpr float kBendSearchStep = 30;       ///< m
constexpr float kSecondChordShift = 0.25f;  ///< m. Two chords are averaged, to smooth over the joins of pieces.

constexpr int kGravelSpeedClassIncreaseForSkidding = 4;
constexpr int kSpeedClassDecreaseForNotAccelerating = 1;
constexpr float kOutsideOfBendMargin = 0.3f;  ///< Share of the road's width in which computer drivers get help.

/// The class (not yet limited to the table) of `value` when `count` classes span `low` to `high`.
int ClassOf(float value, float low, float high, int count) {
    constexpr float kFarOutside = 1e6f;  // Leaves room to add offsets.
    const float scaled = (value - low) / (high - low) * static_cast<float>(count);
    // With 8 classes from 10 to 30, a value of 15 gives 5 / 20 * 8 = 2. Clamping comes before the
    // conversion because a float beyond the range of int has no defined result. A value at `high`
    // gives `count`, one past the last class, so callers must limit the result.
    return Util::TruncateToInt(Util::Clamp(scaled, -kFarOutside, kFarOutside));
}

/// The vector along the centre line between two distances ahead; none when `from` is not on the road.
std::optional<Vector3> CenterChord(const SteeringTargetGenerator& generator, const FullRoadPosition& from,
                                   float startAhead, float endAhead) {
    const auto start = generator.CalculateSteeringTarget(from, startAhead, kCenterLane, 1, 0);
    const auto end = generator.CalculateSteeringTarget(from, endAhead, kCenterLane, 1, 0);
    if (!start || !end) return std::nullopt;
    return end->Position - start->Position;
}

}  // namespace

void BattleCarPhysics::UpdateRoadCurvatureInfoForDrifting() {
    const FullRoadPosition center = GetCarPositionOnPathCenter();
    if (!roadPath.TryGetCachedNearbyCurvatureDot(center, RoadNearbyCurvatureDot)) {
        RoadNearbyCurvatureDot = CalculateSteeringCurvatureDot(center);
        roadPath.AddCachedNearbyCurvatureDot(center, RoadNearbyCurvatureDot);
    }
    // The lookup fills a local, so a miss leaves the last known sign in place in case the search
    // below finds no road to measure.
    if (float sign = 0; roadPath.TryGetRoadAheadCurvatureSignForDrift(center, sign)) {
        RoadAheadCurvatureSignForDrift = sign;
    } else {
        FindRoadAheadCurvatureSign(center);
    }
}

FullRoadPosition BattleCarPhysics::GetCarPositionOnPathCenter() const {
    int index = 0;
    float t = 0;
    PathUtil::DistanceToRoadPath(roadPath, CarDistance(), index, t);
    // The car's own place across the road is left out, so cars at the same distance can share a
    // cached result.
    return {CarRoadPieceIndex(), CarDistance(),
            PathUtil::CalculateRoadPosition(roadPath.PathPieces(), true, index, t, kCenterLane)};
}

float BattleCarPhysics::CalculateSteeringCurvatureDot(const FullRoadPosition& pathCenterPos) const {
    const auto onRacingLine = [&](float ahead) {
        const auto point = targetGenerator.CalculateSteeringTarget(pathCenterPos, ahead, kCenterLane, 0, 0);
        return point ? point->Position : Vector3::zero;
    };
    const Vector3 here = onRacingLine(0);
    const Vector3 chord = onRacingLine(kNearbyHeadingDistance) - here;
    const Vector3 heading = chord.sqrMagnitude() > kMinHeadingLengthSq ? chord.normalized() : WorldConfig.Forward;
    const Vector3 left = Vector3::Cross(heading, WorldConfig.Up);
    // How far the line strays to the left of its heading. On a left bend of radius 100 m it strays
    // about 0.125 m in 5 m, of which the 2 m chord's own turn accounts for 0.05, leaving 0.075.
    return Vector3::Dot(onRacingLine(kNearbyProbeDistance) - here, left);
}

void BattleCarPhysics::FindRoadAheadCurvatureSign(const FullRoadPosition& pathCenterPos) {
    const float start = driftConfig.DriftCurvatureCheckVectorStart;
    const auto nearChord =
        CenterChord(targetGenerator, pathCenterPos, start, driftConfig.DriftCurvatureCheckNearVectorEnd);
    if (!nearChord) return;
    // Not normalised, so the chords' lengths count in the threshold too: a near chord of 10 m and
    // a far one of 20 m, turned 30 degrees left, give 10 * 20 * 0.5 = 100.
    const Vector3 left = Vector3::Cross(*nearChord, WorldConfig.Up);
    const auto farChord = [&](float ahead) {
        return CenterChord(targetGenerator, pathCenterPos, ahead + start,
                           ahead + driftConfig.DriftCurvatureCheckFarVectorEnd)
            .value_or(Vector3::zero);
    };

    DebugRoadCurvatureDot = 0;
    float staysSameFor = 0;
    for (int step = 0; step < kBendSearchSteps; ++step) {
        const float ahead = static_cast<float>(step) * kBendSearchStep;
        const float leftwards = Vector3::Dot((farChord(ahead) + farChord(ahead + kSecondChordShift)) / 2, left);
        if (std::abs(leftwards) > driftConfig.DriftCurveDotThreshold) {
            // Negated because the stored sign is -1 for left, while `leftwards` is positive there.
            DebugRoadCurvatureDot = -leftwards;
            // A bend first seen at 90 m was not there at 60 m, so the answer is cached as good for
            // the next 60 m. A bend found at once, or none at all, gives 0.
            staysSameFor = std::max(0.0f, ahead - kBendSearchStep);
            break;
        }
    }
    RoadAheadCurvatureSignForDrift = SignOf(DebugRoadCurvatureDot);
    roadPath.AddRoadAheadCurvatureSignForDrift(pathCenterPos, staysSameFor, RoadAheadCurvatureSignForDrift);
}

void BattleCarPhysics::UpdateSteeringSkidding(float deltaTimeSecs) {
    DebugSpeedClass = SkiddingSpeedClass();
    DebugCurvatureClass = std::max(0, SkiddingCurvatureClass() - CurvatureClassesOfHelp());

    const float tableValue = driftConfig.SkiddingValuesForCurvatures[DebugCurvatureClass][DebugSpeedClass];
    const float driftMultiplier =
        Util::LerpFixedStepArray(driftConfig.DriftingMultiplierOnSkidding, std::abs(DriftingForceWithSign));
    // A left bend has a positive curvature and a positive skid slides right, so the sign carries
    // over unchanged and pushes the car to the outside.
    const float desired = tableValue * SignOf(RoadNearbyCurvatureDot) * driftConfig.SkiddingTableFactor *
                          carConfig.SkiddingMultiplier * driftMultiplier * carConfig.DriftingAffectOnSkiddingMultiplier;
    MoveSkiddingValueTowardsNewDesiredValue(desired, deltaTimeSecs);
    ReduceSkiddingBasedOnDriftDuration();
}

int BattleCarPhysics::SkiddingSpeedClass() const {
    // Better handling stretches the speed range, so the same speed falls into a lower class. With
    // 10 classes from 20 to 60, a speed of 40 is class 5; a multiplier of 1.5 raises the top to 90
    // and makes it class 2.
    const float fastest = driftConfig.MaxSkiddingAtSpeed * levelUpState.HandlingMultiplier;
    int speedClass =
        ClassOf(car.SpeedMetersPerSec, driftConfig.StartSkiddingAfterSpeed, fastest, DriftConfig::NumSpeedClasses);
    speedClass += carConfig.SkiddingSpeedOffset;
    if (IsOnGravel()) speedClass += kGravelSpeedClassIncreaseForSkidding;
    if (!IsAccelerating && !IsDriftingRequested) speedClass -= kSpeedClassDecreaseForNotAccelerating;
    // Limited only after the offsets, so a raw class of -6 is still 0 with the 4 added on gravel.
    return std::clamp(speedClass, 0, DriftConfig::NumSpeedClasses - 1);
}

int BattleCarPhysics::SkiddingCurvatureClass() const {
    int curvatureClass = ClassOf(std::abs(RoadNearbyCurvatureDot), driftConfig.MinCurvatureForSkid,
                                 driftConfig.MaxCurvatureForSkid, DriftConfig::NumCurvatureClasses);
    curvatureClass += carConfig.SkiddingCurvatureOffset;
    if (IsInWheelieMode) curvatureClass += carConfig.WheelieModeSkiddingCurvatureAdditionalOffset;
    return std::clamp(curvatureClass, 0, DriftConfig::NumCurvatureClasses - 1);
}

int BattleCarPhysics::CurvatureClassesOfHelp() const {
    constexpr int kLittleHelp = 1;
    constexpr int kMoreHelp = 2;
    constexpr int kMostHelp = 6;

    // In a left bend the outside is the right edge, so help starts above 0.7 across the road; in a
    // right bend, below 0.3.
    const bool onOutsideOfBend = (RoadNearbyCurvatureDot > 0 && NormalizedX > 1 - kOutsideOfBendMargin) ||
                                 (RoadNearbyCurvatureDot < 0 && NormalizedX < kOutsideOfBendMargin);
    if (!onOutsideOfBend) return 0;

    const bool farBehind = AICatchUpMode == AICarCatchUpMode::CatchUpMajor;
    const bool behind = farBehind || AICatchUpMode == AICarCatchUpMode::CatchUpMinor;
    const bool hardTrack = host.AIShouldRemainOnTrackBetter();
    // Has to be tested first, or a driver far behind on a hard track would get only `kMoreHelp`.
    if (behind && hardTrack) return kMostHelp;
    if (farBehind) return kMoreHelp;
    return behind || hardTrack ? kLittleHelp : 0;
}

void BattleCarPhysics::MoveSkiddingValueTowardsNewDesiredValue(float newSkiddingValue, float deltaTimeSecs) {
    // Sizes are compared without sign, so going from 0.2 to -0.5 uses the increasing speed, even
    // on the way down to 0.
    const bool fading = std::abs(newSkiddingValue) < std::abs(SkiddingValue);
    const float rate =
        Util::LerpFixedStepArray(driftConfig.DriftingMultiplierOnSkiddingSpeed, std::abs(DriftingForceWithSign)) *
        (fading ? driftConfig.SkidDecreaseSpeed : driftConfig.SkidIncreaseSpeed);
    SkiddingValue = MoveTowards(SkiddingValue, newSkiddingValue, rate * deltaTimeSecs);
}

void BattleCarPhysics::ReduceSkiddingBasedOnDriftDuration() {
    // Only a drift into the bend, against the skid, cancels it. Better handling shortens the wait.
    if (Util::Sign(SkiddingValue) == Util::Sign(DriftingForceWithSign)) return;
    constexpr float kShortestDelayFactor = 0.001f;
    const float handling = levelUpState.HandlingMultiplier;
    // A handling multiplier of 1 keeps the whole delay, 1.5 halves it, and from 2 upwards a
    // thousandth is left.
    const float delay = driftConfig.DriftReducesSkiddingAfterDelay *
                        carConfig.DriftReducesSkiddingAfterDelayMultiplier *
                        (handling < 2 ? 2 - handling : kShortestDelayFactor);
    if (DriftingDuration < delay) return;

    const float reduction = Util::LerpFixedStepArray(driftConfig.DriftReducesSkidding, std::abs(DriftingForceWithSign));
    SkiddingValue = MoveTowards(SkiddingValue, 0, reduction);
}

}  // namespace Brimvale
