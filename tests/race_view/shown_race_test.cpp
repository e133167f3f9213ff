/*
 * Cars, drifts, items and the end of a race are judged by what they leave in the scene. The tests
 * steer through the fixture's throttle and drift or activate items directly, run frames until the
 * race reaches the wanted condition, and then inspect the local player's visual parts. Clean-up is
 * judged by counting scene objects before and after, so each baseline has to be taken once the
 * scene has settled. The last test looks at the order in which the camera, the car and the HUD
 * learn that the race is over.
 */
#include <algorithm>

#include "race_view/shown_race.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "items/assets/host_item_config_list.h"
#include "items/item.h"
#include "race_view/camera/camera_effect_manager.h"
#include "race_view/car/car_visual.h"
#include "race_view/effects/visual_item_effect_system.h"
#include "race_view/scene_frame.h"
#include "race_view/visual_configuration.h"
#include "track/road_util.h"

namespace Brimvale {
namespace {

using Item::ItemName;
using testing::ElementsAre;
using testing::IsEmpty;

// Lets a test name its items by path: the JSON array goes through the engine's field reader into a
// config list, which then yields the items.
Item::ItemSet Items(const std::string& json) {
    Item::HostItemConfigList list;
    Engine::ReadValue(Engine::DataNode::Parse(json, "test.json"), list);
    return list.ToItems();
}

TEST_F(ShownRace, EveryCarStandsOnItsWheelsWithAllItsParts) {
    for (const auto& [vehicleID, config] : Game::AllCarConfigsByVehicleID()) {
        SCOPED_TRACE(vehicleID);
        // No Quit stands between the passes, so every vehicle after the first replaces a race that
        // is still on show.
        Start(vehicleID);
        // Gives the car time to settle on its wheels before heights are measured.
        Run(90);
        const RoadPiece& piece = race.RoadPieces.at(Car().CarRoadPieceIndex());
        // Height is taken along the piece's own up vector, from the start of its road, so a tilted
        // piece reads like a level one. The centre of a wheel that rests on the road reads one
        // wheel radius.
        const auto height = [&](const Engine::GameObject& object) {
            return glm::dot(object.Position() - ToScene(piece.Road.start), ToScene(piece.Up));
        };
        for (const Engine::GameObject* wheel : Local().wheelGOs) {
            ASSERT_TRUE(wheel);
            EXPECT_NEAR(height(*wheel), BulletCarPhysics::WheelRadius, 0.03f);
        }
        // The shadow has to hover between 0.03 and 0.09 above the road; at 0 it would lie in the
        // surface itself.
        EXPECT_NEAR(height(Local().shadow->Object()), 0.06f, 0.03f);
        EXPECT_TRUE(Local().primaryVisual && Local().driftBoostAccumulationEffectComponent);
        EXPECT_THAT(Local().vexelComponents, testing::Not(IsEmpty()));
        EXPECT_EQ(Local().skidding.Trails.size(), 4u);
    }
}

TEST_F(ShownRace, RacersInTheSameCarEachWearACoatOfTheirOwn) {
    // Yields the mesh of the object named "Body" in the car's tree. The last match wins, and a car
    // without one gives null.
    const auto bodyOf = [](const VisualPlayer& player) {
        const Engine::Mesh* mesh = nullptr;
        player.carGO->ForEachInTree([&](Engine::GameObject& object) {
            const auto* body = object.GetComponent<Engine::MeshRenderer>();
            if (object.Name == "Body" && body) mesh = body->Mesh.get();
        });
        return mesh;
    };
    // The rivals of the first races all drive the Pipsqueak, and those of a player in a Pipsqueak the Razorback.
    for (const char* car : {"CAR_RAZORBACK", "CAR_PIPSQUEAK"}) {
        SCOPED_TRACE(car);
        Start(car);
        Run(1);
        std::set<std::pair<std::string, const Engine::Mesh*>> looks;
        for (const VisualPlayer& player : view.Players()) {
            looks.emplace(player.battlePlayer->CarConfig->VehicleID, bodyOf(player));
        }
        // The set drops equal pairs of vehicle and mesh. If two of four racers shared both, only
        // three entries would be left.
        EXPECT_EQ(looks.size(), view.Players().size());
        Quit();
    }
}

TEST_F(ShownRace, ADriftSmokesAndMarksTheRoadAndItsBoostFlames) {
    StartRacing();
    // The drift is asked for only at speed. Until then the car serves as the baseline, with its
    // smoke stopped.
    ASSERT_TRUE(RunUntil([&] { return Car().CarSpeedMetersPerSec() > 30; }));
    EXPECT_LT(glm::distance(Local().carGO->Position(), ToScene(Car().CarPosition())), 1.5f);
    EXPECT_TRUE(Local().skidding.Smoke[0]->IsStopped());

    drift = true;
    ASSERT_TRUE(RunUntil([&] { return Car().DriftBoostAccumatedValueNormalized > 0.1f; }));
    EXPECT_TRUE(Local().skidding.Smoke[0]->IsPlaying());
    EXPECT_GT(Local().skidding.Trails[0]->PointCount(), 2u);
    EXPECT_LT(glm::distance(Local().skidding.Trails[0]->Object().Position(), Local().wheelGOs[0]->Position()), 1.5f);
    // For unit vectors, a dot product below 0.9 means that the pivot has turned more than about 25
    // degrees away from the car's heading.
    EXPECT_LT(glm::dot(Local().driftPivot->Forward(), Local().carGO->Forward()), 0.9f);

    drift = false;
    // Letting go of the drift sets off its boost. The start has to be awaited before the end,
    // because a wait for the end alone would succeed at once.
    ASSERT_TRUE(RunUntil([&] { return Car().IsAfterDriftBoosting; }));
    ASSERT_TRUE(RunUntil([&] { return !Car().IsAfterDriftBoosting; }));
    // The flames outlast the boost: they still burn 15 frames after it has ended and are out by
    // frame 19.
    Run(15);
    EXPECT_TRUE(Local().driftBoostEffectObjects[0]->ActiveSelf());
    Run(4);
    EXPECT_FALSE(Local().driftBoostEffectObjects[0]->ActiveSelf());
}

TEST_F(ShownRace, EveryItemShowsSomethingAndTakesItAwayAgain) {
    const Item::ItemSet items = Items(R"(["items/nova", "items/nos", "items/confetti", "items/ghost", "items/missile",
        "items/oil_slick", "items/flail", "items/boost", "items/protect", "items/impact", "items/back_flip_medium",
        "items/toggle_wheelie", "items/magnet", "items/beach_ball"])");
    // An item added to the game but not to this list makes the counts differ, so none can go
    // untested unnoticed.
    ASSERT_EQ(items.size(), Item::kItemCount);
    // Maps the instance ID of an effect's host to its item. Expiry erases by that same ID, so an
    // empty map means that every reported effect has ended.
    std::map<int, ItemName> hosts;
    Engine::Subscriptions listening;
    auto& effects = *VisualItemEffectSystem::Instance();
    listening +=
        effects.ItemUsed.Subscribe([&](ItemName item, Engine::GameObject& host) { hosts[host.InstanceId()] = item; });
    listening += effects.ItemExpired.Subscribe([&](ItemName, int identity) { hosts.erase(identity); });

    StartRacing();
    // Alone on the road, so that every effect seen is the local racer's.
    for (const auto& racer : race.Players()) racer->Items.clear(), racer->Utils.clear();
    // Without IDs the road pieces have no track events to set off, which could add effects of
    // their own.
    for (RoadPiece& piece : race.RoadPieces) piece.EventID.clear();
    const auto& body = *Local().carGO->GetComponentInChildren<Engine::MeshRenderer>();
    // A copy of the handle, taken before any item is used, because an effect may change the
    // material on the body.
    const auto ownMaterial = body.Material;
    Run(2);
    const std::size_t bare = ObjectCount();

    for (const auto& item : items) {
        SCOPED_TRACE(Item::ToString(item->Name));
        EXPECT_TRUE(VisualConfiguration::Instance()->TryGetVisual(item->Name)->Icon);
        const std::size_t before = ObjectCount();
        race.ActivateItem(race.LocalPlayer(), item, true);
        // A puddle that a rival drives straight into goes again within these frames.
        std::size_t most = before;
        for (int frame = 0; frame < 3; ++frame) {
            Run(1);
            most = std::max(most, ObjectCount());
        }
        EXPECT_GT(most, before);
        // One use must report exactly one host. An effect left over from the item before would
        // make it two.
        EXPECT_EQ(hosts.size(), 1u);
        if (item->Name == ItemName::OilSlick) {
            // Emptied by hand so that the next item again starts with no hosts.
            hosts.clear();  // Its sound stays on the car, and its puddle on the road.
            continue;
        }
        // Both parts must hold in the same frame: the expiry has been reported, and the scene is
        // back to at most the objects it had before this item.
        EXPECT_TRUE(RunUntil([&] { return hosts.empty() && ObjectCount() <= before; }));
        EXPECT_EQ(body.Material, ownMaterial);
    }
    // The two extra objects are what the oil slick may leave: its sound and its puddle.
    EXPECT_LE(ObjectCount(), bare + 2);
}

TEST_F(ShownRace, QuittingAmongRunningItemsLeavesNothingBehind) {
    Start();
    Quit();
    Run(2);
    // Counted after a first visit to a race, so that objects which are made once and then kept
    // appear on both sides of the comparison.
    const std::size_t inMenu = ObjectCount();

    StartRacing();
    for (const auto& item :
         Items(R"(["items/nova", "items/nova", "items/boost", "items/missile", "items/oil_slick"])")) {
        race.ActivateItem(race.LocalPlayer(), item, true);
        // A frame between the uses lets each effect begin, so the second Nova meets the first one
        // still running.
        Run(1);
    }
    const auto bursts = std::ranges::count(Local().carGO->Children(), "nova", &Engine::GameObject::Name);
    EXPECT_EQ(bursts, 1) << "overlapping Novas share one burst";
    ASSERT_THAT(CameraEffectManager::Instance()->EffectRoot().Children(), testing::Not(IsEmpty()));

    Quit();
    Run(120);
    EXPECT_EQ(ObjectCount(), inMenu);
    EXPECT_THAT(view.Players(), IsEmpty());
}

TEST_F(ShownRace, TheResultWaitsForTheTickThatBuildsIt) {
    StartRacing();
    EXPECT_THAT(hud.Countdowns, ElementsAre(5, 4, 3, 2, 1, 0));
    race.EndRace();
    race.ShowOrbitCamera = true;
    // A frame of zero seconds updates the view without a race tick. The camera can already follow
    // the flag set above, but the result is not built yet, so the HUD must not be told.
    Run(1, 0);
    EXPECT_TRUE(CameraEffectManager::Instance()->IsAltCameraActive());
    EXPECT_EQ(hud.ResultsShown, 0);

    Run(1);
    EXPECT_TRUE(Local().primaryVisual->Current().IsRaceFinished);
    Run(3);
    // The finish reaches the car's visual as a passing signal: set after the first frame with time
    // in it, and gone three frames later.
    EXPECT_FALSE(Local().primaryVisual->Current().IsRaceFinished);
    EXPECT_EQ(hud.ResultsShown, 1);
    // One frame and then three have run with time in them, yet three ticks are counted, so one of
    // the four brings no tick.
    EXPECT_EQ(hud.ResultTicks, 3);

    // A new race has to take back the camera that the last one switched to.
    Start();
    EXPECT_FALSE(CameraEffectManager::Instance()->IsAltCameraActive());
}

}  // namespace
}  // namespace Brimvale
