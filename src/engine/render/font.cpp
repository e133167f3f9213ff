/*
 * Turns the bytes of an outline font into measures in ems and into coverage bitmaps. Two libraries
 * parse the same bytes: FreeType gives glyph indices, advances and shapes, stb_truetype gives the
 * kerning between those indices. Measures are read once in unscaled font units and cached, so they
 * hold for each text size. Rasterizing instead sets a pixel size on the shared face, takes a copy
 * of the glyph, widens it if asked and renders it.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/render/font_face.h"

#include FT_GLYPH_H
#include FT_STROKER_H

namespace Engine {
namespace {

constexpr float kSubpixels = 64;  ///< FreeType counts in 64ths of a pixel.

constexpr std::string_view kFallbackFont = "fonts/body";
/// Larger than any font with every script of the world in it.
constexpr std::size_t kMostFileBytes = 64 << 20;

// Atomic, so that fonts made on different threads still get different ids. Counting up before use
// makes the first id 1.
std::atomic<std::uint32_t> fontsCreated = 0;

FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

// Replaces `glyph` by its outer border, `pixels` further out on each side: 2 pixels make a letter
// 4 wider and 4 taller. The old glyph is freed on the way, hence the reference. If no stroker can
// be made, the glyph keeps its shape.
void Widen(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& source = rendered.bitmap;
    GlyphBitmap bitmap{rendered.left, rendered.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    for (std::ptrdiff_t y = 0; y < bitmap.Height; ++y) {
        // `pitch` is the distance in bytes between rows and may exceed the width, so rows are
        // copied one by one and `Coverage` ends up without padding.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + bitmap.Width);
    }
    return bitmap;
}

}  // namespace

Font::Face::Face(std::string fileBytes) : Bytes(std::move(fileBytes)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font library does not start.");
    Library.reset(library);

    // Neither library copies the bytes, so the pointer must come from the member, after the move.
    // `Bytes` is declared before `Library` and therefore outlives it.
    const auto* data = reinterpret_cast<const FT_Byte*>(Bytes.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(Bytes.size()), 0, &Outlines) != 0 ||
        !FT_IS_SCALABLE(Outlines)) {
        throw std::runtime_error("The file is not an outline font.");
    }
    HasPairs = stbtt_InitFont(&Pairs, data, 0) != 0;
    EmsPerUnit = 1.0f / static_cast<float>(Outlines->units_per_EM);

    if (FT_Load_Char(Outlines, 'H', FT_LOAD_NO_SCALE) == 0) {
        // In a font of 2000 units to the em, an H that rises 1400 gives 0.7. Without an H the
        // height stays 0.
        CapHeight = static_cast<float>(Outlines->glyph->metrics.horiBearingY) * EmsPerUnit;
    }
    for (char32_t digit = '0'; digit <= '9'; ++digit) DigitAdvance = std::max(DigitAdvance, Find(digit).Advance);
}

// The reference stays valid while the cache grows, because an unordered map does not move its
// elements. A glyph that fails to load is cached too, with an advance of 0.
const Font::Face::Character& Font::Face::Find(char32_t code) {
    const auto [entry, isNew] = Characters.try_emplace(code);
    Character& character = entry->second;
    if (isNew) {
        character.Glyph = FT_Get_Char_Index(Outlines, code);
        if (FT_Load_Glyph(Outlines, character.Glyph, FT_LOAD_NO_SCALE) == 0) {
            character.Advance = static_cast<float>(Outlines->glyph->metrics.horiAdvance) * EmsPerUnit;
        }
    }
    return character;
}

float Font::Face::Kerning(std::uint32_t left, std::uint32_t right) {
    // Both indices share one key, the left one in the upper half: the pair 1, 2 becomes
    // 4294967298, and 2, 1 another key.
    const auto [entry, isNew] = Kernings.try_emplace(std::uint64_t{left} << 32U | right, 0.0f);
    if (isNew && HasPairs) {
        const int units = stbtt_GetGlyphKernAdvance(&Pairs, static_cast<int>(left), static_cast<int>(right));
        entry->second = static_cast<float>(units) * EmsPerUnit;
    }
    return entry->second;
}

Font::Font(std::string bytes) : face(std::make_unique<Face>(std::move(bytes))), id(++fontsCreated) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    auto font = std::make_shared<Font>(ReadFile(file, kMostFileBytes));
    const auto fallbackFile = Assets::FindFile(kFallbackFont);
    // Without the comparison the body font would request itself in the middle of its own load.
    if (fallbackFile && *fallbackFile != file) font->SetFallback(Assets::Load<Font>(kFallbackFont));
    return font;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, float pixelSize, float outline, float shift) const {
    FT_Glyph shape = nullptr;
    // With a resolution of 0 FreeType assumes 72 dots per inch, where a point is a pixel. This
    // changes the face even though the method is const; the cached measures are loaded unscaled
    // and do not notice.
    if (FT_Set_Char_Size(face->Outlines, 0, ToSubpixels(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face->Outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->Outlines->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) Widen(face->Library.get(), shape, outline);

    // The shift applies before rendering, so a fraction changes the coverage at the edges: 0.25
    // pixels become 16 subpixels.
    FT_Vector origin{ToSubpixels(shift), 0};
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/1) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // Frees the bitmap glyph, or the outline if rendering failed, since `shape` is replaced only
    // on success.
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace Engine
