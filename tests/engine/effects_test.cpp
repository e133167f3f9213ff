/*
 * Runs particles, trails and ray casts for exact numbers of frames and checks the geometry or
 * distances that result. Objects are built from short JSON snippets, moved by hand and advanced
 * with Run. Where the drawn shape matters, a camera looking straight down collects the scene into
 * a queue, and the tests read the triangles from it.
 */
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/application_fixture.h"

namespace Engine {
namespace {

class EffectsTest : public ApplicationTest {
protected:
    /// The lines, trails and particles that a camera high above the origin would draw.
    const MeshData& Triangles() {
        camera.Collect(queue);
        return queue.Transient();
    }

    Camera& camera = Add<Camera>(R"({"position": [0, 200, 0], "rotation": [90, 0, 0], "Camera": {}})");
    RenderQueue queue;
};

TEST_F(EffectsTest, ParticlesAreEmittedForTheirDurationAndOutliveAStop) {
    // The burst of 5 plus 10 a second for one second makes 15, and the long lifetime keeps them
    // all alive for the count.
    auto& once = Add<ParticleSystem>(
        R"({"ParticleSystem": {"Loop": false, "StartDelay": 0.5, "Duration": 1, "Burst": 5, "Rate": 10, "Lifetime": 9}})");
    // 600 a second living 0.5 s would come to 300 particles, so MaxParticles is what limits this
    // system.
    auto& looping = Add<ParticleSystem>(R"({"ParticleSystem": {"Rate": 600, "MaxParticles": 50, "Lifetime": 0.5}})");
    Run(25);
    EXPECT_EQ(once.ParticleCount(), 0u);
    Run(95);
    EXPECT_NEAR(once.ParticleCount(), 15, 1);
    EXPECT_TRUE(once.IsStopped());

    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    EXPECT_THAT(looping.ParticleCount(), testing::AllOf(testing::Gt(30u), testing::Le(50u)));
    // Stop ends only the emission; particles already out live on, and 31 frames outlast their 0.5
    // s.
    Run(31);
    EXPECT_EQ(looping.ParticleCount(), 0u);
}

TEST_F(EffectsTest, ParticlesStayBehindFollowOrKeepPartOfTheSpeed) {
    // The particle is born at x = 6 and the object goes on to 30. World space leaves it at 6,
    // local space carries it to 30, and half the speed gives 6 + 0.5 * 24 = 18.
    const std::vector<std::pair<std::string, float>> finalX = {
        {R"("WorldSpace": true)", 6}, {R"("WorldSpace": false)", 30}, {R"("InheritVelocity": 0.5)", 18}};
    for (const auto& [setting, expected] : finalX) {
        auto& system =
            Add<ParticleSystem>(R"({"ParticleSystem": {"Burst": 1, "PlayOnEnable": false, )" + setting + "}}");
        for (int x = 1; x <= 30; ++x) {
            system.Object().SetPosition({x, 0, 0});
            if (x == 6) system.Play();
            Run(1);
        }
        EXPECT_NEAR(Triangles().Vertices.at(0).Position.x, expected, 0.01f) << setting;
        // Removed at once, so that the first vertex of the next round belongs to the next system.
        DestroyImmediate(&system.Object());
    }
}

TEST_F(EffectsTest, ATrailLeavesGapsWhereItWasOffOrJumpedAndThenFades) {
    auto& trail = Add<TrailRenderer>(R"({"TrailRenderer": {"FacesCamera": false, "MinDistance": 2}})");
    const auto drive = [&](int from, int to, bool emitting) {
        trail.Emitting = emitting;
        for (int z = from; z <= to; ++z) {
            trail.Object().SetPosition({0, 0, z});
            Run(1);
        }
    };
    drive(0, 10, true);
    drive(11, 19, false);
    drive(20, 24, true);
    drive(80, 83, true);

    const MeshData& mesh = Triangles();
    float area = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.Vertices[mesh.Indices[i + k]].Position; };
        // The cross product's Y part is signed, so a triangle facing down would reduce the sum
        // instead of adding to it.
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    // The three emitting stretches are 10, 4 and 3 long. Bridging the pause would add another 10,
    // and bridging the jump from 24 to 80 another 56.
    EXPECT_NEAR(area, 10 + 4 + 3, 0.01f);
    // The trail was at 20 positions while emitting; MinDistance keeps it from storing a point for
    // each.
    EXPECT_LT(trail.PointCount(), 14u);

    trail.Emitting = false;
    Run(62);
    EXPECT_EQ(trail.PointCount(), 0u);
}

TEST_F(EffectsTest, RaysHitTheNearestSolidCollider) {
    Add(R"({"position": [0, 0, 2], "BoxCollider": {"IsTrigger": true}})");
    Add(R"({"position": [0, 0, 3], "active": false, "BoxCollider": {}})");
    Add(R"({"position": [0, 0, 20], "scale": 4, "MeshCollider": "Cube"})");
    // The quarter turn lays the long side along Z, so the box spans z = 8 to 12 but only x = -0.5
    // to 0.5. The ray from x = 1 therefore passes it and hits the cube behind, whose near face is
    // at 20 - 2 = 18.
    Add(R"({"position": [0, 0, 10], "rotation": [0, 90, 0], "scale": [4, 1, 1], "BoxCollider": {}})");
    const auto distance = [](Vec3 origin, float reach) {
        const auto hit = Raycast(origin, kForward, reach);
        return hit ? hit->Distance : -1;
    };
    EXPECT_NEAR(distance({0, 0, 0}, 100), 8, 1e-3f);
    EXPECT_EQ(distance({0, 0, 0}, 7), -1);
    EXPECT_NEAR(distance({1, 0, 0}, 100), 18, 1e-3f);
    // A ray that starts within a collider does not hit that collider, so it reports the cube, 18 -
    // 10 = 8 away.
    EXPECT_NEAR(distance({0, 0, 10}, 100), 8, 1e-3f) << "from inside the box";
    EXPECT_EQ(distance({3, 0, 0}, 100), -1);
}

}  // namespace
}  // namespace Engine
