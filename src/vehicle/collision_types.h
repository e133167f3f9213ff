#pragma once

#include <cstdint>

namespace Brimvale {

/// Collision groups. Two objects collide only when each one's group is in the other's mask.
enum class CollisionTypes : std::int32_t {
    None = 0,
    Default = 1,
    Static = 2,
    Car = 4,             ///< A chassis that collides with the road.
    Road = 8,            ///< Road and gravel surfaces.
    SuspensionRay = 16,  ///< The rays that wheels cast.
    Wall = 32,           ///< Holds no objects: cars handle walls themselves, from the road model.
    Projectile = 64,
    CarNoTrackCollision = 128,  ///< A chassis that is safely clear of the road and skips it.
    Collectible = 256,          ///< Trigger spheres of tokens.
    All = Default | Static | Car | Road | Wall | CarNoTrackCollision | Collectible,
};

constexpr CollisionTypes operator|(CollisionTypes a, CollisionTypes b) {
    return static_cast<CollisionTypes>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool IsCarGroup(CollisionTypes group) {
    return group == CollisionTypes::Car || group == CollisionTypes::CarNoTrackCollision;
}

/// Per-object switches. The values are those of the physics library.
enum class BrimvaleCollisionFlags : std::int32_t {
    None = 0,
    StaticObject = 1,
    KinematicObject = 2,
    GhostObject = 4,             ///< Reports contacts but pushes nothing.
    CustomMaterialCallback = 8,  ///< Contacts of this object reach the contact callbacks.
    CharacterObject = 16,
    DisableDebugDrawing = 32,
    DisableSPUCollisionProcessing = 64,
};

}  // namespace Brimvale
