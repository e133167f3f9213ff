#include "vehicle/bullet/contact_router.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "vehicle/bullet/bullet_collision_object.h"
#include "vehicle/bullet/bullet_util.h"
#include "vehicle/bullet/triangle_mesh.h"

namespace Brimvale {
namespace {

using BulletUtil::ToBrimvale;
using BulletUtil::ToBullet;

const ContactRouter* activeRouter = nullptr;

CollisionTypes GroupOf(const btCollisionObject& object) {
    return static_cast<CollisionTypes>(object.getBroadphaseHandle()->m_collisionFilterGroup);
}

/// Without this, a chassis sliding over the road would catch on the edges between its triangles.
void UseTriangleNormalsForCollision(btManifoldPoint& point, const btCollisionObject& a, const btCollisionObject& b,
                                    int triangleOfB) {
    const TriangleMesh* mesh = TriangleMesh::Of(*b.getCollisionShape());
    if (!mesh || TriangleMesh::Of(*a.getCollisionShape())) return;

    point.m_normalWorldOnB = mesh->Interpolate(b.getWorldTransform(), triangleOfB, point.m_positionWorldOnB).NormalWS;
    point.m_positionWorldOnA = point.m_positionWorldOnB + point.m_normalWorldOnB * point.m_distance1;
    point.m_localPointA = a.getWorldTransform().invXform(point.m_positionWorldOnA);
}

}  // namespace

ContactRouter::Scope::Scope(const ContactRouter& router) {
    activeRouter = &router;
    gContactAddedCallback = &OnContactAdded;
}

ContactRouter::Scope::~Scope() {
    gContactAddedCallback = nullptr;
    activeRouter = nullptr;
}

bool ContactRouter::OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int /*partIdA*/,
                                   int /*indexA*/, const btCollisionObjectWrapper* wrapB, int /*partIdB*/, int indexB) {
    // The wrappers' own shapes are the single triangle or child box in contact.
    const btCollisionObject& a = *wrapA->getCollisionObject();
    const btCollisionObject& b = *wrapB->getCollisionObject();
    if (GroupOf(a) == CollisionTypes::Road || GroupOf(b) == CollisionTypes::Road) {
        UseTriangleNormalsForCollision(point, a, b, indexB);
    }

    ContactPoint contact{ToBrimvale(point.m_normalWorldOnB),
                         ToBrimvale(point.m_localPointA),
                         ToBrimvale(point.m_localPointB),
                         BulletCollisionObject::Of(a),
                         BulletCollisionObject::Of(b),
                         GroupOf(a),
                         GroupOf(b)};
    for (const auto& callback : activeRouter->callbacks) callback(contact);

    point.m_normalWorldOnB = ToBullet(contact.Normal);
    point.m_localPointA = ToBullet(contact.LocalColPt0);
    point.m_localPointB = ToBullet(contact.LocalColPt1);
    // An impulse remembered from the last step would turn friction on, whose direction is NaN without a normal.
    if (contact.Normal == Math::Vector3::zero) point.m_appliedImpulse = 0;
    return true;
}

}  // namespace Brimvale
