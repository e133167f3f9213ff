#pragma once

#include <vector>

#include "track/occlusion/occludee_object.h"
#include "track/occlusion/occlusion_auto_solver.h"
#include "track/occlusion/occlusion_checking_area.h"

namespace Brimvale {

class TrackOccludeeProto;

/// Each frame, finds the area that holds the camera and hides what cannot be seen from there. It belongs in a track's
/// visuals, on an object tagged "OcclusionManager".
class OcclusionManager : public Engine::Component {
public:
    std::vector<Engine::Ref<OccludeeObject>> AllOccludeeObjects;
    std::vector<Engine::Ref<OcclusionCheckingArea>> AllOcclusionCheckingAreas;
    OcclusionAutoSolver AutoSolver{*this};

    /// Collects the scene's prototypes for FindOccludeeProto.
    static void UpdateOccludeeProtoLists();
    /// None when no prototype has that identifier.
    static TrackOccludeeProto* FindOccludeeProto(OccludeeGUID guid);

    void Describe(Engine::Fields& fields) override;

    /// Gathers the occludees afresh at the end of this frame, by when the road's meshes exist.
    void Reset() { delayedStartDone = false; }
    bool HasFullyStarted() const { return delayedStartDone; }
    void RecreateObjectLists();
    /// The area that holds the camera, whichever way it looks.
    int CurrentAreaId() const {
        return cameraIsInsideArea ? cameraIsInsideArea->AreaId : OcclusionCheckingArea::kAreaIdNone;
    }

private:
    void OnEnable() override { Reset(); }
    void LateUpdate() override;
    /// After the camera has moved.
    int UpdateOrder() const override { return 2000; }

    void HandleDelayedStart();
    OcclusionCheckingArea* FindAreaAround(Engine::Vec3 position) const;
    void ApplyArea(int areaId);

    Engine::Ref<OcclusionCheckingArea> cameraIsInsideArea;
    int lastAppliedAreaIdToOccludees = OcclusionCheckingArea::kAreaIdNone;
    bool delayedStartDone = false;
};

}  // namespace Brimvale
