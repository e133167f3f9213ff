#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/scene/math.h"

namespace tinygltf {
class Model;
}

/// Reads the arrays of a glTF file. Nothing in the file is trusted: a bad index or length is a `std::runtime_error`.
namespace Engine::Gltf {

template <class Element>
const Element& At(const std::vector<Element>& elements, int index) {
    if (index < 0 || index >= std::ssize(elements)) throw std::runtime_error("The model refers to a missing entry.");
    return elements[index];
}

/// Whole numbers are scaled to 0..1. Components that the file lacks are those of (0, 0, 0, 1).
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

}  // namespace Engine::Gltf
