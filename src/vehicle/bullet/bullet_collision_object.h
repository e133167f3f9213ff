/*
 * Ties one Bullet object to one wrapper for the wrapper's whole life. The constructor stores the
 * wrapper's address in Bullet's user pointer, and `Of` turns it back into a wrapper when Bullet
 * hands over a bare object. That slot is therefore taken, and the game's own pointer lives in a
 * separate field.
 */
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>

#include "vehicle/collision_object.h"

namespace Brimvale {

/// Owns one Bullet object and presents it to the game. The object's user pointer leads back here, so contacts can be
/// reported without making wrappers.
class BulletCollisionObject : public virtual ICollisionObject {
public:
    explicit BulletCollisionObject(std::unique_ptr<btCollisionObject> object) : colObj(std::move(object)) {
        colObj->setUserPointer(this);
    }
    // No copies, and so no implicit moves either: Bullet's user pointer holds this address, which
    // must not change.
    BulletCollisionObject(const BulletCollisionObject&) = delete;
    BulletCollisionObject& operator=(const BulletCollisionObject&) = delete;

    static BulletCollisionObject& Of(const btCollisionObject& object) {
        return *static_cast<BulletCollisionObject*>(object.getUserPointer());
    }

    btCollisionObject& Object() const { return *colObj; }

    bool IsEqual(const ICollisionObject& other) const override { return &other == this; }
    bool IsGhostObject() const override { return colObj->getInternalType() == btCollisionObject::CO_GHOST_OBJECT; }
    BrimvaleCollisionFlags GetCollisionFlags() const override {
        return static_cast<BrimvaleCollisionFlags>(colObj->getCollisionFlags());
    }
    // Replaces the whole set. To change one flag, start from `GetCollisionFlags`, or the contact
    // callback flag is lost with the others.
    void SetCollisionFlags(BrimvaleCollisionFlags flags) override {
        colObj->setCollisionFlags(static_cast<int>(flags));
    }
    CollisionUserPointer GetUserPointer() const override { return userPointer; }
    void SetUserPointer(CollisionUserPointer pointer) override { userPointer = pointer; }

private:
    std::unique_ptr<btCollisionObject> colObj;
    CollisionUserPointer userPointer;
};

}  // namespace Brimvale
