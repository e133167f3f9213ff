/*
 * Puts cars on a road in a physics world of their own, without a game host. The constructor builds
 * the world from the road, AddCar places drivers in it, and Run and RunUntil advance it through
 * Tick by one fixed step at a time.
 */
#include "support/driving_rig.h"

#include <limits>

#include "core/game_time.h"
#include "race/road/optimal_path.h"
#include "race/road/road_collision_builder.h"
#include "vehicle/rigid_body.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Testing {

using namespace Brimvale;

CarConfiguration ShippedCar(std::string_view vehicleID) {
    for (const auto& car : CarConfigurationSO::LoadAll()) {
        if (car->ShortCode() == vehicleID) return car->CarConfig();
    }
    throw std::out_of_range("There is no car " + std::string(vehicleID));
}

DrivingRig::Driver::Driver(DrivingRig& rig, CarConfiguration config, int index)
    : Config(std::move(config)),
      Targets(Config, rig.Road, rig.Path, Config.TractionChangeSmoothing),
      Car(rig, index == 0, Input, rig.Physics, Config, rig.Road, rig.Path, Targets,
          {Transmission::TransmissionType::SemiAuto, 1000, 9500, Config.AccelerationCurve, Config.MaxGearSpeedsMPH},
          Level, index) {}

void DrivingRig::Driver::ChooseToDrift() {
    // Input.Drift() keeps a drift going once it has begun, even when the skid falls below 0.04; it
    // ends when the bend does or the inside edge is near.
    const bool slides = std::abs(Car.SkiddingValue) > 0.04f || Input.Drift();
    const bool inBend = std::abs(Car.RoadNearbyCurvatureDot) > 0.04f;
    const bool nearInsideEdge = (Car.DriftingForceWithSign > 0 && Car.NormalizedX > 0.9f) ||
                                (Car.DriftingForceWithSign < 0 && Car.NormalizedX < 0.1f);
    Input.Current = slides && inBend && !nearInsideEdge ? kDrift : kThrottle;
}

DrivingRig::DrivingRig(std::vector<RoadPiece> road) : Road(std::move(road)), Path(GenerateOptimalPath(Road)) {
    Physics.Initialize();
    Physics.SetGravity(WorldConfig.Gravity);
    CreateRoadCollisionObjects(Physics, Road);
}

DrivingRig::Driver& DrivingRig::AddCar(Math::Vector2 place, CarConfiguration config) {
    // The index is the number of drivers before this one, so the first car gets 0.
    Driver& driver = Drivers.emplace_back(*this, std::move(config), static_cast<int>(Drivers.size()));
    driver.Car.ResetCarPosition(place, false);
    driver.Car.InitCar();
    return driver;
}

void DrivingRig::Tick() {
    // At most one substep, as long as the step itself, so each call advances the world by exactly
    // one tick.
    Physics.StepSimulation(kFixedTimeStepSec, 1, kFixedTimeStepSec);
}

void DrivingRig::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

// Asks before each tick, so a condition that already holds gives 0. A timeout gives infinity,
// which fails any upper limit a caller compares it with.
float DrivingRig::RunUntil(const std::function<bool()>& isDone, float timeoutSecs) {
    for (int tick = 0; tick < Math::Util::RoundToInt(timeoutSecs * kFramesPerSec); ++tick) {
        if (isDone()) return static_cast<float>(tick) * kFixedTimeStepSec;
        Tick();
    }
    return std::numeric_limits<float>::infinity();
}

BulletCarPhysics* DrivingRig::FindCar(const ICollisionObject& chassis) {
    for (Driver& driver : Drivers) {
        if (chassis.IsEqual(driver.Car.CarBody())) return &driver.Car;
    }
    return nullptr;
}

}  // namespace Testing
