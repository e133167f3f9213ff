#pragma once

#include <array>

#include "engine/render/image.h"
#include "track/occlusion/area_mask.h"

namespace Brimvale {

class OccludeeObject;
class OcclusionManager;

/// The parts of an offline solver, which would find the masks by hiding each occludee in turn and comparing
/// screenshots from many camera poses. Nothing drives it: masks are written by hand.
class OcclusionAutoSolver {
public:
    enum class AutoSolverVisibilityPhase { ObjectShown, ObjectHidden, NumAutoSolverVisibilityPhases };
    enum class AutoSolverBatchPhase { None, CheckHalfBatch, CheckNormalBatch, CheckTripleBatch, CheckAllOccluded };

    explicit OcclusionAutoSolver(const OcclusionManager& manager) : manager(manager) {}

    int AutoSolverAngleSteps = 1;    ///< Camera poses along each of the two angles.
    int AutoSolverStepsPerAxis = 5;  ///< Camera poses along each side of an area.
    bool AutoSolverRunning = false;
    bool AutoSolverCompleted = false;
    bool RunAllAreas = false;
    AutoSolverBatchPhase CheckBatchNow = AutoSolverBatchPhase::None;
    int BatchesCheckedUntilOccludeeIndex = 0;

    /// Has no effect, for want of a driver.
    void StartAutoSolver(int /*onlySpecificAreaId*/) {}
    void StopAutoSolver() { AutoSolverRunning = false; }
    void UpdateClock();
    /// Starts counting camera poses afresh. Throws std::logic_error unless the solver is running.
    void UpdateNumStepsForAutoSolverArea();
    /// Moves on to the next batch check, occludee, camera pose or area. Returns whether the camera must move.
    bool AutoSolverNextStep();
    /// Throws std::invalid_argument for None.
    int GetAutoSolverBatchCheckSize(AutoSolverBatchPhase phase) const;

    /// Keeps what the main camera sees now.
    void Screenshot(AutoSolverVisibilityPhase phase);
    Engine::Image& ScreenshotOf(AutoSolverVisibilityPhase phase) {
        return screenshots.at(static_cast<std::size_t>(phase));
    }
    /// Whether the two pictures are alike. Alpha is ignored.
    bool CompareScreenshots(AutoSolverVisibilityPhase phase1, AutoSolverVisibilityPhase phase2,
                            int maxAllowedPixelColorDiff, int maxAllowedChangedPixels);
    /// Takes the area out of the occludee's mask when hiding it changed the picture.
    void AutoSolverCheckScreenshotDifferences(OccludeeObject& occludee, AreaMask currentAreaMask);

    static bool IsObjectInsideCameraFrustum(const OccludeeObject& occludee);
    // Anything that moves would make two screenshots differ.
    static void DisableAllParticleEffects();
    static void DisableAllAnimators();

    int SecondsElapsed() const { return static_cast<int>(lastUpdateTime - startTime); }
    int StepsDoneInArea() const;
    int TotalStepsInArea() const;
    int AreasDone() const { return RunAllAreas ? areaIndex : 0; }
    int TotalAreas() const;

private:
    static constexpr std::size_t kNumAutoSolverSubStepAxes = 5;

    int OccludeeCount() const;
    /// Returns false when every pose of the area has had its turn.
    bool AdvanceCameraPose();
    void FinishArea();

    const OcclusionManager& manager;
    std::array<int, kNumAutoSolverSubStepAxes> subStep{};  ///< Counts camera poses like an odometer.
    std::array<int, kNumAutoSolverSubStepAxes> numSubSteps{};
    int areaIndex = 0;
    int occludeeIndex = 0;
    double startTime = 0.0;
    double lastUpdateTime = 0.0;
    std::array<Engine::Image, 2> screenshots;
};

}  // namespace Brimvale
