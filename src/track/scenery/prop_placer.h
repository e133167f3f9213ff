#pragma once

#include <map>
#include <tuple>

#include "engine/render/mesh_batcher.h"
#include "foundation/seeded_random.h"
#include "track/scenery/prop_row.h"
#include "track/scenery/terrain.h"

namespace Brimvale {

/// Works out where the props of each row stand, and merges them into meshes small enough to cull. A prop that would
/// touch the road, an earlier prop or the wrong element is left out.
class PropPlacer {
public:
    /// What props can stand on. Without a terrain they all keep to the level of the road.
    struct Site {
        std::span<const RoadPiece> Road;
        const RoadCorridor& Corridor;
        const Terrain* Land = nullptr;
        std::optional<float> WaterLevel;
    };

    PropPlacer(const Site& site, int seed) : site(site), random(seed) {}

    void Add(const PropRow& row);
    /// Makes the meshes, as children of `parent`.
    void Build(Engine::GameObject& parent);

private:
    /// A circle on the map that a prop takes up.
    struct Footprint {
        Engine::Vec2 Center;
        float Radius;
    };
    /// Draw distance, solidity and occlusion mask: props share a mesh only when they agree on these.
    using BatchKind = std::tuple<float, bool, std::uint64_t>;

    std::vector<float> DistancesOf(const PropRow& row) const;
    bool BendsAt(float distance, BendDirection direction) const;
    void PlaceOverRoad(const PropRow& row, float distance);
    /// `side` is -1 for the left and 1 for the right.
    void PlaceBesideRoad(const PropRow& row, float distance, float side);
    std::optional<float> StandingHeight(const PropRow& row, const Footprint& footprint, float roadLevel) const;
    bool IsFree(const Footprint& footprint) const;
    void Emit(const PropRow& row, const Engine::Mesh& model, const Engine::Mat4& transform);

    float Draw(Engine::Vec2 range) { return Engine::Lerp(range.x, range.y, static_cast<float>(random.NextDouble())); }
    template <typename T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(random.Next()) % choices.size()];
    }

    Site site;
    Math::SeededRandom random;
    std::vector<Footprint> taken;
    std::map<BatchKind, Engine::MeshBatcher> batchers;
};

}  // namespace Brimvale
