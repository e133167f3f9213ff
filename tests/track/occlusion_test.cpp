/*
 * Moves a camera through two overlapping areas and checks which objects are switched off after
 * each frame. The fixture's scene gives one object to each area, plus one that is inactive from
 * the start. Further tests cover the road meshes that carry area masks, the handing out of area
 * ids, the solver that tests masks by comparing screenshots, and the text form of the GUID.
 */
#include "core/debug_settings.h"
#include "track/meshes/road_builder.h"
#include "track/occlusion/occlusion_manager.h"
#include "track/track_fixture.h"

namespace Brimvale {
namespace {

using Engine::GameObject;

/// Areas 1 and 62 overlap between z = 0 and z = 5, and both look along +Z.
class Occlusion : public TrackFixture {
protected:
    // Culling is applied during a frame, so the camera has to be placed before RunFrame and
    // visibility read after it.
    void Look(float z, float yaw = 0) {
        world.Find("Camera")->SetPosition({0, 0, z});
        world.Find("Camera")->SetRotation(Engine::Euler(0, yaw, 0));
        RunFrame();
    }
    bool Shows(std::string_view name) const { return world.Find(name)->ActiveSelf(); }

    GameObject& world = Load(R"({"OcclusionManager": {"AutoSolverStepsPerAxis": 2}, "children": [
        {"name": "Camera", "Camera": {}},
        {"OcclusionCheckingArea": {"AreaId": 1, "DirectionAngleThresholdDeg": 47}, "BoxCollider": {"Size": 10},
         "children": [{"name": "DirectionPointer", "position": [0, 0, 1]}]},
        {"OcclusionCheckingArea": {"AreaId": 62}, "BoxCollider": {"Size": 10}, "position": [0, 0, 5],
         "children": [{"name": "DirectionPointer", "position": [0, 0, 1]}]},
        {"name": "Hill", "OccludeeObject": [1]},
        {"name": "Tower", "OccludeeObject": [62]},
        {"name": "Spare", "OccludeeObject": [1], "active": false}]})");
    // Must stay declared below world: members are initialised in order of declaration, and this
    // one is read from it.
    OcclusionManager& manager = *world.GetComponent<OcclusionManager>();
};

TEST_F(Occlusion, HidesByAreaWhileTheCameraLooksAlongIt) {
    // The outcome depends on the path and not just the place. At z = 2 the camera is in both
    // boxes: coming from outside it hides Hill, but coming back from z = 7 it stays with area 62
    // and hides Tower. Yaws of 46 and 48 lie on either side of area 1's threshold of 47 degrees.
    const struct {
        float Z;
        float Yaw;
        bool Hill;
        bool Tower;
    } steps[] = {{-5, 0, true, true}, {2, 0, false, true}, {2, 46, false, true}, {2, 48, true, true},
                 {7, 0, true, false}, {2, 0, true, false}, {20, 0, true, true}};
    for (const auto& step : steps) {
        Look(step.Z, step.Yaw);
        EXPECT_EQ(Shows("Hill"), step.Hill) << "step " << &step - steps;
        EXPECT_EQ(Shows("Tower"), step.Tower) << "step " << &step - steps;
        // Showing objects again must not wake one that was inactive before any culling.
        EXPECT_FALSE(Shows("Spare"));
    }
}

TEST_F(Occlusion, NothingStaysHiddenAcrossARestartOrWithCullingOff) {
    Look(2);
    // Falls while Hill is hidden, so Hill showing again proves that the hidden state did not
    // outlive the reset.
    manager.Reset();
    Look(20);
    EXPECT_TRUE(Shows("Hill"));
    DebugSettings::Instance()->DisableOcclusionCulling = true;
    Look(2);
    EXPECT_TRUE(Shows("Hill"));
}

TEST_F(Occlusion, RoadMeshesTakeTheMasksOfTheirTrackPieces) {
    TrackComponent& track = LoadTrack(
        R"({"Piece": "Straight", "ArcLength": 9}, {"Piece": "Straight", "ArcLength": 9, "OccludedInAreas": [1]})");
    const RoadObjects road = BuildRoadPieces(track.Generate(), *Engine::Assets::Load<RoadLook>("Tracks/road_look"));
    Look(2);
    // The pieces differ in their masks and so land in separate chunks; merged into one, they could
    // not be hidden apart.
    EXPECT_TRUE(road.roadPieceGOs.at(0)->ActiveSelf());
    EXPECT_FALSE(road.roadPieceGOs.at(1)->ActiveSelf());
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(Occlusion, AreasTakeTheLowestFreeIdUntilNoneIsLeft) {
    RunFrame();
    auto areas = manager.AllOcclusionCheckingAreas;
    // The scene holds ids 1 and 62, so new areas get 2 to 61. The last turn finds nothing free and
    // must return false with the id at 0.
    for (int expected = 2; expected <= 62; ++expected) {
        areas.emplace_back(&GameObject::Create("Area").AddComponent<OcclusionCheckingArea>());
        ASSERT_EQ(areas.back()->AutoAssignFreeId(areas), expected < 62);
        ASSERT_EQ(areas.back()->AreaId, expected < 62 ? expected : 0);
    }
}

TEST_F(Occlusion, TheSolverCountsEveryPoseAndKeepsOnlyMasksThatChangeNothing) {
    using enum OcclusionAutoSolver::AutoSolverVisibilityPhase;
    RunFrame();
    OcclusionAutoSolver& solver = manager.AutoSolver;
    EXPECT_THROW(solver.UpdateNumStepsForAutoSolverArea(), std::logic_error);
    // Both flags come before the step count, which throws while the solver is not running.
    solver.AutoSolverRunning = solver.RunAllAreas = true;
    solver.UpdateNumStepsForAutoSolverArea();
    EXPECT_EQ(solver.TotalStepsInArea(), 3 * 2 * 8);
    int cameraMoves = 0;
    while (solver.AutoSolverRunning) cameraMoves += solver.AutoSolverNextStep();
    // Fewer moves than steps: several steps share one camera pose, and only a change of pose
    // counts here.
    EXPECT_EQ(cameraMoves, 2 * 8);

    OccludeeObject& hill = *world.Find("Hill")->GetComponent<OccludeeObject>();
    solver.ScreenshotOf(ObjectShown) = Engine::Image(4, 4, {0, 0, 0});
    // Hill starts with area 1 in its mask. A difference of 3 in blue leaves it there, and a
    // difference of 4 takes it out.
    for (const std::uint8_t blue : {3, 4}) {
        solver.ScreenshotOf(ObjectHidden) = Engine::Image(4, 4, {0, 0, blue});
        solver.AutoSolverCheckScreenshotDifferences(hill, AreaMask::Of(1));
        EXPECT_EQ(hill.OccludedInAreaIdMask.Contains(1), blue == 3);
    }
}

TEST(OccludeeGuid, ReadsItsOwnTextAndNothingElse) {
    const std::uint8_t bytes[16] = {0xEF, 0xBE, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0xF0};
    const OccludeeGUID guid = OccludeeGUID::FromByteArray(bytes);
    // Each half of eight bytes is read lowest byte first, and the second half is printed first: EF
    // BE ends the text as BEEF, and the final byte F0 opens it.
    EXPECT_EQ(guid.ToString(), "F000000000000001000000000000BEEF");
    EXPECT_EQ(OccludeeGUID::FromString(guid.ToString()), guid);
    EXPECT_THROW(OccludeeGUID::FromString(guid.ToString().substr(1)), std::invalid_argument);
    EXPECT_THROW(OccludeeGUID::FromString("0000000000000000000000000000000G"), std::invalid_argument);
    EXPECT_THROW(OccludeeGUID::FromByteArray(std::span(bytes).first(15)), std::out_of_range);
}

}  // namespace
}  // namespace Brimvale
