/*
 * Turns parts made of painted triangles into binary glTF files. Each Write fills a fresh
 * GltfBuilder, whose one tinygltf model collects everything: parts become nodes, their geometry
 * becomes meshes split by finish, and the corner data goes into a single buffer that views and
 * accessors point into. Items refer to each other by index, so they are only ever appended, and
 * saving comes last.
 */
#include "generators/models/toolkit/model_folder.h"

#include <tiny_gltf.h>

#include <glm/gtc/color_space.hpp>
#include <limits>
#include <span>
#include <stdexcept>

namespace Models {
namespace {

/// glTF is right-handed, with the same up and forward as the game.
constexpr Vec3 kMirror(-1, 1, 1);
// Mirroring one axis reverses the winding, so the last two corners swap places to keep each
// triangle facing the same way.
constexpr std::array kMirroredCornerOrder = {0, 2, 1};
// The order must match the enum: materials are added in this order, and AddPrimitive uses the enum
// value as the material index.
constexpr std::array kFinishes = {Finish::Matte, Finish::Glossy, Finish::Glow};
constexpr double kGlossyRoughness = 0.3;
constexpr const char* kUnlitExtension = "KHR_materials_unlit";

std::vector<double> ToNumbers(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

class GltfBuilder {
public:
    GltfBuilder() {
        file.asset.version = "2.0";
        file.asset.generator = "Vexel model generator";
        file.extensionsUsed = {kUnlitExtension};
        file.buffers.emplace_back();
        file.scenes.emplace_back();
        file.defaultScene = 0;
        for (const Finish finish : kFinishes) AddMaterial(finish);
    }

    void AddPart(const Part& part) { file.scenes[0].nodes.push_back(AddNode(part)); }

    void Save(const std::filesystem::path& path) {
        if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&file, path, true, true, false, /*writeBinary=*/true)) {
            throw std::runtime_error("Cannot write " + path.string() + ".");
        }
    }

private:
    // Children are added first, so in an empty file a parent with two leaf children gets index 2,
    // after their 0 and 1. The node stays a local until then, because the recursion grows
    // `file.nodes` and would invalidate a reference into it.
    int AddNode(const Part& part) {
        tinygltf::Node node;
        node.name = part.Name;
        node.translation = ToNumbers(part.Position * kMirror);
        // A part without faces still becomes a node, so it can carry its children.
        if (!part.Geometry.Faces().empty()) node.mesh = AddMesh(part);
        for (const Part& child : part.Children) node.children.push_back(AddNode(child));
        file.nodes.push_back(node);
        return static_cast<int>(file.nodes.size()) - 1;
    }

    void AddMaterial(Finish finish) {
        tinygltf::Material& material = file.materials.emplace_back();
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.pbrMetallicRoughness.roughnessFactor = finish == Finish::Glossy ? kGlossyRoughness : 1;
        if (finish == Finish::Glow) material.extensions[kUnlitExtension] = tinygltf::Value(tinygltf::Value::Object());
    }

    // A glTF primitive has one material, so the faces are split into up to three primitives.
    // Finishes without faces are skipped, which also keeps empty lists out of AddAccessor.
    int AddMesh(const Part& part) {
        tinygltf::Mesh mesh;
        mesh.name = part.Name;
        for (const Finish finish : kFinishes) {
            const Shape faces = part.Geometry.Without([&](const Face& face) { return face.Coat.Surface != finish; });
            if (!faces.Faces().empty()) mesh.primitives.push_back(AddPrimitive(faces, finish));
        }
        file.meshes.push_back(mesh);
        return static_cast<int>(file.meshes.size()) - 1;
    }

    tinygltf::Primitive AddPrimitive(const Shape& shape, Finish finish) {
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<Vec3> colors;
        for (const Face& face : shape.Faces()) {
            // Corners are written out per face, not shared, since each needs its own face's normal
            // to look flat: 10 faces give 30 vertices.
            for (const int corner : kMirroredCornerOrder) {
                positions.push_back(face.Corners[corner] * kMirror);
                normals.push_back(face.Normal() * kMirror);
                // glTF reads vertex colours as linear, while paint is held as seen on screen.
                colors.push_back(glm::convertSRGBToLinear(face.Coat.Color));
            }
        }
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = static_cast<int>(finish);
        primitive.attributes = {
            {"POSITION", AddAccessor(positions)}, {"NORMAL", AddAccessor(normals)}, {"COLOR_0", AddAccessor(colors)}};
        return primitive;
    }

    int AddAccessor(const std::vector<Vec3>& values) {
        std::vector<unsigned char>& buffer = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        // Taken before the insert below, so it marks where these values start. A value takes 12
        // bytes, so ten of them move the next offset on by 120.
        view.byteOffset = buffer.size();
        view.byteLength = std::span(values).size_bytes();
        view.target = TINYGLTF_TARGET_ARRAY_BUFFER;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

        Vec3 min(std::numeric_limits<float>::max());
        Vec3 max = -min;
        for (const Vec3 value : values) {
            min = glm::min(min, value);
            max = glm::max(max, value);
        }
        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.type = TINYGLTF_TYPE_VEC3;
        accessor.count = values.size();
        accessor.minValues = ToNumbers(min);
        accessor.maxValues = ToNumbers(max);
        return static_cast<int>(file.accessors.size()) - 1;
    }

    tinygltf::Model file;
};

}  // namespace

void ModelFolder::Write(const std::string& name, const Shape& shape) const {
    Write(name, std::vector<Part>{{"Mesh", shape}});
}

void ModelFolder::Write(const std::string& name, const std::vector<Part>& parts) const {
    GltfBuilder builder;
    for (const Part& part : parts) builder.AddPart(part);
    const std::filesystem::path path = root / (name + ".glb");
    std::filesystem::create_directories(path.parent_path());
    builder.Save(path);
}

}  // namespace Models
