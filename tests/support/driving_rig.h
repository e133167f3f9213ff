#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "core/logging/logger.h"
#include "race/input/battle_input.h"
#include "services/level_up/battle_car_level_up_state.h"
#include "track/racing_line/road_path.h"
#include "track/road_piece.h"
#include "vehicle/bullet/bullet_physics.h"
#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/car/car_host.h"
#include "vehicle/car/steering_target_generator.h"

namespace Testing {

inline constexpr std::uint8_t kCoast = 0;
inline constexpr std::uint8_t kBrake = Brimvale::IBattleInput::DecelerateBit;
inline constexpr std::uint8_t kCruise = Brimvale::IBattleInput::AccelerateBit;
inline constexpr std::uint8_t kThrottle = kCruise | Brimvale::IBattleInput::BoostBit;
inline constexpr std::uint8_t kDrift = kThrottle | Brimvale::IBattleInput::DriftBit;

/// One of the game's own cars.
Brimvale::CarConfiguration ShippedCar(std::string_view vehicleID = "CAR_RAZORBACK");

struct ErrorCollector final : Brimvale::ILogger {
    void LogInfo(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& message) override { Errors.push_back(message); }

    std::vector<std::string> Errors;
};

/// Real cars on a real road, without a race around them.
class DrivingRig final : public Brimvale::ICarHost {
public:
    /// A car, and what a racer would own for it.
    struct Driver {
        struct ManualInput final : Brimvale::IBattleInput {};

        Driver(DrivingRig& rig, Brimvale::CarConfiguration config, int index);

        /// Full throttle, and a drift through each bend that makes the car slide.
        void ChooseToDrift();

        Brimvale::CarConfiguration Config;
        ManualInput Input;
        Brimvale::BattleCarLevelUpState Level;
        Brimvale::SteeringTargetGenerator Targets;
        Brimvale::BulletCarPhysics Car;
    };

    explicit DrivingRig(std::vector<Brimvale::RoadPiece> road);

    /// At x metres right of the centre line and y metres along it. The first car is the player's.
    Driver& AddCar(Brimvale::Math::Vector2 place = {0, 8}, Brimvale::CarConfiguration config = ShippedCar());

    void Tick();
    void Run(float seconds);
    /// Calls `isDone` before each tick. Returns the seconds taken, or infinity after `timeoutSecs`.
    float RunUntil(const std::function<bool()>& isDone, float timeoutSecs = 120);

    Brimvale::TrackType CurrentTrackType() const override { return Type; }
    bool AIShouldRemainOnTrackBetter() const override { return false; }
    void DisableCounters() override { CountersDisabled = true; }
    Brimvale::BulletCarPhysics* FindCar(const Brimvale::ICollisionObject& chassis) override;
    void RamVehicle(int /*playerIndex*/) override { ++Rams; }

    Brimvale::TrackType Type = Brimvale::TrackType::Normal;
    bool CountersDisabled = false;
    int Rams = 0;

    ErrorCollector Log;
    Brimvale::BulletPhysics Physics{Log};
    std::vector<Brimvale::RoadPiece> Road;
    Brimvale::RoadPath Path;
    std::deque<Driver> Drivers;
};

}  // namespace Testing
