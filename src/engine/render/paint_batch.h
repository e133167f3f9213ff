#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/shader_program.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"

namespace Engine {

class Texture;

struct PaintVertex {
    Vec2 Position;  ///< In pixels from the top left.
    Vec2 Uv;
    Rgba8 Tint;  ///< Premultiplied.
};

/// How the pixels of a 2D shape are coloured, cheapest first.
enum class PaintMode {
    Opaque,   ///< The tint replaces what is there.
    Flat,     ///< The tint is blended in.
    Masked,   ///< The tint times the coverage in the mask atlas.
    Picture,  ///< The tint times a texture.
};

/// Gathers the painter's triangles, and draws them when something forces it to.
class PaintBatch {
public:
    PaintBatch();

    void Begin(int width, int height);
    void End();

    /// Sets how the following polygons are coloured. `picture` has to live until they are flushed.
    void SetMode(PaintMode next, const Texture* picture = nullptr);
    void SetMaskTexture(unsigned name) { maskTexture = name; }
    void SetClip(const Rect& pixels);
    void AddConvexPolygon(std::span<const PaintVertex> corners);
    void Flush();

private:
    struct Shader {
        ShaderProgram Program;
        int PixelSize = -1;
    };

    Shader& ShaderForMode();

    std::array<Shader, 3> shaders;
    GpuObject vertexArray{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject indexBuffer{GpuObject::Kind::Buffer};
    std::vector<PaintVertex> vertices;
    std::vector<std::uint32_t> indices;
    PaintMode mode = PaintMode::Flat;
    const Texture* texture = nullptr;
    unsigned maskTexture = 0;
    Vec2 targetSize{1, 1};
};

}  // namespace Engine
