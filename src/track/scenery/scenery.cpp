/*
 * Builds the surroundings of a road in one pass when the component wakes. The baked road gives a
 * corridor, the corridor shapes an optional terrain, and props are then placed against both.
 * Anchored objects come last and need only the road.
 */
#include "track/scenery/scenery.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "track/road_place.h"
#include "track/scenery/ground_painter.h"
#include "track/scenery/prop_placer.h"

namespace Brimvale {

using Engine::GameObject;

void Scenery::Anchor::Describe(Engine::Fields& fields) {
    fields.Required("Target", Target);
    fields.Required("At", At);
    fields("Lane", Lane);
    fields("Height", Height);
}

void Scenery::Describe(Engine::Fields& fields) {
    fields("Seed", Seed);
    fields("Reach", Reach);
    fields("Ground", Ground);
    fields("SharedRows", SharedRows);
    fields("Rows", Rows);
    fields("Anchors", Anchors);
}

void Scenery::Awake() {
    const std::vector<RoadPiece> road = BakeRoadAround(Object());
    const RoadCorridor corridor(road);
    // Declared outside the branch because the placer keeps a pointer to it, just as it refers to
    // the road and the corridor; all three must outlive the placer.
    std::optional<Terrain> terrain;
    if (Ground) {
        GroundPainter painter(terrain.emplace(corridor, *Ground, Reach, Seed), *Ground, Seed);
        painter.AddLandAndWater();
        painter.AddVerges(corridor);
        painter.Build(GameObject::Create("Ground", &Object()));
    }

    const auto waterLevel = Ground && Ground->Water ? std::optional(Ground->Water->Level) : std::nullopt;
    PropPlacer placer({road, corridor, terrain ? &*terrain : nullptr, waterLevel}, Seed);
    for (const auto& rows : SharedRows) {
        for (const PropRow& row : *rows) placer.Add(row);
    }
    for (const PropRow& row : Rows) placer.Add(row);
    placer.Build(GameObject::Create("Props", &Object()));

    for (const Anchor& anchor : Anchors) {
        const RoadPose pose = PoseOnRoad(road, anchor.At, anchor.Lane, anchor.Height);
        anchor.Target->SetPosition(pose.Position);
        // The object's own rotation applies first, so one authored with a quarter turn ends up a
        // quarter turn away from the road's direction.
        anchor.Target->SetRotation(pose.Rotation * anchor.Target->LocalRotation());
    }
}

}  // namespace Brimvale
