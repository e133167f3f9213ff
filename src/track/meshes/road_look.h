#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace Engine {
class Fields;
class GameObject;
class Mesh;
struct Material;
}  // namespace Engine

namespace Brimvale {

/// What the road pieces with one material index look like.
struct MaterialEntry {
    std::shared_ptr<Engine::Material> Road;
    std::shared_ptr<Engine::Material> LeftSide;
    std::shared_ptr<Engine::Material> RightSide;
    // Optional. They stand in for the meshes of the wall templates, so that each track has walls in its own colours.
    std::shared_ptr<Engine::Mesh> LeftWallMesh;
    std::shared_ptr<Engine::Mesh> RightWallMesh;

    void Describe(Engine::Fields& fields);
};

struct RoadMaterials {
    int DefaultMaterialIndex = 0;
    std::vector<MaterialEntry> Materials;

    void Describe(Engine::Fields& fields);
    void Validate() const;
    /// The index itself when the library has it, and otherwise the default.
    int GetRoadPieceMaterial(int materialIndex) const;
};

/// Everything that a road is drawn with. The game's own is the asset "Tracks/road_look".
struct RoadLook {
    RoadMaterials RoadMaterialLibrary;
    // A wall is one unscaled copy of its template for each road piece: +X runs along the road, and the pivot stands
    // one metre above it.
    Engine::Ref<Engine::GameObject> leftWallTemplate;
    Engine::Ref<Engine::GameObject> rightWallTemplate;
    std::shared_ptr<Engine::Mesh> leftWallMesh;  ///< The mesh that the template shows.
    std::shared_ptr<Engine::Mesh> rightWallMesh;
    std::shared_ptr<Engine::Material> OptimalLineMaterial;

    void Describe(Engine::Fields& fields);
};

}  // namespace Brimvale
