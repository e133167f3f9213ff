#pragma once

#include <filesystem>

#include "engine/render/camera.h"

namespace Brimvale::Tool {

/// Writes what `camera` sees as a PNG with smooth edges, and prints the file's name.
void Photograph(Engine::Camera& camera, glm::ivec2 size, const std::filesystem::path& file);

}  // namespace Brimvale::Tool
