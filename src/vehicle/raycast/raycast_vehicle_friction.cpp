#include <BulletDynamics/ConstraintSolver/btContactConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <array>

#include "foundation/easing.h"
#include "vehicle/bullet/bullet_util.h"
#include "vehicle/raycast/raycast_vehicle.h"

namespace Brimvale {
namespace {

using Math::Util::IsAlmostZero;

/// Driving and braking use up only this share of the grip that the same impulse would need sideways.
constexpr float kForwardGripUse = 0.5f;

/// The share of side grip that is left, over the wheels' mean grip factor.
float SkidCurve(float meanGripFactor) {
    using namespace Math::Easing;
    static const Curve curve = CurveMod::CrossFade(CurveGen::SmoothStopN(1.5f), CurveGen::SmoothStopN(10));
    return curve(meanGripFactor);
}

/// The ground, to the friction solver: it neither moves nor yields. Bullet's own fixed body would do, but it resets its
/// mass on every call.
btRigidBody& FixedGround() {
    static btRigidBody ground(0, nullptr, nullptr);
    return ground;
}

}  // namespace

struct RaycastVehicle::TireImpulses {
    btVector3 AxleWS{0, 0, 0};
    btVector3 ForwardWS{0, 0, 0};
    float Side = 0;     ///< N·s
    float Forward = 0;  ///< N·s
    bool IsSliding = false;
    float GripFactor = 0;  ///< Grip available over grip needed. 0 for a tyre that holds, which makes slides abrupt.
};

void RaycastVehicle::UpdateFriction(float step) {
    std::array<TireImpulses, MaxWheels> tires;
    bool isSliding = false;
    float gripFactorSum = 0;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i].Ray.IsInContact) tires[i] = CalcTireImpulses(wheels[i], step);
        isSliding |= tires[i].IsSliding;
        gripFactorSum += tires[i].GripFactor;
    }

    const float shareOfWheels = static_cast<float>(wheels.size()) / MaxWheels;
    const float skid = isSliding ? SkidCurve(shareOfWheels * gripFactorSum / MaxWheels) : 0;
    for (WheelInfo& wheel : wheels) wheel.SkidInfo = skid;

    if (!std::ranges::all_of(wheels, [](const WheelInfo& wheel) { return wheel.Ray.IsInContact; })) return;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (isSliding && skid < 1) tires[i].Side *= skid;
        ApplyTireImpulses(wheels[i], tires[i]);
    }
}

RaycastVehicle::TireImpulses RaycastVehicle::CalcTireImpulses(const WheelInfo& wheel, float step) const {
    const WheelRaycastInfo& ray = wheel.Ray;
    const btVector3 steeredAxle =
        wheel.Steering == 0 ? ray.AxleWS : ray.AxleWS.rotate(-ray.DirectionWS, wheel.Steering);

    TireImpulses tire;
    tire.AxleWS = BulletUtil::OntoPlane(steeredAxle, ray.ContactNormalWS).normalized();
    tire.ForwardWS = ray.ContactNormalWS.cross(tire.AxleWS).normalized();
    resolveSingleBilateral(chassis, ray.ContactPointWS, FixedGround(), ray.ContactPointWS, 0, tire.AxleWS, tire.Side,
                           step);
    tire.Forward =
        IsAlmostZero(wheel.EngineForce) ? CalcRollingFriction(wheel, tire.ForwardWS) : wheel.EngineForce * step;

    const float available = wheel.SuspensionForce * step * wheel.Setup.FrictionSlip;
    const float forwardUse = tire.Forward * kForwardGripUse;
    const float neededSq = forwardUse * forwardUse + tire.Side * tire.Side;
    tire.IsSliding = neededSq > available * available;
    if (tire.IsSliding) tire.GripFactor = available / std::sqrt(neededSq);
    return tire;
}

float RaycastVehicle::CalcRollingFriction(const WheelInfo& wheel, const btVector3& forwardWS) const {
    if (IsAlmostZero(wheel.Brake)) return 0;
    const float speed = forwardWS.dot(chassis.getVelocityInLocalPoint(FromCenterOfMass(wheel.Ray.ContactPointWS)));
    const float impulseToStop = -speed / chassis.computeImpulseDenominator(wheel.Ray.ContactPointWS, forwardWS);
    return Math::Util::Clamp(impulseToStop, -wheel.Brake, wheel.Brake);
}

void RaycastVehicle::ApplyTireImpulses(const WheelInfo& wheel, const TireImpulses& tire) {
    const btVector3 up = GetUpVector();
    btVector3 lever = FromCenterOfMass(wheel.Ray.ContactPointWS);
    if (!IsAlmostZero(tire.Forward)) {
        // Level with the centre of mass, so that driving and braking do not pitch the car. The side impulse of this
        // wheel then does not roll it either.
        lever = BulletUtil::OntoPlane(lever, up);
        chassis.applyImpulse(tire.ForwardWS * tire.Forward, lever);
    }
    if (!IsAlmostZero(tire.Side)) {
        lever -= up * (up.dot(lever) * (1 - wheel.Setup.RollInfluence));
        chassis.applyImpulse(tire.AxleWS * tire.Side, lever);
    }
}

}  // namespace Brimvale
