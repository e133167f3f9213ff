#include "app/headless/autopilot.h"
#include "hud_race.h"
#include "vehicle/car/bullet_car_physics.h"

namespace Brimvale {
namespace {

using Math::Vector3;

/// How far two cars' outlines on the road overlap, in metres, when their bodies are level with one another.
float Overlap(const BulletCarPhysics& a, const BulletCarPhysics& b) {
    constexpr float kBodyHeight = 0.66f;  ///< m; farther apart than this along their up, one is clear above the other.
    const Vector3 apart = b.CarPosition() - a.CarPosition();
    if (std::abs(Vector3::Dot(apart, a.CarUp())) > kBodyHeight) return 0;
    float least = std::numeric_limits<float>::max();
    for (const Vector3 axis : {a.CarForward(), a.CarRight(), b.CarForward(), b.CarRight()}) {
        const auto extent = [&](const BulletCarPhysics& car) {
            return car.ChassisSize().z / 2 * std::abs(Vector3::Dot(car.CarForward(), axis)) +
                   car.ChassisSize().x / 2 * std::abs(Vector3::Dot(car.CarRight(), axis));
        };
        least = std::min(least, extent(a) + extent(b) - std::abs(Vector3::Dot(apart, axis)));
    }
    return std::max(least, 0.0f);
}

// A full field, through the tutorial's bends, a circuit whose pads and magnets carry cars down the road by hand, and a
// sprint whose finished cars are stopped dead one behind another, never has one car inside another. Before cars were
// kept apart, thin chassis slid over one another by metres.
TEST_F(HudRace, CarsNeverSitInsideOneAnother) {
    for (const auto& [track, seconds, tutorial] : {std::tuple{"TRACK_FREEWAYFEVER", 40, true},
                                                   {"TRACK_CRAZYTOWERS", 110, false},
                                                   {"TRACK_SPRINTFIELD", 150, false}}) {
        SCOPED_TRACE(track);
        hub.TutorialEnabled = tutorial;
        StartRacing(track);
        const Autopilot pilot(race);
        float deepest = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            host.App().Step();
            const Racers& racers = race.Players();
            for (std::size_t i = 0; i < racers.size(); ++i) {
                for (std::size_t j = i + 1; j < racers.size(); ++j) {
                    deepest = std::max(deepest, Overlap(*racers[i]->Car, *racers[j]->Car));
                }
            }
        }
        EXPECT_LT(deepest, 0.5f);
        hub.QuitBattleClicked();
        Play("wait 0.2");
    }
}

}  // namespace
}  // namespace Brimvale
