#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rect.h"

namespace Engine {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in the caller's units; the painter's transform turns them into pixels.
struct TextFormat {
    float Size = 32;  ///< The height of the em square.
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    float WrapWidth = std::numeric_limits<float>::infinity();  ///< Longer lines break, at a space if they can.
    float LineSpacing = 1.2f;                                  ///< The height of a line, in ems.
    float LetterSpacing = 0;                                   ///< Added between letters, in ems.
    bool TabularDigits = false;  ///< All digits are equally wide, so that a running number stands still.

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines of placed glyphs. Keep it while the text is unchanged: drawing it costs no layout.
struct TextLayout {
    struct Glyph {
        const Font* Source = nullptr;  ///< The font asked, or its fallback.
        std::uint32_t Index = 0;
        float X = 0;  ///< From the start of the line.
    };
    struct Line {
        std::size_t FirstGlyph = 0;
        std::size_t GlyphCount = 0;
        float Width = 0;
    };

    std::vector<Glyph> Glyphs;
    std::vector<Line> Lines;
    TextFormat Format;
    Vec2 Size{0, 0};     ///< The widest line by the height of all lines.
    float Baseline = 0;  ///< From the top of a line, chosen so that capitals sit in its middle.
};

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    int Left = 0;  ///< From the pen to the first column.
    int Top = 0;   ///< From the baseline up to the first row.
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

/// An outline font. Measuring needs no GL context and scales exactly with the size.
class Font {
public:
    /// Throws `std::runtime_error` when the bytes are not a font.
    explicit Font(std::string bytes);
    ~Font();

    /// Every font but the body font itself falls back to the body font, which has the most characters.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);

    /// The font asked for characters that this one lacks.
    void SetFallback(std::shared_ptr<Font> font) { fallback = std::move(font); }

    /// Sets UTF-8 `text`, in which CR, LF and CR LF each end a line. Reuses the memory of `layout`.
    void Layout(std::string_view text, const TextFormat& format, TextLayout& layout) const;
    Vec2 Measure(std::string_view text, const TextFormat& format) const;

    /// Draws a glyph `pixelSize` to the em, widened by `outline` and moved right by `shift` pixels.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float outline, float shift) const;
    /// Unique in this process, unlike the address.
    std::uint32_t Id() const { return id; }

private:
    struct Face;
    class LineBreaker;

    std::unique_ptr<Face> face;
    std::shared_ptr<Font> fallback;
    std::uint32_t id;
};

}  // namespace Engine
