/*
 * Breaks collision shapes down into boxes, triangles and lines, and passes Bullet's warnings to
 * the log as errors. A compound is taken apart recursively; each simple shape is then tested for
 * its distance from the boundary centre and drawn according to its kind. Bullet's box and triangle
 * helpers end in `drawLine`, so overriding that one method shows the shapes as well. A shape of
 * another kind draws nothing.
 */
#include "vehicle/bullet/bullet_debug_draw.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "core/logging/logger.h"
#include "vehicle/bullet/bullet_util.h"
#include "vehicle/bullet/triangle_mesh.h"

namespace Brimvale {
namespace {

// Measured to the shape's origin, not to its nearest surface: a long mesh whose origin is 51 m
// away is left out whole.
constexpr float kMaxNonCompoundDrawDistance = 50;  ///< m
constexpr float kMaxExpectedCustomInfoValue = 8;   ///< Drawn white.

}  // namespace

void BulletDebugDraw::reportErrorWarning(const char* warningString) {
    logger.LogError(warningString);
}

void BulletDebugDraw::drawContactPoint(const btVector3& pointOnB, const btVector3& normalOnB, btScalar /*distance*/,
                                       int /*lifeTime*/, const btVector3& color) {
    drawLine(pointOnB, pointOnB + normalOnB, color);
}

// A fixed set, since `setDebugMode` ignores its argument. Bullet asks for it to decide what to
// draw.
int BulletDebugDraw::getDebugMode() const {
    return DBG_DrawWireframe | DBG_DrawAabb | DBG_DrawFeaturesText | DBG_DrawContactPoints | DBG_DrawText |
           DBG_DrawConstraints | DBG_DrawConstraintLimits | DBG_DrawNormals;
}

void BulletDebugDraw::DrawCollisionShape(const btCollisionShape& shape, const btTransform& transform,
                                         bool useDefaultColorOnly, const btVector3& defaultColor) {
    // Compounds come before the distance test, so one whose own origin is far away can still show
    // its near children.
    if (shape.isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            DrawCollisionShape(*compound.getChildShape(i), transform * compound.getChildTransform(i),
                               useDefaultColorOnly, defaultColor);
        }
        return;
    }
    if (transform.getOrigin().distance(boundaryCenter) > kMaxNonCompoundDrawDistance) return;

    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 halfExtents = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        drawBox(-halfExtents, halfExtents, transform, defaultColor);
    } else if (shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        DrawConvexHullShape(static_cast<const btConvexHullShape&>(shape), transform.getOrigin(), defaultColor);
    } else if (const TriangleMesh* mesh = TriangleMesh::Of(shape)) {
        DrawMesh(*mesh, transform.getOrigin(), !useDefaultColorOnly && mesh->HasCustomInfos(), defaultColor);
    }
}

void BulletDebugDraw::DrawConvexHullShape(const btConvexHullShape& hull, const btVector3& origin,
                                          const btVector3& color) {
    for (int i = 0; i < hull.getNumEdges(); ++i) {
        btVector3 start;
        btVector3 end;
        hull.getEdge(i, start, end);
        drawLine(origin + start, origin + end, color);
    }
}

void BulletDebugDraw::DrawMesh(const TriangleMesh& mesh, const btVector3& origin, bool shade, const btVector3& color) {
    using BulletUtil::ToBullet;
    for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
        btVector3 fill = color;
        if (shade) {
            const auto [c0, c1, c2] = mesh.CornerCustomInfos(triangle);
            // The mean of the three corners, scaled so that 8 gives white: corners of 2, 4 and 6
            // average 4, which gives a grey of 0.5.
            fill = btVector3(1, 1, 1) * ((c0 + c1 + c2) / 3 / kMaxExpectedCustomInfoValue);
        }
        const auto [a, b, c] = mesh.Corners(triangle);
        drawTriangle(origin + ToBullet(a), origin + ToBullet(b), origin + ToBullet(c), fill, 1);
    }
}

}  // namespace Brimvale
