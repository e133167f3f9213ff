#pragma once

#include <LinearMath/btTransform.h>

#include "foundation/matrix.h"
#include "vehicle/collision_types.h"

/// Conversions between the game's types and Bullet's. Both work in the race frame, so no axis changes.
namespace Brimvale::BulletUtil {

inline btVector3 ToBullet(Math::Vector3 v) {
    return {v.x, v.y, v.z};
}

inline Math::Vector3 ToBrimvale(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btQuaternion ToBullet(Math::Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

inline Math::Quaternion ToBrimvale(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// The game stores a basis by columns, Bullet by rows.
inline btMatrix3x3 ToBullet(const Math::Matrix3x3& m) {
    return btMatrix3x3(ToBullet(m.column0), ToBullet(m.column1), ToBullet(m.column2)).transpose();
}

inline Math::Matrix3x3 ToBrimvale(const btMatrix3x3& m) {
    return {ToBrimvale(m.getColumn(0)), ToBrimvale(m.getColumn(1)), ToBrimvale(m.getColumn(2))};
}

inline btTransform ToBullet(const Math::Matrix3x4& m) {
    return btTransform(ToBullet(m.basis), ToBullet(m.origin));
}

inline Math::Matrix3x4 ToBrimvale(const btTransform& t) {
    return {ToBrimvale(t.getBasis()), ToBrimvale(t.getOrigin())};
}

constexpr int ToBullet(CollisionTypes groups) {
    return static_cast<int>(groups);
}

inline btTransform Translation(const btVector3& origin) {
    return btTransform(btMatrix3x3::getIdentity(), origin);
}

/// Bullet's vectors start uninitialised.
inline btVector3 Zero() {
    return {0, 0, 0};
}

/// The part of `v` that is perpendicular to a unit `normal`.
inline btVector3 OntoPlane(const btVector3& v, const btVector3& normal) {
    return v - normal * v.dot(normal);
}

}  // namespace Brimvale::BulletUtil
