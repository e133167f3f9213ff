#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// The meshes and the named hierarchy of a glTF file, turned into the engine's left-handed frame.
struct Model {
    struct Part {
        std::shared_ptr<Mesh> Geometry;
        std::shared_ptr<Material> Look;
    };
    struct Node {
        std::string Name;
        Vec3 Position{0, 0, 0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1, 1, 1};
        std::vector<Part> Parts;
        std::vector<Node> Children;

        Mat4 LocalToParent() const;
    };

    /// Reads a .glb or .gltf file. Throws `std::runtime_error` when it is damaged or holds anything but triangles.
    static std::shared_ptr<Model> Load(const std::filesystem::path& file);

    /// Calls `visit(part, partToWorld)` for every part of a copy of the model that stands at `modelToWorld`.
    template <class Visit>
    void ForEachPart(const Mat4& modelToWorld, const Visit& visit) const {
        VisitParts(Roots, modelToWorld, visit);
    }
    /// All triangles in one mesh, with the tints of their materials in the vertex colours.
    MeshData Flattened() const;

    std::vector<Node> Roots;

private:
    template <class Visit>
    static void VisitParts(const std::vector<Node>& nodes, const Mat4& parentToWorld, const Visit& visit) {
        for (const Node& node : nodes) {
            const Mat4 nodeToWorld = parentToWorld * node.LocalToParent();
            for (const Part& part : node.Parts) visit(part, nodeToWorld);
            VisitParts(node.Children, nodeToWorld, visit);
        }
    }
};

}  // namespace Engine
