/*
 * Builds and steps the Bullet world of one race. The create methods make a shape, then a Bullet
 * object, add it to the dynamics world and hand back a reference to a wrapper that `World` owns.
 * During a step Bullet calls back into the registered tick callbacks and, through the contact
 * router, the contact callbacks. Everything hangs on `world`, so `Initialize` must come before any
 * other call that uses it, and `CleanUp` ends the life of every reference handed out.
 */
#include "vehicle/bullet/bullet_physics.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "core/game_time.h"
#include "vehicle/bullet/bullet_debug_draw.h"
#include "vehicle/bullet/bullet_rigid_body.h"
#include "vehicle/bullet/bullet_vehicle.h"
#include "vehicle/bullet/collision_world.h"
#include "vehicle/bullet/contact_router.h"
#include "vehicle/bullet/triangle_mesh.h"
#include "vehicle/bullet/triangle_mesh_shape.h"
#include "vehicle/rv_physical_config.h"

namespace Brimvale {

using BulletUtil::ToBrimvale;
using BulletUtil::ToBullet;
using BulletUtil::Translation;

namespace {

// If more time has passed than this allows, Bullet drops the rest: a frame worth five fixed steps
// simulates three and loses two.
constexpr int kDefaultMaxSubSteps = 3;
/// Bullet would shrink the margin of a box as flat as a chassis. The outer size is the same either way.
constexpr float kChassisBoxMargin = 0.04f;

// Builds a `T`, gives it to `owner` and returns it under its real type. The object sits on the
// heap, so the reference stays good when the vector grows.
template <typename T, typename Base, typename... Args>
T& Own(std::vector<std::unique_ptr<Base>>& owner, Args&&... args) {
    return static_cast<T&>(*owner.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
}

// Bullet reports an added contact only if at least one of the two objects has this flag. It is
// added to the present flags, because a plain collision object starts out marked static and must
// stay so.
void EnableContactCallback(btCollisionObject& object) {
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

// The last two wheels are the front ones: of six, indices 4 and 5. Offsets in the config are
// measured from the car's reference point, but Bullet's body frame sits at the centre of mass,
// hence the subtraction. `MaxSuspTravelPctg` is used as a fraction: 0.4 of a 0.5 m rest length
// allows 0.2 m of travel.
WheelSetup WheelOf(const RVPhysicalConfig& config, int index, Math::Vector3 downAxis, Math::Vector3 leftAxis) {
    const bool isFront = index >= config.NumWheels - 2;
    return {
        .ConnectionPointCS = ToBullet(config.WheelOffsetsCS.at(index) - config.CenterOfMassOffsetCS),
        .DirectionCS = ToBullet(downAxis),
        .AxleCS = ToBullet(leftAxis),
        .IsFrontWheel = isFront,
        .Radius = config.WheelRadius,
        .SuspensionRestLength = config.SuspRestLength,
        .MaxSuspensionTravel = config.SuspRestLength * config.MaxSuspTravelPctg,
        .SuspensionStiffness = isFront ? config.SuspStiffnessFront : config.SuspStiffnessRear,
        .DampingCompression = config.SuspCompressionDamping,
        .DampingRelaxation = config.SuspRelaxationDamping,
        .FrictionSlip = config.TireFriction,
        .RollInfluence = config.RollInfluence,
    };
}

}  // namespace

/// Everything that lives for one race. Members are destroyed from the last to the first, and each may still use the
/// ones before it.
struct BulletPhysics::World {
    explicit World(ILogger& logger) : DebugDraw(logger) {
        Dynamics.setDebugDrawer(&DebugDraw);
        // Bullet keeps a single user pointer for both tick callbacks, so both calls must pass the
        // same one.
        Dynamics.setInternalTickCallback(&CallAll<&World::PreTick>, this, /*isPreTick=*/true);
        Dynamics.setInternalTickCallback(&CallAll<&World::PostTick>, this, /*isPreTick=*/false);
    }

    template <auto Callbacks>
    static void CallAll(btDynamicsWorld* dynamics, btScalar timeStep) {
        // The vector is walked in place, so a callback must not register another of its own kind
        // while it runs.
        for (const auto& callback : static_cast<World*>(dynamics->getWorldUserInfo())->*Callbacks) callback(timeStep);
    }

    btConvexHullShape& MakeHull(std::span<const Math::Vector3> points) {
        auto& hull = Own<btConvexHullShape>(Shapes);
        // Bullet copies each point, so the caller's span need not outlive the call.
        for (const Math::Vector3 point : points) hull.addPoint(ToBullet(point));
        return hull;
    }

    BulletCollisionObject& AddObject(std::unique_ptr<btCollisionObject> object, Math::Vector3 pos,
                                     btCollisionShape& shape, CollisionTypes group, CollisionTypes mask) {
        // Shape and transform must be set before the object is added, because Bullet works out its
        // bounding box for the broadphase at that moment. Bullet keeps a bare pointer; ownership
        // goes to the wrapper in `Objects`.
        object->setCollisionShape(&shape);
        object->setWorldTransform(Translation(ToBullet(pos)));
        Dynamics.addCollisionObject(object.get(), ToBullet(group), ToBullet(mask));
        return Own<BulletCollisionObject>(Objects, std::move(object));
    }

    BulletCollisionObject& CreateCollisionObjectFromShape(Math::Vector3 pos, btCollisionShape& shape, float margin,
                                                          CollisionTypes group, CollisionTypes mask) {
        shape.setMargin(margin);
        auto object = std::make_unique<btCollisionObject>();
        EnableContactCallback(*object);
        return AddObject(std::move(object), pos, shape, group, mask);
    }

    /// Bullet turns a body about its origin, so an offset centre of mass is made by moving the shape the other way.
    btCollisionShape& ShapeAroundCenterOfMass(btCollisionShape& shape, Math::Vector3 centerOfMassOffsetCS) {
        if (Math::Vector3::IsAlmostEqual(centerOfMassOffsetCS, Math::Vector3::zero)) return shape;
        auto& compound = Own<btCompoundShape>(Shapes, /*enableDynamicAabbTree=*/false);
        // Together with the start transform of the body this cancels out: for an offset of 0.2
        // along an axis the shape moves by -0.2 inside the body and the body by +0.2 in its own
        // frame, so the shape ends up where the caller placed it.
        compound.addChildShape(Translation(-ToBullet(centerOfMassOffsetCS)), &shape);
        return compound;
    }

    BulletRigidBody& CreateBulletRigidBody(btCollisionShape& shape, const Math::Matrix3x4& transform, float mass,
                                           float margin, Math::Vector3 centerOfMassOffsetCS, CollisionTypes group,
                                           CollisionTypes mask) {
        btCollisionShape& rootShape = ShapeAroundCenterOfMass(shape, centerOfMassOffsetCS);
        // Comes before the inertia, which for compounds and hulls counts the margin. On a compound
        // this leaves the margin of the child as it was.
        rootShape.setMargin(margin);

        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &rootShape);
        // With a mass of zero the inertia stays zero too, and Bullet treats the body as static.
        if (!Math::Util::IsAlmostZero(mass)) {
            info.m_mass = mass;
            rootShape.calculateLocalInertia(mass, info.m_localInertia);
        }
        info.m_startWorldTransform = ToBullet(transform) * Translation(ToBullet(centerOfMassOffsetCS));

        auto body = std::make_unique<btRigidBody>(info);
        body->setFlags(0);  // No gyroscopic force: it would bend back flips out of their plane.
        Dynamics.addRigidBody(body.get(), ToBullet(group), ToBullet(mask));
        return Own<BulletRigidBody>(Objects, std::move(body), ToBullet(centerOfMassOffsetCS));
    }

    std::vector<BrimvalePhysicsPreTickCallback> PreTick;
    std::vector<BrimvalePhysicsPostTickCallback> PostTick;
    ContactRouter Contacts;
    BulletDebugDraw DebugDraw;

    btDefaultCollisionConfiguration Configuration;
    // Takes the address of `Configuration`, which must therefore be declared first.
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;

    std::vector<std::unique_ptr<TriangleMesh>> Meshes;
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    std::vector<std::unique_ptr<BulletCollisionObject>> Objects;
    std::vector<std::unique_ptr<BulletVehicle>> Vehicles;

    // Last, and so destroyed first: Bullet's world still visits the objects left in it to release
    // their broadphase entries, and they must be alive for that.
    CollisionWorld Dynamics{Dispatcher, Broadphase, Solver, Configuration};
};

BulletPhysics::BulletPhysics(ILogger& logger) : logger(logger) {}

BulletPhysics::~BulletPhysics() = default;

void BulletPhysics::Initialize() {
    // Frees the old world before the new one is built. Gravity and callbacks go with it and have
    // to be set again for each race.
    CleanUp();
    world = std::make_unique<World>(logger);
}

void BulletPhysics::CleanUp() {
    world.reset();
}

void BulletPhysics::SetGravity(Math::Vector3 gravity) {
    // Bullet passes this on to the active bodies and to bodies added later, replacing a gravity
    // that was set on a single body.
    world->Dynamics.setGravity(ToBullet(gravity));
}

void BulletPhysics::StepSimulation(float timeStep) {
    StepSimulation(timeStep, kDefaultMaxSubSteps, kFixedTimeStepSec);
}

void BulletPhysics::StepSimulation(float deltaTime, int maxSubSteps, float fixedTimeStep) {
    // Bullet's contact hook is global, so the scope has to last for the whole step.
    const ContactRouter::Scope routing(world->Contacts);
    // Time short of a full fixed step is carried over to the next call. Tick callbacks run once
    // for each fixed step, so one call may run them several times or not at all.
    world->Dynamics.stepSimulation(deltaTime, maxSubSteps, fixedTimeStep);
}

void BulletPhysics::DebugDrawWorld() {
    world->Dynamics.debugDrawWorld();
}

bool BulletPhysics::RayCast(Math::Vector3 startPoint, Math::Vector3 ray, Math::RayCastOut& rayCastOut,
                            CollisionTypes group, CollisionTypes mask) {
    // `ray` is an offset and not a unit direction, so its length sets the reach: from z = -5 a ray
    // of z = 10 ends at z = 5.
    btCollisionWorld::ClosestRayResultCallback closest(ToBullet(startPoint), ToBullet(startPoint + ray));
    closest.m_collisionFilterGroup = ToBullet(group);
    closest.m_collisionFilterMask = ToBullet(mask);
    world->Dynamics.RayTest(closest.m_rayFromWorld, closest.m_rayToWorld, closest, nullptr, ToBullet(mask));

    // Cleared first, so a miss leaves no values from an earlier cast.
    rayCastOut = {};
    if (closest.hasHit()) rayCastOut = {ToBrimvale(closest.m_hitPointWorld), ToBrimvale(closest.m_hitNormalWorld)};
    return closest.hasHit();
}

IRigidBody& BulletPhysics::CreateBox(Math::Vector3 pos, Math::Vector3 halfExtents, float mass, float margin,
                                     CollisionTypes group, CollisionTypes mask) {
    auto& box = Own<btBoxShape>(world->Shapes, ToBullet(halfExtents));
    return world->CreateBulletRigidBody(box, Math::Matrix3x4::Translation(pos), mass, margin, {}, group, mask);
}

IRigidBody& BulletPhysics::CreateSphere(Math::Vector3 pos, float radius, float mass, CollisionTypes group,
                                        CollisionTypes mask) {
    // Bullet treats the whole radius of a sphere as its margin, so the zero margin below does not
    // change its size.
    auto& sphere = Own<btSphereShape>(world->Shapes, radius);
    return world->CreateBulletRigidBody(sphere, Math::Matrix3x4::Translation(pos), mass, 0, {}, group, mask);
}

IRigidBody& BulletPhysics::CreateConvexHull(Math::Vector3 pos, std::span<const Math::Vector3> points, float mass,
                                            float margin, CollisionTypes group, CollisionTypes mask) {
    return world->CreateBulletRigidBody(world->MakeHull(points), Math::Matrix3x4::Translation(pos), mass, margin, {},
                                        group, mask);
}

IVehicle& BulletPhysics::CreateVehicle(const Math::Matrix3x4& transform, Math::Vector3 downAxis, Math::Vector3 leftAxis,
                                       const RVPhysicalConfig& physicalConfig, float margin, CollisionTypes group,
                                       CollisionTypes altGroup, CollisionTypes mask, CollisionTypes altMask) {
    auto& box = Own<btBoxShape>(world->Shapes, ToBullet(physicalConfig.ChassisDimensionsCS * 0.5f));
    // Holds only if the centre of mass is offset, when the box becomes the child of a compound.
    // Without an offset the box is the root shape, and `margin` replaces this value.
    box.setMargin(kChassisBoxMargin);
    BulletRigidBody& chassis = world->CreateBulletRigidBody(box, transform, physicalConfig.ChassisMass, margin,
                                                            physicalConfig.CenterOfMassOffsetCS, group, mask);
    EnableContactCallback(chassis.Body());

    auto& vehicle =
        Own<BulletVehicle>(world->Vehicles, world->Dynamics, chassis, BulletVehicle::GroupAndMask{group, mask},
                           BulletVehicle::GroupAndMask{altGroup, altMask});
    for (int i = 0; i < physicalConfig.NumWheels; ++i) {
        vehicle.Vehicle().AddWheel(WheelOf(physicalConfig, i, downAxis, leftAxis));
    }
    // From here on Bullet updates the vehicle in each internal step. The world does not own it;
    // `Vehicles` does.
    world->Dynamics.addAction(&vehicle.Vehicle());
    return vehicle;
}

ICollisionObject& BulletPhysics::CreateConvexHullCollisionObject(Math::Vector3 pos,
                                                                 std::span<const Math::Vector3> points, float margin,
                                                                 CollisionTypes group, CollisionTypes mask) {
    return world->CreateCollisionObjectFromShape(pos, world->MakeHull(points), margin, group, mask);
}

ICollisionObject& BulletPhysics::CreateTriangleMeshCollisionObjectWithNormalsAndCustomInfo(
    Math::Vector3 pos, std::span<const int> triangleVertexIndices, std::span<const Math::Vector3> vertices,
    std::span<const Math::Vector3> normals, std::span<const float> customInfos, float margin, CollisionTypes group,
    CollisionTypes mask) {
    // `Meshes` is declared before `Shapes`, so the shape is destroyed before the mesh it was made
    // from.
    auto& mesh = Own<TriangleMesh>(world->Meshes, triangleVertexIndices, vertices, normals, customInfos);
    auto& shape = Own<TriangleMeshShape>(world->Shapes, mesh);
    return world->CreateCollisionObjectFromShape(pos, shape, margin, group, mask);
}

ICollisionObject& BulletPhysics::CreateGhostSphere(Math::Vector3 pos, float radius, CollisionTypes group,
                                                   CollisionTypes mask) {
    auto ghost = std::make_unique<btGhostObject>();
    // Overwrites the default static flag. The ghost pushes nothing away and does not ask for
    // contact callbacks itself, but contacts are still reported if the other object asks for them,
    // as a chassis does.
    ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    return world->AddObject(std::move(ghost), pos, Own<btSphereShape>(world->Shapes, radius), group, mask);
}

void BulletPhysics::RemoveCollisionObject(ICollisionObject& object) {
    // The interface is a virtual base, which rules out a `static_cast`. An object from another
    // implementation throws `std::bad_cast`.
    btCollisionObject& removed = dynamic_cast<BulletCollisionObject&>(object).Object();
    world->Dynamics.removeCollisionObject(&removed);
    // The wrapper stays in `Objects` until the world goes, so references to it remain valid.
    // Vehicles are told separately, since leaving the world does not by itself reach them.
    for (const auto& vehicle : world->Vehicles) vehicle->Vehicle().ForgetObject(removed);
}

void BulletPhysics::RegisterPreTickCallback(BrimvalePhysicsPreTickCallback method) {
    // Callbacks run in the order of registration and stay until the world is torn down.
    world->PreTick.push_back(std::move(method));
}

void BulletPhysics::RegisterPostTickCallback(BrimvalePhysicsPostTickCallback method) {
    world->PostTick.push_back(std::move(method));
}

void BulletPhysics::RegisterContactAddedCallback(BrimvaleContactAddedCallback method) {
    world->Contacts.Add(std::move(method));
}

}  // namespace Brimvale
