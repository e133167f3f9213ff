/*
 * Binds the data fields of a road's look to their members and picks the material entry for a road
 * piece. The wall meshes, the optimal line material and the default index may be left out, while
 * the other fields are required. GetRoadPieceMaterial relies on the range that Validate
 * establishes for the default index.
 */
#include "track/meshes/road_look.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace Brimvale {

void MaterialEntry::Describe(Engine::Fields& fields) {
    fields.Required("Road", Road);
    fields.Required("LeftSide", LeftSide);
    fields.Required("RightSide", RightSide);
    fields("LeftWallMesh", LeftWallMesh);
    fields("RightWallMesh", RightWallMesh);
}

void RoadMaterials::Describe(Engine::Fields& fields) {
    fields("DefaultMaterialIndex", DefaultMaterialIndex);
    fields.Required("Materials", Materials);
}

// An empty Materials list fails with any default, since even index 0 is then out of range.
void RoadMaterials::Validate() const {
    if (DefaultMaterialIndex < 0 || DefaultMaterialIndex >= std::ssize(Materials)) {
        throw std::runtime_error("DefaultMaterialIndex must be the index of one of the Materials");
    }
}

// With three materials and a default of 0, index 2 stays 2, while -1 and 3 both become 0.
int RoadMaterials::GetRoadPieceMaterial(int materialIndex) const {
    return materialIndex >= 0 && materialIndex < std::ssize(Materials) ? materialIndex : DefaultMaterialIndex;
}

void RoadLook::Describe(Engine::Fields& fields) {
    fields.Required("RoadMaterialLibrary", RoadMaterialLibrary);
    fields.Required("leftWallTemplate", leftWallTemplate);
    fields.Required("rightWallTemplate", rightWallTemplate);
    fields("leftWallMesh", leftWallMesh);
    fields("rightWallMesh", rightWallMesh);
    fields("OptimalLineMaterial", OptimalLineMaterial);
}

}  // namespace Brimvale
