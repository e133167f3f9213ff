/*
 * Switches an object on or off according to the camera's current area and the object's mask.
 */
#include "track/occlusion/occludee_object.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "track/occlusion/occlusion_checking_area.h"

namespace Brimvale {

void OccludeeObject::Describe(Engine::Fields& fields) {
    Occludee::Describe(fields);
    fields("OccludedInAreaIdMask", OccludedInAreaIdMask);
    fields.Shorthand("OccludedInAreaIdMask");
}

void OccludeeObject::ResetAllValues() {
    Occludee::ResetAllValues();
    OccludedInAreaIdMask = {};
}

void OccludeeObject::UpdateVisibility(int currentAreaId) {
    // The flag starts out false, so nothing changes until it has been set.
    if (!OriginallyVisible) return;
    // The test for no area comes first, because Contains maps any number to some bit. Outside all
    // areas the object is shown.
    if (currentAreaId != OcclusionCheckingArea::kAreaIdNone && OccludedInAreaIdMask.Contains(currentAreaId)) {
        Hide();
    } else {
        Show();
    }
}

void OccludeeObject::Show() {
    Object().SetActive(true);
}

void OccludeeObject::Hide() {
    Object().SetActive(false);
}

}  // namespace Brimvale
