#pragma once

#include <stb_rect_pack.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/gl/gpu_object.h"

namespace Engine {

class PaintBatch;

/// The top left corner of a rounded rectangle, in texels.
struct CornerShape {
    int Radius = 0;
    float Border = 0;  ///< Above 0, only a ring this wide is covered.
    int Blur = 0;      ///< Above 0, the edge fades over this distance to either side.

    /// How far the mask reaches outside the rectangle.
    int Margin() const { return Blur + 1; }
    /// How far inside the rectangle the coverage stops changing.
    int Extent() const;
};

/// One single-channel texture holding glyphs and panel corners, so that panels and text share draw calls.
/// Masks are drawn on demand; when the atlas is full, it is emptied and fills again with what is in use.
class MaskAtlas {
public:
    struct Entry {
        Rect Uv;
        Rect Bounds;  ///< In texels from the pen or from the rectangle's corner, y down.
    };

    explicit MaskAtlas(PaintBatch& batch);

    /// Makes sure that the texture exists in the current context.
    void Begin();
    /// An entry is good until the next one is asked for.
    Entry Glyph(const Font& font, std::uint32_t glyph, float pixelSize, float outline, float shift);
    Entry Corner(const CornerShape& shape);

private:
    Entry Insert(std::uint64_t key, const GlyphBitmap& bitmap);
    void Clear();

    PaintBatch& batch;
    GpuObject texture{GpuObject::Kind::Texture};
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
    std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace Engine
