#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "generators/models/toolkit/shape.h"

namespace Models {

/// A piece of a model that becomes an object of its own in the game, so that it can move.
struct Part {
    std::string Name;
    Shape Geometry;
    Vec3 Position{0, 0, 0};
    std::vector<Part> Children{};
};

/// Where the generated models go. `name` may hold folders; the game finds the model as "models/<name>".
class ModelFolder {
public:
    explicit ModelFolder(std::filesystem::path root) : root(std::move(root)) {}

    void Write(const std::string& name, const Shape& shape) const;
    void Write(const std::string& name, const std::vector<Part>& parts) const;

private:
    std::filesystem::path root;
};

}  // namespace Models
