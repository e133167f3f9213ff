#pragma once

#include <LinearMath/btIDebugDraw.h>

class btCollisionShape;
class btConvexHullShape;

namespace Brimvale {

class ILogger;
class TriangleMesh;

/// Bullet reports its errors through its debug drawer; this one hands them to the game's log.
///
/// The game has no physics view, so lines and text go nowhere. Override `drawLine` to see them.
class BulletDebugDraw : public btIDebugDraw {
public:
    explicit BulletDebugDraw(ILogger& logger) : logger(logger) {}

    void reportErrorWarning(const char* warningString) override;

    void drawLine(const btVector3& /*from*/, const btVector3& /*to*/, const btVector3& /*color*/) override {}
    void draw3dText(const btVector3& /*location*/, const char* /*textString*/) override {}
    void drawContactPoint(const btVector3& pointOnB, const btVector3& normalOnB, btScalar distance, int lifeTime,
                          const btVector3& color) override;
    void setDebugMode(int /*debugMode*/) override {}
    int getDebugMode() const override;

    /// Draws boxes, hulls and meshes near the boundary centre. Unless `useDefaultColorOnly` is set, a mesh is shaded
    /// by its custom values: the lighter, the further wheels roll there without casting a ray.
    void DrawCollisionShape(const btCollisionShape& shape, const btTransform& transform, bool useDefaultColorOnly,
                            const btVector3& defaultColor);
    void UpdateDebugDrawBoundaryCenter(const btVector3& center) { boundaryCenter = center; }

private:
    void DrawConvexHullShape(const btConvexHullShape& hull, const btVector3& origin, const btVector3& color);
    void DrawMesh(const TriangleMesh& mesh, const btVector3& origin, bool shade, const btVector3& color);

    ILogger& logger;
    btVector3 boundaryCenter{0, 0, 0};
};

}  // namespace Brimvale
