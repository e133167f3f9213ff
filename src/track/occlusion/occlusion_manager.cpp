/*
 * Shows and hides occludees by the area in which the main camera stands. LateUpdate first makes up
 * for a pending start, then finds the area, checks the viewing direction and passes an area ID to
 * ApplyArea. While the auto solver runs, only its clock advances. The prototype lookup is
 * separate: it reads a map shared through the current scene, which UpdateOccludeeProtoLists has to
 * fill beforehand.
 */
#include "track/occlusion/occlusion_manager.h"

#include <algorithm>

#include "core/debug_settings.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "track/occlusion/track_occludee_proto.h"

namespace Brimvale {
namespace {

using Engine::Scene;
using Engine::Search;
using PrototypeMap = std::map<OccludeeGUID, Engine::Ref<TrackOccludeeProto>>;

PrototypeMap& OccludeeProtosByGUID() {
    return Scene::Current().Shared<PrototypeMap>();
}

}  // namespace

void OcclusionManager::UpdateOccludeeProtoLists() {
    PrototypeMap& prototypes = OccludeeProtosByGUID();
    prototypes.clear();
    for (TrackOccludeeProto* prototype : Scene::Current().FindAll<TrackOccludeeProto>(Search::IncludeInactive)) {
        // An entry that is already in the map stays, so the first prototype found with a GUID wins
        // and later ones only cause the warning. Prototypes without a GUID are skipped silently.
        if (prototype->GUID.IsNone() || prototypes.emplace(prototype->GUID, prototype).second) continue;
        Engine::Log::Warning("Duplicate GUID assignment for TrackOccludeeProto encountered. (" +
                             prototype->Object().Path() + ")");
    }
}

TrackOccludeeProto* OcclusionManager::FindOccludeeProto(OccludeeGUID guid) {
    const auto found = OccludeeProtosByGUID().find(guid);
    return found == OccludeeProtosByGUID().end() ? nullptr : found->second.Get();
}

void OcclusionManager::Describe(Engine::Fields& fields) {
    fields("AutoSolverAngleSteps", AutoSolver.AutoSolverAngleSteps);
    fields("AutoSolverStepsPerAxis", AutoSolver.AutoSolverStepsPerAxis);
}

void OcclusionManager::RecreateObjectLists() {
    const auto occludees = Scene::Current().FindAll<OccludeeObject>(Search::IncludeInactive);
    AllOccludeeObjects.assign(occludees.begin(), occludees.end());
    const auto areas = Scene::Current().FindAll<OcclusionCheckingArea>();
    AllOcclusionCheckingAreas.assign(areas.begin(), areas.end());
    // An area that is enabled later is not searched until the lists are rebuilt.
    std::erase_if(AllOcclusionCheckingAreas,
                  [](const OcclusionCheckingArea* area) { return !area->IsActiveAndEnabled(); });
}

void OcclusionManager::LateUpdate() {
    if (!delayedStartDone) HandleDelayedStart();
    if (AutoSolver.AutoSolverRunning) return AutoSolver.UpdateClock();

    const DebugSettings* settings = DebugSettings::Instance();
    const Engine::Camera* camera = Engine::Camera::Main();
    const bool isCulling = camera && !(settings && settings->DisableOcclusionCulling);
    // Without a camera, or with culling disabled, this becomes null, so occludees are updated just
    // as when the camera leaves an area.
    cameraIsInsideArea = isCulling ? FindAreaAround(camera->Object().Position()) : nullptr;
    const bool looksAlongArea =
        cameraIsInsideArea && cameraIsInsideArea->IsCameraWithinDirectionPointerThreshold(*camera);
    ApplyArea(looksAlongArea ? CurrentAreaId() : OcclusionCheckingArea::kAreaIdNone);
}

// The first step needs the old list of occludees and the last one the new list, so
// RecreateObjectLists has to stay between them.
void OcclusionManager::HandleDelayedStart() {
    // What this manager hid before a restart would otherwise pass for hidden by design, and never return.
    ApplyArea(OcclusionCheckingArea::kAreaIdNone);
    delayedStartDone = true;
    RecreateObjectLists();
    for (OccludeeObject* occludee : AllOccludeeObjects) occludee->OriginallyVisible = occludee->Object().ActiveSelf();
}

OcclusionCheckingArea* OcclusionManager::FindAreaAround(Engine::Vec3 position) const {
    const auto holdsPosition = [position](const OcclusionCheckingArea* area) {
        return area && area->IsCameraInsideArea(position);
    };
    // Trying the previous area first often spares the search and keeps the choice steady where
    // areas overlap. A camera that moves from A into the overlap of A and B stays with A until it
    // leaves A.
    if (holdsPosition(cameraIsInsideArea)) return cameraIsInsideArea;
    const auto found = std::ranges::find_if(AllOcclusionCheckingAreas, holdsPosition);
    return found == AllOcclusionCheckingAreas.end() ? nullptr : found->Get();
}

void OcclusionManager::ApplyArea(int areaId) {
    // The new ID is stored and the old one compared, so occludees are visited only on a change: 3
    // after 3 ends here, 0 after 3 goes on.
    if (std::exchange(lastAppliedAreaIdToOccludees, areaId) == areaId) return;
    for (OccludeeObject* occludee : AllOccludeeObjects) {
        if (occludee) occludee->UpdateVisibility(areaId);
    }
}

}  // namespace Brimvale
