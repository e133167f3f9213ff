/*
 * Turns the raw bytes of glTF buffers into engine vectors and indices. Both readers build an
 * Elements for one accessor, whose constructor follows accessor, view and buffer and throws if the
 * range does not fit. They then copy element by element through Fraction or Index, which pick the
 * number type from the accessor. Elements points into the model, so it must not outlive it.
 */
#include "engine/render/gltf_accessor.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>

namespace Engine::Gltf {
namespace {

// Vec4 has this many, and ReadVectors writes one slot per component.
constexpr int kMaxComponents = 4;

/// The elements of an accessor, checked to lie within their buffer.
class Elements {
public:
    Elements(const tinygltf::Model& file, int index) : accessor(At(file.accessors, index)) {
        // An accessor without a buffer view has the index -1 here, which At rejects with an
        // exception.
        const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer).data;
        components = tinygltf::GetNumComponentsInType(accessor.type);
        stride = accessor.ByteStride(view);
        componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);

        const std::size_t size = buffer.size();
        // Each offset is bounded on its own, so that a huge value in the file cannot wrap the
        // start round to a small one that passes.
        const bool isSane = stride > 0 && components <= kMaxComponents && accessor.count > 0 &&
                            accessor.count <= size && view.byteOffset <= size && accessor.byteOffset <= size;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a whole stride: 3 elements of 3 floats at
        // stride 16 need 2 * 16 + 12 = 44 bytes from the start.
        if (!isSane || start + (accessor.count - 1) * stride + std::size_t(components) * componentSize > size) {
            throw std::runtime_error("An array of the model does not fit its buffer.");
        }
        data = buffer.data() + start;
    }

    std::size_t Count() const { return accessor.count; }
    int Components() const { return components; }

    // Floats pass through as they are, even outside 0..1.
    float Fraction(std::size_t element, int component) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(element, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Normalized<std::uint8_t>(element, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Normalized<std::uint16_t>(element, component);
            default: throw std::runtime_error("The model stores vertices in an unsupported number format.");
        }
    }

    std::uint32_t Index(std::size_t element) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(element, 0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(element, 0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(element, 0);
            default: throw std::runtime_error("The model stores indices in an unsupported number format.");
        }
    }

private:
    template <class Number>
    Number Read(std::size_t element, int component) const {
        Number value{};
        // The file may place a number at an address that is not aligned for it, where a plain
        // pointer read would be undefined.
        std::memcpy(&value, data + element * stride + component * sizeof(Number), sizeof(Number));
        return value;
    }

    template <class Number>
    float Normalized(std::size_t element, int component) const {
        // A byte of 51 gives 51 / 255 = 0.2, and the largest value gives 1.
        return static_cast<float>(Read<Number>(element, component)) / std::numeric_limits<Number>::max();
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* data = nullptr;
    int components = 0;
    int componentSize = 0;
    int stride = 0;
};

}  // namespace

std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor) {
    const Elements elements(file, accessor);
    std::vector<Vec4> vectors(elements.Count(), Vec4(0, 0, 0, 1));
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        for (int component = 0; component < elements.Components(); ++component) {
            vectors[i][component] = elements.Fraction(i, component);
        }
    }
    return vectors;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
    const Elements elements(file, accessor);
    std::vector<std::uint32_t> indices(elements.Count());
    // The values are only widened to 32 bits, not compared with a vertex count; MeshData::IsValid
    // does that for a mesh.
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = elements.Index(i);
    return indices;
}

}  // namespace Engine::Gltf
