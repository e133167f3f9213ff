#include <gmock/gmock.h>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cmath>
#include <random>

#include "vehicle/bullet/bullet_util.h"
#include "vehicle/bullet/triangle_mesh.h"
#include "vehicle/bullet/triangle_mesh_shape.h"

namespace Brimvale {
namespace {

using Math::Vector3;

/// The closest hit, and the triangle it is on.
struct ClosestTriangle final : btCollisionWorld::ClosestRayResultCallback {
    ClosestTriangle(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorldSpace) override {
        Triangle = hit.m_localShapeInfo->m_triangleIndex;
        return ClosestRayResultCallback::addSingleResult(hit, normalInWorldSpace);
    }

    int Triangle = -1;
};

/// A long bumpy road of quads, each cut into two triangles, with a bridge over part of it: rays meet shared edges
/// and corners, and some meet two layers.
struct RoadMesh {
    static constexpr int kAcross = 6;
    static constexpr int kAlong = 400;
    static constexpr float kQuad = 2.5f;

    RoadMesh() {
        const auto addLayer = [&](int firstRow, int rows, float lift) {
            const int base = static_cast<int>(vertices.size());
            for (int z = 0; z <= rows; ++z) {
                for (int x = 0; x <= kAcross; ++x) {
                    const float along = static_cast<float>(firstRow + z) * kQuad;
                    const float height = lift + 0.3f * std::sin(along * 0.05f) + 0.02f * static_cast<float>(x % 2);
                    vertices.push_back({static_cast<float>(x) * kQuad, height, along});
                }
            }
            const auto at = [&](int x, int z) { return base + x + z * (kAcross + 1); };
            for (int z = 0; z < rows; ++z) {
                for (int x = 0; x < kAcross; ++x) {
                    indices.insert(indices.end(), {at(x, z), at(x + 1, z), at(x, z + 1)});
                    indices.insert(indices.end(), {at(x + 1, z), at(x + 1, z + 1), at(x, z + 1)});
                }
            }
        };
        addLayer(0, kAlong, 0);
        addLayer(kAlong / 3, 20, 1.0f);
    }

    std::vector<int> indices;
    std::vector<Vector3> vertices;
};

struct Hit {
    bool Found;
    float Fraction;
    btVector3 Normal;
    int Triangle;

    bool operator==(const Hit&) const = default;
};

template <typename RayTest>
Hit Cast(const btVector3& from, const btVector3& to, RayTest rayTest) {
    ClosestTriangle result(from, to);
    rayTest(result);
    // Without a hit the normal is never written, so it is left out of the comparison.
    const btVector3 normal = result.hasHit() ? result.m_hitNormalWorld : btVector3(0, 0, 0);
    return {result.hasHit(), result.m_closestHitFraction, normal, result.Triangle};
}

// The mesh's own ray test must find Bullet's hit to the bit, or races would drift apart from their recorded hashes.
TEST(TriangleMeshShape, FindsTheSameHitAsBulletForEveryRay) {
    const RoadMesh road;
    TriangleMesh mesh(road.indices, road.vertices, {}, {});
    TriangleMeshShape shape(mesh);

    for (const btTransform& placement :
         {btTransform(btQuaternion::getIdentity(), btVector3(-3, 2, 40)),
          btTransform(btQuaternion(btVector3(1, 0.2f, 0.1f).normalized(), 0.3f), btVector3(100, -5, 7))}) {
        btCollisionObject object;
        object.setCollisionShape(&shape);
        object.setWorldTransform(placement);

        std::mt19937 random(17);
        std::uniform_real_distribution<float> across(-2, RoadMesh::kAcross * RoadMesh::kQuad + 2);
        std::uniform_real_distribution<float> along(-5, RoadMesh::kAlong * RoadMesh::kQuad + 5);
        std::uniform_real_distribution<float> tilt(-0.4f, 0.4f);
        std::uniform_int_distribution<int> corner(0, static_cast<int>(road.vertices.size()) - 1);
        int hits = 0;
        for (int ray = 0; ray < 20000; ++ray) {
            // A third of the rays aim straight at a corner, where the triangles around it tie.
            const btVector3 target = ray % 3 == 0 ? BulletUtil::ToBullet(road.vertices[corner(random)])
                                                  : btVector3(across(random), 0, along(random));
            const float length = ray % 5 == 0 ? 40.0f : 1.7f;
            const btVector3 down = btVector3(ray % 2 ? tilt(random) : 0, -1, ray % 2 ? tilt(random) : 0).normalized();
            const btVector3 fromLocal = target - down * (length * 0.5f);
            const btVector3 from = placement * fromLocal;
            const btVector3 to = placement * (fromLocal + down * length);

            const Hit bullet = Cast(from, to, [&](ClosestTriangle& result) {
                btCollisionWorld::rayTestSingle(BulletUtil::Translation(from), BulletUtil::Translation(to), &object,
                                                &shape, placement, result);
            });
            const Hit ours = Cast(from, to, [&](ClosestTriangle& result) { shape.RayTest(from, to, object, result); });
            ASSERT_EQ(ours, bullet) << "ray " << ray;
            hits += bullet.Found;
        }
        EXPECT_GT(hits, 15000);
    }
}

}  // namespace
}  // namespace Brimvale
