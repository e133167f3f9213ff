#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_singleton.h"
#include "items/item_name.h"

namespace Engine {
class Sprite;
struct Material;
}  // namespace Engine

namespace Brimvale {

class AnimatedEffect;
class MaterialOverride;
struct RoadLook;

/// The designer's templates, materials and item tables for showing a race.
class VisualConfiguration : public Engine::SceneSingleton<VisualConfiguration> {
public:
    using Template = Engine::Ref<Engine::GameObject>;
    using MaterialRef = std::shared_ptr<Engine::Material>;

    /// What is shown while an item runs. Any of these may be empty.
    struct CameraEffectSpawnInfo {
        Engine::Ref<AnimatedEffect> LocalPlayerTemplate;
        Engine::Ref<AnimatedEffect> OtherPlayerTemplate;

        void Describe(Engine::Fields& f);
    };
    struct ItemEffectSpawnInfo : CameraEffectSpawnInfo {
        std::shared_ptr<MaterialOverride> LocalPlayerMaterialOverride;
        std::shared_ptr<MaterialOverride> OtherPlayerMaterialOverride;

        void Describe(Engine::Fields& f);
    };
    struct ItemEffectEntry {
        Item::ItemName Name = Item::ItemName::None;
        ItemEffectSpawnInfo Effect;          ///< On the user's car.
        CameraEffectSpawnInfo CameraEffect;  ///< On the camera, whoever the user is.

        void Describe(Engine::Fields& f);
    };
    /// How buttons and menus present an item.
    struct ItemVisualEntry {
        Item::ItemName Name = Item::ItemName::None;
        std::string DisplayName;
        std::shared_ptr<Engine::Sprite> Icon;

        void Describe(Engine::Fields& f);
    };

    /// None when the item has no entry.
    const ItemEffectEntry* TryGetEffect(Item::ItemName name) const;
    const ItemVisualEntry* TryGetVisual(Item::ItemName name) const;

    void Describe(Engine::Fields& f) override;
    void Validate() override;

    Template MissileTemplate;
    Template MissileExplosionTemplate;
    Template NovaEffectTemplate;
    Template OilSlickTemplate;
    Template WallHitEffectTemplate;
    float WallHitEffectMinDelay = 1;  ///< Seconds between two wall-hit effects of one racer.
    Template WorldSpaceNameTagTemplate;

    std::shared_ptr<RoadLook> Road;  ///< The walls and the material library.

    MaterialRef MiniMapRoadMaterial;
    MaterialRef MiniMapPlayerMaterial;
    MaterialRef MiniMapGhostMaterial;  ///< For every racer but the local one.

private:
    std::vector<ItemEffectEntry> itemEffects;
    std::vector<ItemVisualEntry> itemVisuals;
};

}  // namespace Brimvale
