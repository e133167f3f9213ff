/*
 * Poses the model from the physics: the chassis, the body's lean, the wheels and the shadow. The
 * chassis pose goes to the car object and the lean to the drift pivot, so the car object's axes
 * stay those of the physics. UpdateShadow reads the car's position, the pivot and the wheels'
 * heights as they stand in the scene, so UpdateCarPosition and UpdateWheelAngles come before it in
 * a frame. The two Solve functions are plain arithmetic and touch no state.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/blob_shadow.h"
#include "race/battle_player.h"
#include "race_view/car/car_model.h"
#include "race_view/scene_frame.h"
#include "track/road_piece.h"

namespace Brimvale {
namespace {

using Engine::Vec3;

constexpr float kNegligible = 0.0001f;
constexpr float kWheelieAngle = 35;    ///< Degrees.
constexpr float kWheelieLever = 0.7f;  ///< Metres from the pivot back to what stays on the road.
constexpr float kMaxDriftInWheelie = 0.2f;
constexpr float kSkidCounterSteerFactor = 3;
constexpr float kMaxWheelAngle = 45;  ///< Degrees.

constexpr float kShadowLift = 0.06f;     ///< Metres above the road.
constexpr float kShadowFadeHeight = 14;  ///< Metres above the road at which a flying car's shadow has gone.

bool IsFrontWheel(std::size_t wheel) {
    return wheel == BulletCarPhysics::WheelIndexFR || wheel == BulletCarPhysics::WheelIndexFL;
}

/// From the car's origin down to where its wheels end.
float RideHeight(const VisualPlayer& player) {
    float sum = 0;
    for (const Engine::GameObject* wheel : player.wheelGOs) sum += wheel ? wheel->LocalPosition().y : 0;
    return BulletCarPhysics::WheelRadius - sum / VisualPlayer::kWheelCount;
}

}  // namespace

BodyLean SolveBodyLean(float slide, float wheelieFactor, float driftingVisualFactor) {
    // Yaw and pitch are never mixed. A drift factor beyond 0.2 to either side drops the wheelie at
    // once, and the body then only yaws.
    if (std::abs(wheelieFactor) <= kNegligible || std::abs(driftingVisualFactor) > kMaxDriftInWheelie) {
        // A slide of 0.5 yaws the body by half of DriftAngle, and 1.4 is cut to 1, because drift
        // and skid together can pass the limit.
        const float yaw = std::clamp(slide, -1.0f, 1.0f) * BulletCarPhysics::DriftAngle;
        return {.Rotation = Engine::AngleAxis(yaw, Engine::kUp)};
    }
    // A full wheelie pitches by 35 degrees and lifts the pivot by 0.7 * sin(35°), about 0.4 m.
    // Without the lift, the point 0.7 m behind the pivot would sink into the road by as much.
    const float pitch = wheelieFactor * kWheelieAngle;
    return {Engine::kUp * (kWheelieLever * std::sin(glm::radians(pitch))), Engine::AngleAxis(-pitch, Engine::kRight)};
}

float SolveFrontWheelAngle(float steeringAngle, float skiddingValue, float driftingVisualFactor) {
    // The skid counts for less as the drift takes over. With a skid of 0.2 and a drift of 0.5 the
    // sum is 3 * 0.2 * 0.5 + 0.5 = 0.8 of DriftAngle; in a full drift the skid drops out.
    const float skid = kSkidCounterSteerFactor * skiddingValue * (1 - std::abs(driftingVisualFactor));
    return steeringAngle - BulletCarPhysics::DriftAngle * (skid + driftingVisualFactor);
}

void UpdateCarPosition(VisualPlayer& player, float tickFraction) {
    const BulletCarPhysics& car = *player.battlePlayer->Car;
    const CarInterpolation::Sample pose = car.InterpolatedValues.CalculateInterpolatedPosition(tickFraction);
    player.carGO->SetPosition(ToScene(pose.Position));
    player.carGO->SetRotation(glm::normalize(ToScene(pose.Rotation)));

    // The slide is interpolated between ticks, but the wheelie factor and the drift that decides
    // against a wheelie are read from the car as it is now.
    const BodyLean lean = SolveBodyLean(pose.DriftingVisualFactor - pose.SkiddingValue, car.WheelieModeFactor,
                                        car.DriftingVisualFactor());
    player.driftPivot->SetLocalPosition(lean.Position);
    player.driftPivot->SetLocalRotation(lean.Rotation);
}

void UpdateWheelAngles(VisualPlayer& player) {
    const BulletCarPhysics& car = *player.battlePlayer->Car;
    for (std::size_t i = 0; i < VisualPlayer::kWheelCount; ++i) {
        Engine::GameObject* wheel = player.wheelGOs[i];
        if (!wheel) continue;
        // A spring shorter than its rest length gives a positive value and raises the wheel from
        // its modelled place; a longer one lowers it.
        const float compression = BulletCarPhysics::SuspensionRestLength - car.GetWheelSuspensionLengths()[i];
        float steering = car.GetWheelSteeringAngles()[i];
        if (IsFrontWheel(i)) steering = SolveFrontWheelAngle(steering, car.SkiddingValue, car.DriftingVisualFactor());
        wheel->SetLocalPosition(player.wheelPositions[i] + Engine::kUp * compression);
        // The limit comes last because the counter-steer can push a front wheel past 45 degrees.
        wheel->SetLocalEulerAngles(
            {car.GetWheelRotations()[i], std::clamp(steering, -kMaxWheelAngle, kMaxWheelAngle), 0});
    }
}

void UpdateShadow(VisualPlayer& player, const RoadPiece& piece) {
    if (!player.shadow) return;
    const BulletCarPhysics& car = *player.battlePlayer->Car;
    const Vec3 position = player.carGO->Position();
    // The wheels know the ground better than the plane of the road piece, which a twisted piece leaves at its edges.
    const Vec3 up = car.AllWheelsInContact ? player.carGO->Up() : ToScene(piece.Up);
    // With all wheels down, the height comes from the wheels as placed. Otherwise it is the car's
    // distance from the plane of the road piece, measured along the plane's normal, and is
    // negative below it.
    const float height =
        car.AllWheelsInContact ? RideHeight(player) : glm::dot(position - ToScene(piece.Road.start), up);

    const bool overRoad = !piece.InvisibleTrack && !car.IsOutsideTrack() && height > 0;
    // One wheel on the ground gives the full shadow. A flying car's fades evenly with height, to a
    // half at 7 m, and there is none off the track or over an invisible piece.
    const float strength = car.WheelsTouchingGround > 0 ? 1
                           : overRoad                   ? Engine::Clamp01(1 - height / kShadowFadeHeight)
                                                        : 0;
    player.shadow->Tint.a = player.shadowOpacity * strength;

    Engine::GameObject& shadow = player.shadow->Object();
    shadow.SetPosition(position - up * (height - kShadowLift));
    // The pivot's right axis turns with a drift but not with a wheelie's pitch, so the shadow
    // follows the yaw and still lies flat on the road.
    shadow.SetRotation(Engine::LookRotation(glm::cross(player.driftPivot->Right(), up), up));
}

}  // namespace Brimvale
