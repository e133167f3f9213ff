#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Mesh;
}

namespace Brimvale {

/// When it starts, merges the active meshes below its object into one mesh on that object, with the material of the
/// first, and deactivates their objects.
class MeshCombiner : public Engine::Component {
public:
    /// The first is merged in place of each child's own mesh.
    std::vector<std::shared_ptr<Engine::Mesh>> SupportedMeshes;

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
};

}  // namespace Brimvale
