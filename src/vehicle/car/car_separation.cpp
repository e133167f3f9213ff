#include "vehicle/car/car_separation.h"

#include <array>
#include <limits>

#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {

using Math::Vector3;

namespace {

constexpr float kBodyHeight = 1.2f;  ///< m along the road's up within which two cars' bodies meet.
constexpr float kSlop = 0.02f;       ///< m of overlap that is left to the physics world's own contacts.
/// Rounding makes the level and upright parts of a distance add up to its square only nearly.
constexpr float kFarApartMargin = 1.01f;

/// A car's outline on the road: its centre and its half sizes along its own level axes.
struct Outline {
    Vector3 Center;
    Vector3 Forward;
    Vector3 Right;
    float HalfLength = 0;
    float HalfWidth = 0;

    float ExtentAlong(Vector3 axis) const {
        return HalfLength * std::abs(Vector3::Dot(Forward, axis)) + HalfWidth * std::abs(Vector3::Dot(Right, axis));
    }
    float Reach() const { return std::sqrt(HalfLength * HalfLength + HalfWidth * HalfWidth); }
};

Vector3 Level(Vector3 direction, Vector3 up) {
    const Vector3 level = direction - up * Vector3::Dot(up, direction);
    const float length = level.magnitude();
    return length > Math::Util::kEpsilon ? level / length : Vector3::zero;
}

/// The same as the reach of the car's outline.
float ReachOf(const BulletCarPhysics& car) {
    const Vector3 size = car.ChassisSize();
    return Outline{.HalfLength = size.z / 2, .HalfWidth = size.x / 2}.Reach();
}

Outline OutlineOf(const BulletCarPhysics& car, Vector3 up) {
    const Vector3 size = car.ChassisSize();
    return {car.CarPosition(), Level(car.CarForward(), up), Level(car.CarRight(), up), size.z / 2, size.x / 2};
}

void Separate(BulletCarPhysics& a, BulletCarPhysics& b) {
    const Vector3 apart = b.CarPosition() - a.CarPosition();
    const float reach = ReachOf(a) + ReachOf(b);
    // Most pairs are this far apart, on any slope, and need none of the work below.
    if (apart.sqrMagnitude() > kFarApartMargin * (reach * reach + kBodyHeight * kBodyHeight)) return;

    const Vector3 bothUp = a.CarUp() + b.CarUp();
    const Vector3 up = bothUp.sqrMagnitude() > Math::Util::kEpsilon ? bothUp.normalized() : a.CarUp();
    if (std::abs(Vector3::Dot(apart, up)) > kBodyHeight) return;
    const Outline outlineA = OutlineOf(a, up);
    const Outline outlineB = OutlineOf(b, up);
    const Vector3 levelApart = apart - up * Vector3::Dot(up, apart);
    if (levelApart.sqrMagnitude() >= reach * reach) return;

    // The shallowest way out among the outlines' own axes, as the two are rectangles on the road.
    float overlap = std::numeric_limits<float>::max();
    Vector3 out = Vector3::zero;
    for (const Vector3 axis : std::array{outlineA.Forward, outlineA.Right, outlineB.Forward, outlineB.Right}) {
        if (axis == Vector3::zero) continue;
        const float along = Vector3::Dot(levelApart, axis);
        const float depth = outlineA.ExtentAlong(axis) + outlineB.ExtentAlong(axis) - std::abs(along);
        if (depth <= kSlop) return;
        if (depth < overlap) {
            overlap = depth;
            out = along < 0 ? -axis : axis;
        }
    }
    if (out == Vector3::zero) return;

    const float totalMass = a.Mass() + b.Mass();
    const float push = overlap - kSlop;
    a.CarBody().SetWorldPosition(a.CarPosition() - out * (push * b.Mass() / totalMass));
    b.CarBody().SetWorldPosition(b.CarPosition() + out * (push * a.Mass() / totalMass));

    const float closing = Vector3::Dot(a.CarBody().GetLinearVelocity() - b.CarBody().GetLinearVelocity(), out);
    if (closing <= 0) return;
    const Vector3 impulse = out * (closing * a.Mass() * b.Mass() / totalMass);
    a.CarBody().ApplyImpulse(-impulse, Vector3::zero);
    b.CarBody().ApplyImpulse(impulse, Vector3::zero);
}

}  // namespace

void SeparateCars(std::span<BulletCarPhysics* const> cars) {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (!cars[i] || !cars[i]->CarToCarCollisionsActive) continue;
        for (std::size_t j = i + 1; j < cars.size(); ++j) {
            if (cars[j] && cars[j]->CarToCarCollisionsActive) Separate(*cars[i], *cars[j]);
        }
    }
}

}  // namespace Brimvale
