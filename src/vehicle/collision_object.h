#pragma once

#include <variant>

#include "vehicle/collision_types.h"

namespace Brimvale {

class BattlePlayer;
class IBattleCollectible;

/// What a world object stands for: nothing, the racer of a chassis, or the token of a trigger sphere.
using CollisionUserPointer = std::variant<std::monostate, BattlePlayer*, IBattleCollectible*>;

/// Any object of the physics world. The world owns it; it dies with `IPhysics::CleanUp`.
class ICollisionObject {
public:
    virtual ~ICollisionObject() = default;

    virtual bool IsEqual(const ICollisionObject& other) const = 0;
    virtual bool IsGhostObject() const = 0;
    virtual BrimvaleCollisionFlags GetCollisionFlags() const = 0;
    virtual void SetCollisionFlags(BrimvaleCollisionFlags flags) = 0;
    virtual CollisionUserPointer GetUserPointer() const = 0;
    virtual void SetUserPointer(CollisionUserPointer userPointer) = 0;

    /// The user pointer if it holds a `T`, otherwise null.
    template <typename T>
    T* GetUserPointerAs() const {
        const CollisionUserPointer userPointer = GetUserPointer();
        return std::holds_alternative<T*>(userPointer) ? std::get<T*>(userPointer) : nullptr;
    }
};

}  // namespace Brimvale
