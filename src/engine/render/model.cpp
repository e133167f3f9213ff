/*
 * Loads a glTF file into a tree of nodes whose parts hold shared meshes and materials. Load makes
 * a ModelReader, whose constructor parses the whole file; ReadScene then walks the nodes
 * recursively, reading placement, triangles, materials and textures as it meets them. Meshes and
 * textures are cached by index, so nodes and materials that refer to the same one share it. The
 * change of handedness happens in two places that have to agree: ReadPlacement mirrors each node,
 * and ReadParts mirrors the vertices.
 */
#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "engine/base/files.h"
#include "engine/render/gltf_accessor.h"
#include "engine/render/normal_matrix.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// glTF is right-handed, with the same up and forward as ours.
constexpr Vec3 kMirror(-1, 1, 1);
constexpr const char* kUnlitExtension = "KHR_materials_unlit";

// The parser leaves an absent property as an empty array, so any count other than N yields the
// fallback unchanged. Otherwise the fallback's storage is overwritten and serves as the result.
template <glm::length_t N>
glm::vec<N, float> ToVector(const std::vector<double>& numbers, glm::vec<N, float> fallback) {
    if (numbers.size() != N) return fallback;
    for (glm::length_t i = 0; i < N; ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

/// glTF stores linear colours; the renderer works with the values that go to the screen.
Vec4 ToDisplayColor(const Vec4& linear) {
    // GLM converts the three colour channels and passes alpha through. A linear 0.5 becomes about
    // 0.735.
    return glm::convertLinearToSRGB(linear);
}

// Stands in for the parser's own image decoding and keeps the encoded bytes. ReadTexture decodes
// them later, so a picture that no material asks for is not decoded at all.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

// Good for one pass over one file: visitedNodes is not cleared, so a second ReadScene would take
// the same nodes for a broken tree.
class ModelReader {
public:
    explicit ModelReader(const std::filesystem::path& path) {
        // The parser reads all of it at once. Assets are regular files, so their size is known beforehand.
        constexpr std::uintmax_t kMostFileBytes = 256 << 20;
        // This has to come before the parser opens the file. For a missing file, file_size throws
        // a filesystem_error, which is a std::runtime_error too.
        if (std::filesystem::file_size(path) > kMostFileBytes) throw FileTooLarge(path, kMostFileBytes);
        tinygltf::TinyGLTF parser;
        parser.SetImageLoader(KeepImageBytes, nullptr);
        std::string error;
        std::string warning;
        const bool parsed = path.extension() == ".glb" ? parser.LoadBinaryFromFile(&file, &error, &warning, path)
                                                       : parser.LoadASCIIFromFile(&file, &error, &warning, path);
        if (!parsed) throw std::runtime_error("The model cannot be read: " + error);
    }

    std::vector<Model::Node> ReadScene() {
        // The parser leaves defaultScene at -1 when the file names none; the first scene is used
        // then.
        return ReadNodes(Gltf::At(file.scenes, std::max(file.defaultScene, 0)).nodes);
    }

private:
    std::vector<Model::Node> ReadNodes(const std::vector<int>& indices) {
        std::vector<Model::Node> nodes;
        for (const int index : indices) {
            // The set spans the whole walk, so it catches a node with two parents as well as a
            // cycle. Checking before the recursion is what ends a cycle: a node that lists itself
            // as a child throws on its second visit.
            if (!visitedNodes.insert(index).second) throw std::runtime_error("The model's nodes are not a tree.");
            const tinygltf::Node& source = Gltf::At(file.nodes, index);
            Model::Node node = ReadPlacement(source);
            node.Name = source.name;
            if (source.mesh >= 0) node.Parts = ReadParts(source.mesh);
            node.Children = ReadNodes(source.children);
            nodes.push_back(std::move(node));
        }
        return nodes;
    }

    static Model::Node ReadPlacement(const tinygltf::Node& source) {
        Vec3 position = ToVector(source.translation, Vec3(0));
        Vec3 scale = ToVector(source.scale, Vec3(1));
        const Vec4 xyzw = ToVector(source.rotation, Vec4(0, 0, 0, 1));
        Quat rotation(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
        // A node may give 16 matrix numbers instead of separate properties; they then replace all
        // three values read above. Both glTF and GLM store matrices by columns, so no transposing
        // is needed.
        if (source.matrix.size() == sizeof(Mat4) / sizeof(float)) {
            const Mat4 matrix(glm::make_mat4(source.matrix.data()));
            const glm::mat3 axes(matrix);
            position = matrix[3];
            scale = Vec3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
            // Lengths lose the sign, and quat_cast needs a pure rotation, so a mirroring is put
            // into the x scale. Columns (1, 0, 0), (0, 1, 0), (0, 0, -1) give the scale (-1, 1, 1)
            // and a half turn about y, which multiply back to the same matrix.
            if (IsMirrored(matrix)) scale.x = -scale.x;
            rotation = glm::quat_cast(glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z));
        }
        // Mirroring x on both sides of a rotation keeps turns about x and reverses those about y
        // and z. The scale runs along the axes, so the mirror leaves it as it is.
        return {.Position = position * kMirror,
                .Rotation = Quat(rotation.w, rotation.x, -rotation.y, -rotation.z),
                .Scale = scale};
    }

    // The reference points into the map, whose entries stay put when others are added. A second
    // node with the same mesh gets the same Mesh and Material objects.
    const std::vector<Model::Part>& ReadParts(int meshIndex) {
        const auto [entry, isNew] = parts.try_emplace(meshIndex);
        if (!isNew) return entry->second;
        const tinygltf::Mesh& source = Gltf::At(file.meshes, meshIndex);

        // Primitives that share a material become one draw call. So do lit and unlit ones that differ in nothing else.
        std::vector<std::pair<Material, MeshData>> groups;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            Material material = ReadMaterial(primitive.material);
            // The exchange hands the old Lit to ReadTriangles and sets it to true, so it has to
            // run before the search below compares materials. The unlit state lives on in the
            // vertices, as zero normals.
            MeshData triangles = ReadTriangles(primitive, /*glows=*/!std::exchange(material.Lit, true));
            auto group = std::ranges::find(groups, material, [](const auto& known) { return known.first; });
            if (group == groups.end()) group = groups.insert(group, {material, {}});
            group->second.Append(triangles, glm::scale(Mat4(1), kMirror));
        }
        for (auto& [material, triangles] : groups) {
            entry->second.push_back(
                {std::make_shared<Mesh>(std::move(triangles), source.name), std::make_shared<Material>(material)});
        }
        return entry->second;
    }

    /// Still in the file's right-handed frame.
    MeshData ReadTriangles(const tinygltf::Primitive& primitive, bool glows) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
            throw std::runtime_error("The model holds something other than triangles.");
        }
        const std::vector<Vec4> positions = Gltf::ReadVectors(file, primitive.attributes.at("POSITION"));
        // A missing attribute is filled with its fallback for every vertex, so the loop below can
        // index all arrays alike.
        const auto attribute = [&](const char* name, Vec4 fallback) {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return std::vector<Vec4>(positions.size(), fallback);
            std::vector<Vec4> values = Gltf::ReadVectors(file, found->second);
            if (values.size() != positions.size()) throw std::runtime_error("The model's arrays differ in length.");
            return values;
        };
        const std::vector<Vec4> normals = attribute("NORMAL", Vec4(0, 1, 0, 0));
        const std::vector<Vec4> uvs = attribute("TEXCOORD_0", Vec4(0));
        const std::vector<Vec4> colors = attribute("COLOR_0", Vec4(1));

        MeshData data;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            data.Vertices.push_back({Vec3(positions[i]), glows ? Vec3(0) : Vec3(normals[i]), Vec2(uvs[i]),
                                     Rgba8::From(ToDisplayColor(colors[i]))});
        }
        if (primitive.indices >= 0) {
            data.Indices = Gltf::ReadIndices(file, primitive.indices);
        } else {
            // Without an index array, consecutive vertices make the triangles: 0, 1, 2, then 3, 4,
            // 5.
            data.Indices.resize(positions.size());
            std::iota(data.Indices.begin(), data.Indices.end(), 0);
        }
        if (!data.IsValid()) throw std::runtime_error("The model's indices do not make triangles.");
        return data;
    }

    Material ReadMaterial(int index) {
        if (index < 0) return {};
        const tinygltf::Material& source = Gltf::At(file.materials, index);
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        return {.Tint = Color::FromRgba(ToDisplayColor(ToVector(surface.baseColorFactor, Vec4(1)))),
                .Emission = Color::FromRgba(ToDisplayColor(Vec4(ToVector(source.emissiveFactor, Vec3(0)), 1))),
                .Gloss = 1 - static_cast<float>(surface.roughnessFactor),
                .Picture = ReadTexture(surface.baseColorTexture.index),
                .Blend = source.alphaMode == "OPAQUE" ? BlendMode::Opaque : BlendMode::Alpha,
                .Lit = !source.extensions.contains(kUnlitExtension),
                .DoubleSided = source.doubleSided};
    }

    std::shared_ptr<Texture> ReadTexture(int index) {
        if (index < 0) return nullptr;
        // A new index starts as a null pointer, which is filled through the reference. The key is
        // the texture and not its image, so two textures over one image are decoded separately.
        std::shared_ptr<Texture>& texture = textures[index];
        if (!texture) {
            const std::vector<unsigned char>& bytes =
                Gltf::At(file.images, Gltf::At(file.textures, index).source).image;
            texture = std::make_shared<Texture>(Image::Decode(std::string(bytes.begin(), bytes.end())));
        }
        return texture;
    }

    tinygltf::Model file;
    std::set<int> visitedNodes;
    std::map<int, std::vector<Model::Part>> parts;
    std::map<int, std::shared_ptr<Texture>> textures;
};

}  // namespace

Mat4 Model::Node::LocalToParent() const {
    return Compose(Position, Rotation, Scale);
}

std::shared_ptr<Model> Model::Load(const std::filesystem::path& file) {
    auto model = std::make_shared<Model>();
    model->Roots = ModelReader(file).ReadScene();
    return model;
}

// Bakes the node transforms into the vertices, starting from the identity, so the result is in the
// model's own space. Pictures, emission and the other material settings are dropped.
MeshData Model::Flattened() const {
    MeshData data;
    ForEachPart(Mat4(1), [&](const Part& part, const Mat4& transform) {
        data.Append(part.Geometry->Data(), transform, part.Look->Tint.Rgba());
    });
    return data;
}

}  // namespace Engine
