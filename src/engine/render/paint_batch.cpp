/*
 * Collects polygons as indexed triangles in pixel coordinates and draws each run that shares a
 * mode, texture and clip with one call. Changing any of these flushes first, because they hold for
 * a whole draw call. Begin has to come before the rest, as it creates the buffers and sets the
 * target size; End draws what is left.
 */
#include "engine/render/paint_batch.h"

#include "engine/render/gl/buffers.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Takes pixels to clip space and turns y up. On a target 800 by 600, pixelSize is (2/800, -2/600),
// so (400, 0) lands at (0, 1), the middle of the top edge.
constexpr const char* kVertexShader = R"(
uniform vec2 pixelSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 tintIn;
out vec2 uv;
out vec4 tint;
void main() {
    uv = uvIn;
    tint = tintIn;
    gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// The tint is premultiplied, so scaling all four channels by the mask keeps it so. The bias of
// -0.5 favours a sharper mip level.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
#if defined(MASKED)
    color = tint * texture(picture, uv).r;
#elif defined(PICTURE)
    color = tint * texture(picture, uv, -0.5);
#else
    color = tint;
#endif
})";

}  // namespace

// The order matters: ShaderForMode picks plain, masked and picture by the indices 0, 1 and 2.
PaintBatch::PaintBatch()
    : shaders{Shader{{kVertexShader, kFragmentShader}}, Shader{{kVertexShader, kFragmentShader, "#define MASKED\n"}},
              Shader{{kVertexShader, kFragmentShader, "#define PICTURE\n"}}} {}

void PaintBatch::Begin(int width, int height) {
    targetSize = Vec2(width, height);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    const bool isNew = vertexArray.Create();
    vertexBuffer.Create();
    indexBuffer.Create();
    glBindVertexArray(vertexArray.Name());
    // The vertex array remembers the attributes together with the buffer bound while they are set,
    // so once is enough.
    if (!isNew) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    SetVertexAttribute<PaintVertex>(0, 2, GL_FLOAT, offsetof(PaintVertex, Position));
    SetVertexAttribute<PaintVertex>(1, 2, GL_FLOAT, offsetof(PaintVertex, Uv));
    SetVertexAttribute<PaintVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(PaintVertex, Tint));
}

void PaintBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void PaintBatch::SetMode(PaintMode next, const Texture* picture) {
    if (next == mode && picture == texture) return;
    // Flush reads mode and texture, so the waiting triangles have to go out before these change.
    Flush();
    mode = next;
    texture = picture;
}

void PaintBatch::SetClip(const Rect& pixels) {
    Flush();
    const glm::ivec2 min(glm::round(pixels.Min));
    // Keeps the size from going negative, which glScissor rejects.
    const glm::ivec2 max = glm::max(min, glm::ivec2(glm::round(pixels.Max)));
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom. On a target 600 high, a clip from y = 100 to 150 starts
    // at 450.
    glScissor(min.x, static_cast<int>(targetSize.y) - max.y, max.x - min.x, max.y - min.y);
}

void PaintBatch::AddConvexPolygon(std::span<const PaintVertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. Fewer than three give
    // no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

PaintBatch::Shader& PaintBatch::ShaderForMode() {
    switch (mode) {
        case PaintMode::Masked: return shaders[1];
        case PaintMode::Picture: return shaders[2];
        default: return shaders[0];
    }
}

void PaintBatch::Flush() {
    if (indices.empty()) return;
    Shader& shader = ShaderForMode();
    if (shader.Program.Use()) shader.PixelSize = shader.Program.UniformLocation("pixelSize");
    glUniform2f(shader.PixelSize, 2 / targetSize.x, -2 / targetSize.y);

    (mode == PaintMode::Opaque ? glDisable : glEnable)(GL_BLEND);
    if (mode == PaintMode::Masked) glBindTexture(GL_TEXTURE_2D, maskTexture);
    if (mode == PaintMode::Picture) texture->Bind();

    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    // Both are emptied together, since indices count from the start of vertices.
    vertices.clear();
    indices.clear();
}

}  // namespace Engine
