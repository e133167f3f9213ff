/*
 * Tests the physics wrapper directly, mostly without a full car: callbacks, ray casts, contact
 * normals, chassis and wheel behaviour, error reports and road meshes. The PhysicsWorld fixture
 * initialises a world with gravity, its helpers add a floor or a vehicle, and Step advances it by
 * single fixed ticks. GroundBelow then asks by ray what is solid. Up is -z here too, so a floor at
 * z = 1 lies 1 m below the origin.
 */
#include <gmock/gmock.h>

#include "core/game_time.h"
#include "race/road/flat_region_index.h"
#include "race/road/road_collision_builder.h"
#include "support/driving_rig.h"
#include "support/math_assertions.h"
#include "support/road_builder.h"
#include "vehicle/rigid_body.h"
#include "vehicle/rv_physical_config.h"
#include "vehicle/vehicle.h"

// Counts every heap allocation of the thread, Bullet's included. The sanitizers bring their own allocator.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VEXEL_COUNTS_ALLOCATIONS 1
namespace {
// Kept per thread, so allocations on other threads cannot disturb a measurement.
thread_local std::size_t heapAllocations = 0;
}  // namespace
extern "C" void* __libc_malloc(std::size_t size);  // NOLINT(bugprone-reserved-identifier)
// Takes the place of the C library's malloc in the whole test program. It forwards to glibc's own
// entry point, because calling malloc here would recurse without end.
extern "C" void* malloc(std::size_t size) noexcept {
    ++heapAllocations;
    return __libc_malloc(size);
}
#endif

namespace Brimvale {
namespace {

using namespace Testing;
using Math::Vector3;
using enum CollisionTypes;

constexpr Vector3 kDown = -WorldConfig.Up;

struct PhysicsWorld : testing::Test {
    PhysicsWorld() {
        Physics.Initialize();
        Physics.SetGravity(WorldConfig.Gravity);
    }

    void Step(int ticks = 1) {
        // The time passed equals the fixed step and one sub-step is allowed, so each turn of the
        // loop simulates exactly one tick.
        for (int i = 0; i < ticks; ++i) Physics.StepSimulation(kFixedTimeStepSec, 1, kFixedTimeStepSec);
    }

    /// A level square, 20 m across, that claims to be flat for `flatFor` metres around every point.
    ICollisionObject& AddFloor(Vector3 center, float flatFor = 0, Vector3 normal = WorldConfig.Up) {
        // The triangles 0-2-1 and 1-2-3 are wound so that both face up, towards -z. The normals
        // and flat distances are given per vertex, so their lists need four entries like this one.
        const std::vector<Vector3> corners = {{-10, -10, 0}, {10, -10, 0}, {-10, 10, 0}, {10, 10, 0}};
        return Physics.CreateTriangleMeshCollisionObjectWithNormalsAndCustomInfo(
            center, std::vector{0, 2, 1, 1, 2, 3}, corners, std::vector(4, normal), std::vector(4, flatFor), 0, Road,
            Car | SuspensionRay);
    }

    /// Upright and facing +x, with its wheels just on a floor at the origin.
    IVehicle& AddVehicle() {
        const RVPhysicalConfig config{{0, -1.5f, 0},
                                      {2, 0.5f, 3},
                                      1000,
                                      0.5f,
                                      4,
                                      2,
                                      300,
                                      300,
                                      4,
                                      4,
                                      1.2f,
                                      2,
                                      {{-1, 0.5f, -1}, {1, 0.5f, -1}, {1, 0.5f, 1}, {-1, 0.5f, 1}},
                                      0.5f};
        const Math::Matrix3x4 pose({WorldConfig.Right, WorldConfig.Up, WorldConfig.Forward}, WorldConfig.Up * 1.171f);
        return Physics.CreateVehicle(pose, -Vector3::up, -Vector3::right, config, 0.08f, Car, CarNoTrackCollision,
                                     Road | Car, Car);
    }

    // The ray starts 5 m above the point and is 10 m long, so it finds ground up to 5 m above or
    // below. The result is empty when nothing is hit.
    std::optional<Vector3> GroundBelow(Vector3 point) {
        Math::RayCastOut hit;
        if (!Physics.RayCast(point + WorldConfig.Up * 5, kDown * 10, hit, SuspensionRay, Road)) return std::nullopt;
        return hit.hitPoint;
    }

    // Must stay above Physics, which is constructed with a reference to it and is destroyed first.
    ErrorCollector Log;
    BulletPhysics Physics{Log};
};

TEST_F(PhysicsWorld, CallbacksRunInOrderOncePerSubStepAndEndWithTheirWorld) {
    std::string calls;
    Physics.RegisterPostTickCallback([&](float) { calls += ')'; });
    Physics.RegisterPreTickCallback([&](float) { calls += '('; });
    Physics.RegisterPreTickCallback([&](float) { calls += '.'; });
    IRigidBody& ball = Physics.CreateSphere({}, 1, 1, Default, All);

    // A whole second is asked for, but the default limit allows three sub-steps, so the callbacks
    // run three times and the ball gains three ticks of gravity.
    Physics.StepSimulation(1);
    EXPECT_EQ(calls, "(.)(.)(.)");
    EXPECT_TRUE(IsNear(ball.GetLinearVelocity(), WorldConfig.Gravity * (3 * kFixedTimeStepSec)));

    Physics.CleanUp();
    // A second clean-up must do no harm. The callbacks went with the old world, so the step after
    // the new start adds nothing to the string.
    Physics.CleanUp();
    Physics.Initialize();
    Step();
    EXPECT_EQ(calls, "(.)(.)(.)");
}

TEST_F(PhysicsWorld, RaysFindStaticObjectsInsideAndBeyondTheGrid) {
    for (const Vector3 place : {Vector3(55, 55, 1), Vector3(-500, 20, 2), Vector3(4000, -4000, 3)}) {
        ICollisionObject& floor = AddFloor(place);
        Step();
        const Vector3 probe(place.x + 1, place.y + 2, 0);
        EXPECT_TRUE(IsNear(GroundBelow(probe).value(), probe + kDown * place.z, 1e-3f));
        // The probe is 1 m from the floor's centre, so 12 m further on it is at 13 m, past the
        // edge at 10 m.
        EXPECT_FALSE(GroundBelow(probe + Vector3(12, 0, 0)));

        Physics.RemoveCollisionObject(floor);
        EXPECT_FALSE(GroundBelow(probe));
    }
}

TEST_F(PhysicsWorld, ARayThroughManyObjectsFindsTheClosest) {
    // Heights run from z = 4 to z = -0.5, so the floor added last is the highest and the first
    // that a falling ray meets.
    for (int i = 0; i < 10; ++i) AddFloor({5, 5, 4 - 0.5f * static_cast<float>(i)});
    Step();
    EXPECT_NEAR(GroundBelow({6, 7, 0}).value().z, -0.5f, 1e-3f);
}

TEST_F(PhysicsWorld, ARayAcrossGridCellsAllocatesNothing) {
#ifndef VEXEL_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "Allocations are not counted under a sanitizer.";
#else
    AddFloor({55, 55, 1});
    Step();
    ASSERT_TRUE(GroundBelow({51, 52, 0}));  // Over one cell of the grid.

    // Over the corner of four cells, each of which lists the floor.
    const std::size_t before = heapAllocations;
    Math::RayCastOut hit;
    // Halfway along, the ray passes over (60, 60) at z = 0, and it meets the floor at z = 1 near
    // (60.25, 60.25). The check itself lies between the two counts, so it must not allocate when
    // it passes.
    EXPECT_TRUE(Physics.RayCast({59, 59, -4}, {2, 2, 8}, hit, SuspensionRay, Road));
    EXPECT_EQ(heapAllocations, before);
#endif
}

TEST_F(PhysicsWorld, RoadContactsCarryTheMeshsSmoothNormal) {
    const Vector3 smooth = Vector3(0.1f, 0, -1).normalized();
    AddFloor({}, 0, smooth);
    // The box reaches 0.01 m into the floor, so the first step already has a contact. The floor is
    // level, and only the normals stored in its mesh lean, so a contact computed from the triangle
    // alone would give a different direction.
    Physics.CreateBox({3, 0, -0.49f}, {0.5f, 0.5f, 0.5f}, 1, 0.04f, Car, Road);
    std::vector<Vector3> normals;
    Physics.RegisterContactAddedCallback([&](ContactPoint& contact) { normals.push_back(contact.Normal); });
    Step();
    ASSERT_FALSE(normals.empty());
    EXPECT_TRUE(IsNear(normals.front(), smooth));
}

TEST_F(PhysicsWorld, AChassisIsPlacedByItsOriginButTurnsAboutItsCenterOfMass) {
    IRigidBody& chassis = AddVehicle().GetChassisBody();
    chassis.SetWorldPosition({1, 2, -10});
    EXPECT_TRUE(IsNear(chassis.GetWorldTransform().origin, {1, 2, -10}));

    // Neither push may turn the body, so both must act through the centre of mass, 1.5 m below the
    // origin. The impulse reaches it with a zero offset, while the force has to name the 1.5 m.
    chassis.ApplyImpulse({1000, 0, 0}, Vector3::zero);
    chassis.ApplyForce({1000, 0, 0}, kDown * 1.5f);
    Step();
    EXPECT_TRUE(IsNear(chassis.GetAngularVelocity(), Vector3::zero));

    const Vector3 before = chassis.GetWorldPosition();
    chassis.SetOrientation(Math::Quaternion::AngleAxis(180, WorldConfig.Forward) * chassis.GetOrientation());
    // The centre of mass stays where it is, 1.5 m below the origin. Half a turn puts the origin
    // 1.5 m below that centre, which is 3 m lower than before.
    EXPECT_TRUE(IsNear(chassis.GetWorldPosition(), before + kDown * 3));
}

TEST_F(PhysicsWorld, AWheelTrustsItsLastPlaneOnlyWhileItStaysNear) {
    ICollisionObject& floor = AddFloor({}, 2);
    IVehicle& vehicle = AddVehicle();
    // Moves the vehicle without speed and runs one tick, so the answer depends on the place and on
    // what the wheel remembers from earlier calls. The order of the checks therefore matters.
    const auto touchesAt = [&](float forward, float height) {
        vehicle.GetChassisBody().SetWorldPosition({forward, 0, -height});
        vehicle.GetChassisBody().SetLinearVelocity(0, 0, 0);
        Step();
        return vehicle.WheelTouchingGround(0);
    };
    EXPECT_TRUE(touchesAt(0, 1.171f));
    EXPECT_TRUE(touchesAt(1.9f, 2)) << "beyond its ray, but over the remembered plane";
    // The plane was found at 0 and holds for 2 m. At 1.9 m it still counts, but at 2.1 m a new ray
    // is needed, and from a height of 2 m that ray misses.
    EXPECT_FALSE(touchesAt(2.1f, 2));

    EXPECT_TRUE(touchesAt(0, 1.171f));
    vehicle.SetWheelsUnableToTouchGroundHint(true);
    EXPECT_FALSE(touchesAt(0, 1.171f));
    vehicle.SetWheelsUnableToTouchGroundHint(false);
    EXPECT_TRUE(touchesAt(0, 1.171f));

    Physics.RemoveCollisionObject(floor);
    // Removing the floor must also clear the remembered plane, or the wheel would go on resting on
    // nothing.
    EXPECT_FALSE(touchesAt(0, 1.171f));
}

TEST_F(PhysicsWorld, TyresOnlyDriveWithEveryWheelDown) {
    AddFloor({});
    IVehicle& vehicle = AddVehicle();
    IRigidBody& chassis = vehicle.GetChassisBody();
    vehicle.ApplyEngineForce(6000, 2);
    Step();
    // A force of 6000 on a mass of 1000 for a sixtieth of a second adds 0.1 m/s.
    EXPECT_NEAR(chassis.GetLinearVelocity().x, 0.1f, 1e-3f);

    // The floor ends at x = -10. The rear wheels are now at -10.5 and the front ones at -8.5, so
    // driven wheel 2 still touches, yet the speed must not grow.
    chassis.SetWorldPosition({-9.5f, 0, -1.171f});  // The rear wheels hang over the edge.
    Step();
    EXPECT_TRUE(vehicle.WheelTouchingGround(2));
    EXPECT_NEAR(chassis.GetLinearVelocity().x, 0.1f, 1e-3f);
}

TEST_F(PhysicsWorld, ABodyThatBlowsUpIsReportedAndStopped) {
    IRigidBody& body = Physics.CreateSphere({}, 1e6f, 1, Default, All);
    Step(3);
    // Bullet words this report as four messages. The count is still four after three steps, so the
    // body is reported once and not at every tick.
    EXPECT_THAT(Log.Errors, testing::SizeIs(4));
    EXPECT_EQ(Log.Errors.front(), "Overflow in AABB, object removed from simulation");
    EXPECT_EQ(body.GetWorldPosition(), Vector3::zero);
}

TEST_F(PhysicsWorld, TheRoadIsBuiltInBatchesWithGravelButWithoutItsGaps) {
    RoadBuilder road;
    road.Features.LeftGravelWidth = 0.25f;
    road.Straight(60).Gap(60).Straight(2);
    EXPECT_THAT(CreateRoadCollisionObjects(Physics, road.Build()), testing::SizeIs(4));
    Step();

    // The mesh overhangs each edge by 0.5 m, and the gravel is a quarter of that 25 m wide. Left is +y.
    for (const auto& [along, left, isSolid] : {std::tuple{31.3f, -12.4f, true},
                                               {31.3f, -12.6f, false},
                                               {31.3f, 18.7f, true},
                                               {31.3f, 18.8f, false},
                                               {90.0f, 1.0f, false},
                                               {121.3f, 1.0f, true}}) {
        // On the left the mesh ends at 12.5 + 6.25 = 18.75 m, between the two samples; on the
        // right it ends at 12.5 m. The gap runs from 60 to 120 m, so 90 finds nothing and 121.3
        // finds the last piece.
        EXPECT_EQ(GroundBelow({along, left, 0}).has_value(), isSolid) << along << ", " << left;
    }
}

TEST(FlatRegionIndex, StopsShortOfRimsCreasesAndTheEndsOfTheMesh) {
    // Five rows, 2 m apart, of vertices 0, 4 and 20 m from the left rim of a road 40 m wide.
    FlatRegionIndex index;
    std::vector<Vector3> vertices;
    for (const float along : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}) {
        for (const float x : {0.0f, 4.0f, 20.0f}) {
            index.AddVertex(x, 40, 100 + along);
            vertices.emplace_back(along, x, 0);
        }
    }
    std::vector normals(vertices.size(), WorldConfig.Up);
    // Vertex 7 is in the third row, 4 m from the rim. It is moved and tilted after the index has
    // been filled, so the crease shows only in the arrays passed below. The expected values follow
    // the same order, three to a row, with zeros along the rim and in the first and last rows.
    vertices[7].y = 18;
    normals[7] = Vector3(0.1f, 0, -1).normalized();

    EXPECT_THAT(index.CalculateApproxDistanceToPlaneEdge(vertices, normals),
                testing::Pointwise(testing::FloatNear(1e-4f),
                                   {0.f, 0.f, 0.f, 0.f, 1.4f, 5.f, 0.f, 0.7f, 0.7f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f}));
}

}  // namespace
}  // namespace Brimvale
