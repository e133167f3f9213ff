/*
 * Carries a chassis on up to four wheels, each a ray cast along its suspension. UpdateVehicle runs
 * one step: the rays record contact, spring length and closing speed in each wheel's Ray, the
 * suspension turns these into impulses, friction follows, and last the wheels turn. To spare
 * casts, a wheel remembers its last real hit and reuses that plane while it stays near it.
 * ForgetObject clears such memories of an object.
 */
#include "vehicle/raycast/raycast_vehicle.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/scalar.h"
#include "vehicle/bullet/bullet_debug_draw.h"
#include "vehicle/bullet/bullet_util.h"

namespace Brimvale {
namespace {

/// Ground whose normal opposes the suspension by less than this is only grazed, and carries no load.
constexpr float kGlancingContactDot = -0.1f;
/// Share of its spin that a free wheel keeps from step to step.
constexpr float kFreeSpinRetention = 0.99f;

const btVector3 kBlue(0, 0, 1);
const btVector3 kMagenta(1, 0, 1);

float RayLength(const WheelSetup& setup) {
    return setup.SuspensionRestLength + setup.Radius;
}

// Leaves the spring at rest length with no closing speed, so ApplySuspension computes no force. It
// reads DirectionWS, so the ray must have been aimed before, and it does not change IsInContact.
void Relax(WheelInfo& wheel) {
    wheel.Ray.SuspensionLength = wheel.Setup.SuspensionRestLength;
    wheel.Ray.SuspensionRelativeVelocity = 0;
    wheel.Ray.ContactNormalWS = -wheel.Ray.DirectionWS;
    wheel.Ray.ClippedInvContactDotSuspension = 1;
}

/// Meets the ray with the plane of an earlier hit, if that lands where the plane is known to be the ground.
///
/// The ray's length is deliberately ignored: a wheel that hops a little keeps its contact, and with it the car's grip.
std::optional<VehicleRaycasterResult> AttemptProjectingRayOnPlane(const WheelInfo& wheel,
                                                                  const VehicleRaycasterResult& plane) {
    const btVector3& source = wheel.Ray.HardPointWS;
    const btVector3& normal = plane.HitNormalInWorld;
    const float approach = normal.dot(wheel.Ray.DirectionWS);
    // A plane without a flat radius cannot be reused. The second test drops rays that run along
    // the plane or away from it, and keeps the division below from nearing zero.
    if (plane.CustomInfoValue <= 0 || approach >= -Math::Util::kEpsilon) return std::nullopt;

    // Height above the plane divided by the cosine of the ray's tilt: 0.6 m above level ground, a
    // ray straight down has approach -1 and distance 0.6.
    const float distance = normal.dot(source - plane.HitPointInWorld) / -approach;
    const btVector3 point = source + wheel.Ray.DirectionWS * distance;
    if (point.distance2(plane.HitPointInWorld) >= plane.CustomInfoValue * plane.CustomInfoValue) return std::nullopt;

    // Past the ray's end the fraction stays at 1, which TouchGround turns into the rest length:
    // the wheel is in contact but its spring carries nothing.
    const float fraction = Math::Util::Clamp01(std::abs(distance) / RayLength(wheel.Setup));
    return {{plane.Object, point, normal, fraction, plane.CustomInfoValue}};
}

}  // namespace

void RaycastVehicle::AddWheel(const WheelSetup& setup) {
    if (wheels.size() == MaxWheels) throw std::length_error("A vehicle has at most four wheels.");
    WheelInfo& wheel = wheels.emplace_back(WheelInfo{.Setup = setup});
    AimRay(wheel);
    Relax(wheel);
}

void RaycastVehicle::SetTireFriction(float friction) {
    for (WheelInfo& wheel : wheels) wheel.Setup.FrictionSlip = friction;
}

void RaycastVehicle::ResetSuspension() {
    std::ranges::for_each(wheels, Relax);
}

// Clears both the remembered hit and the cast hint, since either would keep pointing at the
// object. Call it before the object is destroyed.
void RaycastVehicle::ForgetObject(const btCollisionObject& object) {
    for (WheelInfo& wheel : wheels) {
        if (wheel.LastHit && wheel.LastHit->Object == &object) wheel.LastHit.reset();
        if (wheel.HintForFirstObjectToCheck == &object) wheel.HintForFirstObjectToCheck = nullptr;
    }
}

void RaycastVehicle::UpdateVehicle(float step) {
    // Every wheel must have read the chassis' velocity before any of them changes it.
    for (WheelInfo& wheel : wheels) RayCast(wheel);
    for (WheelInfo& wheel : wheels) ApplySuspension(wheel, step);
    UpdateFriction(step);
    // Spin reads the chassis' velocity anew, so it sees the suspension impulses of this step.
    for (WheelInfo& wheel : wheels) Spin(wheel, step);
}

void RaycastVehicle::AimRay(WheelInfo& wheel) const {
    const btTransform& transform = chassis.getWorldTransform();
    wheel.Ray.IsInContact = false;
    wheel.Ray.HardPointWS = transform(wheel.Setup.ConnectionPointCS);
    wheel.Ray.DirectionWS = transform.getBasis() * wheel.Setup.DirectionCS;
    wheel.Ray.AxleWS = transform.getBasis() * wheel.Setup.AxleCS;
    // Until ground is found, the contact point is the ray's far end. FindGround casts to it, and
    // after a miss the debug line is drawn to it.
    wheel.Ray.ContactPointWS = wheel.Ray.HardPointWS + wheel.Ray.DirectionWS * RayLength(wheel.Setup);
}

void RaycastVehicle::RayCast(WheelInfo& wheel) {
    AimRay(wheel);
    if (const auto ground = FindGround(wheel)) {
        TouchGround(wheel, *ground);
    } else {
        Relax(wheel);
    }
}

std::optional<VehicleRaycasterResult> RaycastVehicle::FindGround(WheelInfo& wheel) {
    if (HintWheelsUnableToTouchGround) {
        // Forgetting the hit makes the wheel cast afresh once the hint is lifted, instead of
        // reusing a plane from before.
        wheel.LastHit.reset();
        return std::nullopt;
    }
    if (wheel.LastHit && !DebugDisableSuspensionOptimization) {
        // The projected hit is not stored in LastHit. The flat radius is thus measured from the
        // last real cast, and small moves cannot add up to carry the wheel off the known ground.
        if (auto projected = AttemptProjectingRayOnPlane(wheel, *wheel.LastHit)) return projected;
    }
    wheel.LastHit = raycaster.CastRay(wheel.Ray.HardPointWS, wheel.Ray.ContactPointWS, wheel.HintForFirstObjectToCheck);
    if (wheel.LastHit) wheel.HintForFirstObjectToCheck = wheel.LastHit->Object;
    return wheel.LastHit;
}

void RaycastVehicle::TouchGround(WheelInfo& wheel, const VehicleRaycasterResult& ground) const {
    WheelRaycastInfo& ray = wheel.Ray;
    const WheelSetup& setup = wheel.Setup;
    ray.IsInContact = true;
    ray.ContactPointWS = ground.HitPointInWorld;

    const float alignment = ground.HitNormalInWorld.dot(ray.DirectionWS);
    // A grazed wheel still counts as in contact, though without load. Returning here also limits
    // the inverse below to less than 10.
    if (alignment >= kGlancingContactDot) {
        Relax(wheel);
        return;
    }
    ray.ContactNormalWS = ground.HitNormalInWorld;
    // With rest length 0.3, radius 0.3 and a hit at 0.75 of the ray, the length is 0.6 * 0.75 -
    // 0.3 = 0.15, if the travel allows it.
    ray.SuspensionLength = Math::Util::Clamp(RayLength(setup) * ground.DistFraction - setup.Radius,
                                             setup.SuspensionRestLength - setup.MaxSuspensionTravel,
                                             setup.SuspensionRestLength + setup.MaxSuspensionTravel);
    ray.ClippedInvContactDotSuspension = -1 / alignment;
    const btVector3 velocity = chassis.getVelocityInLocalPoint(FromCenterOfMass(ray.ContactPointWS));
    // Negative while the chassis moves into the ground, which ApplySuspension takes as
    // compression.
    ray.SuspensionRelativeVelocity = ray.ContactNormalWS.dot(velocity) * ray.ClippedInvContactDotSuspension;
}

void RaycastVehicle::ApplySuspension(WheelInfo& wheel, float step) {
    const WheelRaycastInfo& ray = wheel.Ray;
    const WheelSetup& setup = wheel.Setup;
    wheel.SuspensionForce = 0;
    if (!ray.IsInContact) return;

    const float spring = setup.SuspensionStiffness * (setup.SuspensionRestLength - ray.SuspensionLength) *
                         ray.ClippedInvContactDotSuspension;
    const float damping = ray.SuspensionRelativeVelocity < 0 ? setup.DampingCompression : setup.DampingRelaxation;
    // Stiffness and damping are per unit of mass, so the setup suits light and heavy cars alike.
    // Stiffness 50, 0.1 m of compression and upright contact give 5; closing at 0.5 m/s with
    // damping 4 adds 2; a 1000 kg chassis gets 7000 N. The floor at zero keeps a fast rebound from
    // pulling the car down.
    wheel.SuspensionForce = std::max(0.0f, (spring - damping * ray.SuspensionRelativeVelocity) * chassis.getMass());
    chassis.applyImpulse(ray.ContactNormalWS * (wheel.SuspensionForce * step), FromCenterOfMass(ray.ContactPointWS));
}

void RaycastVehicle::Spin(WheelInfo& wheel, float step) const {
    if (wheel.Ray.IsInContact) {
        const btVector3 forward = BulletUtil::OntoPlane(GetForwardVector(), wheel.Ray.ContactNormalWS);
        const btVector3 velocity = chassis.getVelocityInLocalPoint(FromCenterOfMass(wheel.Ray.HardPointWS));
        // The angle for this step: 20 m/s for 1/60 s on a 0.33 m wheel is about 1.01 rad. A wheel
        // without contact skips this and turns on with its previous angle, which shrinks by 1% a
        // step.
        wheel.DeltaRotation = forward.dot(velocity) * step / wheel.Setup.Radius;
    }
    wheel.Rotation += wheel.DeltaRotation;
    wheel.DeltaRotation *= kFreeSpinRetention;
}

void RaycastVehicle::debugDraw(btIDebugDraw* drawer) {
    for (const WheelInfo& wheel : wheels) {
        drawer->drawLine(wheel.Ray.HardPointWS, wheel.Ray.ContactPointWS, wheel.Ray.IsInContact ? kBlue : kMagenta);
    }
}

void RaycastVehicle::BrimvaleDebugDraw(BulletDebugDraw& drawer) {
    drawer.DrawCollisionShape(*chassis.getCollisionShape(), chassis.getWorldTransform(), true, kMagenta);
    debugDraw(&drawer);
}

}  // namespace Brimvale
