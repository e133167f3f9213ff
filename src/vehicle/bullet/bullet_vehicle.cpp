/*
 * Exposes a simulated vehicle to the game: its chassis, its axes, and one value per wheel for each
 * quantity. The wheel getters copy from the wheels into a buffer of their own and return a view of
 * it, so a view shows the state at the time of the call and is overwritten by the next call to the
 * same getter.
 */
#include "vehicle/bullet/bullet_vehicle.h"

#include <algorithm>

#include "core/game_time.h"
#include "vehicle/bullet/bullet_rigid_body.h"
#include "vehicle/bullet/collision_world.h"

namespace Brimvale {

using BulletUtil::ToBrimvale;
using BulletUtil::ToBullet;
using Math::Util::kRadToDeg;

BulletVehicle::BulletVehicle(CollisionWorld& world, BulletRigidBody& chassisBody, GroupAndMask normal,
                             GroupAndMask alternate)
    : world(world),
      chassisBody(chassisBody),
      normal(normal),
      alternate(alternate),
      raycaster(world),
      vehicle(chassisBody.Body(), raycaster) {}

IRigidBody& BulletVehicle::GetChassisBody() {
    return chassisBody;
}

Math::Vector3 BulletVehicle::GetForwardVector() const {
    return ToBrimvale(vehicle.GetForwardVector());
}

Math::Vector3 BulletVehicle::GetUpVector() const {
    return ToBrimvale(vehicle.GetUpVector());
}

// The span ends where the copying stopped, so it covers just the wheels that exist even if the
// buffer has room for more.
template <typename T, typename Read>
std::span<const T> BulletVehicle::Gather(PerWheel<T>& buffer, Read read) const {
    return {buffer.begin(), std::ranges::transform(vehicle.Wheels(), buffer.begin(), read).out};
}

std::span<const float> BulletVehicle::GetBrakeValues() {
    return Gather(wheelBrakeValues, [](const WheelInfo& wheel) { return wheel.Brake; });
}

std::span<const float> BulletVehicle::GetWheelSpeedsRadPerSec() {
    // `DeltaRotation` is the turn in one step, and the sign is dropped: -0.5 rad at 60 steps a
    // second would read as 30 rad/s.
    return Gather(wheelSpeeds, [](const WheelInfo& wheel) { return std::abs(wheel.DeltaRotation) * kFramesPerSec; });
}

std::span<const float> BulletVehicle::GetWheelRotations() {
    return Gather(wheelRotations, [](const WheelInfo& wheel) { return wheel.Rotation * kRadToDeg; });
}

std::span<const float> BulletVehicle::GetWheelSteeringAngles() {
    return Gather(wheelSteeringAngles, [](const WheelInfo& wheel) { return wheel.Steering * kRadToDeg; });
}

std::span<const float> BulletVehicle::GetWheelSuspensionLengths() {
    return Gather(wheelSuspensionLengths, [](const WheelInfo& wheel) { return wheel.Ray.SuspensionLength; });
}

std::span<const float> BulletVehicle::GetSkidValues() {
    return Gather(wheelSkidValues, [](const WheelInfo& wheel) { return wheel.SkidInfo; });
}

std::span<const Math::Vector3> BulletVehicle::GetWheelContactPoints() {
    return Gather(wheelContactPoints, [](const WheelInfo& wheel) { return ToBrimvale(wheel.Ray.ContactPointWS); });
}

void BulletVehicle::SelectGroupAndMask(bool useAltGroupAndMask) {
    // Re-adding the body is what drops the pairs that the old filter had admitted.
    const GroupAndMask& filter = useAltGroupAndMask ? alternate : normal;
    // Bullet fixes group and mask when a body is added, so it has to leave the world first. The
    // body itself is not destroyed and keeps its pose and velocity.
    world.removeRigidBody(&chassisBody.Body());
    world.addRigidBody(&chassisBody.Body(), ToBullet(filter.Group), ToBullet(filter.Mask));
}

}  // namespace Brimvale
