/*
 * Pushes the user's car forwards and down on each tick until time runs out or, if so configured,
 * the road is lost. Each tick looks up the road's axes at the car's distance, decides whether the
 * boost goes on, and then applies a single impulse. The suffering begun at the start is ended by
 * the update itself.
 */
#include "items/catalogue/boost.h"

#include "items/catalogue/effect_helpers.h"
#include "track/road_util.h"

namespace Brimvale::Item::ItemDefinitions {
namespace {

struct Axes {
    Vector3 Forward;
    Vector3 Up;
};

std::optional<Axes> RoadAxesAt(const BattleState& battle, float distance) {
    int index = 0;
    float t = 0;
    Vector3 forward;
    Vector3 right;
    // The order matters: the first call finds the index that the second uses. The distance is
    // wrapped first, so 1250 m on a 1000 m track is looked up at 250 m.
    const bool isOnRoad =
        RoadUtil::DistanceToRoadPiece(battle.RoadPieces, std::fmod(distance, battle.TotalTrackDistance), index, t) &&
        RoadUtil::CalculateRoadAxis(battle.RoadPieces[index], forward, right);
    if (!isOnRoad) return std::nullopt;
    return Axes{forward, Vector3::Cross(forward, right).normalized()};
}

bool Push(const Boost::BoostConfig& config, BattleState& battle, Args& args) {
    BulletCarPhysics& car = *args.User->Car;
    const std::optional<Axes> road = RoadAxesAt(battle, car.CarDistance());
    // Written on each tick, so the flag is also cleared on the tick that ends the boost, which
    // applies no push.
    car.IsInBoostMode = args.ElapsedSecsSinceUpdateStart < config.TimeoutSecs && (road || !config.EndIfNotOnRoad);
    if (!car.IsInBoostMode) {
        EndSuffering(args);
        return true;
    }

    const Axes axes = road && config.UseRoadDirectionsWhenAvailable ? *road : Axes{car.CarForward(), car.CarUp()};
    const float mass = args.User->CarConfig->Mass;
    const Vector3 push = axes.Forward * config.ExtraForce - axes.Up * config.ExtraDownForce;
    const Vector3 weight = WorldConfig.Gravity * (config.ExtraGravityFactor * mass);
    // With a mass of 1000, a push of 50 changes the speed by 0.05 m/s as a force but by 50 m/s as
    // an acceleration. The weight already contains the mass, so it is added outside that choice.
    car.CarBody().ApplyImpulse((config.ForceAsAcceleration ? push * mass : push) + weight, Vector3::zero);
    return false;
}

}  // namespace

void Boost::BoostConfig::Describe(Engine::Fields& f) {
    f("timeoutSecs", TimeoutSecs);
    f("forceAsAcceleration", ForceAsAcceleration);
    f("extraForce", ExtraForce);
    f("extraDownForce", ExtraDownForce);
    f("extraGravityFactor", ExtraGravityFactor);
    f("useRoadDirectionsWhenAvailable", UseRoadDirectionsWhenAvailable);
    f("endIfNotOnRoad", EndIfNotOnRoad);
}

Boost::Boost(const BoostConfig& config)
    : Item(config.Name, ItemType::Regular, RegardlessOfRacePosition, Targeters::AllExceptUser,
           {.Start = BeginSuffering, .Update = std::bind_front(Push, config)}, Deciders::Immediately,
           config.CoolDownSecs, kOneUse, kNeedsGround, ItemUtil::FasterWhenBehind()) {}

}  // namespace Brimvale::Item::ItemDefinitions
