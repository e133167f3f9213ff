/*
 * Blends a working material through timed keyframes. Instantiate makes the copy that is played,
 * Tick turns the time left into progress, and UpdateMaterial finds the two keyframes around it and
 * mixes them.
 */
#include "race_view/effects/material_override.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Brimvale {

using Engine::Clamp01;

void MaterialOverride::MaterialEntry::Describe(Engine::Fields& f) {
    f("Time", Time);
    f.Required("Material", Material);
}

void MaterialOverride::Describe(Engine::Fields& f) {
    f("materials", materials);
    f("materialCurve", materialCurve);
    f("totalDuration", totalDuration);
}

MaterialOverride MaterialOverride::Instantiate() const {
    MaterialOverride copy = *this;
    // UpdateMaterial follows the keyframes' pointers unchecked, so entries without a material must
    // go here.
    std::erase_if(copy.materials, [](const MaterialEntry& entry) { return !entry.Material; });
    // The blend writes into this copy, which leaves the shared keyframe materials as they are.
    if (!copy.materials.empty()) copy.material = std::make_shared<Engine::Material>(*copy.materials.front().Material);
    copy.duration = totalDuration;
    return copy;
}

void MaterialOverride::Tick(float timeStep) {
    // With 2 of 3 seconds left, a step of 0.5 gives (3 - 2 + 0.5) / 3 = 0.5. A duration of 0 goes
    // straight to the end.
    UpdateMaterial(totalDuration > 0 ? (totalDuration - duration + timeStep) / totalDuration : 1);
}

void MaterialOverride::UpdateMaterial(float progress) {
    duration = Clamp01(1 - progress) * totalDuration;
    if (!material || materials.size() < 2) return;

    // Leaving out both ends keeps `from` and `to` inside the list. With times 0, 0.5 and 1, a
    // progress of 0.75 blends the last two halfway.
    const auto to =
        std::ranges::upper_bound(materials.begin() + 1, materials.end() - 1, progress, {}, &MaterialEntry::Time);
    const auto from = to - 1;
    const float interval = to->Time - from->Time;
    const float t = interval > 0 ? materialCurve.Evaluate(Clamp01((progress - from->Time) / interval)) : 1;
    material->Lerp(*from->Material, *to->Material, t);
}

}  // namespace Brimvale
