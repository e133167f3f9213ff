/*
 * Steps through occludees, camera poses and areas, and strikes an area from an object's mask when
 * showing the object changes the picture. UpdateNumStepsForAutoSolverArea sets up the pose
 * counter, and AutoSolverNextStep then advances the innermost loop first: occludee, pose, area.
 * Screenshot keeps one picture for each visibility phase, and the comparison works on those stored
 * pictures, so both must be taken at the same pose beforehand.
 */
#include "track/occlusion/occlusion_auto_solver.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "track/occlusion/occlusion_manager.h"

namespace Brimvale {
namespace {

constexpr int kOccludeeNormalBatchCheckSize = 20;
// One with the occludee hidden and one with it shown.
constexpr int kScreenshotsPerStep = 2;
// A pixel counts as changed when a colour channel differs by more than 3, and an object as visible
// when more than 10 pixels change.
constexpr int kInvisibleColorDiff = 3;
constexpr int kInvisiblePixelCount = 10;

}  // namespace

void OcclusionAutoSolver::UpdateClock() {
    lastUpdateTime = Engine::Scene::Current().Timing.Now;
}

// Two axes are angles and three are positions: 4 angle steps and 3 steps per axis make 4 * 4 * 3 *
// 3 * 3 = 432 poses.
void OcclusionAutoSolver::UpdateNumStepsForAutoSolverArea() {
    if (!AutoSolverRunning)
        throw std::logic_error("UpdateNumStepsForAutoSolverArea called when autosolver is not running.");
    numSubSteps = {AutoSolverAngleSteps, AutoSolverAngleSteps, AutoSolverStepsPerAxis, AutoSolverStepsPerAxis,
                   AutoSolverStepsPerAxis};
    subStep = {};
}

// Returns true once every occludee has had its turn at the current pose, and false while the pose
// stays the same.
bool OcclusionAutoSolver::AutoSolverNextStep() {
    // Requests a batch check without moving on, so the occludee at this index is not skipped. On
    // the next call the request, if still set, keeps this branch from being taken again.
    if (CheckBatchNow == AutoSolverBatchPhase::None && occludeeIndex >= BatchesCheckedUntilOccludeeIndex &&
        occludeeIndex < OccludeeCount()) {
        CheckBatchNow = AutoSolverBatchPhase::CheckAllOccluded;
        return false;
    }
    if (++occludeeIndex < OccludeeCount()) return false;
    occludeeIndex = 0;
    // Batch results hold for one pose only, so the next pose starts without any.
    BatchesCheckedUntilOccludeeIndex = 0;
    if (!AdvanceCameraPose()) FinishArea();
    return true;
}

// Counts like an odometer whose first axis turns fastest: with two steps per axis, (0, 0) is
// followed by (1, 0) and then (0, 1). False means that all axes have wrapped back to 0, ready for
// another area.
bool OcclusionAutoSolver::AdvanceCameraPose() {
    for (std::size_t axis = 0; axis < kNumAutoSolverSubStepAxes; ++axis) {
        if (++subStep[axis] < numSubSteps[axis]) return true;
        subStep[axis] = 0;
    }
    return false;
}

// While areas remain, the early return leaves the solver running. After the last one the index
// goes back to 0.
void OcclusionAutoSolver::FinishArea() {
    if (RunAllAreas) {
        if (++areaIndex < TotalAreas()) return;
        areaIndex = 0;
    }
    AutoSolverRunning = false;
    AutoSolverCompleted = true;
}

int OcclusionAutoSolver::GetAutoSolverBatchCheckSize(AutoSolverBatchPhase phase) const {
    switch (phase) {
        case AutoSolverBatchPhase::CheckHalfBatch: return kOccludeeNormalBatchCheckSize / 2;
        case AutoSolverBatchPhase::CheckNormalBatch: return kOccludeeNormalBatchCheckSize;
        case AutoSolverBatchPhase::CheckTripleBatch: return kOccludeeNormalBatchCheckSize * 3;
        case AutoSolverBatchPhase::CheckAllOccluded: return OccludeeCount();
        // None has no size and falls through to the exception.
        case AutoSolverBatchPhase::None: break;
    }
    throw std::invalid_argument("GetAutoSolverBatchCheckSize got unsupported phase parameter.");
}

void OcclusionAutoSolver::Screenshot(AutoSolverVisibilityPhase phase) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw std::logic_error("A screenshot needs a camera.");
    const glm::ivec2 size(camera->PixelSize());
    camera->Target = std::make_shared<Engine::RenderTexture>(size.x, size.y);
    camera->Render();
    // The exchange detaches the texture from the camera, and its temporary result keeps the
    // texture alive until the pixels are read.
    ScreenshotOf(phase) = std::exchange(camera->Target, nullptr)->ReadPixels();
}

// True means that the pictures match within the limits. Alpha is ignored, different pixel counts
// never match, and the loop stops as soon as the limit is passed.
bool OcclusionAutoSolver::CompareScreenshots(AutoSolverVisibilityPhase phase1, AutoSolverVisibilityPhase phase2,
                                             int maxAllowedPixelColorDiff, int maxAllowedChangedPixels) {
    const Engine::Image& first = ScreenshotOf(phase1);
    const Engine::Image& second = ScreenshotOf(phase2);
    const int pixelCount = first.Width() * first.Height();
    if (pixelCount != second.Width() * second.Height()) return false;
    int changed = 0;
    for (int i = 0; i < pixelCount && changed <= maxAllowedChangedPixels; ++i) {
        const Engine::Rgba8 a = first.Data()[i];
        const Engine::Rgba8 b = second.Data()[i];
        if (std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > maxAllowedPixelColorDiff)
            ++changed;
    }
    return changed <= maxAllowedChangedPixels;
}

// Bits are cleared here and never set, so one pose that shows the object is enough, and later
// poses without a difference cannot undo it.
void OcclusionAutoSolver::AutoSolverCheckScreenshotDifferences(OccludeeObject& occludee, AreaMask currentAreaMask) {
    using enum AutoSolverVisibilityPhase;
    if (!CompareScreenshots(ObjectHidden, ObjectShown, kInvisibleColorDiff, kInvisiblePixelCount)) {
        occludee.OccludedInAreaIdMask.Bits &= ~currentAreaMask.Bits;
    }
}

// One renderer in view is enough. Without a camera, or without any mesh renderer, the answer is
// false.
bool OcclusionAutoSolver::IsObjectInsideCameraFrustum(const OccludeeObject& occludee) {
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera && std::ranges::any_of(
                         occludee.Object().GetComponentsInChildren<Engine::MeshRenderer>(),
                         [&](const Engine::MeshRenderer* renderer) { return camera->Sees(renderer->WorldBounds()); });
}

// Particles that move between the hidden and the shown picture would count as changed pixels. This
// deactivates their whole objects, while DisableAllAnimators turns off just the component.
void OcclusionAutoSolver::DisableAllParticleEffects() {
    for (auto* particles : Engine::Scene::Current().FindAll<Engine::ParticleSystem>())
        particles->Object().SetActive(false);
}

void OcclusionAutoSolver::DisableAllAnimators() {
    for (auto* animator : Engine::Scene::Current().FindAll<Engine::Animator>()) animator->SetEnabled(false);
}

int OcclusionAutoSolver::OccludeeCount() const {
    return static_cast<int>(manager.AllOccludeeObjects.size());
}

// Reads the axes as digits, the last being the most significant. With 4 steps on the first axis,
// sub-steps (1, 2, 0, 0, 0) mean 2 * 4 + 1 = 9 poses done; with 50 occludees and index 5 that is 2
// * (9 * 50 + 5) = 910.
int OcclusionAutoSolver::StepsDoneInArea() const {
    int posesDone = 0;
    for (std::size_t axis = kNumAutoSolverSubStepAxes; axis-- > 0;)
        posesDone = posesDone * numSubSteps[axis] + subStep[axis];
    return kScreenshotsPerStep * (posesDone * OccludeeCount() + occludeeIndex);
}

// The starting value is the number of screenshots for one pose, which is then multiplied by the
// steps of each axis.
int OcclusionAutoSolver::TotalStepsInArea() const {
    return std::accumulate(numSubSteps.begin(), numSubSteps.end(), kScreenshotsPerStep * OccludeeCount(),
                           std::multiplies());
}

int OcclusionAutoSolver::TotalAreas() const {
    return RunAllAreas ? static_cast<int>(manager.AllOcclusionCheckingAreas.size()) : 1;
}

}  // namespace Brimvale
