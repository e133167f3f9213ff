#pragma once

#include <vector>

#include "vehicle/physics.h"

class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace Brimvale {

/// Hands Bullet's contact points to the game's contact callbacks, with road normals smoothed.
class ContactRouter {
public:
    /// Points Bullet's process-wide contact hook at a router for the length of a step.
    class Scope {
    public:
        explicit Scope(const ContactRouter& router);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    void Add(BrimvaleContactAddedCallback callback) { callbacks.push_back(std::move(callback)); }

private:
    static bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int partIdA, int indexA,
                               const btCollisionObjectWrapper* wrapB, int partIdB, int indexB);

    std::vector<BrimvaleContactAddedCallback> callbacks;
};

}  // namespace Brimvale
