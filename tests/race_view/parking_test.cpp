#include <algorithm>
#include <array>

#include "app/headless/autopilot.h"
#include "hud_race.h"
#include "track/road_piece.h"
#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {
namespace {

using Math::Vector3;

/// Half the footprint of the largest shipped body, whose models overhang the chassis box: 3.1 m wide, 4.4 m long.
constexpr float kBodyHalfWidth = 1.55f;
constexpr float kBodyHalfLength = 2.2f;

/// How far apart two cars' bodies are on the road, in metres, along the axis that parts them most; below 0 they meet.
float BodyGap(const BulletCarPhysics& a, const BulletCarPhysics& b) {
    const Vector3 up = a.CarUp();
    const auto level = [&](Vector3 v) { return (v - up * Vector3::Dot(up, v)).normalized(); };
    const Vector3 apart = b.CarPosition() - a.CarPosition();
    float gap = std::numeric_limits<float>::lowest();
    for (const Vector3 axis :
         {level(a.CarForward()), level(a.CarRight()), level(b.CarForward()), level(b.CarRight())}) {
        const auto extent = [&](const BulletCarPhysics& car) {
            return kBodyHalfLength * std::abs(Vector3::Dot(level(car.CarForward()), axis)) +
                   kBodyHalfWidth * std::abs(Vector3::Dot(level(car.CarRight()), axis));
        };
        gap = std::max(gap, std::abs(Vector3::Dot(apart, axis)) - extent(a) - extent(b));
    }
    return gap;
}

class Parking : public testing::TestWithParam<std::uint64_t> {
protected:
    GameHost host{{.Seed = GetParam(), .StarterCars = {"CAR_HAYMAKER"}}};
    BattleState& race = *host.GetGame().GetAvailableState<BattleState>();
};

// On Sprintfield the finished cars run out of town onto a parking stretch. Each comes to rest there in the order it
// arrives, the first furthest along, braking rather than stopping dead, and stands clear of the others, its whole body
// and not only its chassis. Held where they entered, they stopped from 60 to 80 m/s in a frame and stood bunched at
// the start of the stretch, their bodies a metre and more into one another.
TEST_P(Parking, FinishedCarsStandInLineWithRoomBetween) {
    RequestRace(host, {.TrackID = "TRACK_SPRINTFIELD", .ThroughBackend = true});
    ASSERT_TRUE(host.RunUntil([&] { return race.BattleStarted(); }, 10));
    const Autopilot pilot(race);
    const Racers& racers = race.Players();
    const auto parked = [&](const BattlePlayer& racer) {
        return race.RoadPieces.at(racer.Car->CarRoadPieceIndex()).EventID == "parking";
    };

    std::vector<const BattlePlayer*> arrivals;
    std::array<float, kMaxRacers> lastSpeed{};
    float hardestStop = 0;  // m/s lost in one frame on the stretch
    int stillFrames = 0;
    constexpr int kSettledFrames = 5 * 60;
    constexpr float kStill = 1.5f;  // m/s
    for (int frame = 0; frame < 300 * 60 && stillFrames < kSettledFrames; ++frame) {
        host.App().Step();
        bool allStill = true;
        for (std::size_t i = 0; i < racers.size(); ++i) {
            const BattlePlayer& racer = *racers[i];
            const float speed = racer.Car->CarBody().GetLinearVelocity().magnitude();
            if (parked(racer)) {
                if (std::ranges::find(arrivals, &racer) == arrivals.end()) arrivals.push_back(&racer);
                hardestStop = std::max(hardestStop, lastSpeed[i] - speed);
            }
            // A held car under throttle gains about a metre a second in each step before it is held again.
            allStill = allStill && parked(racer) && speed < kStill;
            lastSpeed[i] = speed;
        }
        stillFrames = allStill ? stillFrames + 1 : 0;
    }
    ASSERT_EQ(stillFrames, kSettledFrames) << "the cars never came to rest on the parking stretch";

    float closest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < racers.size(); ++i) {
        for (std::size_t j = i + 1; j < racers.size(); ++j) {
            closest = std::min(closest, BodyGap(*racers[i]->Car, *racers[j]->Car));
        }
    }
    EXPECT_GT(closest, 1.0f);
    // A car that arrives fast right behind a slower one must shed the difference at once, so as not to close on it.
    EXPECT_LT(hardestStop, 40.0f);
    ASSERT_EQ(arrivals.size(), racers.size());
    for (std::size_t turn = 1; turn < arrivals.size(); ++turn) {
        EXPECT_LT(arrivals[turn]->Car->CarDistance(), arrivals[turn - 1]->Car->CarDistance()) << "turn " << turn;
    }
    RecordProperty("closest_gap_m", std::to_string(closest));
    RecordProperty("hardest_stop_mps", std::to_string(hardestStop));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Parking, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Brimvale
