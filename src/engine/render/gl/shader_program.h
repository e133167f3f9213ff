#pragma once

#include <string>

#include "engine/render/gl/gpu_object.h"

namespace Engine {

/// A vertex and a fragment shader, compiled when first used.
class ShaderProgram {
public:
    /// The sources have no version line. `defines` goes in front of both, to pick a variant.
    ShaderProgram(const char* vertexSource, const char* fragmentSource, std::string defines = {});

    /// Makes this the current program. Returns whether it was linked just now, and so has new uniform locations.
    /// Throws `std::runtime_error` with the driver's message when it does not compile.
    bool Use();
    int UniformLocation(const char* name) const;

private:
    void Link();

    const char* vertexSource;
    const char* fragmentSource;
    std::string defines;
    GpuObject program{GpuObject::Kind::Program};
};

}  // namespace Engine
