/*
 * Reads the designer's settings for the race view by field name, checks them and looks up item
 * entries. Each Describe binds the fields of one type, and the nested types are described in their
 * turn. Validate rejects tables that name an item twice, because the lookups return the first
 * match and a second entry could never be found.
 */
#include "race_view/visual_configuration.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "race_view/effects/animated_effect.h"
#include "race_view/effects/material_override.h"
#include "track/meshes/road_look.h"

namespace Brimvale {
namespace {

// A linear search. The result points into the vector, so it holds only as long as the table is not
// changed.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, Item::ItemName name) {
    const auto entry = std::ranges::find(entries, name, &Entry::Name);
    return entry == entries.end() ? nullptr : &*entry;
}

template <class Entry>
void RequireUniqueNames(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        // The search gives the first entry of that name, so a later one finds an address other
        // than its own. With the names A, B, A, the third entry finds the first and throws.
        if (FindEntry(entries, entry.Name) != &entry) {
            throw std::runtime_error("the item " + std::string(Item::ToString(entry.Name)) + " is listed twice");
        }
    }
}

}  // namespace

void VisualConfiguration::CameraEffectSpawnInfo::Describe(Engine::Fields& f) {
    f("LocalPlayerTemplate", LocalPlayerTemplate);
    f("OtherPlayerTemplate", OtherPlayerTemplate);
}

void VisualConfiguration::ItemEffectSpawnInfo::Describe(Engine::Fields& f) {
    // The base's fields are listed at the same level, so an item effect takes its two templates by
    // the same names as a camera effect, plus the two overrides.
    CameraEffectSpawnInfo::Describe(f);
    f("LocalPlayerMaterialOverride", LocalPlayerMaterialOverride);
    f("OtherPlayerMaterialOverride", OtherPlayerMaterialOverride);
}

void VisualConfiguration::ItemEffectEntry::Describe(Engine::Fields& f) {
    // An entry without a name could not be looked up, while the other fields may be left out.
    f.Required("Name", Name);
    f("Effect", Effect);
    f("CameraEffect", CameraEffect);
}

void VisualConfiguration::ItemVisualEntry::Describe(Engine::Fields& f) {
    f.Required("Name", Name);
    f("DisplayName", DisplayName);
    f("Icon", Icon);
}

void VisualConfiguration::Describe(Engine::Fields& f) {
    f("MissileTemplate", MissileTemplate);
    f("MissileExplosionTemplate", MissileExplosionTemplate);
    f("NovaEffectTemplate", NovaEffectTemplate);
    f("OilSlickTemplate", OilSlickTemplate);
    f("WallHitEffectTemplate", WallHitEffectTemplate);
    f("WallHitEffectMinDelay", WallHitEffectMinDelay);
    f("WorldSpaceNameTagTemplate", WorldSpaceNameTagTemplate);
    // May stay empty: VisualBattleState then builds no road pieces.
    f("Road", Road);
    f("MiniMapRoadMaterial", MiniMapRoadMaterial);
    f("MiniMapPlayerMaterial", MiniMapPlayerMaterial);
    f("MiniMapGhostMaterial", MiniMapGhostMaterial);
    f("itemEffects", itemEffects);
    f("itemVisuals", itemVisuals);
}

void VisualConfiguration::Validate() {
    RequireUniqueNames(itemEffects);
    RequireUniqueNames(itemVisuals);
}

const VisualConfiguration::ItemEffectEntry* VisualConfiguration::TryGetEffect(Item::ItemName name) const {
    return FindEntry(itemEffects, name);
}

const VisualConfiguration::ItemVisualEntry* VisualConfiguration::TryGetVisual(Item::ItemName name) const {
    return FindEntry(itemVisuals, name);
}

}  // namespace Brimvale
