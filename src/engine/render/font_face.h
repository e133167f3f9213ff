#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_truetype.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/font.h"

namespace Engine {

/// The file behind a font, and its measures in ems.
struct Font::Face {
    struct Character {
        std::uint32_t Glyph = 0;  ///< 0 when the font lacks the character.
        float Advance = 0;
    };

    explicit Face(std::string fileBytes);

    const Character& Find(char32_t code);
    float Kerning(std::uint32_t left, std::uint32_t right);

    std::string Bytes;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, FT_Done_FreeType};
    FT_Face Outlines = nullptr;  ///< Owned by the library.
    stbtt_fontinfo Pairs{};      ///< FreeType reads only the old kerning table, which today's fonts lack.
    bool HasPairs = false;
    float EmsPerUnit = 0;
    float CapHeight = 0;
    float DigitAdvance = 0;  ///< That of the widest digit.
    std::unordered_map<char32_t, Character> Characters;
    std::unordered_map<std::uint64_t, float> Kernings;
};

}  // namespace Engine
