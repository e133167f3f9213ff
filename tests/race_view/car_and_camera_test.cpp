/*
 * Checks the arithmetic and the components behind the car and camera visuals against values worked
 * out by hand. The pose and tick functions are called directly. The components are built from JSON
 * scenes, which needs them registered first, and are then driven by explicit calls that pass the
 * elapsed time or charge, or by running frames.
 */
#include "app/register_race_view.h"
#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "race_view/camera/camera_effect_manager.h"
#include "race_view/car/car_model.h"
#include "race_view/car/drift_boost_accumulation_effect_component.h"
#include "race_view/tick_fraction.h"
#include "support/application_fixture.h"

namespace Brimvale {
namespace {

using namespace Engine;

// Serves for positions and for Euler angles in degrees. Angles are compared as plain numbers from
// 0 to 360, so a turn of -50 has to be written as 310.
MATCHER_P(IsAt, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

TEST(TickFractionTest, RisesBetweenTicksAndRestartsWhenOutOfStep) {
    struct Frame {
        float Ticks;  ///< How long the frame took.
        int TickCount;
        float Fraction;
    };
    TickFraction fraction;
    // The rows are one sequence, since the fraction carries over: 0.8 + 0.4 less one tick is 0.2,
    // and 1.1 more without a tick gives 1.3, past one. It restarts at 0 when time and count
    // disagree, as with two ticks in a tenth of a tick, or when the count falls from 16 to 1.
    for (const Frame& frame : {Frame{0.4f, 0, 0.4f},
                               {0.4f, 0, 0.8f},
                               {0.4f, 1, 0.2f},
                               {1.1f, 1, 1.3f},
                               {2.2f, 3, 0.5f},
                               {0.1f, 5, 0},
                               {11.5f, 16, 0},
                               {0.5f, 16, 0.5f},
                               {1, 1, 0}}) {
        EXPECT_NEAR(fraction.ProcessFrameTimeElapse(frame.Ticks * kFixedTimeStepSec, frame.TickCount), frame.Fraction,
                    1e-3f);
    }
}

TEST(CarPoseTest, TheBodySwingsOutOrRearsUpAndTheFrontWheelsCounterSteer) {
    EXPECT_THAT(EulerAngles(SolveBodyLean(0.5f, 0, 0.5f).Rotation), IsAt(Vec3(0, 25, 0)));
    EXPECT_THAT(EulerAngles(SolveBodyLean(-1.6f, 0, -1).Rotation), IsAt(Vec3(0, 310, 0)));
    // The swing is 50 degrees times the last argument, here 15. It wins over the wheelie at 0.3,
    // but at 0.1 the body rears up by 35 degrees with no swing at all.
    EXPECT_THAT(EulerAngles(SolveBodyLean(0.3f, 1, 0.3f).Rotation), IsAt(Vec3(0, 15, 0)));
    const BodyLean wheelie = SolveBodyLean(0.1f, 1, 0.1f);
    EXPECT_THAT(EulerAngles(wheelie.Rotation), IsAt(Vec3(325, 0, 0)));
    EXPECT_THAT(wheelie.Position, IsAt(Vec3(0, 0.4f, 0)));

    EXPECT_FLOAT_EQ(SolveFrontWheelAngle(10, 0.2f, 0.5f), -30);
}

class RaceViewPartsTest : public ApplicationTest {
protected:
    RaceViewPartsTest() { RegisterRaceViewComponents(); }

    static CameraEffectManager& AddRig() {
        return Add<CameraEffectManager>(R"({"Animator": [], "children": [{"name": "Main"}, {"name": "Alt"}],
            "CameraEffectManager": {"mainCamera": "Main", "altCamera": "Alt",
                                    "orbitConfiguration": {"OrbitSpeed": 90, "OrbitAngle": -30}}})");
    }
    static MaterialOverride Override(const std::string& json) {
        MaterialOverride override;
        ReadValue(DataNode::Parse(json, "test.json"), override);
        return override;
    }
};

TEST_F(RaceViewPartsTest, TheCameraEasesInBehindTheCarAndKeepsClearOfScenery) {
    CameraEffectManager& rig = AddRig();
    GameObject& object = rig.Object();
    rig.Chase(Vec3(0), kForward, kUp, 1.0f / 60);
    EXPECT_THAT(object.LocalEulerAngles(), IsAt(Vec3(1, 0, 0)));
    rig.Chase(Vec3(0), kForward, kUp, 1);
    // The 8 back and 0.08 up follow the camera's own tilted axes, while the 2 is straight up from
    // the car.
    EXPECT_THAT(object.Position(), IsAt(object.Forward() * -8.0f + object.Up() * 0.08f + kUp * 2.0f));
    rig.Chase(Vec3(0), Vec3(0), kUp, 1);
    EXPECT_THAT(object.LocalEulerAngles(), IsAt(Vec3(10, 0, 0))) << "no direction keeps the rotation";

    Add(R"({"position": [0, 0, -3.5], "BoxCollider": {"Size": [9, 9, 1]}})");
    rig.Chase(Vec3(0), kForward, kUp, 1);
    // The box's near face is 3 behind the car, about 3.05 along the view line tilted by 10
    // degrees, and the camera stops 1 short of it.
    EXPECT_NEAR(glm::distance(object.Position(), kUp * 2.0f), 2.05f, 0.01f);
}

TEST_F(RaceViewPartsTest, TheOrbitKeepsItsHeightAndStartsOnlyOnce) {
    CameraEffectManager& rig = AddRig();
    rig.AltCameraTargetTransform = &Add(R"({"position": [100, 0, 0]})");
    // An orbit angle of -30 at distance 10 gives height 5 and radius 8.66. Each pass runs one
    // second at 90 degrees a second, a quarter turn. Were the second activation to restart the
    // orbit, the first position would come up again.
    for (const Vec3 expected : {Vec3(100, 5, 8.66f), Vec3(108.66f, 5, 0)}) {
        rig.SetOrbitCameraActive(true);
        Run(60);
        EXPECT_THAT(rig.AltCamera()->Position(), IsAt(expected));
        EXPECT_THAT(rig.AltCamera()->TransformPoint(kForward * 10.0f), IsAt(Vec3(100, 0, 0)));
    }
    EXPECT_FALSE(rig.MainCamera()->ActiveSelf());
    rig.ResetCameras();
    EXPECT_TRUE(rig.MainCamera()->ActiveSelf());
    EXPECT_FALSE(rig.AltCamera()->ActiveSelf());
}

TEST_F(RaceViewPartsTest, DriftSparksStepThroughTheirColours) {
    auto& charge = Add<DriftBoostAccumulationEffectComponent>(R"({
        "children": [{"name": "Sparks", "ParticleSystem": {}}, {"name": "Full"}],
        "DriftBoostAccumulationEffectComponent": {
            "colorGradients": [[[0, 0, 0, 1]], [[1, 0, 0, 1]], [[2, 0, 0, 1]], [[3, 0, 0, 1]]],
            "coloredAccumulatorObject": "Sparks", "objectsForMaxAccumulationReached": "Full"}})");
    const auto& sparks = *charge.Object().Find("Sparks")->GetComponent<ParticleSystem>();
    // Each gradient's red equals its index, so red tells which was chosen. 0.99 already shows the
    // last colour while "Full" still waits for 1, and 1.2 stays on the last instead of running
    // past the end.
    for (const auto& [value, gradient] : {std::pair{0.5f, 2}, {1.2f, 3}, {0.1f, 0}, {0.99f, 3}, {0.0f, 0}}) {
        charge.UpdateEffects(value);
        EXPECT_EQ(sparks.ColorOverLifetime.Evaluate(0).r, gradient) << value;
        EXPECT_EQ(sparks.Object().ActiveSelf(), value > 0) << value;
        EXPECT_EQ(charge.Object().Find("Full")->ActiveSelf(), value >= 1) << value;
    }
}

TEST_F(RaceViewPartsTest, TheNewestMaterialOverrideShowsWhileOlderOnesPlayOn) {
    auto& body = Add<MeshRenderer>(R"({"MeshRenderer": {"Material": {"Gloss": 9}}})");
    const MaterialOverride fading = Override(R"({"totalDuration": 4, "materials": [
        {"Time": 0, "Material": {"Gloss": 0}}, {"Time": 0.5, "Material": {"Gloss": 1}}, {"Time": 1, "Material": {"Gloss": 5}}]})");
    const MaterialOverride instant =
        Override(R"({"totalDuration": 0, "materials": [{"Material": {"Gloss": 6}}, {"Material": {"Gloss": 7}}]})");

    MaterialOverrideStack stack({&body});
    const int first = stack.ApplyMaterialOverride(fading);
    // Key times are shares of the total duration: 1 of 4 seconds is 0.25, halfway between the keys
    // at 0 and 0.5, hence a gloss of 0.5.
    stack.UpdateMaterialOverride(1);
    EXPECT_FLOAT_EQ(body.Material->Gloss, 0.5f);
    const int second = stack.ApplyMaterialOverride(instant);
    // Advances the hidden override too. It reaches 3 of 4 seconds, halfway between 1 and 5, which
    // is the 3 that appears once the newer one is removed.
    stack.UpdateMaterialOverride(2);
    EXPECT_FLOAT_EQ(body.Material->Gloss, 7);
    stack.UnapplyMaterialOverride(second);
    EXPECT_FLOAT_EQ(body.Material->Gloss, 3);
    stack.UpdateMaterialOverride(60);
    EXPECT_FLOAT_EQ(body.Material->Gloss, 5);
    stack.UnapplyMaterialOverride(first);
    EXPECT_FLOAT_EQ(body.Material->Gloss, 9);

    // The handle is free again after the removal, and the first key shows at once, without an
    // update.
    EXPECT_EQ(stack.ApplyMaterialOverride(fading), first);
    EXPECT_FLOAT_EQ(body.Material->Gloss, 0) << "a use does not change the asset";
}

}  // namespace
}  // namespace Brimvale
